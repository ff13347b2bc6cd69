#pragma once

#include <QString>

class QMessageBox;

namespace frame {

// The system's message box: caption "Talvenka", no icon, one "OK" button. It blocks every other
// window of the game, but not the caller, and deletes itself once the player has closed it.
class Notice {
public:
    static inline const QString kName = QStringLiteral("Notice");

    static QMessageBox* show(const QString& text);
};

}  // namespace frame
