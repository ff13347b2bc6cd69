#include "screens/frame/Notice.h"

#include <QMessageBox>

namespace frame {

QMessageBox* Notice::show(const QString& text)
{
    // No parent: the screen that asked may be closed while the box is still open.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Talvenka"), text, QMessageBox::Ok);
    box->setObjectName(kName);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

}  // namespace frame
