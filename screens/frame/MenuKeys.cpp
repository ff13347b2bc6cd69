/*
 * Turns a Qt key code into a menu key; only the code is read, so modifiers held with the key never
 * matter.
 */
#include "screens/frame/MenuKeys.h"

#include <Qt>

namespace frame {

game::MenuKey MenuKeys::fromQt(int key)
{
    switch (key) {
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
    // Any key not listed above becomes Other.
    default:
        return game::MenuKey::Other;
    }
}

}  // namespace frame
