/*
 * Tests the settings record's defaults and the two functions that move its seven values between
 * the record and an ini file: a path search node count, five CD aliases and an inventory pause
 * flag. Loading is checked against a real data file, unreadable paths, missing values, the integer
 * text rules and overlong values. Saving is checked for several things: it changes only the bytes
 * of the seven values, leaves a file that already holds them untouched, and appends missing keys
 * and sections. It must also keep the file's line endings, marks and encoding, and stop at the
 * first write that fails. Tests that write files create them inside a TempFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "TestFiles.h"
#include "platform/Error.h"
#include "settings/GameSettings.h"

namespace {

using testing_files::DataFile;
using testing_files::Names;
using testing_files::ReadFile;
using testing_files::TempFolder;
using testing_files::WriteFile;

// The folder that each of the data file's five CD aliases starts with, kept as single bytes. Tests
// build each full alias by appending "CDn\".
const std::string kCzechFolder = "C:\\Hry\\Baldurova br\xE1na\\";

// The text with its one occurrence of a piece replaced.
std::string ReplacedOnce(std::string text, std::string_view from, std::string_view to) {
    // The search starts at the text's beginning. Finding nothing gives npos, which is then refused
    // along with a second hit.
    const auto at = text.find(from);
    // The second search starts one byte after the first hit, so overlapping hits also count as
    // two. Either way an expected text built from the data file fails loudly instead of matching
    // the wrong line.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        throw std::invalid_argument("not exactly one " + std::string(from));
    }
    // replace works in place and returns the string, which is then returned by value.
    return text.replace(at, from.size(), to);
}

GameSettings ChangedSettings() {
    GameSettings settings;
    settings.PathSearchNodes = 16000;
    for (std::size_t n = 1; n <= 5; ++n) {
        // CdAlias is indexed 1 to 5. Index 0 and 6 throw out_of_range, as the defaults test shows.
        settings.CdAlias[n] = "D:\\BG\\CD" + std::to_string(n) + "\\";
    }
    settings.InventoryPauseWarning = false;
    return settings;
}

TEST(GameSettings, RecordMadeWithoutAFileHoldsTheDefaults) {
    const GameSettings settings;
    EXPECT_EQ(settings.PathSearchNodes, 4000);
    for (std::size_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(settings.CdAlias[n], "E:\\CD" + std::to_string(n) + "\\");
    }
    EXPECT_TRUE(settings.InventoryPauseWarning);
    // The cast to void keeps the read from being dropped as an unused value while still performing
    // the range check.
    EXPECT_THROW(static_cast<void>(settings.CdAlias[0]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(settings.CdAlias[6]), std::out_of_range);
}

TEST(LoadGameSettings, ReadsTheSevenValuesOfARealFile) {
    // The real file holds 32000 nodes, the five aliases under kCzechFolder and a pause flag of 1,
    // which differs from three of the defaults.
    const auto settings = LoadGameSettings(DataFile("Baldur.ini"));
    EXPECT_EQ(settings.PathSearchNodes, 32000);
    for (std::size_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(settings.CdAlias[n], kCzechFolder + "CD" + std::to_string(n) + "\\");
    }
    EXPECT_TRUE(settings.InventoryPauseWarning);
}

TEST(LoadGameSettings, GivesTheDefaultsWhenThereIsNoFileToRead) {
    const TempFolder folder;
    // Four paths that cannot be read as a file: a missing file, the folder itself, an empty path
    // and a file inside a missing folder. Each must give a default record rather than throw.
    const std::string paths[] = {folder / "missing.ini", folder.Path().string(), "",
                                 folder / "missing/Baldur.ini"};
    for (const auto& path : paths) {
        EXPECT_EQ(LoadGameSettings(path), GameSettings()) << path;
    }
}

TEST(LoadGameSettings, GivesEachMissingValueItsOwnDefault) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    // CD2 and CD3 are present, CD3 with an empty value, so "" replaces the default. The node
    // count, CD1, CD4 and CD5 are absent and keep their own defaults.
    WriteFile(path,
              "[Alias]\r\nCD2:=F:\\\r\nCD3:=\r\n[Game Options]\r\nInventory Pause Warning=0\r\n");
    GameSettings expected;
    expected.CdAlias[2] = "F:\\";
    expected.CdAlias[3] = "";
    expected.InventoryPauseWarning = false;
    EXPECT_EQ(LoadGameSettings(path), expected);
}

TEST(LoadGameSettings, ReturnsValuesUnchanged) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    // Section and key names in other letter case still match. Values come back byte for byte, with
    // or without a final backslash.
    WriteFile(path,
              "[program options]\nPATH SEARCH NODES=16\n[alias]\ncd1:=D:\\GAME\\\ncd2:=D:\\x\n");
    const auto settings = LoadGameSettings(path);
    EXPECT_EQ(settings.PathSearchNodes, 16);
    EXPECT_EQ(settings.CdAlias[1], "D:\\GAME\\");
    EXPECT_EQ(settings.CdAlias[2], "D:\\x");
}

TEST(LoadGameSettings, CutsALongValueTo2047Characters) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    const std::string longValue(3000, 'a');
    WriteFile(path, "[Alias]\nCD1:=" + longValue + "\n");
    // 3000 'a' characters are written, and only the first 2047 of them come back.
    EXPECT_EQ(LoadGameSettings(path).CdAlias[1], longValue.substr(0, 2047));
}

struct NumberCase {
    std::string_view text;
    std::int32_t expected;
};

// Prints the text in quotes so that empty or blank texts can be told apart in a failure message.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class NodeCountTextTest : public testing::TestWithParam<NumberCase> {};

// Examples: "0x10", "$10" and "x10" read as hex 16, while "010" is decimal 10. A blank after the
// value, trailing letters, a bare "0x" or a sign before a prefix give the default 4000.
// "2147483648" overflows to 4000, but "$FFFFFFFF" wraps to -1.
TEST_P(NodeCountTextTest, IsReadByTheIntegerRulesWithDefault4000) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path,
              "[Program Options]\r\nPath Search Nodes=" + std::string(GetParam().text) + "\r\n");
    // Only the node count key is written, so every other value stays default and only
    // PathSearchNodes is compared.
    EXPECT_EQ(LoadGameSettings(path).PathSearchNodes, GetParam().expected);
}

// The file's own blanks around a value are not part of it, so a value text
// with a blank at either end is written in quotes.
INSTANTIATE_TEST_SUITE_P(
    Texts, NodeCountTextTest,
    testing::Values(NumberCase{"0x10", 16}, NumberCase{"0X1f", 31}, NumberCase{"$10", 16},
                    NumberCase{"x10", 16}, NumberCase{"010", 10}, NumberCase{"\" 5000\"", 5000},
                    NumberCase{"\"5000 \"", 4000}, NumberCase{"5000abc", 4000},
                    NumberCase{"0x", 4000}, NumberCase{"-$10", 4000}, NumberCase{"+0x10", 4000},
                    NumberCase{"-0", 0}, NumberCase{"2147483647", 2147483647},
                    NumberCase{"2147483648", 4000}, NumberCase{"-2147483648", -2147483648},
                    NumberCase{"-2147483649", 4000}, NumberCase{"$FFFFFFFF", -1},
                    NumberCase{"$100000000", 4000}, NumberCase{"", 4000}));

struct FlagCase {
    std::string_view text;
    bool expected;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class PauseFlagTextTest : public testing::TestWithParam<FlagCase> {};

// Any integer other than zero reads as true. Zero in any spelling, such as "00" or "$0", reads as
// false. Text that is not an integer gives the default true, so "false" and "no" read as true.
TEST_P(PauseFlagTextTest, IsAnIntegerTrueWhenNotZeroWithDefaultTrue) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path,
              "[Game Options]\nInventory Pause Warning=" + std::string(GetParam().text) + "\n");
    EXPECT_EQ(LoadGameSettings(path).InventoryPauseWarning, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PauseFlagTextTest,
                         testing::Values(FlagCase{"1", true}, FlagCase{"0", false},
                                         FlagCase{"2", true}, FlagCase{"-1", true},
                                         FlagCase{"00", false}, FlagCase{"$0", false},
                                         FlagCase{"", true}, FlagCase{"true", true},
                                         FlagCase{"false", true}, FlagCase{"yes", true},
                                         FlagCase{"no", true}));

class SaveGameSettingsTest : public testing::Test {
protected:
    // Runs before each test body, so every save test starts from a copy of the real file's exact
    // bytes.
    void SetUp() override { WriteFile(path_, original_); }

    std::string Content() const { return ReadFile(path_); }

    // Members are initialised in declaration order, so folder_ must come before path_, which is
    // built from it.
    const TempFolder folder_;
    const std::string path_ = folder_ / "Baldur.ini";
    // Read once at construction; tests compare against it to prove which bytes changed.
    const std::string original_ = ReadFile(DataFile("Baldur.ini"));
};

TEST_F(SaveGameSettingsTest, ReplacesOnlyTheSevenValuesOfARealFile) {
    // The fixture's file holds the real values, so all seven of ChangedSettings' values differ and
    // must each be written.
    SaveGameSettings(path_, ChangedSettings());

    // The expected text is the original with exactly the seven value lines swapped. Comparing the
    // whole content shows any other byte that moved.
    auto expected =
        ReplacedOnce(original_, "Path Search Nodes=32000\r\n", "Path Search Nodes=16000\r\n");
    for (int n = 1; n <= 5; ++n) {
        const auto cd = "CD" + std::to_string(n);
        expected = ReplacedOnce(expected, cd + ":=" + kCzechFolder + cd + "\\\r\n",
                                cd + ":=D:\\BG\\" + cd + "\\\r\n");
    }
    expected =
        ReplacedOnce(expected, "Inventory Pause Warning=1\r\n", "Inventory Pause Warning=0\r\n");
    EXPECT_EQ(Content(), expected);
    EXPECT_EQ(LoadGameSettings(path_), ChangedSettings());
    // Only the one file may remain in the folder.
    EXPECT_EQ(Names(folder_.Path()), std::set<std::string>{"Baldur.ini"});
}

TEST_F(SaveGameSettingsTest, SavingTheValuesTheFileHoldsChangesNothing) {
    // The write time is taken before the save; if it is unchanged afterwards, no write happened at
    // all, not merely a write of the same bytes.
    const auto before = std::filesystem::last_write_time(path_);
    SaveGameSettings(path_, LoadGameSettings(path_));
    EXPECT_EQ(Content(), original_);
    EXPECT_EQ(std::filesystem::last_write_time(path_), before);
}

TEST_F(SaveGameSettingsTest, WritesNumbersAsDecimalAndTheFlagAsOneOrZero) {
    GameSettings settings;
    // A negative count must come back as decimal "-5". The alias carries blanks at both ends and
    // high bytes, and must still load back unchanged.
    settings.PathSearchNodes = -5;
    settings.InventoryPauseWarning = false;
    settings.CdAlias[1] = " odd\\path with \x8A\xE8 ";
    SaveGameSettings(path_, settings);
    const auto content = Content();
    EXPECT_NE(content.find("\r\nPath Search Nodes=-5\r\n"), std::string::npos);
    EXPECT_NE(content.find("\r\nInventory Pause Warning=0\r\n"), std::string::npos);
    EXPECT_EQ(LoadGameSettings(path_), settings);

    // Flipping only the flag checks the other spelling, "1".
    settings.InventoryPauseWarning = true;
    SaveGameSettings(path_, settings);
    EXPECT_NE(Content().find("\r\nInventory Pause Warning=1\r\n"), std::string::npos);
}

TEST_F(SaveGameSettingsTest, AddsAMissingSectionAtTheEnd) {
    // This text has the first two sections but lacks Game Options. Its node count and aliases
    // equal the defaults, so the only change is the new section appended after the last line, with
    // the file's CRLF endings.
    const std::string withoutGameOptions =
        "; Baldur's Gate\r\n[Program Options]\r\nPath Search Nodes=4000\r\n\r\n"
        "[Alias]\r\nCD1:=E:\\CD1\\\r\nCD2:=E:\\CD2\\\r\nCD3:=E:\\CD3\\\r\nCD4:=E:\\CD4\\\r\n"
        "CD5:=E:\\CD5\\\r\nHD0:=C:\\BG\\\r\n\r\n[Movies]\r\nINTRO=1\r\n";
    WriteFile(path_, withoutGameOptions);
    SaveGameSettings(path_, GameSettings());
    EXPECT_EQ(Content(), withoutGameOptions + "[Game Options]\r\nInventory Pause Warning=1\r\n");
}

TEST_F(SaveGameSettingsTest, WritesTheSevenValuesInTheirOrder) {
    // Into an empty file every write appends, so the file shows the order.
    WriteFile(path_, "");
    // In an empty file each section is missing. Each write adds its section at the end, so the
    // result shows the order of writes: node count, CD1 to CD5, then the flag.
    SaveGameSettings(path_, ChangedSettings());
    EXPECT_EQ(Content(),
              "[Program Options]\r\nPath Search Nodes=16000\r\n"
              "[Alias]\r\nCD1:=D:\\BG\\CD1\\\r\nCD2:=D:\\BG\\CD2\\\r\nCD3:=D:\\BG\\CD3\\\r\n"
              "CD4:=D:\\BG\\CD4\\\r\nCD5:=D:\\BG\\CD5\\\r\n"
              "[Game Options]\r\nInventory Pause Warning=0\r\n");
}

TEST_F(SaveGameSettingsTest, StopsAtTheFirstWriteThatFails) {
    auto settings = ChangedSettings();
    // A value with a line break would add a line to the game's file: the
    // third write refuses it.
    settings.CdAlias[2] = "D:\\BG\r\nCheat=1";
    try {
        // The first two writes, the node count and CD1, land before the third refuses CD2's line
        // break.
        SaveGameSettings(path_, settings);
        FAIL() << "the save succeeded";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_);
    }
    // The file must then hold the real values with only the first two writes applied.
    GameSettings expected = LoadGameSettings(DataFile("Baldur.ini"));
    expected.PathSearchNodes = 16000;
    expected.CdAlias[1] = "D:\\BG\\CD1\\";
    EXPECT_EQ(LoadGameSettings(path_), expected);
    EXPECT_EQ(Content().find("Cheat"), std::string::npos);
}

TEST_F(SaveGameSettingsTest, FailsAtTheFirstWriteOnAReadOnlyFile) {
    // Only read permissions remain, so opening the file for writing fails.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    // The second record equals what the file holds, yet it must fail too. The error therefore
    // arises even when no value differs, and in both cases the file's bytes stay as they were.
    for (const auto& settings : {ChangedSettings(), LoadGameSettings(path_)}) {
        try {
            SaveGameSettings(path_, settings);
            ADD_FAILURE() << "the save succeeded";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_);
        }
        EXPECT_EQ(Content(), original_);
    }
}

TEST_F(SaveGameSettingsTest, FailsOnAMissingFileAndCreatesNone) {
    const auto missing = folder_ / "Missing.ini";
    // Unlike loading, which gives defaults for a missing file, saving throws and must not create
    // the file.
    EXPECT_THROW(SaveGameSettings(missing, GameSettings()), Error);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

struct EndingCase {
    std::string_view name;
    std::string_view ending;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class LineEndingTest : public testing::TestWithParam<EndingCase> {
protected:
    // The template with each "|" as the line ending under test.
    std::string WithEndings(std::string_view text) const {
        // Each '|' in the template becomes the ending under test and every other byte is copied.
        // For example, "a|b" under CRLF becomes "a\r\nb".
        std::string result;
        for (const char c : text) {
            result += c == '|' ? std::string(GetParam().ending) : std::string(1, c);
        }
        return result;
    }
};

TEST_P(LineEndingTest, SaveKeepsTheFileLineEndings) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    // The file lacks CD3 to CD5 and the whole Game Options section. The comment line mentioning
    // CD3 is not a key, so it does not count as one.
    WriteFile(path, WithEndings("[Program Options]|Path Search Nodes=4000||"
                                "[Alias]|CD1:=E:\\CD1\\|CD2:=E:\\CD2\\|; CD3 was here|"));
    SaveGameSettings(path, ChangedSettings());
    // The missing aliases go after CD2, the section's last key, and above the comment line. Game
    // Options is appended at the end, and every added line uses the file's own ending.
    EXPECT_EQ(ReadFile(path),
              WithEndings("[Program Options]|Path Search Nodes=16000||"
                          "[Alias]|CD1:=D:\\BG\\CD1\\|CD2:=D:\\BG\\CD2\\|CD3:=D:\\BG\\CD3\\|"
                          "CD4:=D:\\BG\\CD4\\|CD5:=D:\\BG\\CD5\\|; CD3 was here|"
                          "[Game Options]|Inventory Pause Warning=0|"));
    EXPECT_EQ(LoadGameSettings(path), ChangedSettings());
}

INSTANTIATE_TEST_SUITE_P(Endings, LineEndingTest,
                         testing::Values(EndingCase{"CRLF", "\r\n"}, EndingCase{"LF", "\n"},
                                         EndingCase{"CR", "\r"}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- marks and encodings

// The game's file as editors save it: with a UTF-8 mark, in UTF-16 with its
// mark, or ending in ^Z. Every such file loads the values the game reads and
// saves in its own encoding, its other bytes, the mark included, as they were.
struct EncodedCase {
    // Used both as the test's name suffix and in failure output.
    std::string_view name;
    std::string before;
    std::string after;  // after a save of Saved()
};

void PrintTo(const EncodedCase& c, std::ostream* out) {
    *out << c.name;
}

// "[Alias]" then CD1 and the pause flag; "á" and "ů" are Windows-1250 0xE1 and
// 0xF9.
constexpr std::u16string_view kBefore =
    u"[Alias]\r\nCD1:=C:\\Hry\\Baldurova brána\\\r\n[Game Options]\r\n"
    u"Inventory Pause Warning=0\r\n";
// After a save of Saved(), CD1 is changed and CD2 to CD5 are added with their defaults. The flag
// becomes the default 1, and Program Options, absent before, is appended last.
constexpr std::u16string_view kAfter =
    u"[Alias]\r\nCD1:=C:\\Hry\\Kůň\\\r\nCD2:=E:\\CD2\\\r\nCD3:=E:\\CD3\\\r\nCD4:=E:\\CD4\\\r\n"
    u"CD5:=E:\\CD5\\\r\n[Game Options]\r\nInventory Pause Warning=1\r\n"
    u"[Program Options]\r\nPath Search Nodes=16000\r\n";

// What kBefore reads as: CD1 is the data file's first folder without "CD1\", the flag is off, and
// the rest stay default.
GameSettings Loaded() {
    GameSettings settings;
    settings.CdAlias[1] = kCzechFolder;
    settings.InventoryPauseWarning = false;
    return settings;
}

// What kAfter reads as, with CD1 given in the single-byte form the loader returns.
GameSettings Saved() {
    GameSettings settings;
    settings.PathSearchNodes = 16000;
    settings.CdAlias[1] = "C:\\Hry\\K\xF9\xF2\\";
    return settings;
}

std::string Utf16(std::u16string_view text, bool bigEndian) {
    // Starts with the byte order mark, then writes each 16-bit unit in the chosen byte order. For
    // example, '[' (0x005B) becomes "\0[" when big-endian and "[\0" when little-endian.
    std::string bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// UTF-8 of text whose only characters beyond ASCII are the four above.
std::string Utf8(std::u16string_view text) {
    // Starts with the UTF-8 mark. Each ASCII unit becomes one byte and each listed character its
    // two-byte form.
    std::string bytes = "\xEF\xBB\xBF";
    for (const char16_t unit : text) {
        switch (unit) {
            case u'á':
                bytes += "\xC3\xA1";
                break;
            case u'ů':
                bytes += "\xC5\xAF";
                break;
            case u'ň':
                bytes += "\xC5\x88";
                break;
            default:
                bytes += static_cast<char>(unit);
        }
    }
    return bytes;
}

class EncodedFileTest : public testing::TestWithParam<EncodedCase> {};

TEST_P(EncodedFileTest, LoadsTheGamesValuesAndSavesInTheFilesOwnEncoding) {
    const auto& c = GetParam();
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path, c.before);
    // Loads first, so the file's encoding must be read correctly before the save is checked.
    EXPECT_EQ(LoadGameSettings(path), Loaded());
    SaveGameSettings(path, Saved());
    EXPECT_EQ(ReadFile(path), c.after);
    EXPECT_EQ(LoadGameSettings(path), Saved());
    // Saving what the file holds changes nothing.
    SaveGameSettings(path, Saved());
    EXPECT_EQ(ReadFile(path), c.after);
}

// A single-byte file with no final line break, so the added lines must first end the last value
// line.
const std::string kAnsiBefore =
    "[Alias]\r\nCD1:=C:\\Hry\\Baldurova br\xE1na\\\r\n[Game Options]\r\n"
    "Inventory Pause Warning=0";

// The last case adds a stray byte after a UTF-16 text that ends in ^Z; both the mark and the stray
// byte must stay last after the save.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodedFileTest,
    testing::Values(
        EncodedCase{"Utf8Mark", Utf8(kBefore), Utf8(kAfter)},
        EncodedCase{"Utf16LittleEndian", Utf16(kBefore, false), Utf16(kAfter, false)},
        EncodedCase{"Utf16BigEndian", Utf16(kBefore, true), Utf16(kAfter, true)},
        // ^Z is a blank to the reader, and stays the file's last byte.
        EncodedCase{"EndOfFileMark", kAnsiBefore + "\x1A",
                    "[Alias]\r\nCD1:=C:\\Hry\\K\xF9\xF2\\\r\nCD2:=E:\\CD2\\\r\nCD3:=E:\\CD3\\\r\n"
                    "CD4:=E:\\CD4\\\r\nCD5:=E:\\CD5\\\r\n[Game Options]\r\n"
                    "Inventory Pause Warning=1\r\n[Program Options]\r\n"
                    "Path Search Nodes=16000\r\n\x1A"},
        EncodedCase{"Utf16WithEndOfFileMarkAndAnOddByte",
                    Utf16(u"[Alias]\r\nCD1:=C:\\Hry\\Baldurova brána\\\r\n[Game Options]\r\n"
                          u"Inventory Pause Warning=0\x1A",
                          false) +
                        "!",
                    Utf16(u"[Alias]\r\nCD1:=C:\\Hry\\Kůň\\\r\nCD2:=E:\\CD2\\\r\nCD3:=E:\\CD3\\\r\n"
                          u"CD4:=E:\\CD4\\\r\nCD5:=E:\\CD5\\\r\n[Game Options]\r\n"
                          u"Inventory Pause Warning=1\r\n[Program Options]\r\n"
                          u"Path Search Nodes=16000\r\n\x1A",
                          false) +
                        "!"}),
    [](const testing::TestParamInfo<EncodedCase>& test) { return std::string(test.param.name); });

}  // namespace
