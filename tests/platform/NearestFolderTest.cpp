/*
 * Checks that NearestExistingFolder walks a path upward until it meets a folder that exists on the
 * test drive and returns that folder, or an empty string when none on the way exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriveFolderTest.h"
#include "platform/Paths.h"

using platform::NearestExistingFolder;

namespace {

// The game's folder holds Baldur.ini; "Missing" is not there.
class NearestFolderTest : public DriveFolderTest {
protected:
    void SetUp() override {
        DriveFolderTest::SetUp();
        game = MakeFolder("Games\\BG");
        MakeFile("Games\\BG\\Baldur.ini");
    }

    std::string game;
};

// A path that is itself the folder comes back as given, with or without its trailing backslash.
// Once a file name or missing parts are dropped, the answer ends in a backslash, and a ".." step
// is resolved on the way.
TEST_F(NearestFolderTest, AFolderIsItsOwnAFileOrMissingPathGivesTheNearestAbove) {
    const struct {
        std::string path;
        std::string folder;
    } cases[] = {
        {game, game},
        {game + "\\", game + "\\"},
        {game + "\\Baldur.ini", game + "\\"},
        {game + "\\Missing\\Deeper\\Baldur.ini", game + "\\"},
        {game + "\\..\\BG\\Baldur.ini", game + "\\"},
        {PathOf("Missing\\Baldur.ini"), PathOf("")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(NearestExistingFolder(row.path), row.folder);
    }
}

TEST_F(NearestFolderTest, NothingWhenNoFolderOnTheWayExists) {
    EXPECT_EQ(NearestExistingFolder(""), "");
    // A share that does not exist leaves no folder above it to fall back on.
    EXPECT_EQ(NearestExistingFolder("\\\\nowhere\\share\\Baldur.ini"), "");
}

}  // namespace
