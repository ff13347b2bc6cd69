/*
 * Lays out the console panel as a CaptionedPanel. It holds a yellow-on-black command line and a
 * ClickLabel whose clicked signal is passed on as confirmed. The panel filters mouse moves on both
 * controls to set the label's weight.
 */
#include "screens/game/ConsolePanel.h"

#include "screens/common/ClickLabel.h"
#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"

#include <QEvent>
#include <QLineEdit>

namespace play {

ConsolePanel::ConsolePanel(QWidget* parent)
    : common::CaptionedPanel(QStringLiteral("Vložte povel:"), parent)
{
    common::PanelLook::setUp(this, QStringLiteral("Frame6"), QRect(7920, 7680, 3855, 615));
    line_ = new QLineEdit(this);
    line_->setObjectName(QStringLiteral("Text1"));
    line_->setGeometry(common::Look::rect(120, 240, 2775, 285));
    line_->setFrame(false);
    line_->setFont(common::Look::dialogFont());
    common::Look::paint(line_, common::Look::yellow, common::Look::black);
    line_->setMouseTracking(true);
    line_->installEventFilter(this);

    auto* confirm = new common::ClickLabel(this, QStringLiteral("Label6"), QStringLiteral("Potvrď"));
    confirm->setGeometry(common::Look::rect(3120, 240, 615, 255));
    confirm->setFont(common::Look::dialogFont());
    common::Look::paintText(confirm, common::Look::white);
    confirm->setMouseTracking(true);
    confirm->installEventFilter(this);
    // Connecting a signal to a signal forwards each click as confirmed without a slot in between.
    connect(confirm, &common::ClickLabel::clicked, this, &ConsolePanel::confirmed);
    confirm_ = confirm;
}

QString ConsolePanel::typed() const
{
    return line_->text();
}

void ConsolePanel::focusCommandLine()
{
    // A tab or shortcut focus reason would make the line edit select all its text.
    line_->setFocus(Qt::OtherFocusReason);
}

void ConsolePanel::setConfirmBold(bool bold)
{
    // Returns early so that an unchanged weight does not reset the font on each move.
    if (confirm_->font().bold() == bold)
        return;
    QFont f = confirm_->font();
    f.setBold(bold);
    confirm_->setFont(f);
}

bool ConsolePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == confirm_)
            setConfirmBold(true);
        else if (watched == line_)
            setConfirmBold(false);
    }
    // Events pass on to CaptionedPanel's filter unconsumed, so both controls still handle their
    // own moves.
    return common::CaptionedPanel::eventFilter(watched, event);
}

}  // namespace play
