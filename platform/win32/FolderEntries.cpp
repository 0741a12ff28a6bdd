#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/FolderEntries.h"

namespace platform {

// The names come in the ANSI code page; a character it cannot hold comes as
// "?", which no Windows name holds, so such a folder is never offered.
std::vector<FolderEntry> ReadFolderEntries(std::string_view windowsPath) {
    std::vector<FolderEntry> entries;
    if (windowsPath.empty()) {
        return entries;
    }
    std::string pattern(windowsPath);
    if (!pattern.ends_with('\\')) {
        pattern += '\\';
    }
    pattern += '*';
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return entries;
    }
    do {
        const std::string_view name = found.cFileName;
        const DWORD attributes = found.dwFileAttributes;
        if (name != "." && name != "..") {
            entries.push_back(
                {std::string(name), (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                 (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0});
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

}  // namespace platform
