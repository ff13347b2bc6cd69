/*
 * Builds Form8, a fixed-size message box with a smile picture, the won-game message and an OK
 * label. The picture and the message are then passed to calmsOkLabel.
 */
#include "screens/game/WinBox.h"

#include "screens/common/Look.h"
#include "screens/common/Picture.h"

#include <QLabel>

namespace gamescreen {

WinBox::WinBox(QWidget* parent)
    : Box(parent, QStringLiteral("Form8"), QStringLiteral("Zpráva:"), 1665, 1155, Border::Fixed)
{
    addOkLabel(QStringLiteral("Label5"), {720, 840, 375, 255});
    auto* image = new common::Picture(this, QStringLiteral("Image1"), QStringLiteral(":/game/smile.svg"),
                                      {120, 120, 480, 480});
    auto* message = common::Look::label(this, QStringLiteral("Label1"), QStringLiteral("Uhodl jsi..."),
                                        {720, 120, 1455, 615}, common::Look::white, false);
    calmsOkLabel(image);
    calmsOkLabel(message);
}

}  // namespace gamescreen
