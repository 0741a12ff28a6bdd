#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The character encodings of a settings file, told apart as the system's
// profile functions tell them: a file that starts with the UTF-8 mark
// (EF BB BF) is UTF-8, one that starts with a UTF-16 mark (FF FE, or FE FF for
// big-endian) is UTF-16, and any other file is text in the ANSI code page.
namespace ini {

enum class Encoding { Ansi, Utf8, Utf16LittleEndian, Utf16BigEndian };

Encoding EncodingOf(std::string_view bytes);

// The length in bytes of the encoding's mark at the start of the file.
std::size_t MarkSize(Encoding encoding);

// Where a decoded code unit came from when it cannot be told apart from the
// unit before it: the second half of a surrogate pair that one UTF-8 sequence
// gave.
constexpr std::size_t kSameSequence = static_cast<std::size_t>(-1);

// UTF-8 decoded the way the system decodes it: a malformed sequence, as far as
// it goes before the first byte that breaks it, is one U+FFFD, and one that the
// end of the text cuts short takes the rest of the text with it. The bytes
// [begin, end) of the text are decoded, the text after them counting only for
// that cut. `starts`, when given, receives for each code unit the offset of
// the sequence that gave it, or kSameSequence.
std::u16string DecodeUtf8(std::string_view text, std::size_t begin, std::size_t end,
                          std::vector<std::size_t>* starts = nullptr);

// UTF-8 for UTF-16 text; a surrogate without its other half becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// The 16-bit code units of UTF-16 bytes and back; a last odd byte is no unit.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian);
std::string Utf16Bytes(std::u16string_view units, bool bigEndian);

}  // namespace ini
