#include "screens/frame/Pictures.h"

#include "screens/common/Picture.h"

#include <QGuiApplication>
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

void Pictures::markApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Talvenka"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVENKA_APP_ID));
    QGuiApplication::setWindowIcon(menuIcon());
}

QCursor Pictures::crossCursor()
{
    return QCursor(render(kCrossCursor, kPointerSize), kPointerSize / 2, kPointerSize / 2);
}

}  // namespace frame
