#include "screens/frame/CreditsScreen.h"

#include "screens/frame/ClickLabel.h"
#include "screens/frame/Pictures.h"
#include "screens/game/Look.h"
#include "screens/game/Maker.h"
#include "screens/game/Picture.h"
#include "screens/game/Shape.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace frame {

using screen::Look;
using screen::Shape;

CreditsScreen::CreditsScreen(QWidget* parent)
    : QWidget(parent)
{
    Pictures::ensureLoaded();
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString());
    setFixedSize(Look::px(7500), Look::px(6720));
    // Only the surface is black: the "OK" button keeps the toolkit's own face and text.
    QPalette surface = palette();
    surface.setColor(QPalette::Window, Look::black);
    setPalette(surface);
    setAutoFillBackground(true);

    // Built from the back to the front: each control is drawn over those made before it.
    new screen::Picture(this, QStringLiteral("Image1"), Pictures::kCreditsBackground,
                        QRect(0, 0, 7500, 6750));
    const auto text
        = [this](const char* name, const QString& content, const QRect& twips, const QColor& color) {
              return Look::label(this, QString::fromLatin1(name), content, twips, color);
          };
    text("Label1", screen::Maker::creditLine, {480, 1680, 2175, 255}, Look::white);
    text("Label2", QStringLiteral("Takhle nějak autor v dávných dobách vypadal..."), {5400, 4080, 1695, 735},
         Look::white)
        ->setWordWrap(true);
    text("Label3", QString(), {480, 2880, 3135, 495}, Look::white);
    text("Label4", QString(), {480, 3120, 3015, 255}, Look::white);
    text("Label5", QStringLiteral("Kontakt:"), {480, 2160, 2415, 495}, Look::white);
    text("Label6", QStringLiteral("E-mail: ") + screen::Maker::contact, {480, 2400, 2895, 375}, Look::green);
    text("Label7", QStringLiteral("Pokud se Vám tato hra líbí, nebo nelíbí. Mailněte mi."),
         {1920, 5160, 3855, 375}, Look::white)
        ->setWordWrap(true);
    // The blanks before the full stop leave room for the link laid over them.
    text("Label8", QStringLiteral("Můžete mi také zaslat Vámi vyplněný               ."),
         {2160, 5640, 3375, 255}, Look::white);

    auto* link = new ClickLabel(this, QStringLiteral("Label9"), QStringLiteral("dotazník"));
    link->setGeometry(Look::rect(4800, 5640, 2055, 375));
    QFont linkFont = Look::font(QStringLiteral("MS Sans Serif"), 8.25);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    Look::paintText(link, Look::green);
    connect(link, &ClickLabel::clicked, this, &CreditsScreen::questionnaireRequested);

    const QColor& w = Look::white;
    Shape::line(this, QStringLiteral("Line1"), 360, 1320, 7080, 1320, w);
    Shape::rectangle(this, QStringLiteral("Shape1"), 360, 1560, 2655, 3135, w);
    Shape::rectangle(this, QStringLiteral("Shape2"), 5160, 1560, 1935, 3255, w);
    Shape::line(this, QStringLiteral("Line2"), 3000, 3840, 5160, 2640, w);
    Shape::line(this, QStringLiteral("Line3"), 3960, 3360, 3360, 5040, w);
    Shape::rectangle(this, QStringLiteral("Shape3"), 1680, 5040, 4095, 975, w);
    Shape::ellipse(this, QStringLiteral("Shape4"), 600, 3600, 2175, 855, w);

    QLabel* best
        = text("Label10", QStringLiteral("BEST OF TALVENKA GAMES"), {1200, 3720, 1215, 735}, Look::yellow);
    best->setFont(Look::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    best->setWordWrap(true);
    Shape::line(this, QStringLiteral("Line4"), 2160, 3720, 2160, 4200, w);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(Look::rect(3240, 6240, 735, 255));
    connect(ok, &QPushButton::clicked, this, &CreditsScreen::okClicked);

    auto* portrait = new screen::Picture(this, QStringLiteral("Picture1"), Pictures::kPortrait,
                                         QRect(5280, 1680, 1695, 2295));
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

}  // namespace frame
