#include "screens/frame/Notice.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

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
    box->show();
    return box;
}

}  // namespace frame
