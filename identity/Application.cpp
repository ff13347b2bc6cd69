#include "identity/Application.h"

#include <QGuiApplication>
#include <QString>

namespace identity {

QIcon applicationIcon()
{
    // Drawn from the SVG at build time, so no program needs an SVG renderer for it.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/identity/icon-%1.png").arg(size), {size, size});
    return icon;
}

void markApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Talvenka"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVENKA_APP_ID));
    QGuiApplication::setWindowIcon(applicationIcon());
}

}  // namespace identity
