/*
 * Works out where an old 32-bit game's file operations land under UAC virtualization.
 * VirtualStoreCopy matches a full path against each virtualized folder, ignoring letter case and
 * separator kind, and builds the user's copy path from the local application data folder;
 * ChooseGameFile combines that path with two facts the caller reads from the system.
 */
#include "platform/VirtualStore.h"

#include <algorithm>

namespace platform {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Letters without regard to A to Z case, and either separator, compare equal.
char Folded(char c) {
    if (IsSeparator(c)) {
        return '\\';
    }
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WithoutTrailingSeparators(std::string_view path) {
    while (!path.empty() && IsSeparator(path.back())) {
        path.remove_suffix(1);
    }
    return path;
}

// Whether the path lies below the folder (not the folder itself).
bool IsBelow(std::string_view path, std::string_view folder) {
    folder = WithoutTrailingSeparators(folder);
    // Trailing separators are dropped first; after the folder must come a separator and at least
    // one more character. With folder "C:\Program Files" (16 characters), "C:\Program Files
    // (x86)\a" fails because its 17th character is a blank, and "C:\Program Files\" fails on
    // length.
    if (folder.empty() || path.size() <= folder.size() + 1 || !IsSeparator(path[folder.size()])) {
        return false;
    }
    return std::equal(folder.begin(), folder.end(), path.begin(),
                      [](char a, char b) { return Folded(a) == Folded(b); });
}

// The path without its drive: "C:\Program Files\x" gives "Program Files\x".
std::string_view BelowDrive(std::string_view fullPath) {
    // The first two characters are taken as the drive and dropped; a shorter path gives an empty
    // view.
    auto rest = fullPath.substr(std::min<std::size_t>(2, fullPath.size()));
    while (!rest.empty() && IsSeparator(rest.front())) {
        rest.remove_prefix(1);
    }
    return rest;
}

}  // namespace

std::optional<std::string> VirtualStoreCopy(std::string_view fullPath,
                                            const VirtualizedFolders& folders) {
    const auto localAppData = WithoutTrailingSeparators(folders.localAppData);
    const bool virtualized = IsBelow(fullPath, folders.programFiles) ||
                             IsBelow(fullPath, folders.programFilesX86) ||
                             IsBelow(fullPath, folders.windows);
    if (localAppData.empty() || !virtualized) {
        return std::nullopt;
    }
    return std::string(localAppData) + "\\VirtualStore\\" + std::string(BelowDrive(fullPath));
}

GameFileChoice ChooseGameFile(std::string_view fullPath, const VirtualizedFolders& folders,
                              bool copyExists, bool fileTakesWrites) {
    const std::string file(fullPath);
    const auto copy = VirtualStoreCopy(fullPath, folders);
    if (!copy || (!copyExists && fileTakesWrites)) {
        return {file, file, false};
    }
    if (copyExists) {
        return {*copy, *copy, false};
    }
    return {file, *copy, true};
}

}  // namespace platform
