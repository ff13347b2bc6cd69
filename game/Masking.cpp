/*
 * Builds the covered form of a secret text: each character keeps its place, digits, the space and
 * a fixed set of punctuation stay visible, and every other character becomes kHidden.
 */
#include "game/Masking.h"

namespace game {

bool Masking::isShown(char32_t c)
{
    if (c >= U'0' && c <= U'9') {
        return true;
    }
    switch (c) {
    case U'.':
    case U'+':
    case U'-':
    case U'*':
    case U':':
    case U',':
    case U'!':
    case U'?':
    case U'(':
    case U')':
    case U'\u00B4':
    case U'`':
    case U'&':
    case U' ':
        return true;
    default:
        return false;
    }
}

std::u32string Masking::mask(std::u32string_view text)
{
    // Starting all hidden keeps the length equal, so index i of the mask matches index i of the
    // text, e.g. U"Ab 1" becomes U"-- 1".
    std::u32string masked(text.size(), kHidden);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isShown(text[i])) {
            masked[i] = text[i];
        }
    }
    return masked;
}

}  // namespace game
