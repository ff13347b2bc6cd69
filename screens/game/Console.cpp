/*
 * Builds the console group as children of the window: a yellow-on-black command line and the
 * "Potvrď" label. One event filter watches both. Mouse moves set the label's weight, and a
 * left-button release inside the label emits confirmed. The object is parented to the window, so
 * it lives as long as the window does.
 */
#include "screens/game/Console.h"

#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace gamescreen {

Console::Console(QWidget* window)
    : QObject(window)
{
    frame_ = common::PanelLook::group(window, QStringLiteral("Frame6"), QStringLiteral("Vložte povel:"),
                                      QRect(7920, 7680, 3855, 615));
    line_ = new QLineEdit(frame_);
    line_->setObjectName(QStringLiteral("Text1"));
    line_->setGeometry(common::Look::rect(120, 240, 2775, 285));
    line_->setFrame(false);
    line_->setFont(common::Look::dialogFont());
    common::Look::paint(line_, common::Look::yellow, common::Look::black);
    // Tracking delivers moves with no button pressed, so merely passing over the line resets the
    // label.
    line_->setMouseTracking(true);
    line_->installEventFilter(this);

    confirm_ = common::Look::label(frame_, QStringLiteral("Label6"), QStringLiteral("Potvrď"),
                                   QRect(3120, 240, 615, 255), common::Look::white);
    confirm_->setMouseTracking(true);
    confirm_->installEventFilter(this);
}

QString Console::typed() const
{
    return line_->text();
}

void Console::setConfirmBold(bool bold)
{
    // Skips the font change when the weight already matches, since this runs on every mouse move.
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
    // Events are never consumed here, so the line and the label still receive every move and
    // release.
    return QObject::eventFilter(watched, event);
}

}  // namespace gamescreen
