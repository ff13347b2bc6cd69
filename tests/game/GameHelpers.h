#pragma once

#include "game/Game.h"
#include "game/Keyboard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace test {

// The index of the key with this caption.
inline std::size_t key(game::Board board, char32_t caption)
{
    const auto keys = game::Keyboard::keys(board);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].caption == caption) {
            return i;
        }
    }
    ADD_FAILURE() << "no key " << static_cast<unsigned>(caption);
    return keys.size();
}

// Clicks the keys one by one and gathers the boxes that the clicks asked for.
inline std::vector<game::Box> guessAll(game::Game& g, game::Board board, std::u32string_view captions)
{
    std::vector<game::Box> boxes;
    for (char32_t c : captions) {
        for (game::Box box : g.guess(board, key(board, c)).boxes) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

inline game::Board other(game::Board board)
{
    return board == game::Board::Simple ? game::Board::Extended : game::Board::Simple;
}

// Ends a first game on the board, so that its timers no longer run beside the next game.
inline void quiet(game::Game& g, game::Board board)
{
    g.begin(board, U"x");
    g.endGame(board);
}

}  // namespace test
