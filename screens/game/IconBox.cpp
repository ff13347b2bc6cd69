/*
 * Builds three fixed-border message boxes through one private constructor. Each factory hands that
 * constructor a static Design holding everything that differs, from form name and size to icon,
 * message and wrapping. The constructor adds the OK label, the icon and the message label, then
 * passes the icon and the message to calmsOkLabel.
 */
#include "screens/game/IconBox.h"

#include "screens/common/Look.h"
#include "screens/common/Picture.h"

#include <QLabel>

namespace play {

// What sets one box apart from the others; places in twips.
struct IconBox::Design {
    const char* name;
    const char* caption;
    // Box size in twips, like the places.
    int width, height;
    const char* okName;
    QRect okPlace;
    const char* icon;
    const char* message;
    QRect messagePlace;
    QColor messageColour;
    bool wrapped;  // a message on a transparent background, broken into lines
};

IconBox* IconBox::win(QWidget* parent)
{
    // Static, so each design is built once and shared by every box the factory makes.
    static const Design design {"Form8",
                                "Zpráva:",
                                1665,
                                1155,
                                "Label5",
                                {720, 840, 375, 255},
                                ":/game/smile.svg",
                                "Uhodl jsi...",
                                {720, 120, 1455, 615},
                                common::Look::white,
                                false};
    return new IconBox(design, parent);
}

IconBox* IconBox::loss(QWidget* parent)
{
    // Matches the win design except for the form name, size, icon and message.
    static const Design design {"Form9",
                                "Zpráva:",
                                1785,
                                1125,
                                "Label5",
                                {720, 840, 375, 255},
                                ":/game/frown.svg",
                                "Neuhodl jsi...",
                                {720, 120, 1455, 615},
                                common::Look::white,
                                false};
    return new IconBox(design, parent);
}

IconBox* IconBox::unknownCommand(QWidget* parent)
{
    // Unlike the other two, its message is yellow and wrapped, and its OK label sits further right
    // and higher, with less height.
    static const Design design {"Form6",
                                "Upozornění:",
                                2250,
                                1065,
                                "Label2",
                                {960, 720, 375, 195},
                                ":/game/warning.svg",
                                "Nebyl určen známý příkaz",
                                {720, 120, 1455, 495},
                                common::Look::yellow,
                                true};
    return new IconBox(design, parent);
}

IconBox::IconBox(const Design& design, QWidget* parent)
    : BoxWindow(parent, QString::fromUtf8(design.name), QString::fromUtf8(design.caption), design.width,
                design.height, Border::Fixed)
{
    addOkLabel(QString::fromUtf8(design.okName), design.okPlace);
    // The icon takes the same top-left square in all three boxes; only its resource differs.
    auto* image = new common::Picture(this, QStringLiteral("Image1"), QString::fromUtf8(design.icon),
                                      {120, 120, 480, 480});
    auto* message = common::Look::label(this, QStringLiteral("Label1"), QString::fromUtf8(design.message),
                                        design.messagePlace, design.messageColour, design.wrapped);
    // Word wrap follows the same flag handed to the label, so only the unknown-command box breaks
    // its message into lines.
    message->setWordWrap(design.wrapped);
    calmsOkLabel(image);
    calmsOkLabel(message);
}

}  // namespace play
