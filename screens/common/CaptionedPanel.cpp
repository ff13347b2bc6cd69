#include "screens/common/CaptionedPanel.h"

#include "screens/common/PixelGrid.h"

#include <QPainter>

namespace common {

namespace {

// The system's three-dimensional edge colours, which a frame keeps whatever its own colours.
const QColor kShadow {128, 128, 128};
const QColor kHighlight {255, 255, 255};

}  // namespace

CaptionedPanel::CaptionedPanel(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{ }

int CaptionedPanel::outlineTop() const
{
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

void CaptionedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Etched: a shadow frame with a highlight frame one line further in and down, both a line wide.
    PixelGrid grid(painter);
    const QRect outline = grid.snap(rect().adjusted(0, outlineTop(), 0, 0));
    const int line = grid.stroke();
    grid.outline(outline.adjusted(0, 0, -line, -line), kShadow, kShadow);
    grid.outline(outline.adjusted(line, line, 0, 0), kHighlight, kHighlight);
    if (title().isEmpty())
        return;
    // The caption sits on the top line, on the panel's own background, a character in from the left.
    const QFontMetrics metrics = fontMetrics();
    const int indent = metrics.averageCharWidth();
    const int pad = 2;
    const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + 2 * pad, metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     title());
}

}  // namespace common
