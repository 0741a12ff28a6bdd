/*
 * Normalizes a path as a Windows program passes it into a full path. FullPathFrom first makes it
 * absolute against the current folder, then SplitFullPath separates a drive or "\\server\share"
 * root from the names and resolves ".", ".." and trailing dots and blanks, and Join rebuilds one
 * string with backslashes. An empty path, or a relative one with no current folder, gives an empty
 * string.
 */
#include "platform/WindowsPath.h"

#include <algorithm>

#include "platform/LetterCase.h"

namespace platform {
namespace {

bool IsSeparator(char character) {
    return character == '\\' || character == '/';
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

bool IsNetworkPath(std::string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

std::vector<std::string> SplitNames(std::string_view text) {
    std::vector<std::string> names;
    std::string name;
    for (const char character : text) {
        if (IsSeparator(character)) {
            if (!name.empty()) {
                names.push_back(name);
            }
            name.clear();
        } else {
            name.push_back(character);
        }
    }
    if (!name.empty()) {
        names.push_back(name);
    }
    return names;
}

// Windows ignores dots and blanks at the end of a name ("CD1." is "CD1").
std::string WithoutTrailingDotsAndBlanks(std::string name) {
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        name.pop_back();
    }
    return name;
}

std::vector<std::string> ResolveDots(const std::vector<std::string>& names) {
    std::vector<std::string> resolved;
    for (const auto& name : names) {
        if (name == "..") {
            // A ".." at the root is dropped, so "C:\.." stays "C:\".
            if (!resolved.empty()) {
                resolved.pop_back();
            }
        } else if (name != ".") {
            auto trimmed = WithoutTrailingDotsAndBlanks(name);
            // A name made only of dots and blanks, such as "...", trims to nothing and vanishes.
            if (!trimmed.empty()) {
                resolved.push_back(std::move(trimmed));
            }
        }
    }
    return resolved;
}

std::string Join(const FullPathParts& parts) {
    const bool isDrive = HasDrive(parts.root);
    std::string path = parts.root;
    for (const auto& name : parts.names) {
        path += '\\';
        path += name;
    }
    // With no names left, a drive root keeps its backslash and a share root gets none: "C:\a\.."
    // gives "C:\" and "\\srv\share\" gives "\\srv\share"; otherwise the input's trailing separator
    // is kept.
    if (parts.names.empty() ? isDrive : parts.trailingSeparator) {
        path += '\\';
    }
    return path;
}

// The root of the working folder: its drive, or its network share.
std::string_view RootOf(std::string_view folder) {
    if (HasDrive(folder)) {
        return folder.substr(0, 2);
    }
    const auto root = SplitFullPath(folder).root;
    // The length comes from SplitFullPath but the characters from the folder, so its own
    // separators are kept; a folder with neither drive nor share gives an empty root.
    return folder.substr(0, root.size());
}

// The path made absolute, its names not yet resolved.
std::string Absolute(std::string_view path, std::string_view currentFolder) {
    if (IsFullyQualified(path)) {
        return std::string(path);
    }
    if (HasDrive(path)) {
        const bool onCurrentDrive =
            HasDrive(currentFolder) && AsciiLower(path[0]) == AsciiLower(currentFolder[0]);
        const std::string base =
            onCurrentDrive ? std::string(currentFolder) : std::string(path.substr(0, 2)) + '\\';
        // A drive-relative path such as "D:x" joins the current folder when that folder is on the
        // same drive, else the drive's root; the doubled separator of "D:\" plus "\" is harmless,
        // since SplitNames skips empty names.
        return base + '\\' + std::string(path.substr(2));
    }
    if (currentFolder.empty()) {
        return {};
    }
    if (IsSeparator(path[0])) {
        // A path starting with a separator is rooted at the current folder's drive or share: "\x"
        // with "C:\BG" gives "C:\x".
        return std::string(RootOf(currentFolder)) + std::string(path);
    }
    return std::string(currentFolder) + '\\' + std::string(path);
}

}  // namespace

bool IsFullyQualified(std::string_view path) {
    return IsNetworkPath(path) || (HasDrive(path) && path.size() >= 3 && IsSeparator(path[2]));
}

FullPathParts SplitFullPath(std::string_view fullPath) {
    FullPathParts parts;
    std::vector<std::string> names;
    if (IsNetworkPath(fullPath)) {
        names = SplitNames(fullPath);
        parts.root = "\\";
        for (std::size_t i = 0; i < names.size() && i < 2; ++i) {
            parts.root += '\\' + names[i];
        }
        // The server and share, up to two names, become the root and are never resolved as names,
        // so ".." cannot climb above the share.
        names.erase(names.begin(), names.begin() + std::min<std::ptrdiff_t>(2, std::ssize(names)));
    } else if (HasDrive(fullPath)) {
        parts.root = std::string(fullPath.substr(0, 2));
        names = SplitNames(fullPath.substr(2));
    } else {
        names = SplitNames(fullPath);
    }
    parts.names = ResolveDots(names);
    parts.trailingSeparator = !fullPath.empty() && IsSeparator(fullPath.back());
    return parts;
}

std::string FullPathFrom(std::string_view path, std::string_view currentFolder) {
    if (path.empty()) {
        return {};
    }
    const std::string absolute = Absolute(path, currentFolder);
    if (absolute.empty()) {
        return {};
    }
    return Join(SplitFullPath(absolute));
}

char DriveOfPath(std::string_view path) {
    return HasDrive(path) ? path[0] : '\0';
}

}  // namespace platform
