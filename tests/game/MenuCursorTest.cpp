/*
 * Tests MenuCursor, a selection over five rows. It starts on row 1, and Up and Down move with
 * wraparound between rows 1 and 5. Enter returns the current row as its action, while every other
 * key returns 0 and leaves the row unchanged.
 */
#include "game/MenuCursor.h"

#include <gtest/gtest.h>

using game::MenuCursor;
using game::MenuKey;

namespace {

// Reaches a row by pressing Down from row 1; the loop ends for rows 1 to 5 because Down cycles
// through all of them.
MenuCursor at(int row)
{
    MenuCursor cursor;
    while (cursor.row() != row) {
        cursor.press(MenuKey::Down);
    }
    return cursor;
}

}  // namespace

TEST(MenuCursor, StartsOnTheFirstRow)
{
    EXPECT_EQ(MenuCursor().row(), 1);
}

TEST(MenuCursor, KeysMoveWrapAndRunRows)
{
    struct Case {
        int row;
        MenuKey key;
        int newRow;
        int action;
    };
    const Case cases[] = {
        {1, MenuKey::Enter, 1, 1}, {3, MenuKey::Enter, 3, 3}, {5, MenuKey::Enter, 5, 5},
        {2, MenuKey::Enter, 2, 2}, {4, MenuKey::Enter, 4, 4}, {1, MenuKey::Up, 5, 0},
        {2, MenuKey::Up, 1, 0},    {5, MenuKey::Up, 4, 0},    {5, MenuKey::Down, 1, 0},
        {1, MenuKey::Down, 2, 0},  {4, MenuKey::Down, 5, 0},  {3, MenuKey::Left, 3, 0},
        {3, MenuKey::Right, 3, 0}, {1, MenuKey::Other, 1, 0}, {5, MenuKey::Other, 5, 0},
    };
    for (const Case& c : cases) {
        MenuCursor cursor = at(c.row);
        EXPECT_EQ(cursor.press(c.key), c.action) << "row " << c.row << " key " << int(c.key);
        EXPECT_EQ(cursor.row(), c.newRow) << "row " << c.row << " key " << int(c.key);
    }
}

TEST(MenuCursor, HeldDownKeyCyclesThroughAllRows)
{
    MenuCursor cursor;
    // Indexed by row, so slot 0 must stay unused. Ten Down presses from row 1 visit rows 2, 3, 4,
    // 5 and 1 twice each.
    int seen[6] = {};
    for (int i = 0; i < 10; ++i) {
        cursor.press(MenuKey::Down);
        ++seen[cursor.row()];
    }
    EXPECT_EQ(seen[0], 0);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(seen[row], 2) << row;
    }
}
