/*
 * Moves the menu cursor one row per Up or Down, wrapping within rows 1 to kRows, and returns the
 * row Enter picks without moving.
 */
#include "game/MenuCursor.h"

namespace game {

int MenuCursor::press(MenuKey key)
{
    int action = 0;
    switch (key) {
    case MenuKey::Enter:
        action = row_;
        break;
    case MenuKey::Up:
        --row_;
        break;
    case MenuKey::Down:
        ++row_;
        break;
    default:
        break;
    }
    // Wrapping runs after every key: Up on row 1 gives 0, which becomes 5, and Down on row 5 gives
    // 6, which becomes 1.
    if (row_ == 0) {
        row_ = kRows;
    }
    if (row_ == kRows + 1) {
        row_ = 1;
    }
    return action;
}

}  // namespace game
