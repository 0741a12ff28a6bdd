#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <memory>

#include "Win32TempFolder.h"
using DriveFolderBase = testing::Test;
#else
#include "WinePrefixFixture.h"
using DriveFolderBase = WinePrefixTest;
#endif

// A fresh folder of the test's own on a drive, named by a Windows path, so
// that one test serves both systems: drive E: of a Wine prefix of its own on
// Linux, a folder below the user's temporary folder on Windows. The folder
// goes, and the working folder is put back, when the test ends.
class DriveFolderTest : public DriveFolderBase {
protected:
    void SetUp() override;
    void TearDown() override;

    // The Windows path of a place below the folder ("" for the folder itself);
    // `relative` separates names with backslashes.
    std::string PathOf(std::string_view relative) const;
    // Makes a folder (with its parents) or a file below the folder and
    // returns its Windows path.
    std::string MakeFolder(std::string_view relative) const;
    std::string MakeFile(std::string_view relative) const;
    // The host path of a place below the folder, for making what Windows
    // cannot name.
    std::filesystem::path HostOf(std::string_view relative) const;

private:
    std::string root_;
#ifdef _WIN32
    // The Wine prefix fixture puts the working folder back on Linux.
    std::string savedWorkingFolder_;
    std::unique_ptr<Win32TempFolder> folder_;
#endif
};
