#pragma once

#include <optional>
#include <string>
#include <string_view>

// The INI syntax of the game's settings file, on the file's bytes. Reading
// follows the system's private-profile functions, which the game itself reads
// with; writing patches the bytes of the one value, or adds the one line (or
// the section and its line), so that everything else in the file, down to its
// comments, spacing, letter case, line endings and byte-order mark, stays as
// it was.
//
// The file is ANSI text (Windows-1250), or UTF-8 or UTF-16 after the mark that
// says so (see IniEncoding.h). Names and values are passed and returned in
// Windows-1250 whatever the file's encoding, converted as the system's ANSI
// functions convert them, and are written in the file's own encoding.
//
// A line ends at CR, LF or CRLF. A line whose first non-blank character is
// "[" and which holds a "]" starts a section, named by what lies between the
// "[" and the last "]"; a line whose first non-blank character is ";" is a
// comment; any other line that is not blank is a key, named by what lies
// before its first "=", or by the whole line when it has none: such a key has
// no value, and the reader gives the default for it. Names and values are read
// without the blanks around them (space, tab, the other ASCII line and page
// controls, and ^Z, the old end-of-file mark), and a value enclosed in a
// matching pair of single or double quotes without them. Section and key names
// match without regard to the letter case of A to Z. Only the first section of
// a name counts, and the first key of a name within it; lines before the first
// section belong to no section. NUL is an ordinary character.
namespace ini {

// The value text of a key, or nothing when the section or the key is not in
// the text or the key has no value.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// The text with the key holding the value: the value of a present key
// replaced on its own line; "=" and the value added to a key line without
// one; a new key line after the last line of the section's own (before the
// blank and comment lines that end it); or, when the section is missing, the
// section line and the key line at the end. Lines added at the end go before
// any ^Z marks that end the file. Added lines end the way the line before them
// does, else the way the text's first line does, else with CRLF. A value with
// blanks at either end, or enclosed in a matching pair of quotes, is written
// in double quotes so that it reads back unchanged. A replaced value keeps the
// file's own characters where the new value has the same ones at the same
// place from either end, so that the characters of a Unicode file that
// Windows-1250 cannot hold, which read as look-alikes or "?", survive a change
// elsewhere in the value. A character cut short at the very end of a UTF-8
// file reads as one unknown character only while nothing follows it: lines
// added after it write it as U+FFFD, so that it still reads as one. Nothing
// when the key already holds the value.
// The section, key and value must not hold CR, LF or NUL.
std::optional<std::string> WithValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value);

// Whether a name or value can be written without breaking lines: it holds no
// CR, LF or NUL.
bool FitsOnOneLine(std::string_view text);

}  // namespace ini
