/*
 * Tests the Windows path helpers against a temporary game folder. FileExists and DirectoryExists
 * tell files and folders apart, CurrentFolder and SetCurrentFolder move the process's working
 * folder, and FullPathName resolves relative names and dots. ToHostPath and ToWindowsPath convert
 * between path forms. Win32WorkingFolderTest moves the working folder into CD1 for each test and
 * puts the previous one back in TearDown, since the whole process shares it.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Win32TempFolder.h"
#include "platform/Paths.h"

using platform::CurrentFolder;
using platform::DirectoryExists;
using platform::FileExists;
using platform::FullPathName;
using platform::SetCurrentFolder;

namespace {

// A game folder: Baldur.ini beside the folder CD1.
class Win32PathsTest : public testing::Test {
protected:
    Win32TempFolder folder;
    // Members initialise in declaration order, so folder exists before ini and cd1 are made in it.
    const std::string ini = folder.Write("Baldur.ini", "[Alias]\r\n");
    const std::string cd1 = folder.MakeFolder("CD1");
};

TEST_F(Win32PathsTest, TheFileTestFindsOnlyAFileNamedExactly) {
    EXPECT_TRUE(FileExists(ini));
    // Letter case does not matter to the match.
    EXPECT_TRUE(FileExists(folder.Path("BALDUR.INI")));
    // Folders, a trailing backslash, wildcards, device names such as NUL and con.ini, and the
    // empty path never count as a file.
    for (const std::string& path :
         {cd1, cd1 + "\\", ini + "\\", folder.Path("missing.ini"), folder.Path("*.ini"),
          folder.Path("Baldur.in?"), std::string("NUL"), folder.Path("con.ini"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileExists(path));
    }
}

TEST_F(Win32PathsTest, TheFolderTestAllowsATrailingBackslash) {
    // A drive root counts as a folder.
    for (const std::string& path : {cd1, cd1 + "\\", folder.Path("cd1"), std::string("C:\\")}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(DirectoryExists(path));
    }
    for (const std::string& path :
         {ini, folder.Path("missing"), std::string("NUL"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DirectoryExists(path));
    }
}

// Relative paths resolve against the working folder, the one base that the
// folder test and the folder chooser share.
class Win32WorkingFolderTest : public Win32PathsTest {
protected:
    void SetUp() override {
        original = CurrentFolder();
        // An ASSERT here stops the test before it can run with the wrong working folder.
        ASSERT_TRUE(SetCurrentFolder(cd1));
    }
    void TearDown() override { SetCurrentFolder(original); }

private:
    std::string original;
};

TEST_F(Win32WorkingFolderTest, TheWorkingFolderCanBeChangedAndReadBack) {
    EXPECT_EQ(CurrentFolder(), cd1);
    // A failed change leaves the working folder where it was.
    EXPECT_FALSE(SetCurrentFolder(folder.Path("missing")));
    EXPECT_EQ(CurrentFolder(), cd1);
    EXPECT_TRUE(DirectoryExists("."));
    EXPECT_TRUE(FileExists("..\\Baldur.ini"));
}

TEST_F(Win32WorkingFolderTest, FullPathsResolveRelativeNamesAndDots) {
    // The drive of the temporary folder, such as C:, so that its root can be tested whatever drive
    // the folder lies on.
    const std::string drive = cd1.substr(0, 2);
    const struct {
        std::string path;
        std::string full;
    } cases[] = {
        {"Movies", cd1 + "\\Movies"},    {".", cd1},
        {"..\\Baldur.ini", ini},         {"Movies\\..\\Data\\", cd1 + "\\Data\\"},
        {"E:\\CD1\\..\\CD2", "E:\\CD2"}, {"E:\\", "E:\\"},
        {drive + "\\", drive + "\\"},    {"", ""},
    };
    // Dots resolve by name, even on E:, which need not exist. A trailing backslash is kept, and an
    // empty path stays empty.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(FullPathName(row.path), row.full);
    }
}

TEST(Win32HostPathTest, WindowsPathsAreTheHostsOwn) {
    // On Windows both conversions leave a backslashed path as it is, letter case included.
    EXPECT_EQ(platform::ToHostPath("E:\\CD1\\"), "E:\\CD1\\");
    EXPECT_EQ(platform::ToWindowsPath("c:\\Games"), "c:\\Games");
}

// Qt's file dialog answers "C:/Program Files/..."; the path field and the
// remembered value take the Windows form.
TEST(Win32HostPathTest, TheWindowsFormHasBackslashes) {
    EXPECT_EQ(platform::ToWindowsPath("C:/Program Files/Baldur's Gate/Baldur.ini"),
              "C:\\Program Files\\Baldur's Gate\\Baldur.ini");
    // The double slash of a network path becomes a double backslash.
    EXPECT_EQ(platform::ToWindowsPath("//server/share/Baldur.ini"),
              "\\\\server\\share\\Baldur.ini");
}

}  // namespace
