/*
 * Compares the program's own Windows-1250 conversions with the system's code page 1250: each byte
 * must decode to the same UTF-16 unit, and each unit must encode to the byte the system picks,
 * including units with no byte of their own.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/SystemWindows1250.h"

namespace {

// The program's own table of Windows-1250 against the system's conversions,
// for every byte and every UTF-16 code unit.
TEST(Win32Windows1250, MatchesTheSystemsConversionsEverywhere) {
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        wchar_t unit = 0;
        // Code page 1250 maps every byte to a single unit, so the call must write exactly one.
        ASSERT_EQ(MultiByteToWideChar(1250, 0, &byte, 1, &unit, 1), 1);
        EXPECT_EQ(platform::SystemDecodeWindows1250(std::string(1, byte)),
                  std::u16string(1, static_cast<char16_t>(unit)))
            << "byte " << value;
    }
    int mismatches = 0;
    for (unsigned value = 0; value < 0x10000; ++value) {
        const auto unit = static_cast<wchar_t>(value);
        char byte = 0;
        ASSERT_EQ(WideCharToMultiByte(1250, 0, &unit, 1, &byte, 1, nullptr, nullptr), 1);
        const auto ours =
            platform::SystemEncodeWindows1250(std::u16string(1, static_cast<char16_t>(value)));
        // Only the first twenty mismatches are reported, so a wrong table does not flood the
        // output, while the count still covers them all.
        if (ours != std::string(1, byte) && ++mismatches <= 20) {
            ADD_FAILURE() << std::hex << "U+" << value << ": the system gives 0x"
                          << (static_cast<unsigned>(byte) & 0xFF);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
