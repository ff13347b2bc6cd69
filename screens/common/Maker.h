#pragma once

#include <QString>

namespace common {

// Who made the game and how to reach them: the footer strips, the credits screen and the
// questionnaire all say the same.
struct Maker {
    static inline const QString creditLine = QStringLiteral("© 2026 tým Talvenky");
    static inline const QString contact = QStringLiteral("hra@talvenka.cz");
    static inline const QString portal = QStringLiteral("https://www.talvenka.cz/");
};

}  // namespace common
