/*
 * Lists and orders the subfolders the folder tree shows. ReadFolderEntries supplies a folder's
 * entries, and Listed keeps the folders that are not hidden, do not start with a full stop and
 * pass IsWindowsName. FolderNameBefore then sorts what remains.
 */
#include "platform/SubFolders.h"

#include <algorithm>

#include "platform/FolderEntries.h"
#include "platform/LetterCase.h"

namespace platform {

bool IsWindowsName(std::string_view name) {
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
        // Control bytes below 0x20 and the nine characters Windows forbids in names make a name
        // unusable.
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
    return !name.empty() && !badCharacter && !name.ends_with('.') && !name.ends_with(' ');
}

namespace {

// A folder the tree lists.
bool Listed(const FolderEntry& entry) {
    return entry.folder && !entry.hidden && !entry.name.starts_with('.') &&
           IsWindowsName(entry.name);
}

}  // namespace

bool FolderNameBefore(std::string_view a, std::string_view b) {
    const std::string lowerA = LowerSystemText(a);
    const std::string lowerB = LowerSystemText(b);
    // Case-folded text decides first; only on a tie, as "Data" and "data" have, do the raw bytes
    // decide ("Data" first), so distinct names never compare equal.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

std::vector<std::string> ListSubfolders(std::string_view windowsPath) {
    std::vector<std::string> names;
    for (FolderEntry& entry : ReadFolderEntries(windowsPath)) {
        if (Listed(entry)) {
            names.push_back(std::move(entry.name));
        }
    }
    std::sort(names.begin(), names.end(), FolderNameBefore);
    return names;
}

bool HasSubfolders(std::string_view windowsPath) {
    const std::vector<FolderEntry> entries = ReadFolderEntries(windowsPath);
    return std::any_of(entries.begin(), entries.end(), Listed);
}

}  // namespace platform
