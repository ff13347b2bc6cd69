/*
 * Draws the gallows as thirteen white shapes, one per game piece, all created hidden; render then
 * shows each piece the game reports visible. A table index doubles as the piece's numeric value,
 * so the table must stay in game::Piece order.
 */
#include "screens/game/GallowsPanel.h"

#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"
#include "screens/common/Shape.h"

namespace play {

namespace {

// A piece's name and two endpoints in twips; for the head, the four numbers are left, top, width
// and height instead.
struct PieceLine {
    const char* name;
    int x1, y1, x2, y2;
};

// In game::Piece order; the head is the circle, given by its bounding square.
constexpr std::array<PieceLine, game::kPieceCount> kPieces {{
    {"o1", 1200, 4560, 1200, 3840},
    {"o2", 1200, 3840, 3120, 3840},
    {"o3", 3120, 3840, 3120, 4560},
    {"o4", 3120, 600, 3120, 3840},
    {"o5", 1320, 600, 3120, 600},
    {"o52", 2280, 600, 3120, 1200},
    {"o523", 1320, 600, 1320, 1080},
    {"o6", 1080, 1080, 495, 495},  // bounding square: left, top, width, height
    {"o7", 1320, 1560, 1320, 2520},
    {"o8", 1320, 1680, 1800, 2040},
    {"o9", 1320, 1680, 840, 2040},
    {"o10", 1320, 2520, 1680, 3120},
    {"o12", 1320, 2520, 960, 3120},
}};

}  // namespace

GallowsPanel::GallowsPanel(QWidget* parent)
    : QWidget(parent)
{
    common::PanelLook::setUp(this, QStringLiteral("Frame3"), QRect(7920, 120, 3855, 4935));
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        const PieceLine& p = kPieces[i];
        const QString name = QString::fromLatin1(p.name);
        // Only the Head becomes an ellipse; every other entry is a line from (x1, y1) to (x2, y2).
        pieces_[i] = static_cast<game::Piece>(i) == game::Piece::Head
                         ? common::Shape::ellipse(this, name, p.x1, p.y1, p.x2, p.y2, common::Look::white)
                         : common::Shape::line(this, name, p.x1, p.y1, p.x2, p.y2, common::Look::white);
        pieces_[i]->hide();
    }
}

void GallowsPanel::render(const game::Game& game)
{
    // Every piece is set on each call, so one shown earlier hides again when the game reports it
    // hidden.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        pieces_[i]->setVisible(game.pieceVisible(static_cast<game::Piece>(i)));
}

}  // namespace play
