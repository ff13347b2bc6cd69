#pragma once

#include <string>
#include <vector>

namespace game {

// What one action of the player did to the game.
enum class Effect {
    Ignored,        // the control was disabled, the choice out of range or no line drawn:
                    // nothing changed
    Done,           // a choice or panel switch took effect
    Hit,            // the key uncovered at least one character
    Miss,           // the key uncovered nothing and counted a miss
    Started,        // a new game began
    Ended,          // the player ended the game
    OwnFileWanted,  // the topic "Vlastní": the chooser of the player's own file is to open
};

enum class Box { Win, Loss };

// What an action changed in a text: all of it, which may then have a new length, or the places of
// the letters named (Game::places), which it uncovered wherever they stand. A screen that shows a
// text of megabytes converts only that.
struct TextChange {
    bool whole = false;
    std::u32string letters;

    static TextChange all() { return {true, {}}; }
    bool none() const { return !whole && letters.empty(); }

    bool operator==(const TextChange&) const = default;
};

// The result of one action, after every timer of the game screen has seen its finished state.
struct Step {
    Effect effect = Effect::Ignored;
    std::vector<Box> boxes;  // the boxes the timers asked for, in the order asked
    TextChange textChange;   // what changed in Game::maskedText()

    bool operator==(const Step&) const = default;
};

}  // namespace game
