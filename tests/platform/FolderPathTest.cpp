/*
 * Tests FolderPath, which holds the current folder of a folder tree and the drive that the tree
 * shows. SetCurrentFolder and SetDrive answer whether nothing changed, only the folder changed, or
 * the drive changed. Full paths are checked from tables of cases. Relative paths are checked
 * against a working folder on a drive folder of the test's own, and NodePath builds the paths that
 * nodes of the tree select.
 */
#include "platform/FolderPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveFolderTest.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

using platform::FolderPath;

namespace {

// Every case starts from a tree on drive "C" in "C:\Games\BG". Full paths
// need no working folder.
struct SetFolderCase {
    const char* name;
    const char* path;
    // change, current and drive are what SetCurrentFolder, CurrentFolder and Drive are expected to
    // give.
    FolderPath::Change change;
    const char* current;
    char drive;
};

class SetCurrentFolderTest : public testing::TestWithParam<SetFolderCase> {};

TEST_P(SetCurrentFolderTest, FollowsThePathRules) {
    // The path has a drive letter, so the fallback 'x' never shows.
    FolderPath folder("C:\\Games\\BG", 'x');
    const SetFolderCase& c = GetParam();
    EXPECT_EQ(folder.SetCurrentFolder(c.path), c.change);
    EXPECT_EQ(folder.CurrentFolder(), c.current);
    EXPECT_EQ(folder.Drive(), c.drive);
}

// A path that names the same folder, ignoring letter case, a trailing backslash and dot
// components, changes nothing and keeps the stored text. Another folder is stored as given, with
// its trailing backslash dropped except on a root. The drive changes only for another letter, and
// a network path keeps 'C'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetCurrentFolderTest,
    testing::Values(
        SetFolderCase{"Empty", "", FolderPath::Change::None, "C:\\Games\\BG", 'C'},
        SetFolderCase{"OnlyCaseDiffers", "c:\\gAMES\\bg", FolderPath::Change::None, "C:\\Games\\BG",
                      'C'},
        SetFolderCase{"OnlyBackslashDiffers", "C:\\Games\\BG\\", FolderPath::Change::None,
                      "C:\\Games\\BG", 'C'},
        SetFolderCase{"CaseAndBackslashDiffer", "c:\\games\\bg\\", FolderPath::Change::None,
                      "C:\\Games\\BG", 'C'},
        SetFolderCase{"DotComponentsResolved", "C:\\Games\\.\\BG\\..\\BG", FolderPath::Change::None,
                      "C:\\Games\\BG", 'C'},
        SetFolderCase{"SameDrive", "C:\\Games", FolderPath::Change::Folder, "C:\\Games", 'C'},
        SetFolderCase{"SameDriveOtherCase", "c:\\Hry\\", FolderPath::Change::Folder, "c:\\Hry",
                      'C'},
        SetFolderCase{"DotDotResolved", "C:\\Games\\BG\\..\\IWD\\", FolderPath::Change::Folder,
                      "C:\\Games\\IWD", 'C'},
        SetFolderCase{"RootOfTheDrive", "C:\\", FolderPath::Change::Folder, "C:\\", 'C'},
        SetFolderCase{"RootOfAnotherDrive", "e:\\", FolderPath::Change::Drive, "e:\\", 'e'},
        SetFolderCase{"OtherDriveKeepsItsCase", "D:\\CD1\\", FolderPath::Change::Drive, "D:\\CD1",
                      'D'},
        SetFolderCase{"NetworkPathKeepsTheDrive", "\\\\server\\share\\CD1\\",
                      FolderPath::Change::Folder, "\\\\server\\share\\CD1", 'C'}),
    [](const testing::TestParamInfo<SetFolderCase>& p) { return p.param.name; });

// Relative paths are taken against the working folder, a folder "CDs" on a
// drive of its own.
class RelativeFolderTest : public DriveFolderTest {};

TEST_F(RelativeFolderTest, IsTakenAgainstTheWorkingFolder) {
    // MakeFolder returns the Windows path of CDs, so the working folder lies on the test's drive.
    ASSERT_TRUE(platform::SetCurrentFolder(MakeFolder("CDs")));
    const std::string working = platform::CurrentFolder();
    // All of the working folder before its last backslash, for example "E:" for "E:\CDs".
    const std::string above = working.substr(0, working.rfind('\\'));
    const std::pair<const char*, std::string> cases[] = {{"CD2", working + "\\CD2"},
                                                         {"..\\Other\\", above + "\\Other"}};
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        FolderPath folder("Q:\\Games\\BG", 'x');
        // The tree starts on Q:, so a working folder on another drive makes each relative path a
        // change of drive.
        EXPECT_EQ(folder.SetCurrentFolder(path), FolderPath::Change::Drive);
        EXPECT_EQ(folder.CurrentFolder(), expected);
        EXPECT_EQ(folder.Drive(), working.front());
    }
}

