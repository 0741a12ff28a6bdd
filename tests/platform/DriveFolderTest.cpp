/*
 * Gives each test a drive folder named by Windows paths, and maps those paths to host paths. On
 * Windows the root is a new temporary folder, and the working folder is saved first. Elsewhere the
 * root is "E:", which the Wine prefix links to its "drive_e" folder, and host paths swap
 * backslashes for slashes below that folder.
 */
#include "DriveFolderTest.h"

#include <fstream>

#include "platform/Paths.h"

void DriveFolderTest::SetUp() {
    DriveFolderBase::SetUp();
#ifdef _WIN32
    savedWorkingFolder_ = platform::CurrentFolder();
    folder_ = std::make_unique<Win32TempFolder>();
    root_ = folder_->Path();
#else
    Link("e:", Folder("drive_e"));
    root_ = "E:";
#endif
}

void DriveFolderTest::TearDown() {
#ifdef _WIN32
    // The working folder goes back before the folder is removed, because Windows will not remove a
    // folder that is in use as the working folder.
    platform::SetCurrentFolder(savedWorkingFolder_);
    folder_.reset();
#endif
    DriveFolderBase::TearDown();
}

std::string DriveFolderTest::PathOf(std::string_view relative) const {
    return relative.empty() ? root_ + '\\' : root_ + '\\' + std::string(relative);
}

std::filesystem::path DriveFolderTest::HostOf(std::string_view relative) const {
#ifdef _WIN32
    return PathOf(relative);
#else
    std::string host(relative);
    for (char& c : host) {
        c = c == '\\' ? '/' : c;
    }
    return Prefix() / "drive_e" / host;
#endif
}

std::string DriveFolderTest::MakeFolder(std::string_view relative) const {
    std::filesystem::create_directories(HostOf(relative));
    return PathOf(relative);
}

std::string DriveFolderTest::MakeFile(std::string_view relative) const {
    std::ofstream(HostOf(relative), std::ios::binary) << "x";
    return PathOf(relative);
}
