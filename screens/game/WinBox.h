#pragma once

#include "screens/game/Box.h"

namespace gamescreen {

// Form8: the game was won.
class WinBox : public Box {
    Q_OBJECT
public:
    explicit WinBox(QWidget* parent = nullptr);
};

}  // namespace gamescreen
