#include "screens/game/Console.h"

#include "screens/game/Look.h"
#include "screens/game/PanelLook.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace screen {

Console::Console(QWidget* window)
    : QObject(window)
{
    frame_ = PanelLook::group(window, QStringLiteral("Frame6"), QStringLiteral("Vložte povel:"),
                              QRect(7920, 7680, 3855, 615));
    line_ = new QLineEdit(frame_);
    line_->setObjectName(QStringLiteral("Text1"));
    line_->setGeometry(Look::rect(120, 240, 2775, 285));
    line_->setFrame(false);
    line_->setFont(Look::dialogFont());
    Look::paint(line_, Look::yellow, Look::black);
    line_->setMouseTracking(true);
    line_->installEventFilter(this);

    confirm_ = Look::label(frame_, QStringLiteral("Label6"), QStringLiteral("Potvrď"),
                           QRect(3120, 240, 615, 255), Look::white);
    confirm_->setMouseTracking(true);
    confirm_->installEventFilter(this);
}

QString Console::typed() const
{
    return line_->text();
}

void Console::setConfirmBold(bool bold)
{
    if (confirm_->font().bold() == bold)
        return;
    QFont f = confirm_->font();
    f.setBold(bold);
    confirm_->setFont(f);
}

bool Console::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == confirm_)
            setConfirmBold(true);
        else if (watched == line_)
            setConfirmBold(false);
    } else if (watched == confirm_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is a press and a release on the label; letting go elsewhere runs nothing.
        if (mouse->button() == Qt::LeftButton && confirm_->rect().contains(mouse->position().toPoint()))
            emit confirmed();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace screen
