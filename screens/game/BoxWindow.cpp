/*
 * Builds a message box's window and keeps its OK label's weight in step with the mouse. An event
 * filter on the label makes it bold on mouse moves and swallows those moves. Moves over the
 * window's own surface, or over controls registered through calmsOkLabel, make it regular again,
 * and so may presses on those controls. addOkLabel has to run before mouse events reach the box,
 * because setOkBold uses the label.
 */
#include "screens/game/BoxWindow.h"

#include "screens/common/ClickLabel.h"
#include "screens/common/Look.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace play {

BoxWindow::BoxWindow(QWidget* parent, const QString& name, const QString& caption, int widthTwips,
                     int heightTwips, Border border)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::Look::dialogFont());
    common::Look::paint(this, common::Look::white, common::Look::black);
    // Look::px converts the twips to pixels; a fixed border pins that size, while a sizable one
    // only starts there.
    const QSize client(common::Look::px(widthTwips), common::Look::px(heightTwips));
    if (border == Border::Fixed)
        setFixedSize(client);
    else
        resize(client);
    // The surface itself calms the OK label, so it must hear moves without a pressed button.
    setMouseTracking(true);
}

QLabel* BoxWindow::addOkLabel(const QString& name, const QRect& twipsRect)
{
    auto* ok = new common::ClickLabel(this, name, QStringLiteral("Ok"));
    ok->setGeometry(common::Look::rect(twipsRect));
    ok->setFont(common::Look::dialogFont());
    common::Look::paintText(ok, common::Look::white);
    connect(ok, &common::ClickLabel::clicked, this, &QWidget::close);
    ok_ = ok;
    ok_->setMouseTracking(true);
    ok_->installEventFilter(this);
    return ok_;
}

void BoxWindow::calmsOkLabel(QWidget* control, bool byClickToo)
{
    calmingMoves_.append(control);
    if (byClickToo)
        calmingClicks_.append(control);
    // Tracking delivers moves with no button pressed, so simply passing over the control calms the
    // label.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void BoxWindow::setOkBold(bool bold)
{
    QFont font = ok_->font();
    // Returning when the weight is already right avoids setting the font again on every mouse
    // move.
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    ok_->setFont(font);
}

bool BoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ok_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            setOkBold(true);
            // Consumed, or the move would go on to the surface and make the label regular again.
            return true;
        case QEvent::MouseButtonPress:
            return true;
        default:
            break;
        }
    } else if ((event->type() == QEvent::MouseMove && calmingMoves_.contains(watched))
               || (event->type() == QEvent::MouseButtonPress && calmingClicks_.contains(watched))) {
        // Registered controls only calm the label here; their events still pass on to them.
        setOkBold(false);
    }
    return QWidget::eventFilter(watched, event);
}

void BoxWindow::mouseMoveEvent(QMouseEvent* event)
{
    setOkBold(false);
    QWidget::mouseMoveEvent(event);
}

}  // namespace play
