#include "Scales.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Qt's offscreen platform with one screen per display scale, side by side, so that a window moved
// onto a screen paints at that scale exactly as it would on a player's display.
int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    QJsonArray screens;
    int left = 0;
    for (const double scale : scaletest::kScales) {
        screens.append(QJsonObject {{"name", QStringLiteral("scale %1").arg(scale)},
                                    {"x", left},
                                    {"y", 0},
                                    {"width", 1000},
                                    {"height", 800},
                                    {"dpr", scale}});
        left += 1000;
    }
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject {{"screens", screens}}).toJson()) < 0) {
        fprintf(stderr, "cannot write %s\n", qPrintable(config));
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
