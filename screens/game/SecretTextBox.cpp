/*
 * Builds Form10, a sizable box that shows the given secret text in yellow in a WrappedLabel, with
 * an OK label below it.
 */
#include "screens/game/SecretTextBox.h"

#include "screens/common/Look.h"
#include "screens/game/WrappedLabel.h"

namespace play {

SecretTextBox::SecretTextBox(const QString& text, QWidget* parent)
    : BoxWindow(parent, QStringLiteral("Form10"), QStringLiteral("Message"), 5205, 3975, Border::Sizable)
{
    addOkLabel(QStringLiteral("Label2"), {2520, 3600, 255, 255});
    // A WrappedLabel lays out only the lines that fit, so even a very long secret text costs one
    // screenful.
    auto* secret = new WrappedLabel(this);
    secret->setObjectName(QStringLiteral("Label1"));
    secret->setGeometry(common::Look::rect(120, 120, 4935, 2775));
    secret->setFont(common::Look::dialogFont());
    common::Look::paintText(secret, common::Look::yellow);
    secret->setText(text);
    calmsOkLabel(secret, true);
}

}  // namespace play
