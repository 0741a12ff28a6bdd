#include "settings/IniText.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/SystemWindows1250.h"
#include "settings/IniEncoding.h"

namespace ini {
namespace {

template <typename Char>
using View = std::basic_string_view<Char>;
template <typename Char>
using Text = std::basic_string<Char>;

template <typename Char>
unsigned Code(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c);
}

constexpr unsigned kEndOfFileMark = 0x1A;

bool IsBlank(unsigned c) {
    return (c >= 0x09 && c <= 0x0D) || c == kEndOfFileMark || c == ' ';
}

bool IsQuote(unsigned c) {
    return c == '"' || c == '\'';
}

unsigned AsciiLower(unsigned c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

template <typename Char>
std::size_t FirstNonBlank(View<Char> text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(Code(text[at]))) {
        ++at;
    }
    return at;
}

template <typename Char>
View<Char> Trimmed(View<Char> text) {
    text.remove_prefix(FirstNonBlank(text));
    while (!text.empty() && IsBlank(Code(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename Char>
bool IsQuoted(View<Char> value) {
    return value.size() >= 2 && IsQuote(Code(value.front())) && value.back() == value.front();
}

bool NeedsQuotes(std::string_view value) {
    return !value.empty() &&
           (IsBlank(Code(value.front())) || IsBlank(Code(value.back())) || IsQuoted(value));
}

template <typename Char>
bool SameName(View<Char> a, View<Char> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Char x, Char y) { return AsciiLower(Code(x)) == AsciiLower(Code(y)); });
}

// ASCII text in the file's code units.
template <typename Char>
Text<Char> Ascii(std::string_view text) {
    return Text<Char>(text.begin(), text.end());
}

template <typename Char>
Text<Char> Joined(std::initializer_list<View<Char>> parts) {
    std::size_t size = 0;
    for (const auto part : parts) {
        size += part.size();
    }
    Text<Char> result;
    result.reserve(size);
    for (const auto part : parts) {
        result.append(part);
    }
    return result;
}

// A run of code units, as offsets into the text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t Size() const { return end - begin; }
};

// One line of the text.
struct Line {
    std::size_t begin;
    std::size_t contentEnd;  // where its line ending starts
    std::size_t end;         // where the next line starts

    bool HasEnding() const { return end > contentEnd; }
};

// Where the first CR or LF at or after `from` stands, else the text's size.
// Each code unit is looked for on its own, which the library does many at a
// time, window by window, so that a long line costs no more than its length
// whichever of the two the text uses.
template <typename Char>
std::size_t LineBreakFrom(View<Char> text, std::size_t from) {
    constexpr std::size_t kWindow = 256;
    for (; from < text.size(); from += kWindow) {
        const View<Char> window = text.substr(from, kWindow);
        const std::size_t lineFeed = window.find(Char('\n'));
        const std::size_t found = std::min(lineFeed, window.substr(0, lineFeed).find(Char('\r')));
        if (found != View<Char>::npos) {
            return from + found;
        }
    }
    return text.size();
}

// The line that starts at `begin`.
template <typename Char>
Line LineAt(View<Char> text, std::size_t begin) {
    const std::size_t stop = LineBreakFrom(text, begin);
    Line line{begin, stop, stop};
    if (stop < text.size()) {
        line.end = stop + 1;
        if (text[stop] == '\r' && line.end < text.size() && text[line.end] == '\n') {
            ++line.end;
        }
    }
    return line;
}

template <typename Char>
class LineReader {
public:
    explicit LineReader(View<Char> text, std::size_t from = 0) : text_(text), next_(from) {}

    std::optional<Line> Next() {
        if (next_ >= text_.size()) {
            return std::nullopt;
        }
        const Line line = LineAt(text_, next_);
        next_ = line.end;
        return line;
    }

private:
    View<Char> text_;
    std::size_t next_;
};

enum class LineKind { Blank, Comment, Section, Key };

template <typename Char>
struct ParsedLine {
    LineKind kind = LineKind::Blank;
    View<Char> name;
    // A key's value as it stands between the blanks after "=" and at the end
    // of the line, quotes included; for a key without "=", the empty span
    // after its name.
    Span value;
    bool hasValue = false;
};

template <typename Char>
ParsedLine<Char> Parse(View<Char> text, const Line& line) {
    const auto content = text.substr(line.begin, line.contentEnd - line.begin);
    const auto start = FirstNonBlank(content);
    if (start == content.size()) {
        return {};
    }
    if (content[start] == ';') {
        return {LineKind::Comment, {}, {}, false};
    }
    const auto close = content.rfind(']');
    if (content[start] == '[' && close != View<Char>::npos && close > start) {
        return {
            LineKind::Section, Trimmed(content.substr(start + 1, close - start - 1)), {}, false};
    }
    const auto equals = content.find('=');
    if (equals == View<Char>::npos) {
        const auto name = Trimmed(content);
        const auto nameEnd = line.begin + start + name.size();
        return {LineKind::Key, name, {nameEnd, nameEnd}, false};
    }
    const auto value = content.substr(equals + 1);
    const auto valueBegin = line.begin + equals + 1 + FirstNonBlank(value);
    return {LineKind::Key,
            Trimmed(content.substr(0, equals)),
            {valueBegin, valueBegin + Trimmed(value).size()},
            true};
}

// Where a key stands, or would go, in the text.
template <typename Char>
struct Location {
    // The last line that belongs to the section itself: its last line that
    // is neither blank nor a comment, else its section line. Nothing when the
    // section is missing.
    std::optional<Line> anchor;
    std::optional<ParsedLine<Char>> key;
};

// The start of the line that holds the position, when only blanks stand
// before it on that line.
template <typename Char>
std::optional<std::size_t> LineStartBefore(View<Char> text, std::size_t at) {
    const auto breaksLine = [&text](std::size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    while (at > 0 && !breaksLine(at - 1) && IsBlank(Code(text[at - 1]))) {
        --at;
    }
    if (at == 0 || breaksLine(at - 1)) {
        return at;
    }
    return std::nullopt;
}

// The first line that starts the section. Only a line whose first non-blank
// character is "[" can start one, so the search goes from "[" to "[" and
// reads no other line: most of a large file is passed over unread.
template <typename Char>
std::optional<Line> FindSection(View<Char> text, View<Char> section) {
    std::size_t at = 0;
    while ((at = text.find(Char('['), at)) != View<Char>::npos) {
        const auto begin = LineStartBefore(text, at);
        if (!begin) {
            at = LineBreakFrom(text, at);
            continue;
        }
        const Line line = LineAt(text, *begin);
        const auto parsed = Parse(text, line);
        if (parsed.kind == LineKind::Section && SameName(parsed.name, section)) {
            return line;
        }
        at = line.end;
    }
    return std::nullopt;
}

template <typename Char>
Location<Char> Locate(View<Char> text, View<Char> section, View<Char> key) {
    Location<Char> location;
    location.anchor = FindSection(text, section);
    if (!location.anchor) {
        return location;
    }
    LineReader<Char> lines(text, location.anchor->end);
    while (const auto line = lines.Next()) {
        const auto parsed = Parse(text, *line);
        if (parsed.kind == LineKind::Section) {
            break;
        }
        if (parsed.kind != LineKind::Key) {
            continue;
        }
        location.anchor = line;
        if (SameName(parsed.name, key)) {
            location.key = parsed;
            break;
        }
    }
    return location;
}

// The part of a value that the reader returns: without its quotes.
template <typename Char>
Span Unquoted(View<Char> text, Span value) {
    if (IsQuoted(text.substr(value.begin, value.Size()))) {
        return {value.begin + 1, value.end - 1};
    }
    return value;
}

template <typename Char>
View<Char> FirstLineEnding(View<Char> text) {
    static const Text<Char> kCrLf = Ascii<Char>("\r\n");
    LineReader<Char> lines(text);
    const auto first = lines.Next();
    if (!first || !first->HasEnding()) {
        return kCrLf;
    }
    return text.substr(first->contentEnd, first->end - first->contentEnd);
}

// The line ending that the text ends with, if it ends with one.
template <typename Char>
std::optional<View<Char>> FinalLineEnding(View<Char> text) {
    if (text.empty() || (text.back() != '\r' && text.back() != '\n')) {
        return std::nullopt;
    }
    const bool crLf = text.size() >= 2 && text.back() == '\n' && text[text.size() - 2] == '\r';
    return text.substr(text.size() - (crLf ? 2 : 1));
}

template <typename Char>
Text<Char> Spliced(View<Char> text, Span replaced, View<Char> replacement) {
    return Joined<Char>({text.substr(0, replaced.begin), replacement, text.substr(replaced.end)});
}

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

std::size_t CommonSuffix(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(
        std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

// A value as the reader returns it, in Windows-1250: one byte per UTF-16 code
// unit of the file's text. `splits[i]` is where in the file's code units the
// character of byte i starts, or kNoSplit where the byte continues the
// character before it; `splits[size]` is where the value ends.
struct AnsiValue {
    static constexpr std::size_t kNoSplit = kSameSequence;

    std::string bytes;
    std::vector<std::size_t> splits;
};

std::vector<std::size_t> EverySplit(Span span) {
    std::vector<std::size_t> splits(span.Size() + 1);
    for (std::size_t i = 0; i < splits.size(); ++i) {
        splits[i] = span.begin + i;
    }
    return splits;
}

// How names and values cross into and out of a file of each encoding.
// ToAnsi takes all of the file's code units after its mark.
struct AnsiCodec {
    using Char = char;

    AnsiValue ToAnsi(std::string_view units, Span span) const {
        return {std::string(units.substr(span.begin, span.Size())), EverySplit(span)};
    }
    std::string FromAnsi(std::string_view text) const { return std::string(text); }
    std::string Ended(std::string_view, std::string_view lines) const { return std::string(lines); }
};

struct Utf8Codec {
    using Char = char;

    AnsiValue ToAnsi(std::string_view units, Span span) const {
        AnsiValue value;
        value.bytes = platform::SystemEncodeWindows1250(
            DecodeUtf8(units, span.begin, span.end, &value.splits));
        value.splits.push_back(span.end);
        return value;
    }
    std::string FromAnsi(std::string_view text) const {
        return EncodeUtf8(platform::SystemDecodeWindows1250(text));
    }
    // The lines of the file's units as they read once a line break follows
    // them. A character cut short at the very end of the file reads as one
    // unknown character, however many bytes it has, but as several once
    // anything follows it: it is written as that one character (U+FFFD), as
    // Wine writes it, so that its value reads as before.
    std::string Ended(std::string_view units, std::string_view lines) const {
        const std::size_t lastLine = lines.find_last_of("\r\n") + 1;
        std::vector<std::size_t> starts;
        const auto asItIs = DecodeUtf8(units, lastLine, lines.size(), &starts);
        // Enough line breaks for the longest sequence a lead byte asks for.
        const std::string followed = std::string(lines.substr(lastLine)) + "\n\n\n";
        if (asItIs == DecodeUtf8(followed, 0, lines.size() - lastLine, nullptr)) {
            return std::string(lines);
        }
        return std::string(lines.substr(0, starts.back())) + "\xEF\xBF\xBD";
    }
};

struct Utf16Codec {
    using Char = char16_t;

    AnsiValue ToAnsi(std::u16string_view units, Span span) const {
        return {platform::SystemEncodeWindows1250(units.substr(span.begin, span.Size())),
                EverySplit(span)};
    }
    std::u16string FromAnsi(std::string_view text) const {
        return platform::SystemDecodeWindows1250(text);
    }
    std::u16string Ended(std::u16string_view, std::u16string_view lines) const {
        return std::u16string(lines);
    }
};

// The file's code units after its mark, split into the lines and the ^Z marks
// that end the file, which stay at its end.
template <typename Char>
struct Body {
    explicit Body(View<Char> all) : units(all), lines(all) {
        while (!lines.empty() && Code(lines.back()) == kEndOfFileMark) {
            lines.remove_suffix(1);
        }
    }

    View<Char> EndMarks() const { return units.substr(lines.size()); }

    View<Char> units;
    View<Char> lines;
};

// One key of one file: its value, and the file's code units with another.
template <typename Codec>
class KeyEditor {
public:
    using Char = typename Codec::Char;

    KeyEditor(Codec codec, View<Char> units, std::string_view section, std::string_view key)
        : codec_(codec),
          body_(units),
          section_(codec.FromAnsi(section)),
          key_(codec.FromAnsi(key)),
          location_(Locate<Char>(body_.lines, section_, key_)) {}

    std::optional<std::string> Value() const {
        if (!location_.key || !location_.key->hasValue) {
            return std::nullopt;
        }
        return codec_.ToAnsi(body_.units, Unquoted(body_.lines, location_.key->value)).bytes;
    }

    std::optional<Text<Char>> WithValue(std::string_view value) const {
        if (location_.key && location_.key->hasValue) {
            return Replaced(value);
        }
        const auto line = Joined<Char>({key_, Ascii<Char>("="), codec_.FromAnsi(Encoded(value))});
        if (location_.key) {
            return Spliced<Char>(body_.units, location_.key->value,
                                 View<Char>(line).substr(key_.size()));
        }
        if (location_.anchor) {
            return Inserted(*location_.anchor, line);
        }
        return Appended(line);
    }

private:
    static std::string Encoded(std::string_view value) {
        const std::string_view quote = NeedsQuotes(value) ? "\"" : "";
        return std::string(quote) + std::string(value) + std::string(quote);
    }

    // Only the part of the value between what the new value and the old one
    // have in common at either end is written anew.
    std::optional<Text<Char>> Replaced(std::string_view value) const {
        const auto raw = location_.key->value;
        const auto shown = Unquoted(body_.lines, raw);
        const auto old = codec_.ToAnsi(body_.units, shown);
        if (old.bytes == value) {
            return std::nullopt;
        }
        auto prefix = CommonPrefix(old.bytes, value);
        while (old.splits[prefix] == AnsiValue::kNoSplit) {
            --prefix;
        }
        auto suffix =
            CommonSuffix(std::string_view(old.bytes).substr(prefix), value.substr(prefix));
        while (old.splits[old.bytes.size() - suffix] == AnsiValue::kNoSplit) {
            --suffix;
        }
        const Span kept{old.splits[prefix], old.splits[old.bytes.size() - suffix]};
        const auto middle = codec_.FromAnsi(value.substr(prefix, value.size() - prefix - suffix));
        const auto units = body_.units;
        if (shown.begin != raw.begin || !NeedsQuotes(value)) {
            return Spliced<Char>(units, kept, middle);
        }
        const auto quote = Ascii<Char>("\"");
        return Joined<Char>(
            {units.substr(0, raw.begin), quote, units.substr(raw.begin, kept.begin - raw.begin),
             middle, units.substr(kept.end, raw.end - kept.end), quote, units.substr(raw.end)});
    }

    Text<Char> Inserted(const Line& anchor, View<Char> line) const {
        const auto units = body_.units;
        if (anchor.HasEnding()) {
            const auto ending = units.substr(anchor.contentEnd, anchor.end - anchor.contentEnd);
            return Spliced<Char>(units, {anchor.end, anchor.end}, Joined<Char>({line, ending}));
        }
        // The anchor is the last line and has no line break yet.
        const auto ending = FirstLineEnding(body_.lines);
        const auto lines = codec_.Ended(body_.units, body_.lines);
        return Joined<Char>({lines, ending, line, ending, body_.EndMarks()});
    }

    Text<Char> Appended(View<Char> line) const {
        const auto finalEnding = FinalLineEnding(body_.lines);
        const auto ending = finalEnding.value_or(FirstLineEnding(body_.lines));
        const auto lineBreak = body_.lines.empty() || finalEnding ? View<Char>() : ending;
        const auto lines = codec_.Ended(body_.units, body_.lines);
        return Joined<Char>({lines, lineBreak, Ascii<Char>("["), section_, Ascii<Char>("]"), ending,
                             line, ending, body_.EndMarks()});
    }

    Codec codec_;
    Body<Char> body_;
    Text<Char> section_;
    Text<Char> key_;
    Location<Char> location_;
};

bool IsBigEndian(Encoding encoding) {
    return encoding == Encoding::Utf16BigEndian;
}

}  // namespace

std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    const auto encoding = EncodingOf(text);
    const auto units = text.substr(MarkSize(encoding));
    switch (encoding) {
        case Encoding::Ansi:
            return KeyEditor(AnsiCodec{}, units, section, key).Value();
        case Encoding::Utf8:
            return KeyEditor(Utf8Codec{}, units, section, key).Value();
        case Encoding::Utf16LittleEndian:
        case Encoding::Utf16BigEndian:
            break;
    }
    const auto wide = Utf16Units(units, IsBigEndian(encoding));
    return KeyEditor(Utf16Codec{}, std::u16string_view(wide), section, key).Value();
}

std::optional<std::string> WithValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value) {
    const auto encoding = EncodingOf(text);
    const auto mark = text.substr(0, MarkSize(encoding));
    const auto units = text.substr(mark.size());
    std::optional<std::string> changed;
    switch (encoding) {
        case Encoding::Ansi:
            return KeyEditor(AnsiCodec{}, units, section, key).WithValue(value);
        case Encoding::Utf8:
            changed = KeyEditor(Utf8Codec{}, units, section, key).WithValue(value);
            break;
        case Encoding::Utf16LittleEndian:
        case Encoding::Utf16BigEndian: {
            const auto wide = Utf16Units(units, IsBigEndian(encoding));
            const auto changedUnits =
                KeyEditor(Utf16Codec{}, std::u16string_view(wide), section, key).WithValue(value);
            if (changedUnits) {
                // A last odd byte is no unit of the text; it stays last.
                changed = Utf16Bytes(*changedUnits, IsBigEndian(encoding)) +
                          std::string(units.substr(2 * wide.size()));
            }
            break;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    return std::string(mark) + *changed;
}

bool FitsOnOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace ini
