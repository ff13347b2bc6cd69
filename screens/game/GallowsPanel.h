#pragma once

#include "game/Game.h"

#include <QWidget>

#include <array>

namespace common {
class Shape;
}

namespace play {

// The classic penalty display (Frame3): a gallows of thirteen white pieces that the misses build.
class GallowsPanel : public QWidget {
    Q_OBJECT
public:
    explicit GallowsPanel(QWidget* parent);

    void render(const game::Game& game);

private:
    std::array<common::Shape*, game::kPieceCount> pieces_ {};
};

}  // namespace play
