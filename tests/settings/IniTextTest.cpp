/*
 * Tests three text-level ini functions. FindValue reads a key's value from the text by the rules
 * the cases pin down. WithValue returns a changed copy of the text, or nullopt when the key
 * already reads as the value. FitsOnOneLine says whether a value can go on one line. Reading cases
 * are grouped by line forms, file structure, line endings, blanks and encodings. Writing cases
 * cover replaced values, added keys and sections, quoting, end-of-file marks, encodings and kept
 * characters. Every written result is read back with FindValue, so the two functions must agree.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/IniText.h"

namespace {

using std::string_view_literals::operator""sv;

struct FindCase {
    std::string_view name;
    std::string_view text;
    std::string_view section;
    std::string_view key;
    // nullopt means the key is absent, which differs from a present but empty value.
    std::optional<std::string_view> expected;
};

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.name;
}

class FindValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindValueTest, FindsTheValueAsWindowsReadsIt) {
    const auto& c = GetParam();
    // Comparing optionals checks presence and value at once.
    EXPECT_EQ(ini::FindValue(c.text, c.section, c.key), c.expected);
}

// An empty optional, written once so the Structure cases read as "missing".
constexpr std::optional<std::string_view> kMissing;

// Section and key names match in any letter case. Blanks around names and values are trimmed but
// inner ones kept, and one matching pair of quotes is removed. A ';' later in a line is part of
// the value, text after a section's ']' is ignored and high bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, FindValueTest,
    testing::Values(
        FindCase{"plain", "[Alias]\r\nCD1:=E:\\CD1\\\r\n", "Alias", "CD1:", "E:\\CD1\\"},
        FindCase{"empty value is not missing", "[Alias]\nCD1:=\n", "Alias", "CD1:", ""},
        FindCase{"no final line break", "[Alias]\nCD1:=x", "Alias", "CD1:", "x"},
        FindCase{"letter case of names", "[alias]\ncd1:=D:\\GAME\\\n", "Alias",
                 "CD1:", "D:\\GAME\\"},
        FindCase{"blanks around names and value", "  [ Alias ]  \n \t CD1:  =  E:\\ \t\n", "Alias",
                 "CD1:", "E:\\"},
        FindCase{"inner blanks kept", "[Program Options]\nPath Search Nodes= 4 000 \n",
                 "Program Options", "Path Search Nodes", "4 000"},
        FindCase{"double quotes", "[A]\nk=\" x \"\n", "A", "k", " x "},
        FindCase{"single quotes", "[A]\nk='x'\n", "A", "k", "x"},
        FindCase{"mismatched quotes stay", "[A]\nk=\"x'\n", "A", "k", "\"x'"},
        FindCase{"one quote stays", "[A]\nk=\"\n", "A", "k", "\""},
        FindCase{"empty quotes", "[A]\nk=\"\"\n", "A", "k", ""},
        FindCase{"only one pair of quotes goes", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\""},
        FindCase{"value holds =", "[A]\nk=a=b\n", "A", "k", "a=b"},
        FindCase{"no comment at line end", "[A]\nk=x ; note\n", "A", "k", "x ; note"},
        FindCase{"section line with text after", "[A] junk\nk=x\n", "A", "k", "x"},
        FindCase{"high bytes",
                 "[A]\nk=Ji\xF8\xED \xC8"
                 "ern\xFD\n",
                 "A", "k",
                 "Ji\xF8\xED \xC8"
                 "ern\xFD"}));

// Only the first section of a name is searched, and within it only the first key of the name. A
// line starting with ';' never matches, even when ";k" is asked for. A line with no '=' ends the
// search for that key. A section line must begin, after blanks, with '[' and hold a ']'; brackets
// elsewhere are ignored.
INSTANTIATE_TEST_SUITE_P(
    Structure, FindValueTest,
    testing::Values(
        FindCase{"missing section", "[B]\nk=x\n", "A", "k", kMissing},
        FindCase{"missing key", "[A]\nj=x\n", "A", "k", kMissing},
        FindCase{"empty text", "", "A", "k", kMissing},
        FindCase{"key of another section", "[A]\n[B]\nk=x\n", "A", "k", kMissing},
        FindCase{"before the first section", "k=x\n[A]\n", "A", "k", kMissing},
        FindCase{"first key counts", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        FindCase{"first section counts", "[A]\nj=1\n[a]\nk=2\n", "A", "k", kMissing},
        FindCase{"first section counts for a present key", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "1"},
        FindCase{"comment never matches", "[A]\n;k=1\n  ;k=2\n", "A", ";k", kMissing},
        FindCase{"commented key is missing", "[A]\n;k=1\n", "A", "k", kMissing},
        FindCase{"line without =", "[A]\nk\n", "A", "k", kMissing},
        FindCase{"line without = hides the key after it", "[A]\n  k \t\nk=1\n", "A", "k", kMissing},
        FindCase{"bracket without end is no section", "[A\nk=1\n", "A", "k", kMissing},
        FindCase{"section name inside a line is no section", "[B]\nk=[A]\nj=x [A]\nk=1\n", "A", "k",
                 kMissing},
        FindCase{"section after brackets inside lines", "[B]\nk=[A]\n [A\n\t [A]\nk=1\n", "A", "k",
                 "1"}));

// Lines of any length between sections, ended by either byte alone.
TEST(FindValue, FindsTheSectionBehindLongLinesOfEitherEnding) {
    // The 1000-byte value runs straight into "[A]", so that "[A]" sits inside a key line and is no
    // section. Only the next "[A]" opens the section that holds k=1, for each of the three
    // endings.
    const std::string longValue(1000, 'x');
    for (const std::string ending : {"\r", "\n", "\r\n"}) {
        const std::string text =
            "[B]" + ending + "k=" + longValue + "[A]" + ending + "[A]" + ending + "k=1" + ending;
        EXPECT_EQ(ini::FindValue(text, "A", "k"), "1");
    }
}

// A lone CR, a lone LF and CRLF each end a line, even mixed in one text. The sv literal keeps the
// NUL byte inside the value, where it stays as an ordinary byte.
INSTANTIATE_TEST_SUITE_P(
    LineEndings, FindValueTest,
    testing::Values(FindCase{"LF", "[A]\nj=0\nk=1\n", "A", "k", "1"},
                    FindCase{"CR", "[A]\rj=0\rk=1\r", "A", "k", "1"},
                    FindCase{"CRLF", "[A]\r\nj=0\r\nk=1\r\n", "A", "k", "1"},
                    FindCase{"mixed", "[A]\rj=0\nk=1\r\n", "A", "k", "1"},
                    FindCase{"CR does not join keys", "[A]\rk=1\rj=2", "A", "k", "1"},
                    FindCase{"NUL is an ordinary byte", "[A]\nk=a\0b\n"sv, "A", "k", "a\0b"sv}));

// Space, tab, the other ASCII line and page controls and ^Z are blanks; the
// no-break space is not.
INSTANTIATE_TEST_SUITE_P(
    Blanks, FindValueTest,
    testing::Values(
        FindCase{"controls around the value", "[A]\nk=\v x \f\x1A\n", "A", "k", "x"},
        FindCase{"controls around the names",
                 "[\x1A"
                 "A \v]\n \x1A k \f= 1\n",
                 "A", "k", "1"},
        FindCase{"end-of-file mark after the last value", "[A]\nk=0\x1A", "A", "k", "0"},
        FindCase{"end-of-file marks after a line break", "[A]\nk=0\r\n\x1A\x1A", "A", "k", "0"},
        FindCase{"inner end-of-file mark stays",
                 "[A]\nk=a\x1A"
                 "b\n",
                 "A", "k",
                 "a\x1A"
                 "b"},
        FindCase{"no-break space is no blank", "[A]\nk=\xA0x\xA0\n", "A", "k", "\xA0x\xA0"}));

// Values come in Windows-1250 whatever the file's encoding, as the system's
// ANSI functions give them.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FindValueTest,
    testing::Values(
        FindCase{"UTF-8 mark", "\xEF\xBB\xBF[A]\nk=\xC4\x8D\n", "A", "k", "\xE8"},
        FindCase{"UTF-8 mark before the first section", "\xEF\xBB\xBF[A]\nk=1\n", "a", "K", "1"},
        FindCase{"UTF-8 without mark is 8-bit text", "[A]\nk=\xC4\x8D\n", "A", "k", "\xC4\x8D"},
        FindCase{"UTF-16 little-endian", "\xFF\xFE[\0A\0]\0\n\0k\0=\0\x0D\x01\n\0"sv, "A", "k",
                 "\xE8"},
        FindCase{"UTF-16 big-endian", "\xFE\xFF\0[\0A\0]\0\n\0k\0=\x01\x0D\0\n"sv, "A", "k",
                 "\xE8"},
        FindCase{"UTF-16 names", "\xFF\xFE[\0A\0]\0\n\0k\0=\0x\0"sv, "a", "K", "x"},
        FindCase{"look-alike", "\xEF\xBB\xBF[A]\nk=\xC3\xA0\n", "A", "k", "a"},
        FindCase{"no look-alike", "\xEF\xBB\xBF[A]\nk=\xD0\x98\n", "A", "k", "?"},
        FindCase{"surrogate pair", "\xEF\xBB\xBF[A]\nk=\xF0\x9F\x98\x80\n", "A", "k", "??"},
        FindCase{"malformed UTF-8, one ? for each broken run",
                 "\xEF\xBB\xBF[A]\nk=\xE0\x80\x80|\xF0"
                 "A\nj=1\n",
                 "A", "k", "??|?A"},
        FindCase{"UTF-8 cut short at the end takes the rest", "\xEF\xBB\xBF[A]\nk=x\xF0 \x1A", "A",
                 "k", "x?"},
        FindCase{"quotes go before the look-alikes come",
                 "\xFF\xFE[\0A\0]\0\n\0k\0=\0\x02\xFFx\0\x02\xFF"sv, "A", "k", "\"x\""},
        FindCase{"undefined bytes", "\xEF\xBB\xBF[A]\nk=\xC2\x81\xC2\x98\n", "A", "k", "\x81\x98"},
        FindCase{"names beyond A to Z",
                 "\xEF\xBB\xBF[Al\xC4\xB0"
                 "as]\nk=1\n",
                 "Alias", "k", kMissing}));

// before is the text given to WithValue, and after is the whole text expected back.
struct WriteCase {
    std::string_view name;
    std::string_view before;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view after;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class WithValueTest : public testing::TestWithParam<WriteCase> {};

// The whole text is compared, so that any byte changed besides the one value
// or the added lines shows.
TEST_P(WithValueTest, ChangesOnlyWhatTheWriteNeeds) {
    const auto& c = GetParam();
    // nullopt here would mean "no change needed", so every case in these suites must change
    // something.
    const auto result = ini::WithValue(c.before, c.section, c.key, c.value);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.after);
    // The written value must read back exactly, which ties WithValue's quoting and encoding to
    // FindValue's reading.
    EXPECT_EQ(ini::FindValue(*result, c.section, c.key), c.value);
}

// Only the old value's bytes are swapped. Spacing, letter case and quotes around the old value
// stay, and only the first matching key in the first matching section changes.
INSTANTIATE_TEST_SUITE_P(
    ReplacedValue, WithValueTest,
    testing::Values(
        WriteCase{"value bytes only", "; top\r\n[A]\r\nk=old\r\nj=1\r\n", "A", "k", "new",
                  "; top\r\n[A]\r\nk=new\r\nj=1\r\n"},
        WriteCase{"spacing and letter case kept", "[a]\n  K  =  old  \n", "A", "k", "new",
                  "[a]\n  K  =  new  \n"},
        WriteCase{"empty value filled", "[A]\nk=\nj=1\n", "A", "k", "x", "[A]\nk=x\nj=1\n"},
        WriteCase{"blank value filled", "[A]\nk =  \n", "A", "k", "x", "[A]\nk =  x\n"},
        WriteCase{"emptied", "[A]\nk=old\n", "A", "k", "", "[A]\nk=\n"},
        WriteCase{"quotes kept", "[A]\nk = \"old\" \n", "A", "k", "new", "[A]\nk = \"new\" \n"},
        WriteCase{"first of two keys", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        WriteCase{"in the first section", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "3",
                  "[A]\nk=3\n[A]\nk=2\n"},
        WriteCase{"no final line break", "[A]\nk=1", "A", "k", "2", "[A]\nk=2"},
        WriteCase{"high bytes around", "[A]\n\xE1=\xE8\nk=1\n\xFF", "A", "k", "\x9A",
                  "[A]\n\xE1=\xE8\nk=\x9A\n\xFF"},
        WriteCase{"longer value", "[A]\r\nk=1\r\n", "A", "k",
                  std::string_view("C:\\Hry\\Baldurova br\xE1na\\CD1\\"),
                  "[A]\r\nk=C:\\Hry\\Baldurova br\xE1na\\CD1\\\r\n"}));

// A new key goes after the section's last key line, above trailing blank and comment lines. It
// takes the ending of the line before it, or the file's ending if that line has none; a text with
// no line break at all gets CRLF. For example, "[A]" becomes "[A]\r\nk=x\r\n".
INSTANTIATE_TEST_SUITE_P(
    AddedKey, WithValueTest,
    testing::Values(
        WriteCase{"after the last key, before blank and comment lines",
                  "[A]\r\nj=1\r\n\r\n; about B\r\n[B]\r\nk=2\r\n", "A", "k", "x",
                  "[A]\r\nj=1\r\nk=x\r\n\r\n; about B\r\n[B]\r\nk=2\r\n"},
        WriteCase{"comment between keys stays above", "[A]\nj=1\n; note\ni=2\n\n", "A", "k", "x",
                  "[A]\nj=1\n; note\ni=2\nk=x\n\n"},
        WriteCase{"empty section", "[A]\n\n[B]\n", "A", "k", "x", "[A]\nk=x\n\n[B]\n"},
        WriteCase{"into the first section of the name", "[A]\nj=1\n[B]\n[A]\nk=2\n", "A", "k", "x",
                  "[A]\nj=1\nk=x\n[B]\n[A]\nk=2\n"},
        WriteCase{"section line without line break", "[A]", "A", "k", "x", "[A]\r\nk=x\r\n"},
        WriteCase{"last key without line break uses the file's ending", "[B]\nj=0\n[A]\nj=1", "A",
                  "k", "x", "[B]\nj=0\n[A]\nj=1\nk=x\n"},
        WriteCase{"ending of the line before", "[A]\r\nj=1\n\n", "A", "k", "x",
                  "[A]\r\nj=1\nk=x\n\n"},
        WriteCase{"CR line endings", "[A]\rj=1\r\r", "A", "k", "x", "[A]\rj=1\rk=x\r\r"}));

// A missing section is appended after everything, with the text's line ending. An empty text or
// one without any break uses CRLF, and a key before the first section does not count as the
// section.
INSTANTIATE_TEST_SUITE_P(
    AddedSection, WithValueTest,
    testing::Values(
        WriteCase{"at the end, CRLF", "[A]\r\nj=1\r\n\r\n; end\r\n", "Game Options",
                  "Inventory Pause Warning", "1",
                  "[A]\r\nj=1\r\n\r\n; end\r\n[Game Options]\r\nInventory Pause Warning=1\r\n"},
        WriteCase{"at the end, LF", "[A]\nj=1\n", "B", "k", "x", "[A]\nj=1\n[B]\nk=x\n"},
        WriteCase{"at the end, CR", "[A]\rj=1\r", "B", "k", "x", "[A]\rj=1\r[B]\rk=x\r"},
        WriteCase{"no final line break", "[A]\nj=1", "B", "k", "x", "[A]\nj=1\n[B]\nk=x\n"},
        WriteCase{"empty text", "", "B", "k", "x", "[B]\r\nk=x\r\n"},
        WriteCase{"text without any line break", "; only", "B", "k", "x",
                  "; only\r\n[B]\r\nk=x\r\n"},
        WriteCase{"key only before the first section", "k=1\n", "B", "k", "x", "k=1\n[B]\nk=x\n"}));

// A value with a blank at either end, one made only of blanks, or one wrapped in matching quotes
// is written in double quotes, since the reader would otherwise trim or strip them. A lone quote
// needs none. A value going into existing quotes is placed inside them, so "x" reads back with its
// own quotes.
INSTANTIATE_TEST_SUITE_P(
    Quoting, WithValueTest,
    testing::Values(WriteCase{"leading blank", "[A]\nk=1\n", "A", "k", " x", "[A]\nk=\" x\"\n"},
                    WriteCase{"trailing tab", "[A]\n", "A", "k", "x\t", "[A]\nk=\"x\t\"\n"},
                    WriteCase{"only blanks", "[A]\nk=1\n", "A", "k", "  ", "[A]\nk=\"  \"\n"},
                    WriteCase{"quoted", "[A]\nk=1\n", "A", "k", "'x'", "[A]\nk=\"'x'\"\n"},
                    WriteCase{"one quote needs none", "[A]\nk=1\n", "A", "k", "\"", "[A]\nk=\"\n"},
                    WriteCase{"into quotes needs none", "[A]\nk=\"1\"\n", "A", "k", "\"x\"",
                              "[A]\nk=\"\"x\"\"\n"}));

// A key line without '=' gains "=value" right after the name, and the blanks that followed the
// name stay after the value.
INSTANTIATE_TEST_SUITE_P(KeyWithoutValue, WithValueTest,
                         testing::Values(WriteCase{"gets = and the value", "[A]\nk\nj=1\n", "A",
                                                   "k", "x", "[A]\nk=x\nj=1\n"},
                                         WriteCase{"blanks around the name stay", "[A]\n  k \t\n",
                                                   "A", "k", " x", "[A]\n  k=\" x\" \t\n"}));

// Added lines go before the ^Z marks, which stay last. A value ending in ^Z is quoted, because the
// reader treats a trailing ^Z as a blank.
INSTANTIATE_TEST_SUITE_P(
    EndOfFileMark, WithValueTest,
    testing::Values(WriteCase{"value before the mark", "[A]\r\nk=0\x1A", "A", "k", "1",
                              "[A]\r\nk=1\x1A"},
                    WriteCase{"added key before the mark", "[A]\nj=0\x1A", "A", "k", "x",
                              "[A]\nj=0\nk=x\n\x1A"},
                    WriteCase{"added section before the marks", "[A]\r\n\x1A\x1A", "B", "k", "x",
                              "[A]\r\n[B]\r\nk=x\r\n\x1A\x1A"},
                    WriteCase{"a value ending in the mark is quoted", "[A]\nk=0\n", "A", "k",
                              "x\x1A", "[A]\nk=\"x\x1A\"\n"}));

// Values, keys and section names are converted into the file's encoding, and line breaks follow it
// too. In UTF-16 an odd final byte stays after the added text.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WithValueTest,
    testing::Values(WriteCase{"UTF-8 value", "\xEF\xBB\xBF[A]\r\nk=old\r\n", "A", "k", "\xE8\xE1",
                              "\xEF\xBB\xBF[A]\r\nk=\xC4\x8D\xC3\xA1\r\n"},
                    WriteCase{"UTF-8 key", "\xEF\xBB\xBF[A]\nj=1\n", "A", "\x8A", "x",
                              "\xEF\xBB\xBF[A]\nj=1\n\xC5\xA0=x\n"},
                    WriteCase{"UTF-8 section", "\xEF\xBB\xBF", "\xC8", "k", "\x81",
                              "\xEF\xBB\xBF[\xC4\x8C]\r\nk=\xC2\x81\r\n"},
                    WriteCase{"UTF-16 little-endian value",
                              "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0o\0\r\0\n\0"sv, "A", "k", "\xE8",
                              "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x0D\x01\r\0\n\0"sv},
                    WriteCase{"UTF-16 big-endian section", "\xFE\xFF\0[\0A\0]\0\n"sv, "B", "k", " ",
                              "\xFE\xFF\0[\0A\0]\0\n\0[\0B\0]\0\n\0k\0=\0\"\0 \0\"\0\n"sv},
                    WriteCase{"UTF-16 odd byte stays last", "\xFF\xFE[\0A\0]\0\n\0!"sv, "A", "k",
                              "x", "\xFF\xFE[\0A\0]\0\n\0k\0=\0x\0\n\0!"sv}));

// Characters that Windows-1250 cannot hold read as look-alikes or "?"; a
// change keeps them where the new value has the same bytes at the same place
// from either end.
INSTANTIATE_TEST_SUITE_P(
    KeptCharacters, WithValueTest,
    testing::Values(WriteCase{"added at the end", "\xEF\xBB\xBF[A]\nk=C:\\\xD0\x98\xD0\xB3\n", "A",
                              "k", "C:\\??\\", "\xEF\xBB\xBF[A]\nk=C:\\\xD0\x98\xD0\xB3\\\n"},
                    WriteCase{"changed at the start", "\xEF\xBB\xBF[A]\nk=C:\\\xD0\x98\xD0\xB3\n",
                              "A", "k", "D:\\??", "\xEF\xBB\xBF[A]\nk=D:\\\xD0\x98\xD0\xB3\n"},
                    WriteCase{"replaced whole", "\xEF\xBB\xBF[A]\nk=C:\\\xD0\x98\xD0\xB3\n", "A",
                              "k", "E:\\", "\xEF\xBB\xBF[A]\nk=E:\\\n"},
                    WriteCase{"a surrogate pair is kept whole or not at all",
                              "\xEF\xBB\xBF[A]\nk=\xF0\x9F\x98\x80\n", "A", "k", "?",
                              "\xEF\xBB\xBF[A]\nk=?\n"},
                    WriteCase{"within quotes", "\xFF\xFE[\0A\0]\0\n\0k\0=\0\"\0\x18\x04\"\0"sv, "A",
                              "k", " ?", "\xFF\xFE[\0A\0]\0\n\0k\0=\0\"\0 \0\x18\x04\"\0"sv},
                    WriteCase{"quotes added around kept characters",
                              "\xEF\xBB\xBF[A]\nk=\xD0\x98\n", "A", "k", "? ",
                              "\xEF\xBB\xBF[A]\nk=\"\xD0\x98 \"\n"}));

TEST(WithValue, LeavesTheTextAloneWhenTheKeyHoldsTheValue) {
    // The key already reads as the value, so nullopt is returned and the text is left as it is.
    EXPECT_EQ(ini::WithValue("[A]\nk=1\n", "A", "k", "1"), std::nullopt);
    // Letter case, blanks and quotes differ from the value's own form, but the text reads as "1",
    // so there is no change.
    EXPECT_EQ(ini::WithValue("[a]\n K = \"1\" \n", "A", "k", "1"), std::nullopt);
    EXPECT_EQ(ini::WithValue("[A]\nk=\n", "A", "k", ""), std::nullopt);
    // Read as a look-alike, and written back as one: the file's own
    // character stays.
    EXPECT_EQ(ini::WithValue("\xEF\xBB\xBF[A]\nk=\xC3\xA0\n", "A", "k", "a"), std::nullopt);
}

TEST(WithValue, NeverTouchesOtherKeys) {
    // The text has j in A, a commented ";k", k in section B, x before any section and a second A
    // section; none of these may read differently after k is written.
    const std::string_view text = "x=0\n[A]\nj=1\n;k=2\n[B]\nk=3\n[A]\nk=4\n";
    const std::pair<std::string_view, std::string_view> others[] = {
        {"A", "j"}, {"A", ";k"}, {"B", "k"}, {"", "x"}};
    const auto result = ini::WithValue(text, "A", "k", "5");
    ASSERT_TRUE(result);
    for (const auto& [section, key] : others) {
        EXPECT_EQ(ini::FindValue(*result, section, key), ini::FindValue(text, section, key))
            << section << "/" << key;
    }
}

// A character cut short at the very end of a UTF-8 file reads as one unknown
// character, but as several once a line break follows it: the lines added
// after it must leave the value it ends as the reader sees it.
TEST(WithValue, KeepsACharacterCutShortAtTheEndReadingAsBefore) {
    // Each case writes k=x into section A or the missing section B after a UTF-8 value that is cut
    // short or complete.
    const struct {
        std::string_view before;
        std::string_view section;
        std::string_view after;
    } cases[] = {
        {"\xEF\xBB\xBF[A]\r\nj=a\xE8\xFF", "A", "\xEF\xBB\xBF[A]\r\nj=a\xEF\xBF\xBD\r\nk=x\r\n"},
        {"\xEF\xBB\xBF[A]\nj=a\xF0\xC3\xA9", "B", "\xEF\xBB\xBF[A]\nj=a\xEF\xBF\xBD\n[B]\nk=x\n"},
        // A broken sequence before it stays: it reads the same either way.
        {"\xEF\xBB\xBF[A]\nj=\xF0\x80\xDD\xF2\xEB", "A",
         "\xEF\xBB\xBF[A]\nj=\xF0\x80\xDD\xEF\xBF\xBD\nk=x\n"},
        // Followed by a ^Z mark, the character is not at the end: nothing to do.
        {"\xEF\xBB\xBF[A]\nj=a\xE8\x1A", "A", "\xEF\xBB\xBF[A]\nj=a\xE8\nk=x\n\x1A"},
        // Complete characters stay as they are.
        {"\xEF\xBB\xBF[A]\nj=\xC3\xA9", "A", "\xEF\xBB\xBF[A]\nj=\xC3\xA9\nk=x\n"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the printed before text, since the loop runs all cases in one
        // test.
        SCOPED_TRACE(testing::PrintToString(c.before));
        const auto after = ini::WithValue(c.before, c.section, "k", "x");
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*after, c.after);
        // The value j must read as it did before the added lines followed it.
        EXPECT_EQ(ini::FindValue(*after, "A", "j"), ini::FindValue(c.before, "A", "j"));
        EXPECT_EQ(ini::FindValue(*after, c.section, "k"), "x");
    }
}

TEST(FitsOnOneLine, RefusesLineBreaksAndNul) {
    // Blanks, tabs and high bytes all fit on one line, as does the empty text.
    EXPECT_TRUE(ini::FitsOnOneLine("E:\\CD1\\ \t\x80\xFF"));
    EXPECT_TRUE(ini::FitsOnOneLine(""));
    // The sv literals keep the NUL byte. Any CR, LF or NUL is refused, because it would end or
    // break the value's line.
    for (const auto text : {"a\rb"sv, "a\nb"sv, "a\0b"sv, "\r\n"sv}) {
        EXPECT_FALSE(ini::FitsOnOneLine(text));
    }
}

}  // namespace
