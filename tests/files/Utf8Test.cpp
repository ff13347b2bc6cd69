/*
 * Checks the strict UTF-8 codec in files::Utf8 and the name functions beside it, where decodeName
 * and encodeName give back any bytes unchanged and shownName makes text that encodes to valid
 * UTF-8.
 */
#include "files/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace Utf8 = files::Utf8;

TEST(Utf8, EncodesAndDecodesEveryLength)
{
    // The text needs one-, two-, three- and four-byte sequences and holds an embedded NUL, which
    // the u32string literal keeps.
    const std::u32string text = U"Zvířata € 𝄞 a\u0000b";
    const std::string bytes = Utf8::encode(text);
    EXPECT_EQ(bytes, std::string("Zv\xC3\xAD\xC5\x99"
                                 "ata \xE2\x82\xAC \xF0\x9D\x84\x9E a\0b",
                                 20));
    EXPECT_EQ(Utf8::decode(bytes), text);
}

TEST(Utf8, RejectsMalformedBytes)
{
    const char* const malformed[] = {
        "\x80",              // continuation without a lead
        "\xC3",              // truncated sequence
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong in three bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
        "ok\xE1",  // a Windows-1250 "á" is not UTF-8
    };
    for (const char* bytes : malformed) {
        EXPECT_FALSE(Utf8::decode(bytes).has_value()) << bytes;
    }
    // Empty input is valid and decodes to an empty string rather than failing.
    EXPECT_EQ(Utf8::decode(""), std::u32string());
}

namespace {

TEST(Utf8, NamesKeepTheirBytesWhateverTheyHold)
{
    // A valid UTF-8 name, a stray lead byte, a sequence cut at the end, encoded surrogate bytes
    // and an empty name.
    for (const std::string& bytes : {std::string("\xC5\x98"
                                                 "eky.tlv"),
                                     std::string("\xD8"
                                                 "eky.tlv"),
                                     std::string("a\xC5"), std::string("\xED\xB2\x80"), std::string()}) {
        const std::u32string name = files::Utf8::decodeName(bytes);
        EXPECT_EQ(files::Utf8::encodeName(name), bytes);
        EXPECT_TRUE(files::Utf8::decode(files::Utf8::encode(files::Utf8::shownName(name))).has_value());
    }
    // A byte outside valid UTF-8 becomes 0xDC00 plus that byte, so 0xD8 turns into U+DCD8 while
    // the valid pair stays Ř.
    EXPECT_EQ(files::Utf8::decodeName("\xC5\x98"
                                      "a\xD8"),
              U"Řa\xDCD8");
    // shownName puts U+FFFD in place of such an escaped byte.
    EXPECT_EQ(files::Utf8::shownName(U"Řa\xDCD8"), U"Řa\uFFFD");
}

}  // namespace
