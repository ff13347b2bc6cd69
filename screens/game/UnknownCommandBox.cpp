/*
 * Builds Form6, a fixed-size warning box with a warning picture, a yellow message and an OK label.
 * The picture and the message are then passed to calmsOkLabel.
 */
#include "screens/game/UnknownCommandBox.h"

#include "screens/common/Look.h"
#include "screens/common/Picture.h"

#include <QLabel>

namespace gamescreen {

UnknownCommandBox::UnknownCommandBox(QWidget* parent)
    : Box(parent, QStringLiteral("Form6"), QStringLiteral("Upozornění:"), 2250, 1065, Border::Fixed)
{
    addOkLabel(QStringLiteral("Label2"), {960, 720, 375, 195});
    auto* image = new common::Picture(this, QStringLiteral("Image1"), QStringLiteral(":/game/warning.svg"),
                                      {120, 120, 480, 480});
    auto* message
        = common::Look::label(this, QStringLiteral("Label1"), QStringLiteral("Nebyl určen známý příkaz"),
                              {720, 120, 1455, 495}, common::Look::yellow);
    // Wrapping keeps the message inside its 1455-wide area instead of running out of the box.
    message->setWordWrap(true);
    calmsOkLabel(image);
    calmsOkLabel(message);
}

}  // namespace gamescreen
