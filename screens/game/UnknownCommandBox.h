#pragma once

#include "screens/game/Box.h"

namespace gamescreen {

// Form6: told when the console gets an empty or unknown command.
class UnknownCommandBox : public Box {
    Q_OBJECT
public:
    explicit UnknownCommandBox(QWidget* parent = nullptr);
};

}  // namespace gamescreen
