/*
 * Draws the cross pointer from its picture resource as a square of 32 by 32 pixels.
 */
#include "screens/frame/Pictures.h"

#include "screens/common/Picture.h"

#include <QPixmap>

namespace frame {

namespace {

constexpr int kPointerSize = 32;

QPixmap render(const QString& resource, int size)
{
    return QPixmap::fromImage(common::Picture::draw(resource, {size, size}));
}

}  // namespace

QCursor Pictures::crossCursor()
{
    // Halving 32 puts the hot spot at 16, 16, the picture's centre.
    return QCursor(render(kCrossCursor, kPointerSize), kPointerSize / 2, kPointerSize / 2);
}

}  // namespace frame
