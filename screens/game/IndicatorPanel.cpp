/*
 * Builds the indicator panel: a yellow rectangle, a caption, eleven coloured bars created hidden,
 * and eleven number labels above them. render shows each bar the game reports visible. The two
 * static helpers give a row's bar and number colours, and rowTop gives its top, so bars and
 * numbers line up row by row.
 */
#include "screens/game/IndicatorPanel.h"

#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"
#include "screens/common/Shape.h"

#include <QLabel>

namespace play {

namespace {

// Indexed by row; barColour reads it unchecked, so row must be below kBarCount.
constexpr std::array<QRgb, game::kBarCount> kBarColours {
    qRgb(255, 255, 192), qRgb(128, 255, 128), qRgb(255, 255, 128), qRgb(255, 255, 0),
    qRgb(255, 128, 0),   qRgb(192, 64, 0),    qRgb(128, 64, 64),   qRgb(64, 0, 0),
    qRgb(128, 0, 0),     qRgb(192, 0, 0),     qRgb(255, 0, 0),
};
// The first five steps are still safe and their numbers are red; from the sixth on, white.
constexpr std::size_t kRedNumbers = 5;

// Rows are 360 twips apart: row 0 at 840, row 10 at 4440, each 255 tall.
int rowTop(std::size_t row)
{
    return 840 + 360 * static_cast<int>(row);
}

}  // namespace

QColor IndicatorPanel::barColour(std::size_t row)
{
    return QColor(kBarColours[row]);
}

QColor IndicatorPanel::numberColour(std::size_t row)
{
    return row < kRedNumbers ? common::Look::red : common::Look::white;
}

IndicatorPanel::IndicatorPanel(QWidget* parent)
    : QWidget(parent)
{
    common::PanelLook::setUp(this, QStringLiteral("Frame10"), QRect(7920, 120, 3855, 4935));
    common::Shape::rectangle(this, QStringLiteral("Shape1"), 240, 360, 3375, 4455, common::Look::yellow);
    common::Look::label(this, QStringLiteral("Label35"),
                        QStringLiteral("Ukazatel (čím méně stupňů - tím hůře)"), QRect(480, 480, 2895, 255),
                        common::Look::white);
    // Bars first, so that the numbers lie on them.
    for (std::size_t row = 0; row < bars_.size(); ++row) {
        // Bars are named Label13 to Label23 and numbers Label24 to Label34.
        bars_[row] = common::Look::label(this, QStringLiteral("Label%1").arg(13 + int(row)), QString(),
                                         QRect(360, rowTop(row), 3135, 255), common::Look::white, false,
                                         barColour(row));
        bars_[row]->hide();
    }
    for (std::size_t row = 0; row < bars_.size(); ++row)
        common::Look::label(this, QStringLiteral("Label%1").arg(24 + int(row)), QString::number(row + 1),
                            QRect(1800, rowTop(row), 255, 255), numberColour(row));
}

void IndicatorPanel::render(const game::Game& game)
{
    // Every bar is set on each call, so a bar hidden earlier reappears when the game reports it
    // visible.
    for (std::size_t row = 0; row < bars_.size(); ++row)
        bars_[row]->setVisible(game.barVisible(row));
}

}  // namespace play
