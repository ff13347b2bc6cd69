/*
 * Tests the Windows-1250 codec in files::Cp1250: bytes and strings decode to Unicode, characters
 * and strings encode back, and anything the code page lacks encodes to an empty optional. The five
 * bytes left undefined decode to the C1 control of equal value, and that is what lets all 256
 * bytes round trip. Where iconv exists, the decoding of 0x80 to 0xFF is compared with the
 * platform's own converter.
 */
#include "files/Cp1250.h"

#include <gtest/gtest.h>

#include <string>

#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

namespace Cp1250 = files::Cp1250;

TEST(Cp1250, AsciiAndCzechLettersDecode)
{
    EXPECT_EQ(Cp1250::decode('A'), U'A');
    EXPECT_EQ(Cp1250::decode(0x00), U'\0');
    EXPECT_EQ(Cp1250::decode(0xE1), U'á');
    EXPECT_EQ(Cp1250::decode(0x8A), U'Š');
    EXPECT_EQ(Cp1250::decode(0xF8), U'ř');
    EXPECT_EQ(Cp1250::decode(0xD9), U'Ů');
    EXPECT_EQ(Cp1250::decode(std::string_view("Vypnut\xE1\r\n")), U"Vypnutá\r\n");
}

TEST(Cp1250, UndefinedBytesBecomeTheirC1Controls)
{
    for (unsigned char byte : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        EXPECT_EQ(Cp1250::decode(byte), char32_t {byte}) << int(byte);
        // Encoding takes such a control back to its byte, the half of the mapping that the round
        // trip below needs.
        EXPECT_EQ(Cp1250::encode(char32_t {byte}), byte) << int(byte);
    }
}

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(Cp1250::encode(Cp1250::decode(byte)), byte) << b;
    }
}

TEST(Cp1250, CharactersOutsideTheCodePageDoNotEncode)
{
    EXPECT_FALSE(Cp1250::encode(U'\u00E0').has_value());  // à is Latin-1, not Central European
    EXPECT_FALSE(Cp1250::encode(U'\u0080').has_value());  // 0x80 is the euro sign here
    EXPECT_FALSE(Cp1250::encode(U'€' + 1).has_value());
    // One character outside the code page fails the whole string, not just that character.
    EXPECT_FALSE(Cp1250::encode(U"Klasická ☺").has_value());
    EXPECT_EQ(Cp1250::encode(U"Klasická €"), std::string("Klasick\xE1 \x80"));
    EXPECT_EQ(Cp1250::encode(U""), std::string());
}

#if __has_include(<iconv.h>)
TEST(Cp1250, MatchesThePlatformConverterForEveryDefinedByte)
{
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "no WINDOWS-1250 converter on this platform";
    }
    int compared = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Passing all-null arguments resets the converter's state, so each byte converts on its
        // own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            continue;  // a byte the converter leaves undefined
        }
        const char32_t expected = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t(out[3]) << 24);
        EXPECT_EQ(Cp1250::decode(static_cast<unsigned char>(b)), expected) << std::hex << b;
        ++compared;
    }
    iconv_close(cd);
    // The range 0x80 to 0xFF holds 128 bytes; taking away the five rejected ones gives 123.
    EXPECT_EQ(compared, 123);  // all but the five undefined bytes
}
#endif
