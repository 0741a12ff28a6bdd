/*
 * Tests the folder listing behind the folder tree. ListSubfolders returns a folder's subfolders
 * sorted by FolderNameBefore and leaves out files, names starting with a full stop, names
 * IsWindowsName rejects and, on Windows, folders marked hidden or system. HasSubfolders answers
 * whether that listing would hold anything. SetUp builds one tree on the test drive, and each test
 * reads it through PathOf.
 */
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

#include "platform/SubFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveFolderTest.h"

using platform::ListSubfolders;

namespace {

using Names = std::vector<std::string>;

// A folder holding folders in mixed case, one whose name begins with a full
// stop, a file, and what only one system can have: on Linux names no Windows
// path can hold, on Windows folders marked hidden or system.
class SubFoldersTest : public DriveFolderTest {
protected:
    void SetUp() override {
        DriveFolderTest::SetUp();
        for (const char* name : {"top\\CD1", "top\\beta", "top\\Alpha", "top\\ZETA", "top\\.hidden",
                                 "top\\Alpha\\Inner"}) {
            MakeFolder(name);
        }
        MakeFile("top\\file.txt");
#ifdef _WIN32
        // These two folders exist on disk, yet Windows must keep them out of every listing; the
        // attribute call takes the path that MakeFolder returns.
        SetFileAttributesA(MakeFolder("top\\Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
        SetFileAttributesA(MakeFolder("top\\System").c_str(), FILE_ATTRIBUTE_SYSTEM);
#else
        // HostOf gives the host path, so these names reach the disk even though IsWindowsName
        // rejects them: one ends in a full stop and one holds a colon.
        std::filesystem::create_directories(HostOf("top\\end."));
        std::filesystem::create_directories(HostOf("top\\a:b"));
        // The link's relative target resolves inside top, so Linked counts as a folder and is
        // listed beside CD1.
        std::filesystem::create_directory_symlink("CD1", HostOf("top\\Linked"));
#endif
    }
};

TEST_F(SubFoldersTest, ListsOnlyTheFoldersAWindowsPathCanNameInNameOrder) {
#ifdef _WIN32
    // Order ignores case, so Alpha comes before beta and CD1 before ZETA; a plain byte order would
    // put every capital first.
    const Names expected = {"Alpha", "beta", "CD1", "ZETA"};
#else
    const Names expected = {"Alpha", "beta", "CD1", "Linked", "ZETA"};
#endif
    EXPECT_EQ(ListSubfolders(PathOf("top")), expected);
    // A trailing backslash on the folder gives the same listing.
    EXPECT_EQ(ListSubfolders(PathOf("top\\")), expected);
    EXPECT_EQ(ListSubfolders(PathOf("top\\Alpha")), Names{"Inner"});
}

TEST_F(SubFoldersTest, AFolderThatCannotBeReadHasNone) {
    EXPECT_TRUE(ListSubfolders(PathOf("missing")).empty());
    EXPECT_TRUE(ListSubfolders(PathOf("top\\file.txt")).empty());
    // A missing folder, a file and an empty path each give an empty listing rather than an error.
    EXPECT_TRUE(ListSubfolders("").empty());
}

// The folder tree offers to open a folder by this: any folder it would list.
TEST_F(SubFoldersTest, HasSubfoldersOnlyWhenOneWouldBeListed) {
    // The only subfolder of dotted starts with a full stop, so dotted counts as having none.
    MakeFolder("dotted\\.inner");
    const std::pair<const char*, bool> folders[] = {
        {"top", true},     {"top\\", true},    {"top\\Alpha", true},     {"top\\CD1", false},
        {"dotted", false}, {"missing", false}, {"top\\file.txt", false},
    };
    for (const auto& [folder, has] : folders) {
        EXPECT_EQ(platform::HasSubfolders(PathOf(folder)), has) << folder;
    }
    EXPECT_FALSE(platform::HasSubfolders(""));
}

TEST(SubFolders, NamesAreOrderedIgnoringCaseThenByTheirBytes) {
    EXPECT_TRUE(platform::FolderNameBefore("alpha", "Beta"));
    EXPECT_FALSE(platform::FolderNameBefore("Beta", "alpha"));
    // Names equal apart from case fall back to byte order, where an upper-case letter comes before
    // its lower-case one, so CD sorts before cd; a name is never before itself.
    EXPECT_TRUE(platform::FolderNameBefore("CD", "cd"));
    EXPECT_FALSE(platform::FolderNameBefore("cd", "CD"));
    EXPECT_FALSE(platform::FolderNameBefore("cd", "cd"));
}

TEST(SubFolders, AWindowsNameHoldsNoReservedCharacterAndDoesNotEndInADotOrBlank) {
    for (const char* name : {"CD1", "Baldur's Gate", ".hidden", "a.b", "Hry (2)"}) {
        EXPECT_TRUE(platform::IsWindowsName(name)) << name;
    }
    // An empty name, reserved characters, either slash, a control character, and a trailing dot or
    // blank are all refused.
    for (const char* name : {"", "a:b", "why?", "end.", "end ", "a\\b", "a/b", "a*", "\"q\"", "<x>",
                             "a|b", "tab\there"}) {
        EXPECT_FALSE(platform::IsWindowsName(name)) << name;
    }
}

}  // namespace
