/*
 * Tests the remembered-location store used off Windows, where RegReadString and RegWriteString
 * keep each value as a file in a per-user folder under $XDG_CONFIG_HOME. Each test runs in a fresh
 * temporary store set up by RememberedLocationTest. Store plants raw typed bytes through
 * UserStoreKey, which RegWriteString itself never writes, and Read goes through the program's
 * reader. The cases cover the default on first read, round trips, how stored types turn into text,
 * type errors, keys or values that cannot be made, and separate stores per user.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "RememberedLocationTest.h"
#include "TestFiles.h"
#include "platform/UserStore.h"
#include "settings/Registry.h"

namespace {

using namespace testing_files;
using std::string_view_literals::operator""sv;

class RegistryTest : public RememberedLocationTest {
protected:
    // Writes under the program's key and name without going through RegWriteString. ASSERT_TRUE
    // inside a void helper returns only from the helper, not from the test.
    static void Store(std::uint32_t type, std::string_view data) {
        ASSERT_TRUE(platform::UserStoreKey::OpenOrCreate(kKey)->Set(kName, type, data));
    }
};

// Reading creates the key's folder but writes no value file into it, so a read alone never records
// the default.
TEST_F(RegistryTest, FirstReadGivesTheDefaultAndLeavesAnEmptyKey) {
    EXPECT_EQ(Read(), "C:\\Program Files\\Baldur's Gate\\Baldur.ini");
    ASSERT_TRUE(std::filesystem::is_directory(KeyFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(KeyFolder()));
}

TEST_F(RegistryTest, WrittenPathReadsBackExactlyAsAString) {
    // The second path holds a byte above 0x7F, and the empty path checks that nothing but the NUL
    // is stored.
    const std::string paths[] = {"D:\\Games\\Baldur\\Baldur.ini",
                                 "C:\\Hry\\Baldurova br\xE1na\\Baldur.ini", ""};
    for (const auto& path : paths) {
        RegWriteString(kKey, kName, path);
        EXPECT_EQ(Read(), path);
        const auto key = platform::UserStoreKey::OpenOrCreate(kKey);
        EXPECT_EQ(key->Query(kName)->type, platform::kTypeString);
        // Fetch gives the raw bytes, which include the NUL that the write appends. For the empty
        // path that is exactly one NUL byte.
        EXPECT_EQ(key->Fetch(kName), path + '\0');
    }
}

struct StoredCase {
    std::string_view name;
    std::uint32_t type;
    std::string_view data;
    std::string_view expected;
};

void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredValueTest : public RegistryTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, ReadsAsText) {
    Store(GetParam().type, GetParam().data);
    EXPECT_EQ(Read(), GetParam().expected);
}

// String types are cut at the first NUL and are not expanded. A value with no data reads as empty
// whatever its type, so an empty DWORD or untyped value is not a type error.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    testing::Values(
        StoredCase{"string", platform::kTypeString, "D:\\BG\\Baldur.ini\0"sv, "D:\\BG\\Baldur.ini"},
        StoredCase{"expandable string stays unexpanded", platform::kTypeExpandString,
                   "%GAMES%\\Baldur.ini\0"sv, "%GAMES%\\Baldur.ini"},
        StoredCase{"up to the first NUL", platform::kTypeString, "D:\\a\0b\0"sv, "D:\\a"},
        StoredCase{"without any NUL", platform::kTypeString, "D:\\a", "D:\\a"},
        StoredCase{"string without data is empty", platform::kTypeString, "", ""},
        StoredCase{"number without data is empty", platform::kTypeDword, "", ""},
        StoredCase{"untyped without data is empty", platform::kTypeNone, "", ""}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so each space in a case name
        // becomes an underscore.
        std::string name(param.param.name);
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(RegistryTest, RefusesAValueOfAnotherTypeUntilAWriteReplacesIt) {
    const std::pair<std::uint32_t, std::string_view> values[] = {
        {platform::kTypeDword, "\x10\0\0\0"sv},
        {platform::kTypeBinary, "D:\\"sv},
        {platform::kTypeNone, "D:\\"sv}};
    for (const auto& [type, data] : values) {
        Store(type, data);
        // These types fail only because they carry data. With no data, the same types read as
        // empty in the cases above.
        EXPECT_EQ(ErrorOf([] { Read(); }), "Invalid data type for 'BGpath'") << type;
        // The string write replaces the value of the other type in place, with no delete needed
        // first.
        RegWriteString(kKey, kName, "D:\\BG\\Baldur.ini");
        EXPECT_EQ(Read(), "D:\\BG\\Baldur.ini");
    }
}

TEST_F(RegistryTest, FailsWhenTheDataCannotBeFetchedAfterItsSize) {
    Read();
    // The first Read made the key's folder, so the file can be written there. The header promises
    // 20 bytes, but only the six of "D:\cut" follow, so the data fetch fails after the size is
    // known.
    WriteFile(ValueFile(), "kestrune-value type=1 size=20\nD:\\cut");
    EXPECT_EQ(ErrorOf([] { Read(); }), "Failed to get data for 'BGpath'");
}

TEST_F(RegistryTest, KeyThatCannotBeCreated) {
    // A file where the store's folder should be: no key can be made there.
    WriteFile((StoreRoot() / "kestrune").string(), "");
    // Reading still falls back to the default when the key cannot be made, but the write fails.
    // Its message ends with the key's trailing backslash.
    EXPECT_EQ(Read(), kDefault);
    EXPECT_EQ(ErrorOf([] { RegWriteString(kKey, kName, "D:\\"); }),
              "Failed to create key Software\\Trimbelo\\Quillon\\");
}

TEST_F(RegistryTest, ValueThatCannotBeStored) {
    // A folder with the value's name stands in the way of the value file.
    std::filesystem::create_directories(KeyFolder() / "BGpath");
    EXPECT_EQ(ErrorOf([] { RegWriteString(kKey, kName, "D:\\"); }),
              "Failed to set data for 'BGpath'");
}

TEST_F(RegistryTest, EachUserHasTheirOwnValue) {
    const TempFolder otherUser;
    RegWriteString(kKey, kName, "D:\\Ann\\Baldur.ini");
    // Pointing XDG_CONFIG_HOME elsewhere is enough to switch users, so Bob's write goes into the
    // other folder.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", otherUser.Path().c_str(), 1), 0);
    EXPECT_EQ(Read(), kDefault);
    RegWriteString(kKey, kName, "E:\\Bob\\Baldur.ini");
    // Switches back before otherUser goes out of scope. Ann's value is still there, untouched by
    // Bob's write.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", StoreRoot().c_str(), 1), 0);
    EXPECT_EQ(Read(), "D:\\Ann\\Baldur.ini");
}

}  // namespace
