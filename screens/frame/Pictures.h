#pragma once

#include <QCursor>
#include <QString>

// The frame's drawn pictures, and the pointer over the warning.
namespace frame::Pictures {

inline const QString kTitle = QStringLiteral(":/frame/title.svg");
inline const QString kSettingsTitle = QStringLiteral(":/frame/settings-title.svg");
inline const QString kCreditsBackground = QStringLiteral(":/frame/credits-background.svg");
inline const QString kPortrait = QStringLiteral(":/frame/portrait.svg");
inline const QString kWarning = QStringLiteral(":/frame/warning.svg");
inline const QString kCrossCursor = QStringLiteral(":/frame/cross-cursor.svg");

// A red circle with a white cross, its hot spot in the middle.
QCursor crossCursor();

}  // namespace frame::Pictures
