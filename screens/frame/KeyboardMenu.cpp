/*
 * Turns Qt keys into game menu keys, feeds them to the MenuCursor and repaints the rows after
 * every key, whether or not a row was entered. build must run first: highlight writes into
 * number_, which is null until build makes it.
 */
#include "screens/frame/KeyboardMenu.h"

#include "screens/common/Look.h"

#include <QLabel>

namespace frame {

game::MenuKey KeyboardMenu::keyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return game::MenuKey::Enter;
    case Qt::Key_Up:
        return game::MenuKey::Up;
    case Qt::Key_Down:
        return game::MenuKey::Down;
    case Qt::Key_Left:
        return game::MenuKey::Left;
    case Qt::Key_Right:
        return game::MenuKey::Right;
    default:
        return game::MenuKey::Other;
    }
}

void KeyboardMenu::build(QWidget* screen, Rows rows, const QRect& numberTwips)
{
    rows_ = std::move(rows);
    number_ = common::Look::label(screen, QStringLiteral("cislo"), QString(), numberTwips,
                                  common::Look::black, false);
    highlight();
}

int KeyboardMenu::pressRow(int qtKey)
{
    const int entered = cursor_.press(keyOf(qtKey));
    highlight();
    return entered;
}

void KeyboardMenu::highlight()
{
    const int selected = cursor_.row();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The cursor counts rows from 1 and rows_ from 0: with cursor row 3, index 2 turns yellow.
        const QColor& colour
            = static_cast<int>(i) + 1 == selected ? common::Look::yellow : common::Look::white;
        for (QLabel* label : rows_[i])
            common::Look::paint(label, colour, common::Look::black);
    }
    // The cursor's row number, written into the label meant for a screen reader.
    number_->setText(QString::number(selected));
}

}  // namespace frame
