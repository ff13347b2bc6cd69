#pragma once

#include "game/Game.h"

#include <array>

class QWidget;

namespace common {
class Shape;
}

namespace gamescreen {

// The classic penalty display (Frame3): a gallows of thirteen white pieces that the misses build.
class GallowsPanel {
public:
    explicit GallowsPanel(QWidget* window);

    QWidget* frame() const { return frame_; }
    void render(const game::Game& game);

private:
    QWidget* frame_ = nullptr;
    std::array<common::Shape*, game::kPieceCount> pieces_ {};
};

}  // namespace gamescreen
