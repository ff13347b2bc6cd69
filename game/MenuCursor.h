#pragma once

namespace game {

enum class MenuKey { Enter, Up, Down, Left, Right, Other };

// The main menu's rows, top to bottom.
enum class MenuRow { Play = 1, Settings, Portal, Credits, End };

// The selected row of the main menu and the settings screen: rows 1 to 5, Up and Down wrap
// around. Modifier keys play no part.
class MenuCursor {
public:
    static constexpr int kRows = 5;
    int row() const { return row_; }
    // Moves for Up and Down; returns the row whose Enter action runs (0 for none).
    int press(MenuKey key);

private:
    int row_ = 1;
};

}  // namespace game
