#pragma once

#include "game/Game.h"

#include <QColor>

#include <array>

class QLabel;
class QWidget;

namespace gamescreen {

// The indicator penalty display (Frame10): eleven numbered bars, pale yellow to bright red,
// that the misses take away from the top down.
class IndicatorPanel {
public:
    explicit IndicatorPanel(QWidget* window);

    QWidget* frame() const { return frame_; }
    void render(const game::Game& game);

    static QColor barColour(std::size_t row);  // row 0 is miss 1
    static QColor numberColour(std::size_t row);

private:
    QWidget* frame_ = nullptr;
    std::array<QLabel*, game::kBarCount> bars_ {};
};

}  // namespace gamescreen
