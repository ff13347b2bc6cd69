/*
 * Converts between the core's UTF-32 texts and the screens' UTF-16 QStrings. toQString is the full
 * conversion the others fall back on. assign rewrites a whole text within a string's existing
 * room, update rewrites only the reported places, and toCore goes back the other way, joining
 * surrogate pairs.
 */
#include "screens/common/CoreText.h"

#include <algorithm>

namespace common {

namespace {

bool inBasicPlane(char32_t c)
{
    return c < 0x10000;
}

}  // namespace

void CoreText::update(QString& shown, std::u32string_view text, std::span<const std::uint32_t> places)
{
    // Collects every changed character's bits above 16. U+1F600 gives 0x1F600 >> 16 = 1, so any
    // character beyond the basic plane forces the full conversion below.
    char32_t wide = 0;
    if (static_cast<std::size_t>(shown.size()) == text.size()) {
        auto* units = reinterpret_cast<char16_t*>(shown.data());
        for (const std::uint32_t at : places) {
            wide |= text[at] >> 16;
            units[at] = static_cast<char16_t>(text[at]);
        }
    }
    if (wide != 0 || static_cast<std::size_t>(shown.size()) != text.size()) {
        // Dropping the old string first lets its storage go before the new one is allocated, so
        // two copies of a huge text need not be held at once.
        shown = QString();
        shown = toQString(text);
    }
}

QString CoreText::toQString(std::u32string_view text)
{
    // Only a text wholly within the basic plane takes the direct unit-per-character copy; any
    // other goes through the toolkit's conversion, which writes surrogate pairs.
    if (!std::all_of(text.begin(), text.end(), inBasicPlane))
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    QString converted(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(converted.data());
    for (std::size_t i = 0; i < text.size(); ++i)
        units[i] = static_cast<char16_t>(text[i]);
    return converted;
}

void CoreText::assign(QString& shown, std::u32string_view text)
{
    const auto wide = static_cast<qsizetype>(
        std::count_if(text.begin(), text.end(), [](char32_t c) { return !inBasicPlane(c); }));
    // One unit per character, plus one for each character beyond the basic plane: three characters
    // with one such give four units.
    const qsizetype units = static_cast<qsizetype>(text.size()) + wide;
    if (shown.isDetached() && units <= shown.capacity()) {
        shown.resize(units);
        auto* unit = reinterpret_cast<char16_t*>(shown.data());
        for (const char32_t c : text) {
            if (inBasicPlane(c)) {
                *unit++ = static_cast<char16_t>(c);
            } else {
                *unit++ = static_cast<char16_t>(QChar::highSurrogate(c));
                *unit++ = static_cast<char16_t>(QChar::lowSurrogate(c));
            }
        }
        return;
    }
    shown = QString();
    shown = toQString(text);
}

std::u32string CoreText::toCore(QStringView text)
{
    std::u32string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A high surrogate followed by a low one becomes one code point; any other unit, a lone
        // surrogate included, is kept as its own value.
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
