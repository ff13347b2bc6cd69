#include "Scales.h"

#include <QApplication>
#include <QDir>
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
    // The platform's arguments are split at colons, so the file is named from its own folder: a
    // Windows path's drive letter would end the argument.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    const QString startedIn = QDir::currentPath();
    QDir::setCurrent(configDir.path());
    QApplication app(argc, argv);
    QDir::setCurrent(startedIn);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
