#include "screens/common/CoreText.h"

#include <algorithm>

namespace common {

namespace {

// Characters compared per round without an early exit, so the compiler can vectorise the round.
constexpr std::size_t kBlock = 1024;

bool inBasicPlane(char32_t c)
{
    return c < 0x10000;
}

}  // namespace

bool CoreText::same(QStringView shown, std::u32string_view text)
{
    // A character beyond the basic plane takes two units and never compares equal here: such a
    // text is merely converted again.
    if (static_cast<std::size_t>(shown.size()) != text.size())
        return false;
    const char16_t* units = shown.utf16();
    for (std::size_t start = 0; start < text.size(); start += kBlock) {
        const std::size_t end = std::min(text.size(), start + kBlock);
        char32_t differs = 0;
        for (std::size_t i = start; i < end; ++i)
            differs |= text[i] ^ units[i];
        if (differs != 0)
            return false;
    }
    return true;
}

bool CoreText::update(QString& shown, std::u32string_view text)
{
    if (static_cast<std::size_t>(shown.size()) != text.size()) {
        shown = QString();
        shown = toQString(text);
        return true;
    }
    const auto* units = reinterpret_cast<const char16_t*>(shown.utf16());
    char16_t* writable = nullptr;
    for (std::size_t start = 0; start < text.size(); start += kBlock) {
        const std::size_t end = std::min(text.size(), start + kBlock);
        char32_t differs = 0;
        char32_t wide = 0;
        for (std::size_t i = start; i < end; ++i) {
            differs |= text[i] ^ units[i];
            wide |= text[i] >> 16;
        }
        if (differs == 0)
            continue;
        if (wide != 0) {
            // Beyond the basic plane a character takes two units: the lengths part, convert anew.
            shown = QString();
            shown = toQString(text);
            return true;
        }
        if (!writable) {
            writable = reinterpret_cast<char16_t*>(shown.data());
            units = writable;
        }
        for (std::size_t i = start; i < end; ++i)
            writable[i] = static_cast<char16_t>(text[i]);
    }
    return writable != nullptr;
}

QString CoreText::toQString(std::u32string_view text)
{
    if (!std::all_of(text.begin(), text.end(), inBasicPlane))
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    QString converted(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(converted.data());
    for (std::size_t i = 0; i < text.size(); ++i)
        units[i] = static_cast<char16_t>(text[i]);
    return converted;
}

std::u32string CoreText::toCore(QStringView text)
{
    std::u32string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else {
            out.push_back(unit.unicode());
        }
    }
    return out;
}

}  // namespace common
