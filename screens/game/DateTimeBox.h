#pragma once

#include "screens/game/BoxWindow.h"

class QTimer;

namespace play {

// Form7: the system clock's date and time, ticking by the second while the box is open.
class DateTimeBox : public BoxWindow {
    Q_OBJECT
public:
    explicit DateTimeBox(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void tick();

    QLabel* date_ = nullptr;
    QLabel* time_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace play
