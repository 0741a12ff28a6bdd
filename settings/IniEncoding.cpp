/*
 * Detects a text's encoding from its leading byte-order mark and converts text between UTF-8,
 * UTF-16 bytes in either byte order, and std::u16string. MarkSize gives the length of the detected
 * mark, so decoding can start just past it. DecodeUtf8 and EncodeUtf8 never fail: each malformed
 * UTF-8 sequence and each unpaired surrogate becomes U+FFFD. DecodeUtf8 can also record, for each
 * UTF-16 unit it produces, the byte offset where that unit's sequence began.
 */
#include "settings/IniEncoding.h"

namespace ini {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;
// Lies above every code point, so it cannot be mistaken for a decoded character.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The number of bytes that follow a lead byte, or 0 for a byte that starts no
// sequence (ASCII is handled before).
std::size_t FollowingBytes(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form; bytes
    // above 0xF4 could only start code points past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return 0;
}

// One sequence from its lead byte at `at`: its character, or kNoCharacter for
// a malformed one, and `at` moved past the bytes it takes. A continuation byte
// is taken while the character can still be a valid one; an overlong form or a
// surrogate is found out as soon as its first bytes show it.
char32_t DecodeSequence(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const std::size_t following = FollowingBytes(lead);
    if (following == 0) {
        return kNoCharacter;
    }
    // A sequence cut short by the end of the text consumes every remaining byte and counts as one
    // bad character.
    if (at + following > text.size()) {
        at = text.size();
        return kNoCharacter;
    }
    // Index 0 is never read, because a lead byte with no following bytes has already returned;
    // with three following bytes, for example, only the lead's low three bits are kept.
    constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = lead & kLeadBits[following];
    for (std::size_t left = following; left > 0; --left) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // A byte that is not a continuation is left unconsumed, so the caller reads it again as
        // the start of the next sequence.
        if (!IsContinuation(byte)) {
            return kNoCharacter;
        }
        character = (character << 6) | (byte & 0x3F);
        // In a four-byte sequence, after two continuation bytes, character holds the code point
        // shifted right by 6; a value of 0x110000 >> 6 or more is past U+10FFFF.
        if (left == 2 && character >= (0x110000 >> 6)) {
            return kNoCharacter;
        }
        ++at;
        // For E0 80 80, character is 0 after the first continuation; that is below 0x20, so the
        // code point is under 0x800 and is overlong. For ED A0 80, character is 0x360, which lies
        // in the surrogate range.
        const bool overlong = (left == 3 && character < 0x10) || (left == 2 && character < 0x20) ||
                              (left == 1 && character < 0x80);
        const bool surrogate =
            left == 2 && character >= (0xD800 >> 6) && character <= (0xDFFF >> 6);
        if (overlong || surrogate) {
            return kNoCharacter;
        }
    }
    return character;
}

}  // namespace

Encoding EncodingOf(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return Encoding::Utf8;
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return Encoding::Utf16LittleEndian;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return Encoding::Utf16BigEndian;
    }
    return Encoding::Ansi;
}

std::size_t MarkSize(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8:
            return kUtf8Mark.size();
        case Encoding::Utf16LittleEndian:
        case Encoding::Utf16BigEndian:
            return 2;
        case Encoding::Ansi:
            break;
    }
    return 0;
}

std::u16string DecodeUtf8(std::string_view text, std::size_t begin, std::size_t end,
                          std::vector<std::size_t>* starts) {
    std::u16string decoded;
    // Decodes only the bytes from begin to end, and each malformed sequence yields exactly one
    // U+FFFD.
    for (std::size_t at = begin; at < end;) {
        const std::size_t start = at;
        char32_t character = static_cast<unsigned char>(text[at]);
        if (character < 0x80) {
            ++at;
        } else {
            character = DecodeSequence(text, at);
        }
        if (character == kNoCharacter) {
            character = kReplacement;
        }
        if (character < 0x10000) {
            decoded.push_back(static_cast<char16_t>(character));
        } else {
            character -= 0x10000;
            decoded.push_back(static_cast<char16_t>(0xD800 | (character >> 10)));
            decoded.push_back(static_cast<char16_t>(0xDC00 | (character & 0x3FF)));
        }
        // The low half of a pair gets kSameSequence. If starts is empty on entry, it therefore
        // ends with exactly one entry per decoded unit.
        if (starts) {
            starts->push_back(start);
            if (decoded.size() > starts->size()) {
                starts->push_back(kSameSequence);
            }
        }
    }
    return decoded;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string encoded;
    // Each unit yields at least one byte, so text.size() is only a lower bound on the encoded
    // size.
    encoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t character = text[at];
        const bool high = character >= 0xD800 && character <= 0xDBFF;
        // A high surrogate directly followed by a low one is joined into a single code point. Any
        // surrogate left unpaired is written as U+FFFD, which encodes as EF BF BD.
        if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++at] - 0xDC00);
        } else if (character >= 0xD800 && character <= 0xDFFF) {
            character = kReplacement;
        }
        if (character < 0x80) {
            encoded.push_back(static_cast<char>(character));
        } else if (character < 0x800) {
            encoded.push_back(static_cast<char>(0xC0 | (character >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        } else if (character < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (character >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (character >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        }
    }
    return encoded;
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    // An odd trailing byte is dropped.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return units;
}

std::string Utf16Bytes(std::u16string_view units, bool bigEndian) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

}  // namespace ini
