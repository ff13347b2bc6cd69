#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

namespace frame {

// The frame's drawn pictures that are not placed as controls: the menu's window icon and the
// pointer over the warning.
class Pictures {
public:
    static inline const QString kTitle = QStringLiteral(":/frame/title.svg");
    static inline const QString kSettingsTitle = QStringLiteral(":/frame/settings-title.svg");
    static inline const QString kCreditsBackground = QStringLiteral(":/frame/credits-background.svg");
    static inline const QString kPortrait = QStringLiteral(":/frame/portrait.svg");
    static inline const QString kMenuIcon = QStringLiteral(":/frame/menu-icon.svg");
    static inline const QString kWarning = QStringLiteral(":/frame/warning.svg");
    static inline const QString kCrossCursor = QStringLiteral(":/frame/cross-cursor.svg");

    static QIcon menuIcon();
    // Ties every window of the running program to the game's menu entry (by the desktop id, and
    // on X11 by the window class "Talvenka", the application's name) and gives each the game's
    // icon; called by each of the game's programs once its application exists.
    static void markApplication();
    // A red circle with a white cross, its hot spot in the middle.
    static QCursor crossCursor();
};

}  // namespace frame
