#pragma once

#include <QString>

class QMessageBox;

namespace identity {

inline const QString kNoticeName = QStringLiteral("Notice");

// The system's message box: caption "Talvenka", no icon, one "OK" button, the text shown as it
// stands (a file name may hold markup). It blocks every other window of the program, but not the
// caller, and deletes itself once the player has closed it.
QMessageBox* showNotice(const QString& text);

// The same box for a program that has nothing else to do until the player has read it.
void waitForNotice(const QString& text);

}  // namespace identity
