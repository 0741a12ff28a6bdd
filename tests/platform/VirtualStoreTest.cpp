/*
 * Tests how a path under a folder the system virtualizes maps to its copy in the VirtualStore
 * folder under the local application data folder. VirtualStoreCopy takes the path and a
 * VirtualizedFolders set, and returns the store path, or nothing when the path lies in none of the
 * folders. ChooseGameFile builds on that mapping, adding whether the copy exists and whether the
 * file takes writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/VirtualStore.h"

using platform::ChooseGameFile;
using platform::GameFileChoice;
using platform::VirtualizedFolders;
using platform::VirtualStoreCopy;

namespace {

// The first entry is the local application data folder, whose VirtualStore holds the copies; the
// others are folders whose files get copies.
const VirtualizedFolders kFolders = {"C:\\Users\\Ann\\AppData\\Local", "C:\\Program Files",
                                     "C:\\Program Files (x86)", "C:\\Windows"};
const std::string kStore = "C:\\Users\\Ann\\AppData\\Local\\VirtualStore\\";

struct CopyCase {
    std::string_view name;
    std::string path;
    std::optional<std::string> copy;
};

// Gives gtest the case's name in failure messages instead of a byte dump of the struct.
void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

class VirtualStoreCopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(VirtualStoreCopyTest, MapsTheVirtualizedFoldersOnly) {
    const auto& c = GetParam();
    EXPECT_EQ(VirtualStoreCopy(c.path, kFolders), c.copy);
}

// Matching ignores letter case and slash direction but keeps the path's own spelling in the copy.
// A folder matches only as a whole component, and the folder alone, another drive, a network path
// or a path already in the store map to nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, VirtualStoreCopyTest,
    testing::Values(
        CopyCase{"ProgramFilesX86", "C:\\Program Files (x86)\\Black Isle\\BG\\Baldur.ini",
                 kStore + "Program Files (x86)\\Black Isle\\BG\\Baldur.ini"},
        CopyCase{"ProgramFiles", "C:\\Program Files\\BG\\Baldur.ini",
                 kStore + "Program Files\\BG\\Baldur.ini"},
        CopyCase{"WindowsFolder", "C:\\Windows\\Baldur.ini", kStore + "Windows\\Baldur.ini"},
        CopyCase{"LetterCaseOfThePathKept", "c:\\PROGRAM FILES\\bg\\baldur.ini",
                 kStore + "PROGRAM FILES\\bg\\baldur.ini"},
        CopyCase{"ForwardSlashes", "C:/Program Files/BG/Baldur.ini",
                 kStore + "Program Files/BG/Baldur.ini"},
        CopyCase{"FolderWithTheSameBeginning", "C:\\Program Files Extra\\BG\\Baldur.ini",
                 std::nullopt},
        CopyCase{"TheFolderItself", "C:\\Program Files", std::nullopt},
        CopyCase{"TheFolderWithABackslash", "C:\\Program Files\\", std::nullopt},
        CopyCase{"AnotherDrive", "D:\\Program Files\\BG\\Baldur.ini", std::nullopt},
        CopyCase{"UserFolder", "C:\\Users\\Ann\\Hry\\BG\\Baldur.ini", std::nullopt},
        CopyCase{"NetworkPath", "\\\\server\\Program Files\\BG\\Baldur.ini", std::nullopt},
        CopyCase{"TheStoreItself", kStore + "Program Files\\BG\\Baldur.ini", std::nullopt}),
    [](const testing::TestParamInfo<CopyCase>& test) { return std::string(test.param.name); });

TEST(VirtualStoreCopy, FoldersAsTheSystemMayReportThem) {
    // Folders as the system may report them: with a trailing backslash, empty, or in upper case;
    // the store may also lie on another drive than the mapped folder.
    const VirtualizedFolders onD = {"E:\\Profiles\\Ann\\Local\\", "D:\\Program Files\\", "",
                                    "C:\\WINDOWS"};
    EXPECT_EQ(VirtualStoreCopy("D:\\Program Files\\BG\\Baldur.ini", onD),
              "E:\\Profiles\\Ann\\Local\\VirtualStore\\Program Files\\BG\\Baldur.ini");
    // C:\WINDOWS matches C:\Windows despite the case, and the copy keeps the path's spelling,
    // Windows.
    EXPECT_EQ(VirtualStoreCopy("C:\\Windows\\Baldur.ini", onD),
              "E:\\Profiles\\Ann\\Local\\VirtualStore\\Windows\\Baldur.ini");
    // An unknown folder matches nothing; without the local folder there is
    // no store at all.
    EXPECT_EQ(VirtualStoreCopy("\\BG\\Baldur.ini", onD), std::nullopt);
    // Clearing localAppData leaves even a path under Program Files without any copy.
    VirtualizedFolders noStore = kFolders;
    noStore.localAppData.clear();
    EXPECT_EQ(VirtualStoreCopy("C:\\Program Files\\BG\\Baldur.ini", noStore), std::nullopt);
}

TEST(ChooseGameFile, FollowsTheGamesReadsAndWrites) {
    const std::string file = "C:\\Program Files (x86)\\BG\\Baldur.ini";
    const std::string copy = kStore + "Program Files (x86)\\BG\\Baldur.ini";
    struct Case {
        bool copyExists;
        bool fileTakesWrites;
        GameFileChoice expected;
    };
    // With no copy and a file that refuses writes, the choice keeps the file as its first path,
    // takes the copy as its second and sets the flag; in every other row both paths are the same
    // and the flag stays clear.
    const Case cases[] = {
        {true, true, {copy, copy, false}},
        {true, false, {copy, copy, false}},
        {false, true, {file, file, false}},
        {false, false, {file, copy, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseGameFile(file, kFolders, c.copyExists, c.fileTakesWrites), c.expected)
            << c.copyExists << c.fileTakesWrites;
    }
    // A path outside every virtualized folder has no copy, so neither flag changes the choice.
    const std::string elsewhere = "D:\\Hry\\BG\\Baldur.ini";
    for (const bool copyExists : {false, true}) {
        for (const bool takesWrites : {false, true}) {
            EXPECT_EQ(ChooseGameFile(elsewhere, kFolders, copyExists, takesWrites),
                      (GameFileChoice{elsewhere, elsewhere, false}));
        }
    }
}

}  // namespace
