#pragma once

#include <string>
#include <string_view>

// Which characters of a secret text stand uncovered from the start; all others show as "-".
namespace game::Masking {

inline constexpr char32_t kHidden = U'-';
bool isShown(char32_t c);
std::u32string mask(std::u32string_view text);

}  // namespace game::Masking
