#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows-1250 as the system's own conversion functions apply it
// (MultiByteToWideChar and WideCharToMultiByte without flags): how the text of
// a Unicode settings file reaches a program that reads it through the ANSI
// profile functions, as the game does, and how such a program's text goes
// into the file. Two things set it apart from the game-text codec: the five
// bytes the code page leaves undefined stand for the control characters
// U+0081, U+0083, U+0088, U+0090 and U+0098, and a character without a byte
// of its own becomes the byte of its look-alike ("à" gives "a", a full-width
// "Ａ" gives "A") or, where there is none, "?".

// Every byte becomes one UTF-16 code unit.
std::u16string SystemDecodeWindows1250(std::string_view bytes);

// Every UTF-16 code unit becomes one byte: a surrogate pair gives "??". Bytes
// that SystemDecodeWindows1250 made come back unchanged.
std::string SystemEncodeWindows1250(std::u16string_view text);

}  // namespace platform
