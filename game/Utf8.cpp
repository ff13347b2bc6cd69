/*
 * Converts between UTF-32 text and UTF-8 bytes and tells whether a path's native name is UTF-8.
 * encode() never fails, putting U+FFFD in place of values that are not characters; decode()
 * rejects malformed input as a whole rather than replacing parts.
 */
#include "game/Utf8.h"

#include <type_traits>

namespace game {

std::string Utf8::encode(std::u32string_view text)
{
    std::string out;
    // The reservation assumes one byte per character; longer characters just grow the string.
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;  // not a character: stands in as the replacement character
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // E.g. U+00E9 gives 0xC3 then 0xA9: the top five of its eleven bits, then the low six.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::optional<std::u32string> Utf8::decode(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms;
        // leads above 0xF4 would give values past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut short by the end of the input fails.
        if (bytes.size() - i < length) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (b & 0x3F);
        }
        // The minimum rejects overlong forms, e.g. E0 80 80 yields 0, below 0x800; surrogates and
        // values past U+10FFFF fail too.
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

namespace {

// Only byte names can fail to be text; the check must compile away where names are UTF-16.
template <typename Native> bool nativeIsText(const Native& native)
{
    // if constexpr drops the decode branch where the native character type is not char, so UTF-16
    // names always count as text.
    if constexpr (std::is_same_v<typename Native::value_type, char>)
        return Utf8::decode(native).has_value();
    else
        return true;
}

}  // namespace

bool Utf8::isText(const std::filesystem::path& name)
{
    return nativeIsText(name.native());
}

}  // namespace game
