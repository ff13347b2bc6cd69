#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace game {

enum class Board { Simple = 0, Extended = 1 };
inline constexpr std::size_t kBoardCount = 2;

struct Key {
    std::string_view name;        // control name of the key's button
    char32_t caption;             // one capital letter
    std::u32string_view matches;  // what one click uncovers, small form first
    bool lighterFace = false;     // drawn lighter than its neighbours
};

// The two on-screen keyboards. Keys come in screen order: the simple keyboard's row "A" to "O"
// (15 keys) then "P" to "Z" (11); the extended keyboard's row "A" to "Ň" (21) then "O" to "Ž" (21).
namespace Keyboard {

std::span<const Key> keys(Board board);
std::size_t firstRowLength(Board board);

}  // namespace Keyboard

}  // namespace game
