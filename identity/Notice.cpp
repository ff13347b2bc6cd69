#include "identity/Notice.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace identity {

QMessageBox* showNotice(const QString& text)
{
    // No parent: the screen that asked may be closed while the box is still open.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Talvenka"), text, QMessageBox::Ok);
    box->setObjectName(kNoticeName);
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

void waitForNotice(const QString& text)
{
    QEventLoop loop;
    QObject::connect(showNotice(text), &QMessageBox::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace identity