// In system text; the Western and Central European code pages both hold
// these letters.
std::string SystemText(std::u16string_view text) {
    return platform::EncodeSystemText(text).value();
}

// The stored "C:\Hry\Ärger" and the given "c:\hry\äRGER\" differ only in letter case, non-ASCII
// letters included, and in the trailing backslash.
TEST(FolderPathTest, LetterCaseOfNonAsciiLettersIsIgnoredToo) {
    FolderPath folder(SystemText(u"C:\\Hry\\Ärger"), 'c');
    EXPECT_EQ(folder.SetCurrentFolder(SystemText(u"c:\\hry\\äRGER\\")), FolderPath::Change::None);
    EXPECT_EQ(folder.CurrentFolder(), SystemText(u"C:\\Hry\\Ärger"));
}

struct SetDriveCase {
    const char* name;
    char letter;
    FolderPath::Change change;
    const char* current;
    char drive;
};

class SetDriveTest : public testing::TestWithParam<SetDriveCase> {};

TEST_P(SetDriveTest, SwitchesOnlyToAnotherLetter) {
    FolderPath folder("C:\\Games\\BG", 'x');
    const SetDriveCase& c = GetParam();
    EXPECT_EQ(folder.SetDrive(c.letter), c.change);
    EXPECT_EQ(folder.CurrentFolder(), c.current);
    EXPECT_EQ(folder.Drive(), c.drive);
    // The root text is always the current drive letter followed by ":\".
    EXPECT_EQ(folder.RootText(), std::string{c.drive} + ":\\");
}

// Another letter switches to its root in the case given; the same letter in either case, and any
// character that is no ASCII letter, change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetDriveTest,
    testing::Values(
        SetDriveCase{"SameLetter", 'C', FolderPath::Change::None, "C:\\Games\\BG", 'C'},
        SetDriveCase{"SameLetterOtherCase", 'c', FolderPath::Change::None, "C:\\Games\\BG", 'C'},
        SetDriveCase{"OtherLetter", 'e', FolderPath::Change::Drive, "e:\\", 'e'},
        SetDriveCase{"OtherLetterUpperCase", 'Z', FolderPath::Change::Drive, "Z:\\", 'Z'},
        SetDriveCase{"Digit", '1', FolderPath::Change::None, "C:\\Games\\BG", 'C'},
        SetDriveCase{"Backslash", '\\', FolderPath::Change::None, "C:\\Games\\BG", 'C'},
        SetDriveCase{"NonAsciiByte", '\xe8', FolderPath::Change::None, "C:\\Games\\BG", 'C'}),
    [](const testing::TestParamInfo<SetDriveCase>& p) { return p.param.name; });

TEST(FolderPathTest, StartsInTheWorkingFolder) {
    FolderPath onDrive("Z:\\home\\ann", 'c');
    EXPECT_EQ(onDrive.Drive(), 'Z');
    EXPECT_EQ(onDrive.CurrentFolder(), "Z:\\home\\ann");

    // Without a drive letter the tree still needs a drive to show.
    FolderPath onNetwork("\\\\server\\share", 'c');
    EXPECT_EQ(onNetwork.Drive(), 'c');
    EXPECT_EQ(onNetwork.CurrentFolder(), "\\\\server\\share");
    EXPECT_EQ(onNetwork.RootText(), "c:\\");

    // An empty path starts at the root of the fallback drive.
    FolderPath unknown("", 'c');
    EXPECT_EQ(unknown.CurrentFolder(), "c:\\");
}

TEST(FolderPathTest, NodePathJoinsTheNamesBelowTheRoot) {
    // No names give the root itself; otherwise the names are joined by single backslashes, with
    // none at the end.
    EXPECT_EQ(FolderPath::NodePath("c:\\", {}), "c:\\");
    EXPECT_EQ(FolderPath::NodePath("c:\\", {"Games"}), "c:\\Games");
    EXPECT_EQ(FolderPath::NodePath("E:\\", {"CD1", "Data", "Disk 2"}), "E:\\CD1\\Data\\Disk 2");
}

TEST(FolderPathTest, SelectedRootNodeKeepsItsThreeCharacters) {
    FolderPath folder("c:\\Games", 'c');
    // Unlike other paths, the root "c:\" keeps its backslash, and coming from "c:\Games" it is a
    // change of folder.
    EXPECT_EQ(folder.SetCurrentFolder(FolderPath::NodePath(folder.RootText(), {})),
              FolderPath::Change::Folder);
    EXPECT_EQ(folder.CurrentFolder(), "c:\\");
}

}  // namespace
