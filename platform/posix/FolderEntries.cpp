#include "platform/FolderEntries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/Paths.h"

namespace platform {
namespace {

// The entry's type as the folder records it, else as the entry (a link
// followed) is.
bool IsFolder(const std::string& folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) {
        return true;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat status {};
    const std::string path = folder + '/' + entry.d_name;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Linux marks nothing hidden: a hidden entry is one whose name begins with a
// full stop.
std::vector<FolderEntry> ReadFolderEntries(std::string_view windowsPath) {
    const std::string folder = ToHostPath(windowsPath);
    std::vector<FolderEntry> entries;
    if (folder.empty()) {
        return entries;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) {
        return entries;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({std::string(name), IsFolder(folder, *entry), false});
        }
    }
    return entries;
}

}  // namespace platform
