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

QIcon Pictures::menuIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(render(kMenuIcon, size));
    return icon;
}

QCursor Pictures::hiddenCursor()
{
    QPixmap clear(kPointerSize, kPointerSize);
    clear.fill(Qt::transparent);
    return QCursor(clear, kPointerSize / 2, kPointerSize / 2);
}

QCursor Pictures::crossCursor()
{
    return QCursor(render(kCrossCursor, kPointerSize), kPointerSize / 2, kPointerSize / 2);
}

}  // namespace frame
