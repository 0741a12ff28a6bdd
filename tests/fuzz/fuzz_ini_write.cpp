// Feeds arbitrary file contents to the INI patching, and checks what a write
// promises: the key reads back as written, nothing else reads differently, a
// second identical write changes nothing, the byte-order mark and the ^Z marks
// that end the file stay, and in the file's code units the change is one
// splice that removes no line break, every line but the one replaced or the
// ones added unchanged, line ending included (but for a character cut short
// at the very end of a UTF-8 file, written as U+FFFD once lines follow it).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/IniEncoding.h"
#include "settings/IniText.h"

namespace {

constexpr std::array<std::string_view, 4> kSections = {"Alias", "Program Options", "[x]", "a"};
constexpr std::array<std::string_view, 4> kKeys = {"CD1:", "Path Search Nodes", "k", "x y"};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <typename Char>
using View = std::basic_string_view<Char>;

template <typename Char>
bool HasLineBreak(View<Char> text) {
    return std::find_if(text.begin(), text.end(), [](Char c) { return c == '\r' || c == '\n'; }) !=
           text.end();
}

// The part of the original that a change removed, between the longest common
// beginning and end.
template <typename Char>
View<Char> Removed(View<Char> before, View<Char> after) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return before.substr(prefix, before.size() - prefix - suffix);
}

template <typename Char>
struct Line {
    View<Char> content;
    View<Char> ending;  // CR, LF, CRLF, or nothing at the end of the text

    bool operator==(const Line&) const = default;
};

template <typename Char>
std::vector<Line<Char>> Lines(View<Char> text) {
    std::vector<Line<Char>> lines;
    while (!text.empty()) {
        const auto contentEnd = static_cast<std::size_t>(
            std::find_if(text.begin(), text.end(), [](Char c) { return c == '\r' || c == '\n'; }) -
            text.begin());
        auto end = contentEnd;
        if (end < text.size()) {
            end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        }
        lines.push_back({text.substr(0, contentEnd), text.substr(contentEnd, end - contentEnd)});
        text.remove_prefix(end);
    }
    return lines;
}

// A last line without a line break, once lines are added after it: the same,
// or, in UTF-8, with the character cut short that ends it written as U+FFFD.
template <typename Char>
bool EndedAlike(View<Char> old, View<Char> now) {
    if constexpr (sizeof(Char) == 1) {
        constexpr std::string_view kUnknown = "\xEF\xBF\xBD";
        if (now.ends_with(kUnknown)) {
            const auto kept = now.substr(0, now.size() - kUnknown.size());
            return old.starts_with(kept) && old.size() > kept.size() &&
                   old.size() - kept.size() <= 4;
        }
    }
    return now == old;
}

// The lines before and after a write: the same but for one line replaced, or
// one or two lines added. A last line without a line break gains one when
// lines are added after it.
template <typename Char>
void CheckOtherLinesKept(View<Char> before, View<Char> after) {
    auto old = Lines(before);
    const auto now = Lines(after);
    if (!old.empty() && old.back().ending.empty() && old.size() < now.size() &&
        std::equal(old.begin(), old.end() - 1, now.begin()) &&
        EndedAlike(old.back().content, now[old.size() - 1].content)) {
        old.back() = now[old.size() - 1];
    }
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    const auto removed = old.size() - prefix - suffix;
    const auto added = now.size() - prefix - suffix;
    Check((removed == 1 && added == 1) || (removed == 0 && (added == 1 || added == 2)));
    if (removed == 1) {
        Check(old[prefix].ending == now[prefix].ending);
        return;
    }
    for (std::size_t i = prefix; i < prefix + added; ++i) {
        Check(!now[i].ending.empty());
    }
}

// The text without the ^Z marks that end it, and those marks.
template <typename Char>
std::pair<View<Char>, View<Char>> WithoutEndMarks(View<Char> text) {
    auto body = text;
    while (!body.empty() && body.back() == 0x1A) {
        body.remove_suffix(1);
    }
    return {body, text.substr(body.size())};
}

template <typename Char>
void CheckUnits(View<Char> before, View<Char> after) {
    const auto [oldBody, oldMarks] = WithoutEndMarks(before);
    // The marks still end the file. Only these are compared: a value emptied
    // at the end of the file can leave its line ending in a ^Z that was no
    // mark before.
    Check(after.ends_with(oldMarks));
    const auto newBody = after.substr(0, after.size() - oldMarks.size());
    Check(!HasLineBreak(Removed(oldBody, newBody)));
    CheckOtherLinesKept(oldBody, newBody);
}

void CheckPatch(std::string_view before, std::string_view after) {
    const auto encoding = ini::EncodingOf(before);
    const auto markSize = ini::MarkSize(encoding);
    Check(ini::EncodingOf(after) == encoding);
    Check(after.substr(0, markSize) == before.substr(0, markSize));
    before.remove_prefix(markSize);
    after.remove_prefix(markSize);
    if (encoding == ini::Encoding::Ansi || encoding == ini::Encoding::Utf8) {
        CheckUnits(before, after);
        return;
    }
    // A last odd byte is no unit; it stays last.
    Check(before.size() % 2 == after.size() % 2);
    Check(before.size() % 2 == 0 || before.back() == after.back());
    const bool bigEndian = encoding == ini::Encoding::Utf16BigEndian;
    const auto oldUnits = ini::Utf16Units(before, bigEndian);
    const auto newUnits = ini::Utf16Units(after, bigEndian);
    CheckUnits(std::u16string_view(oldUnits), std::u16string_view(newUnits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto section = kSections[data[0] % kSections.size()];
    const auto key = kKeys[(data[0] >> 2) % kKeys.size()];
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto valueSize = std::min<std::size_t>(data[1] % 48, rest.size());
    const auto value = rest.substr(0, valueSize);
    const auto text = rest.substr(valueSize);

    if (!ini::FitsOnOneLine(value)) {
        return 0;
    }
    const auto changed = ini::WithValue(text, section, key, value);
    if (!changed) {
        Check(ini::FindValue(text, section, key) == value);
        return 0;
    }
    Check(ini::FindValue(*changed, section, key) == value);
    Check(!ini::WithValue(*changed, section, key, value));
    CheckPatch(text, *changed);
    for (const auto otherSection : kSections) {
        for (const auto otherKey : kKeys) {
            if (otherSection != section || otherKey != key) {
                Check(ini::FindValue(*changed, otherSection, otherKey) ==
                      ini::FindValue(text, otherSection, otherKey));
            }
        }
    }
    return 0;
}
