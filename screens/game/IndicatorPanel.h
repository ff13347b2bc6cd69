#pragma once

#include "game/Game.h"

#include <QColor>
#include <QWidget>

#include <array>

class QLabel;

namespace play {

// The indicator penalty display (Frame10): eleven numbered bars, pale yellow to bright red,
// that the misses take away from the top down.
class IndicatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorPanel(QWidget* parent);

    void render(const game::Game& game);

    static QColor barColour(std::size_t row);  // row 0 is miss 1
    static QColor numberColour(std::size_t row);

private:
    std::array<QLabel*, game::kBarCount> bars_ {};
};

}  // namespace play
