#include "screens/common/PixelGrid.h"

#include <QPainter>

#include <algorithm>

namespace common {

PixelGrid::PixelGrid(QPainter& painter)
    : painter_(painter)
    , toDevice_(painter.deviceTransform())
    , toLayout_(toDevice_.inverted())
    , stroke_(std::max(1, qRound(toDevice_.m11())))
{
    // Filled rectangles then cover whole device pixels, with no blended edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Rounded as the toolkit rounds a widget's clip: a widget's offset in its window can put its
// origin between device pixels, so the whole transform is rounded, not the local coordinate.
int PixelGrid::deviceX(int layoutX) const
{
    return qRound(toDevice_.m11() * layoutX + toDevice_.dx());
}

int PixelGrid::deviceY(int layoutY) const
{
    return qRound(toDevice_.m22() * layoutY + toDevice_.dy());
}

QRect PixelGrid::snap(const QRect& layout) const
{
    return QRect(
        QPoint(deviceX(layout.left()), deviceY(layout.top())),
        QPoint(deviceX(layout.left() + layout.width()) - 1, deviceY(layout.top() + layout.height()) - 1));
}

void PixelGrid::fill(const QRect& device, const QColor& color)
{
    // Back to layout coordinates for the painter; the edges come out on whole device pixels again.
    painter_.fillRect(toLayout_.mapRect(QRectF(device)), color);
}

void PixelGrid::outline(const QRect& device, const QColor& topLeft, const QColor& bottomRight)
{
    const int t = stroke_;
    fill(QRect(device.left(), device.top(), device.width() - t, t), topLeft);
    fill(QRect(device.left(), device.top(), t, device.height() - t), topLeft);
    fill(QRect(device.left(), device.bottom() - t + 1, device.width(), t), bottomRight);
    fill(QRect(device.right() - t + 1, device.top(), t, device.height()), bottomRight);
}

}  // namespace common
