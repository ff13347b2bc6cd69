#pragma once

#include "screens/game/BoxWindow.h"

namespace play {

// Form10: the secret text as it stood when the box opened; it does not follow later games.
class SecretTextBox : public BoxWindow {
    Q_OBJECT
public:
    explicit SecretTextBox(const QString& text, QWidget* parent = nullptr);
};

}  // namespace play
