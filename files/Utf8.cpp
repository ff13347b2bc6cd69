#include "files/Utf8.h"

#include <type_traits>
#include <utility>

namespace files {

std::string Utf8::encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;  // not a character: stands in as the replacement character
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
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

namespace {

constexpr char32_t kNameByte = 0xDC00;  // plus the byte, for bytes 0x80..0xFF of a name

bool isNameByte(char32_t c)
{
    return c >= kNameByte + 0x80 && c <= kNameByte + 0xFF;
}

// The character at the start of `bytes` and its length in bytes; a length of 0 when the bytes
// there are not well-formed UTF-8.
std::pair<char32_t, std::size_t> next(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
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
        return {0, 0};
    }
    if (bytes.size() < length) {
        return {0, 0};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if ((b & 0xC0) != 0x80) {
            return {0, 0};
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {0, 0};
    }
    return {c, length};
}

// The one decoding loop; `badByte` is told of each byte that is not part of well-formed UTF-8 and
// says whether decoding goes on past it.
template <typename BadByte> bool decodeInto(std::string_view bytes, std::u32string& out, BadByte badByte)
{
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [c, length] = next(bytes);
        if (length == 0) {
            if (!badByte(static_cast<unsigned char>(bytes[0]), out))
                return false;
            bytes.remove_prefix(1);
        } else {
            out.push_back(c);
            bytes.remove_prefix(length);
        }
    }
    return true;
}

}  // namespace

std::optional<std::u32string> Utf8::decode(std::string_view bytes)
{
    std::u32string out;
    if (!decodeInto(bytes, out, [](unsigned char, std::u32string&) { return false; }))
        return std::nullopt;
    return out;
}

std::u32string Utf8::decodeName(std::string_view bytes)
{
    std::u32string out;
    decodeInto(bytes, out, [](unsigned char byte, std::u32string& text) {
        text.push_back(kNameByte + byte);
        return true;
    });
    return out;
}

std::string Utf8::encodeName(std::u32string_view name)
{
    std::string out;
    out.reserve(name.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isNameByte(name[i]))
            continue;
        out += encode(name.substr(start, i - start));
        if (i < name.size())
            out.push_back(static_cast<char>(name[i] - kNameByte));
        start = i + 1;
    }
    return out;
}

std::u32string Utf8::shownName(std::u32string_view name)
{
    std::u32string out(name);
    for (char32_t& c : out) {
        if (isNameByte(c))
            c = 0xFFFD;
    }
    return out;
}

namespace {

// Only byte names can fail to be text; the check must compile away where names are UTF-16.
template <typename Native> bool nativeIsText(const Native& native)
{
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

}  // namespace files
