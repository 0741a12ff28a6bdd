// The game's file under file virtualization, end to end. Wine virtualizes
// nothing, so each test lays out what Windows would have made: a game folder
// below one of the system's virtualized folders and, where the case needs it,
// the user's copy below %LOCALAPPDATA%\VirtualStore.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the shell's header builds on it.
#include <shlobj.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "platform/Error.h"
#include "settings/GameSettings.h"
#include "settings/IniFile.h"

namespace {

using namespace testing_files;

std::string KnownFolder(int folder) {
    std::array<char, MAX_PATH> path{};
    EXPECT_EQ(SHGetFolderPathA(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path.data()), S_OK);
    return path.data();
}

std::string WindowsFolder() {
    std::array<char, MAX_PATH> path{};
    EXPECT_GT(GetWindowsDirectoryA(path.data(), static_cast<UINT>(path.size())), 0u);
    return path.data();
}

const std::string kOriginal =
    "[Program Options]\r\nPath Search Nodes=4000\r\n[Alias]\r\nCD1:=E:\\CD1\\\r\n"
    "CD2:=E:\\CD2\\\r\nCD3:=E:\\CD3\\\r\nCD4:=E:\\CD4\\\r\nCD5:=E:\\CD5\\\r\n"
    "[Game Options]\r\nInventory Pause Warning=1\r\n";
const std::string kCopy =
    "[Program Options]\r\nPath Search Nodes=9000\r\n[Alias]\r\nCD1:=C:\\Hry\\CD1\\\r\n"
    "[Game Options]\r\nInventory Pause Warning=0\r\n";

GameSettings Edited() {
    GameSettings settings;
    settings.PathSearchNodes = 15000;
    settings.CdAlias[1] = "D:\\BG\\CD1\\";
    settings.InventoryPauseWarning = false;
    return settings;
}

// A game folder of the test's own below a virtualized folder, and where
// Windows keeps the user's copies of its files: the store below the local
// application data folder, then the path without its drive. Both go when the
// test ends.
class GameFolder {
public:
    explicit GameFolder(const std::string& virtualized) {
        static std::atomic<int> count{0};
        const std::string name = "Kestrune test " + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(count++);
        folder_ = virtualized + "\\" + name;
        store_ = KnownFolder(CSIDL_LOCAL_APPDATA) + "\\VirtualStore\\" + virtualized.substr(3) +
                 "\\" + name;
        std::filesystem::create_directories(folder_);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    ~GameFolder() {
        for (const auto& folder : {folder_, store_}) {
            SetFileAttributesA((folder + "\\Baldur.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    std::string Ini() const { return folder_ + "\\Baldur.ini"; }
    std::string CopyFolder() const { return store_; }
    std::string Copy() const { return store_ + "\\Baldur.ini"; }

    void WriteCopy(const std::string& bytes) const {
        std::filesystem::create_directories(store_);
        WriteFile(Copy(), bytes);
    }

private:
    std::string folder_;
    std::string store_;
};

void MakeReadOnly(const std::string& path) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
}

// What a save of Edited() makes of the original where nothing is in the way.
std::string EditedOriginal() {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path, kOriginal);
    SaveGameSettings(path, Edited());
    return ReadFile(path);
}

TEST(VirtualStoreWin32, TheCopyIsReadAndWrittenWhereItExists) {
    const GameFolder game(KnownFolder(CSIDL_PROGRAM_FILESX86));
    WriteFile(game.Ini(), kOriginal);
    game.WriteCopy(kCopy);
    EXPECT_EQ(LoadGameSettings(game.Ini()).PathSearchNodes, 9000);
    EXPECT_EQ(LoadGameSettings(game.Ini()).CdAlias[1], "C:\\Hry\\CD1\\");

    // The short form of the path leads to the same copy.
    std::array<char, MAX_PATH> shortPath{};
    ASSERT_GT(GetShortPathNameA(game.Ini().c_str(), shortPath.data(), MAX_PATH), 0u);
    EXPECT_EQ(LoadGameSettings(shortPath.data()).PathSearchNodes, 9000);

    SaveGameSettings(game.Ini(), Edited());
    EXPECT_EQ(LoadGameSettings(game.Copy()), Edited());
    EXPECT_EQ(ReadFile(game.Ini()), kOriginal);
}

TEST(VirtualStoreWin32, AWritableFileWithoutACopyIsTheFileItself) {
    const GameFolder game(KnownFolder(CSIDL_PROGRAM_FILESX86));
    WriteFile(game.Ini(), kOriginal);
    EXPECT_EQ(LoadGameSettings(game.Ini()).PathSearchNodes, 4000);
    SaveGameSettings(game.Ini(), Edited());
    EXPECT_EQ(ReadFile(game.Ini()), EditedOriginal());
    EXPECT_FALSE(std::filesystem::exists(game.CopyFolder()));
}

// The folders that Windows virtualizes, each with a read-only file and no
// copy: the first write makes the copy from the file's bytes.
class ReadOnlyFileTest : public testing::TestWithParam<int> {};

TEST_P(ReadOnlyFileTest, TheFirstWriteMakesTheCopy) {
    const std::string virtualized =
        GetParam() == CSIDL_WINDOWS ? WindowsFolder() : KnownFolder(GetParam());
    const GameFolder game(virtualized);
    WriteFile(game.Ini(), kOriginal);
    MakeReadOnly(game.Ini());
    EXPECT_EQ(LoadGameSettings(game.Ini()).PathSearchNodes, 4000);
    // Values the file holds already change nothing and make no copy.
    SaveGameSettings(game.Ini(), LoadGameSettings(game.Ini()));
    EXPECT_FALSE(std::filesystem::exists(game.CopyFolder()));

    SaveGameSettings(game.Ini(), Edited());
    EXPECT_EQ(ReadFile(game.Copy()), EditedOriginal());
    EXPECT_EQ(ReadFile(game.Ini()), kOriginal);
    EXPECT_NE(GetFileAttributesA(game.Ini().c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(LoadGameSettings(game.Ini()), Edited());
    // Only the copy itself: no temporary file is left beside it.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.CopyFolder())) {
        static_cast<void>(entry);
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFileTest,
                         testing::Values(CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86,
                                         CSIDL_WINDOWS),
                         [](const testing::TestParamInfo<int>& test) {
                             switch (test.param) {
                                 case CSIDL_PROGRAM_FILES:
                                     return "ProgramFiles";
                                 case CSIDL_PROGRAM_FILESX86:
                                     return "ProgramFilesX86";
                                 default:
                                     return "Windows";
                             }
                         });

TEST(VirtualStoreWin32, AReadOnlyFileElsewhereRefusesTheWrite) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path, kOriginal);
    MakeReadOnly(path);
    try {
        SaveGameSettings(path, Edited());
        ADD_FAILURE() << "the save succeeded";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(ReadFile(path), kOriginal);
    const auto store = KnownFolder(CSIDL_LOCAL_APPDATA) + "\\VirtualStore";
    EXPECT_FALSE(std::filesystem::exists(store + "\\" + path.substr(3)));
}

}  // namespace
