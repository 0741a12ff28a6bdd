#include <gtest/gtest.h>

#include <string>

#include "platform/SystemWindows1250.h"

using platform::SystemDecodeWindows1250;
using platform::SystemEncodeWindows1250;

namespace {

TEST(SystemWindows1250, EveryByteComesBackFromItsCharacter) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    const auto text = SystemDecodeWindows1250(bytes);
    ASSERT_EQ(text.size(), bytes.size());
    EXPECT_EQ(text.substr(0x80, 4), u"€\u0081‚\u0083");
    EXPECT_EQ(text[0xC8], u'Č');
    EXPECT_EQ(SystemEncodeWindows1250(text), bytes);
}

TEST(SystemWindows1250, CharactersWithoutAByteBecomeLookAlikesOrQuestionMarks) {
    struct Case {
        std::u16string_view text;
        std::string_view bytes;
    };
    const Case cases[] = {
        {u"à l'été", "a l'\xE9t\xE9"},  // é is in the code page, à is not
        {u"Ｃ：＼", "C:\\"},            // full-width forms
        {u"Игры", "????"},              // no look-alike
        {u"\U0001F600", "??"},          // a surrogate pair, unit by unit
        {u"\uF081", "?"},               // the game-text codec's stand-in for 0x81
        {u"\u3000\u2002", "  "},        // wide spaces
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemEncodeWindows1250(c.text), c.bytes);
    }
}

}  // namespace
