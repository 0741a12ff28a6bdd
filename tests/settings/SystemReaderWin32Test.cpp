// The system's own profile reader as the judge of ours. A corpus of settings
// files, made here, goes to GetPrivateProfileStringA and to IniFile, and both
// must give the same answer for each of the seven keys that the program
// edits; after each save of ours the system's reader must give exactly the
// values saved. Where the two differ on purpose, a case of its own below says
// so and shows the difference.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TestFiles.h"
#include "platform/Error.h"
#include "settings/GameSettings.h"
#include "settings/IniFile.h"

namespace {

using namespace testing_files;
using std::string_view_literals::operator""sv;

struct Key {
    std::string_view section;
    std::string_view name;
};

constexpr std::array<Key, 7> kKeys = {{{"Program Options", "Path Search Nodes"},
                                       {"Alias", "CD1:"},
                                       {"Alias", "CD2:"},
                                       {"Alias", "CD3:"},
                                       {"Alias", "CD4:"},
                                       {"Alias", "CD5:"},
                                       {"Game Options", "Inventory Pause Warning"}}};

// No value in any file looks like it.
constexpr std::string_view kDefault = "<default>";

// The buffer the program's accessor promises to behave like.
constexpr DWORD kBufferSize = 2048;

std::string SystemRead(const std::string& path, const Key& key) {
    std::string buffer(kBufferSize, '\0');
    const DWORD length = GetPrivateProfileStringA(
        std::string(key.section).c_str(), std::string(key.name).c_str(),
        std::string(kDefault).c_str(), buffer.data(), kBufferSize, path.c_str());
    buffer.resize(length);
    return buffer;
}

std::string OurRead(const std::string& path, const Key& key) {
    return IniFile(path).IniReadString(key.section, key.name, kDefault);
}

void SystemWrite(const std::string& path, const Key& key, std::string_view value) {
    ASSERT_TRUE(WritePrivateProfileStringA(std::string(key.section).c_str(),
                                           std::string(key.name).c_str(),
                                           std::string(value).c_str(), path.c_str()));
}

// Text as bytes for a failure message: printable ASCII as it is, the rest as
// \xNN.
std::string Shown(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

// ---------------------------------------------------------------- the corpus

// Encodings made with the system's own conversions, not with the program's.
std::wstring FromWindows1250(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(1250, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string Utf8(std::wstring_view text) {
    std::string bytes(text.size() * 4, '\0');
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

std::string Utf16(std::wstring_view text, bool bigEndian) {
    std::string bytes;
    for (const wchar_t unit : text) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>((unit >> 8) & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

struct CorpusFile {
    std::string name;
    std::string bytes;
};

// Files in Windows-1250, "\n" standing for the line ending.
struct Shape {
    std::string_view name;
    std::string_view text;
};

const Shape kShapes[] = {
    {"plain",
     "[Program Options]\nPath Search Nodes=4000\nTooltips=60\n\n[Game Options]\n"
     "Inventory Pause Warning=0\n\n[Alias]\nHD0:=C:\\Hry\\Baldurova br\xE1na\\\n"
     "CD1:=C:\\Hry\\Baldurova br\xE1na\\\xC8\xE1st 1\\\nCD2:=E:\\CD2\\\n"
     "CD3:=C:\\Hry\\\x81\x83\x88\x90\x98\\\nCD4:=\nCD5:=D:\\CD5\n"},
    {"blanks",
     "  [ Program Options ]  \n \t Path Search Nodes \t = \t 12000 \t \n[Alias]\n"
     "CD1:=\vE:\\CD1\\\f\nCD2: \x1A= x \x1A\n\x1A CD3:=\x1A\n\t\tCD4:   =\t\n"
     "CD5:=a  b\t c\n[Game Options]\n Inventory Pause Warning = 0 \x1A\n"},
    {"quotes",
     "[Program Options]\nPath Search Nodes=\"8000\"\n[Alias]\nCD1:=\"E:\\quoted\\\"\n"
     "CD2:='single'\nCD3:=\"mismatched'\nCD4:=\"\nCD5:= \"\" \n[Game Options]\n"
     "Inventory Pause Warning=' 0 '\n"},
    {"inner quotes",
     "[Alias]\nCD1:=\"\"x\"\"\nCD2:=a\"b\"\nCD3:=\"a\" \"b\"\nCD4:='\"'\nCD5:=\" \t \"\n"},
    {"comments",
     "; [Alias]\n;CD1:=nothing\n[Alias] ; the CDs\n;CD1:=commented\nCD1:=E:\\x ; no comment\n"
     "  ; CD2:=y\nCD2:=z\n#CD3:=hash\nCD3:=after hash\n[Game Options]\n"
     ";Inventory Pause Warning=0\n"},
    {"duplicates",
     "[Alias]\nCD1:=first\nCD1:=second\n[alias]\nCD2:=second section\n[Program Options]\n"
     "Path Search Nodes=1000\n[PROGRAM OPTIONS]\nPath Search Nodes=2000\n[Alias]\n"
     "CD1:=third\nCD3:=third section\n[Game Options]\nInventory Pause Warning=0\n"
     "Inventory Pause Warning=1\n"},
    {"letter case",
     "[alias]\ncd1:=lower\nCd2:=mixed\nCD3:=upper\n[GAME OPTIONS]\nINVENTORY PAUSE WARNING=0\n"
     "[program options]\npath search nodes=0x100\n"},
    {"high bytes",
     "[Alias]\nCD1:=\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
     "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3"
     "\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7"
     "\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\n"
     "CD2:=\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3"
     "\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8"
     "\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD"
     "\xFE\xFF\n"
     "\xA0"
     "CD3:=no-break space is no blank\nCD4:\xA0=x\nCD5:=\xA0y\xA0\n[Alias\xE1]\nCD3:=z\n"
     "[Game Options\xA0]\nInventory Pause Warning=0\n"},
    {"keys without =",
     "[Alias]\nCD1:\nCD1:=shadowed\nCD2\nCD2:=x\n  CD3:  \nCD3:=y\n[Alias\nCD4:=after "
     "broken section\n[Game Options]\nInventory Pause Warning\nInventory Pause Warning=0\n"},
    {"no final line break", "[Alias]\nCD1:=E:\\last\n[Game Options]\nInventory Pause Warning=0"},
    {"before the first section", "CD1:=orphan\nPath Search Nodes=1\n[Alias]\nCD2:=x\n"},
    {"section lines",
     "[Alias] junk\nCD1:=a\n[Game Options]]\nInventory Pause Warning=0\n[Program]Options]\n"
     "Path Search Nodes=3000\n[]\nCD2:=b\n[Alias]x]\nCD3:=c\n"},
    {"equals and brackets in values",
     "[Alias]\nCD1:=a=b\nCD2:==x\nCD3:=[Alias]\nCD4:=]\nCD5 := = \n"},
    {"long values",
     "[Alias]\nCD1:="
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567"
     "89012345678901234567890123456789012345678901234567890123456789012345678901234567890123456"
     "78901234567890123456789012345678901234567890123456789012345678901234567890123456789\n"},
    {"end-of-file mark", "[Alias]\nCD1:=E:\\CD1\\\n[Game Options]\nInventory Pause Warning=0\x1A"},
    {"end-of-file marks after a line break",
     "[Alias]\nCD5:=\\\n[Game Options]\nInventory Pause Warning=0\n\x1A\x1A"},
    {"blank lines only", "\n\n  \n\t\n"},
};

std::string WithEnding(std::string_view text, std::string_view ending) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') {
            result += ending;
        } else {
            result += c;
        }
    }
    return result;
}

// Every shape with each line ending, in each encoding.
void AddShapes(std::vector<CorpusFile>& corpus) {
    const std::pair<std::string_view, std::string_view> endings[] = {
        {"CRLF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& shape : kShapes) {
        for (const auto& [endingName, ending] : endings) {
            const std::string ansi = WithEnding(shape.text, ending);
            const std::string name = std::string(shape.name) + ", " + std::string(endingName);
            const auto wide = FromWindows1250(ansi);
            corpus.push_back({name + ", ANSI", ansi});
            corpus.push_back({name + ", UTF-8", std::string(kUtf8Mark) + Utf8(wide)});
            corpus.push_back({name + ", UTF-16LE", std::string(kUtf16LeMark) + Utf16(wide, false)});
            corpus.push_back({name + ", UTF-16BE", std::string(kUtf16BeMark) + Utf16(wide, true)});
        }
    }
    corpus.push_back({"empty", ""});
    corpus.push_back({"mixed line endings",
                      "[Program Options]\rPath Search Nodes=6000\n[Alias]\r\nCD1:=a\n\rCD2:=b\r\r\n"
                      "CD3:=c\n\n[Game Options]\rInventory Pause Warning=0"});
}

// Text that Windows-1250 cannot hold: look-alikes, "?", surrogate pairs, and
// names that differ only in characters beyond A to Z.
const std::wstring_view kUnicodeText =
    L"[Program Options]\r\nPath Search Nodes=\xFF11\xFF12\xFF10\xFF10\xFF10\r\n"
    L"[Al\x0130"
    L"as]\r\nCD1:=wrong section\r\n"
    L"[Alias]\r\nCD1:=C:\\Jeux\\Baldur \x00E0 l'\x00E9t\x00E9\\\r\n"
    L"CD2:=C:\\\x0418\x0433\x0440\x044B\\\r\nCD3:=D:\\\xD83D\xDE00\\\r\n"
    L"CD4:=\xFF02x\xFF02\r\nCD5:=x\x3000\r\n\x212A"
    L"CD5:=kelvin\r\n"
    L"[Game Options]\r\nInventory Pause Warning=\x2070\r\n";

void AddUnicodeFiles(std::vector<CorpusFile>& corpus) {
    corpus.push_back({"beyond Windows-1250, UTF-8", std::string(kUtf8Mark) + Utf8(kUnicodeText)});
    corpus.push_back({"beyond Windows-1250, UTF-8 without mark", Utf8(kUnicodeText)});
    corpus.push_back(
        {"beyond Windows-1250, UTF-16LE", std::string(kUtf16LeMark) + Utf16(kUnicodeText, false)});
    corpus.push_back(
        {"beyond Windows-1250, UTF-16BE", std::string(kUtf16BeMark) + Utf16(kUnicodeText, true)});
    const std::wstring_view loneSurrogates =
        L"[Alias]\r\nCD1:=a\xD800"
        L"b\r\nCD2:=\xDC00\r\nCD3:=\xDBFF\r\n";
    corpus.push_back(
        {"lone surrogates, UTF-16LE", std::string(kUtf16LeMark) + Utf16(loneSurrogates, false)});
}

// Bytes that no encoder makes: broken UTF-8, marks alone, odd lengths.
void AddRawFiles(std::vector<CorpusFile>& corpus) {
    const std::string mark(kUtf8Mark);
    corpus.push_back(
        {"malformed UTF-8",
         mark + "[Alias]\r\nCD1:=\x80\xBF|\xC0\xAF|\xC1\x81|\xF5\x80|\xFE\xFF\r\n"
                "CD2:=\xE0\x80\x80|\xE0\x9F\xBF|\xED\xA0\x80|\xED\xBF\xBF\r\n"
                "CD3:=\xF0\x80\x80\x80|\xF0\x8F\xBF\xBF|\xF4\x90\x80\x80|\xF7\xBF\xBF\xBF\r\n"
                "CD4:=\xE2\x82\r\nCD5:=\xF0"
                "A\r\n[Program Options]\r\nPath Search Nodes=\xF0\x9F\x98"
                "\r\n[Game Options]\r\nInventory Pause Warning=\xC3"});
    corpus.push_back(
        {"UTF-8 cut short before the last line break", mark + "[Alias]\r\nCD1:=x\xF0\r\n"});
    corpus.push_back({"UTF-8 cut short before blanks", mark + "[Alias]\r\nCD1:=\xE2 \x1A"});
    corpus.push_back({"UTF-8 mark only", mark});
    corpus.push_back(
        {"UTF-8 mark, section on the second line", mark + "\r\n[Alias]\r\nCD1:=x\r\n"});
    corpus.push_back({"UTF-16LE mark only", std::string(kUtf16LeMark)});
    corpus.push_back({"UTF-16BE mark only", std::string(kUtf16BeMark)});
    corpus.push_back(
        {"UTF-16LE mark on 8-bit text", std::string(kUtf16LeMark) + "[Alias]\r\nCD1:=x\r\n"});
    corpus.push_back({"UTF-16LE, odd length",
                      std::string(kUtf16LeMark) + Utf16(L"[Alias]\r\nCD1:=x\r\n", false) + "z"});
    corpus.push_back({"UTF-32LE mark", std::string("\xFF\xFE\0\0", 4) +
                                           Utf16(L"[\0A\0l\0i\0a\0s\0]\0\r\0\n\0", false)});
    corpus.push_back(
        {"mark inside the text", "[Alias]\r\n" + mark + "CD1:=x\r\nCD2:=" + mark + "y\r\n"});
}

std::vector<CorpusFile> Corpus() {
    std::vector<CorpusFile> corpus;
    AddShapes(corpus);
    AddUnicodeFiles(corpus);
    AddRawFiles(corpus);
    return corpus;
}

// ---------------------------------------------------------------- the values saved

std::vector<std::string> TextsOf(const GameSettings& settings) {
    std::vector<std::string> texts{std::to_string(settings.PathSearchNodes)};
    for (std::size_t n = 1; n <= CdAliases::kCount; ++n) {
        texts.push_back(settings.CdAlias[n]);
    }
    texts.push_back(settings.InventoryPauseWarning ? "1" : "0");
    return texts;
}

GameSettings Ordinary() {
    GameSettings settings;
    settings.PathSearchNodes = 12000;
    settings.CdAlias[1] = "C:\\Hry\\Baldurova br\xE1na\\CD1\\";
    settings.CdAlias[2] = "E:\\CD2\\";
    settings.CdAlias[3] = "\\\\server\\hry\\\x8A\x9A\xC8\xE8\\";
    settings.CdAlias[4] = "D:\\";
    settings.CdAlias[5] = "C:\\Jeux\\Baldur a l'\xE9t\xE9\\";
    settings.InventoryPauseWarning = false;
    return settings;
}

// Values the system's own writer would not keep: blanks and quotes at the
// ends, ^Z at the end, undefined bytes, an empty value.
GameSettings Awkward() {
    GameSettings settings;
    settings.PathSearchNodes = -2147483647 - 1;
    settings.CdAlias[1] = " C:\\lead\\";
    settings.CdAlias[2] = "'quoted'";
    settings.CdAlias[3] = "x\x1A";
    settings.CdAlias[4] = "\x81\x83\x88\x90\x98\"";
    settings.CdAlias[5] = "";
    settings.InventoryPauseWarning = true;
    return settings;
}

// ---------------------------------------------------------------- the judgement

class SystemReaderTest : public testing::Test {
protected:
    // Every key read by both, each difference reported with the file's name.
    void CompareReads(const std::string& path, const std::string& what) {
        for (const auto& key : kKeys) {
            const auto system = SystemRead(path, key);
            const auto ours = OurRead(path, key);
            EXPECT_EQ(Shown(ours), Shown(system)) << what << ": " << key.section << "/" << key.name;
            ++reads_;
        }
    }

    // A save, then the system's reader must find exactly the values saved,
    // and the mark that the file started with is still there.
    void SaveAndCheck(const std::string& path, const GameSettings& settings,
                      const std::string& what) {
        const auto before = ReadFile(path);
        try {
            SaveGameSettings(path, settings);
        } catch (const Error& error) {
            ADD_FAILURE() << what << ": " << error.what();
            return;
        }
        const auto texts = TextsOf(settings);
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            EXPECT_EQ(Shown(SystemRead(path, kKeys[i])), Shown(texts[i]))
                << what << ": " << kKeys[i].section << "/" << kKeys[i].name;
        }
        const auto after = ReadFile(path);
        for (const auto mark : {kUtf8Mark, kUtf16LeMark, kUtf16BeMark}) {
            EXPECT_EQ(before.starts_with(mark), after.starts_with(mark)) << what;
        }
        ++saves_;
        CompareReads(path, what);
    }

    const TempFolder folder_;
    int reads_ = 0;
    int saves_ = 0;
};

TEST_F(SystemReaderTest, ReadsEveryFileAsTheSystemReadsIt) {
    const auto corpus = Corpus();
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const auto path = folder_ / ("corpus" + std::to_string(i) + ".ini");
        WriteFile(path, corpus[i].bytes);
        CompareReads(path, corpus[i].name);
    }
    std::printf("[ oracle   ] %zu files, %d reads compared\n", corpus.size(), reads_);
}

std::string_view MarkOf(std::string_view bytes) {
    for (const auto mark : {kUtf8Mark, kUtf16LeMark, kUtf16BeMark}) {
        if (bytes.starts_with(mark)) {
            return mark;
        }
    }
    return {};
}

// Each write is flushed to disk, so the saves run in four parts, one for the
// files of each mark (none for ANSI).
class SystemReaderSaveTest : public SystemReaderTest,
                             public testing::WithParamInterface<std::string_view> {};

TEST_P(SystemReaderSaveTest, SavesSoThatTheSystemReadsTheValuesSaved) {
    const auto corpus = Corpus();
    int files = 0;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        if (MarkOf(corpus[i].bytes) != GetParam()) {
            continue;
        }
        ++files;
        // A name of its own for each file: the system's reader keeps files it
        // has read in a cache.
        const auto path = folder_ / ("corpus" + std::to_string(i) + ".ini");
        WriteFile(path, corpus[i].bytes);
        // The two sets of values take turns by line ending (four encodings
        // each), so that every encoding of every shape gets both.
        const auto settings = (i / 4) % 2 == 0 ? Ordinary() : Awkward();
        SaveAndCheck(path, settings, corpus[i].name + ", saved");
        const auto saved = ReadFile(path);
        SaveAndCheck(path, settings, corpus[i].name + ", saved unchanged");
        EXPECT_EQ(ReadFile(path), saved) << corpus[i].name << ": the same values changed the file";
    }
    std::printf("[ oracle   ] %d files, %d saves read back by the system, %d reads compared\n",
                files, saves_, reads_);
}

std::string EncodingName(const testing::TestParamInfo<std::string_view>& test) {
    constexpr std::array<std::string_view, 4> kNames = {"Ansi", "Utf8", "Utf16LittleEndian",
                                                        "Utf16BigEndian"};
    return std::string(kNames.at(test.index));
}

INSTANTIATE_TEST_SUITE_P(Marks, SystemReaderSaveTest,
                         testing::Values(std::string_view(), kUtf8Mark, kUtf16LeMark, kUtf16BeMark),
                         EncodingName);

// ---------------------------------------------------------------- differences on purpose

constexpr Key kCd1 = {"Alias", "CD1:"};
const std::string kFile = "[Alias]\r\nCD1:=E:\\CD1\\\r\nCD2:=E:\\CD2\\\r\n";

// What the system's writer makes of a value, and what ours does.
struct WriteDifference {
    std::string_view name;
    std::string_view value;
    // What the system's reader gives after the system's own write.
    std::string_view systemReadsBack;
    // After ours: nothing when the write is refused and the file kept.
    std::optional<std::string_view> oursReadsBack;
};

void PrintTo(const WriteDifference& c, std::ostream* out) {
    *out << c.name;
}

class WriteDifferenceTest : public testing::TestWithParam<WriteDifference> {
protected:
    const TempFolder folder_;
};

TEST_P(WriteDifferenceTest, OursKeepsTheValueOrRefusesIt) {
    const auto& c = GetParam();
    const auto system = folder_ / "system.ini";
    WriteFile(system, kFile);
    SystemWrite(system, kCd1, c.value);
    EXPECT_EQ(Shown(SystemRead(system, kCd1)), Shown(c.systemReadsBack));

    const auto ours = folder_ / "ours.ini";
    WriteFile(ours, kFile);
    if (!c.oursReadsBack) {
        EXPECT_THROW(IniFile(ours).IniWriteString(kCd1.section, kCd1.name, c.value), Error);
        EXPECT_EQ(ReadFile(ours), kFile);
        return;
    }
    IniFile(ours).IniWriteString(kCd1.section, kCd1.name, c.value);
    EXPECT_EQ(Shown(SystemRead(ours, kCd1)), Shown(*c.oursReadsBack));
}

INSTANTIATE_TEST_SUITE_P(
    Values, WriteDifferenceTest,
    testing::Values(
        // Blanks and quotes at the ends: the system writes the value bare and
        // its reader takes them away; ours writes it in quotes.
        WriteDifference{"LeadingBlank", " C:\\lead\\", "C:\\lead\\", " C:\\lead\\"},
        WriteDifference{"TrailingBlanks", "C:\\trail\\ \t", "C:\\trail\\", "C:\\trail\\ \t"},
        WriteDifference{"Quoted", "'x'", "x", "'x'"},
        WriteDifference{"EndOfFileMarkAtTheEnd", "x\x1A", "x", "x\x1A"},
        // Line breaks: the system writes them into the file, where they start
        // lines of their own (here a second key); ours refuses the value.
        WriteDifference{"LineBreak", "F:\\\r\nCD2:=injected", "F:\\", std::nullopt},
        WriteDifference{"CarriageReturn", "F:\\\r[Cheat]", "F:\\", std::nullopt}),
    [](const testing::TestParamInfo<WriteDifference>& test) {
        return std::string(test.param.name);
    });

TEST(WriteDifference, ALineBreakLetsTheSystemsWriterAddAKey) {
    const TempFolder folder;
    const auto path = folder / "system.ini";
    WriteFile(path, kFile);
    SystemWrite(path, kCd1, "F:\\\r\nCD3:=injected");
    EXPECT_EQ(SystemRead(path, {"Alias", "CD3:"}), "injected");
}

TEST(WriteDifference, NulEndsTheValueForTheSystemAndIsRefusedByOurs) {
    const TempFolder folder;
    const auto path = folder / "Baldur.ini";
    WriteFile(path, kFile);
    // The ANSI function takes a C string: the system never sees what follows.
    EXPECT_THROW(IniFile(path).IniWriteString("Alias", "CD1:", "F:\\\0x"sv), Error);
    EXPECT_EQ(ReadFile(path), kFile);
}

// Reading, on purpose unlike the system.
struct ReadDifference {
    std::string_view name;
    std::string_view file;
    std::string_view system;
    std::string_view ours;
};

void PrintTo(const ReadDifference& c, std::ostream* out) {
    *out << c.name;
}

class ReadDifferenceTest : public testing::TestWithParam<ReadDifference> {
protected:
    const TempFolder folder_;
};

TEST_P(ReadDifferenceTest, OursReadsTheWholeValue) {
    const auto& c = GetParam();
    const auto path = folder_ / "Baldur.ini";
    WriteFile(path, c.file);
    EXPECT_EQ(Shown(SystemRead(path, kCd1)), Shown(c.system));
    EXPECT_EQ(Shown(OurRead(path, kCd1)), Shown(c.ours));
}

const std::string kLongQuoted = "[Alias]\r\nCD1:=\"" + std::string(2047, 'q') + "\"\r\n";

INSTANTIATE_TEST_SUITE_P(Values, ReadDifferenceTest,
                         testing::Values(
                             // The system's strings end at NUL; ours keep every byte, so that a
                             // value saved untouched leaves the file as it was.
                             ReadDifference{"NulInAValue", "[Alias]\r\nCD1:=E:\\\0junk\\\r\n"sv,
                                            "E:\\", "E:\\\0junk\\"sv},
                             ReadDifference{"NulInAName", "[Alias]\r\nCD1:\0x=E:\\\r\n"sv, "E:\\",
                                            kDefault},
                             // A value of 2047 characters in quotes: the system's arithmetic with
                             // its 2048-character buffer drops the last one; ours does not.
                             ReadDifference{"LongestValueInQuotes", kLongQuoted,
                                            std::string_view(kLongQuoted).substr(15, 2046),
                                            std::string_view(kLongQuoted).substr(15, 2047)}),
                         [](const testing::TestParamInfo<ReadDifference>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
