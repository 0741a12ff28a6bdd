/*
 * Rewrites paths and letters written with drive C: to kDriveC, and builds TempDrives from host
 * folders below one temporary folder. It makes those folders into drive letters through
 * DriveLinks, which it creates on that folder, and keeps their roots by lower-case letter for
 * EnterFolder.
 */
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

#include "tests/ui/TempDrives.h"

#include <fstream>

#include "platform/LetterCase.h"

std::string OnDriveC(const std::string& path) {
    std::string onC = path;
    if (onC.size() >= 2 && onC[1] == ':') {
        // Only the letter goes through the char overload, which changes just C and c, so "d:\x"
        // stays as it is.
        onC[0] = OnDriveC(onC[0]);
    }
    return onC;
}

std::string OnDriveC(const char* path) {
    return OnDriveC(std::string(path));
}

QString OnDriveC(const QString& path) {
    QString onC = path;
    // Checks for c first, so toLatin1 only meets an ASCII letter.
    if (onC.size() >= 2 && onC[1] == u':' && onC[0].toLower() == u'c') {
        onC[0] = QChar(OnDriveC(onC[0].toLatin1()));
    }
    return onC;
}

char OnDriveC(char letter) {
    if (letter == 'C') {
        return kDriveC;
    }
    // With kDriveC 'K', 'C' gives 'K' and 'c' gives 'k'.
    return letter == 'c' ? platform::AsciiLower(kDriveC) : letter;
}

TempDrives::TempDrives()
    : savedWorkingFolder_(std::filesystem::current_path()),
      links_(std::make_unique<DriveLinks>(Host(""))) {}

TempDrives::~TempDrives() {
    // Before the drives go: the working folder may lie on one of them.
    std::filesystem::current_path(savedWorkingFolder_);
}

std::filesystem::path TempDrives::Host(const std::string& relative) const {
    return std::filesystem::path(dir_.path().toStdU16String()) / relative;
}

std::filesystem::path TempDrives::MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(Host(relative));
    return Host(relative);
}

std::filesystem::path TempDrives::MakeFile(const std::string& relative,
                                           const std::string& content) const {
    std::filesystem::create_directories(Host(relative).parent_path());
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(Host(relative)) << content;
    return Host(relative);
}

std::filesystem::path TempDrives::MakeHiddenFolder(const std::string& relative) const {
    const std::filesystem::path folder = MakeFolder(relative);
#ifdef _WIN32
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif
    return folder;
}

void TempDrives::AddDrive(char letter, const std::filesystem::path& folder) {
    // Lower case, so that roots_ and the link name agree whichever case is given.
    const char drive = platform::AsciiLower(letter);
    links_->Add(drive, folder);
    roots_[drive] = folder;
}

void TempDrives::EnterFolder(char letter, const std::string& relative) const {
#ifdef _WIN32
    // Through the drive, its letter in upper case as Windows writes it:
    // entering the host folder would make the working folder a path on C:.
    const std::filesystem::path root = std::string{platform::AsciiUpper(letter), ':', '\\'};
    std::filesystem::current_path((root / relative).make_preferred());
#else
    // roots_.at throws std::out_of_range for a letter that was never added.
    std::filesystem::current_path(roots_.at(platform::AsciiLower(letter)) / relative);
#endif
}
