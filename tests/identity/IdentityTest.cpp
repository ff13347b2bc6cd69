#include "identity/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(Application, EveryWindowGetsTheGamesNameAndIconAtEachSize)
{
    identity::markApplication();
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Talvenka"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("cz.talvenka.Talvenka"));
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 32, 48, 64}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        ASSERT_EQ(pixmap.size(), QSize(size, size)) << size;
        // Drawn, not empty: a good part of it is covered.
        const QImage image = pixmap.toImage();
        int covered = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                covered += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        EXPECT_GT(covered, size * size / 8) << size;
    }
}

}  // namespace
