#pragma once

#include <QString>

// Who made the game and how to reach them: the footer strips, the credits screen and the
// questionnaire all say the same.
namespace common::Maker {

inline const QString creditLine = QStringLiteral("© 2026 tým Talvenky");
inline const QString contact = QStringLiteral("hra@talvenka.cz");
inline const QString portal = QStringLiteral("https://www.talvenka.cz/");

}  // namespace common::Maker
