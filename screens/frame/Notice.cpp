#include "screens/frame/Notice.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace frame {

QMessageBox* Notice::show(const QString& text)
{
    // No parent: the screen that asked may be closed while the box is still open.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Talvenka"), text, QMessageBox::Ok);
    box->setObjectName(kName);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Some styles give dialog buttons an icon; the system's boxes have none anywhere.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // Every other window of the game waits for "OK"; the caller goes on when the box finishes.
    box->setWindowModality(Qt::ApplicationModal);
    // Stacked above the window in front, a full-screen one included, without being owned by it.
    if (const QWidget* front = QApplication::activeWindow(); front && front->windowHandle()) {
        box->winId();
        box->windowHandle()->setTransientParent(front->windowHandle());
    }
    box->show();
    return box;
}

}  // namespace frame
