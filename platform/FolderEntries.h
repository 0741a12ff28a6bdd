#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One entry of a folder as the system lists it.
struct FolderEntry {
    std::string name;  // system text
    bool folder;       // links followed
    bool hidden;       // marked hidden or system (only Windows marks entries so)
};

// The entries of a folder given as a Windows path, in the system's order,
// without "." and ".."; none when it cannot be read.
std::vector<FolderEntry> ReadFolderEntries(std::string_view windowsPath);

}  // namespace platform
