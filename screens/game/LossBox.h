#pragma once

#include "screens/game/Box.h"

namespace gamescreen {

// Form9: the game was lost. Whoever owns the boxes closes an open win box while this one is open.
class LossBox : public Box {
    Q_OBJECT
public:
    explicit LossBox(QWidget* parent = nullptr);
};

}  // namespace gamescreen
