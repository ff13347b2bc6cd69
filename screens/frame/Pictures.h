#pragma once

#include <QCursor>
#include <QString>

namespace frame {

// The frame's drawn pictures, and the pointer over the warning.
class Pictures {
public:
    static inline const QString kTitle = QStringLiteral(":/frame/title.svg");
    static inline const QString kSettingsTitle = QStringLiteral(":/frame/settings-title.svg");
    static inline const QString kCreditsBackground = QStringLiteral(":/frame/credits-background.svg");
    static inline const QString kPortrait = QStringLiteral(":/frame/portrait.svg");
    static inline const QString kWarning = QStringLiteral(":/frame/warning.svg");
    static inline const QString kCrossCursor = QStringLiteral(":/frame/cross-cursor.svg");

    // A red circle with a white cross, its hot spot in the middle.
    static QCursor crossCursor();
};

}  // namespace frame
