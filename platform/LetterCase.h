#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The letter case of A to Z alone, for what matches without regard to it but
// for no other letter: drive letters, and the names of the INI syntax.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (AsciiLower(a[at]) != AsciiLower(b[at])) {
            return false;
        }
    }
    return true;
}

// Lower case as Windows shows drive labels and compares file names, for every
// letter Windows-1250 can hold: ASCII, Latin-1 and Latin Extended-A. Other
// characters stay as they are.
char16_t LowerLetter(char16_t character);
std::u16string LowerCase(std::u16string_view text);

// The same for system text.
std::string LowerSystemText(std::string_view text);

}  // namespace platform
