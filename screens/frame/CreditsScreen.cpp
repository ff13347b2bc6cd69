#include "screens/frame/CreditsScreen.h"

#include "screens/common/ClickLabel.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/Picture.h"
#include "screens/common/Shape.h"
#include "screens/frame/Pictures.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace frame {

namespace {

constexpr qreal kInvitationPoints = 7.5;

QLabel* text(QWidget* screen, const char* name, const QString& content, const QRect& twips,
             const QColor& color)
{
    return common::Look::label(screen, QString::fromLatin1(name), content, twips, color);
}

}  // namespace

CreditsScreen::CreditsScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString());
    setFixedSize(common::Look::px(7500), common::Look::px(6720));
    // Only the surface is black: the "OK" button keeps the toolkit's own face and text.
    common::Look::blackSurface(this);

    // Built from the back to the front: each control is drawn over those made before it.
    new common::Picture(this, QStringLiteral("Image1"), Pictures::kCreditsBackground,
                        QRect(0, 0, 7500, 6750));
    addTexts();
    addQuestionnaireLink();
    addDrawing();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(common::Look::rect(3240, 6240, 735, 255));
    connect(ok, &QPushButton::clicked, this, &CreditsScreen::okClicked);

    auto* portrait = new common::Picture(this, QStringLiteral("Picture1"), Pictures::kPortrait,
                                         QRect(5280, 1680, 1695, 2295));
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CreditsScreen::addTexts()
{
    text(this, "Label1", common::Maker::creditLine, {480, 1680, 2175, 255}, common::Look::white);
    text(this, "Label2", QStringLiteral("Takhle nějak autor v dávných dobách vypadal..."),
         {5400, 4080, 1695, 735}, common::Look::white)
        ->setWordWrap(true);
    text(this, "Label3", QString(), {480, 2880, 3135, 495}, common::Look::white);
    text(this, "Label4", QString(), {480, 3120, 3015, 255}, common::Look::white);
    text(this, "Label5", QStringLiteral("Kontakt:"), {480, 2160, 2415, 495}, common::Look::white);
    text(this, "Label6", QStringLiteral("E-mail: ") + common::Maker::contact, {480, 2400, 2895, 375},
         common::Look::green);
    // The stand-in face is wider than the one the invitation was laid out for: a smaller size
    // keeps its first line clear of the frame and its words clear of the link.
    const QFont invitation = common::Look::font(QStringLiteral("MS Sans Serif"), kInvitationPoints);
    QLabel* firstLine
        = text(this, "Label7", QStringLiteral("Pokud se Vám tato hra líbí, nebo nelíbí. Mailněte mi."),
               {1920, 5160, 3855, 375}, common::Look::white);
    firstLine->setWordWrap(true);
    firstLine->setFont(invitation);
    // The blanks before the full stop leave room for the link laid over them.
    text(this, "Label8", QStringLiteral("Můžete mi také zaslat Vámi vyplněný               ."),
         {2160, 5640, 3375, 255}, common::Look::white)
        ->setFont(invitation);
}

void CreditsScreen::addQuestionnaireLink()
{
    auto* link = new common::ClickLabel(this, QStringLiteral("Label9"), QStringLiteral("dotazník"));
    link->setGeometry(common::Look::rect(4800, 5640, 2055, 375));
    QFont linkFont = common::Look::font(QStringLiteral("MS Sans Serif"), 8.25);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    common::Look::paintText(link, common::Look::green);
    connect(link, &common::ClickLabel::clicked, this, &CreditsScreen::questionnaireRequested);
}

void CreditsScreen::addDrawing()
{
    const QColor& w = common::Look::white;
    common::Shape::line(this, QStringLiteral("Line1"), 360, 1320, 7080, 1320, w);
    common::Shape::rectangle(this, QStringLiteral("Shape1"), 360, 1560, 2655, 3135, w);
    common::Shape::rectangle(this, QStringLiteral("Shape2"), 5160, 1560, 1935, 3255, w);
    common::Shape::line(this, QStringLiteral("Line2"), 3000, 3840, 5160, 2640, w);
    common::Shape::line(this, QStringLiteral("Line3"), 3960, 3360, 3360, 5040, w);
    common::Shape::rectangle(this, QStringLiteral("Shape3"), 1680, 5040, 4095, 975, w);
    common::Shape::ellipse(this, QStringLiteral("Shape4"), 600, 3600, 2175, 855, w);

    QLabel* best = text(this, "Label10", QStringLiteral("BEST OF TALVENKA GAMES"), {1200, 3720, 1215, 735},
                        common::Look::yellow);
    best->setFont(common::Look::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    best->setWordWrap(true);
    common::Shape::line(this, QStringLiteral("Line4"), 2160, 3720, 2160, 4200, w);
}

}  // namespace frame
