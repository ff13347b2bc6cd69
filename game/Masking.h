#pragma once

#include <string>
#include <string_view>

namespace game {

// Which characters of a secret text stand uncovered from the start; all others show as "-".
class Masking {
public:
    static constexpr char32_t kHidden = U'-';
    static bool isShown(char32_t c);
    static std::u32string mask(std::u32string_view text);
};

}  // namespace game
