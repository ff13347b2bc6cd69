#pragma once

#include "game/MenuCursor.h"

#include <QRect>

#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace frame {

// The rows of a screen driven by the keyboard, as the main menu and the settings screen have
// them: the cursor, the labels of each row (yellow on the selected row, white on the others)
// and a label that holds the selected row's number, black on black: there for a screen reader,
// not for the eye. Only the key counts: modifiers held with it change nothing, and both Enter
// keys are Enter.
class KeyboardMenu {
public:
    using Rows = std::array<std::vector<QLabel*>, game::MenuCursor::kRows>;

    static game::MenuKey keyOf(int qtKey);

    // The row labels, top to bottom, and the number label, made on `screen` at `twips`.
    void build(QWidget* screen, Rows rows, const QRect& numberTwips);

    int row() const { return cursor_.row(); }
    // Moves for the key and paints the rows; returns the row whose Enter action runs, if any.
    template <typename Row> Row press(int qtKey) { return static_cast<Row>(pressRow(qtKey)); }

private:
    int pressRow(int qtKey);
    void highlight();

    game::MenuCursor cursor_;
    Rows rows_;
    QLabel* number_ = nullptr;
};

}  // namespace frame
