/*
 * Keeps the folder tree's drive letter and current folder in step. The constructor takes the drive
 * from the working folder. SetCurrentFolder and SetDrive report through Change whether nothing
 * moved, only the folder moved, or the drive moved too. SameDrive and SamePathIgnoringCase decide
 * when two letters or paths count as the same.
 */
#include "platform/FolderPath.h"

#include <utility>

#include "platform/LetterCase.h"
#include "platform/Paths.h"

namespace platform {
namespace {

bool IsRootForm(std::string_view path) {
    return path.ends_with(":\\");
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool SameDrive(char a, char b) {
    return AsciiLower(a) == AsciiLower(b);
}

bool SamePathIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || LowerSystemText(a) == LowerSystemText(b);
}

FolderPath::FolderPath(std::string workingFolder, char fallbackDrive)
    : drive_(fallbackDrive), current_(std::move(workingFolder)) {
    // A network path such as "\\server\share" begins with no letter, so it becomes the current
    // folder while the drive stays the fallback.
    if (!current_.empty() && IsDriveLetter(current_.front())) {
        drive_ = current_.front();
    } else if (current_.empty()) {
        current_ = RootText();
    }
}

std::string FolderPath::RootText() const {
    return std::string{drive_} + ":\\";
}

FolderPath::Change FolderPath::SetCurrentFolder(std::string_view path) {
    if (path.empty()) {
        return Change::None;
    }
    // A path ending in ":\", such as the root "d:\", is kept as written, letter case included; any
    // other path goes through FullPathName.
    std::string full = IsRootForm(path) ? std::string(path) : FullPathName(path);
    if (full.empty()) {
        return Change::None;  // the system could not make a full path of it
    }
    // Drops a trailing backslash except on a three-character root: "C:\Games\" becomes "C:\Games",
    // while "C:\" keeps it.
    if (full.size() > 3 && full.ends_with('\\')) {
        full.pop_back();
    }
    if (SamePathIgnoringCase(full, current_)) {
        return Change::None;
    }
    current_ = std::move(full);
    const char first = current_.front();
    if (IsDriveLetter(first) && !SameDrive(first, drive_)) {
        drive_ = first;
        return Change::Drive;
    }
    return Change::Folder;
}

FolderPath::Change FolderPath::SetDrive(char letter) {
    if (!IsDriveLetter(letter) || SameDrive(letter, drive_)) {
        return Change::None;
    }
    drive_ = letter;
    current_ = RootText();
    return Change::Drive;
}

std::string FolderPath::NodePath(std::string_view rootText, const std::vector<std::string>& names) {
    std::string path(rootText);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            path += '\\';
        }
        path += names[i];
    }
    return path;
}

}  // namespace platform
