#include "screens/frame/CreditsScreen.h"

#include "platform/window/WindowCaption.h"
#include "screens/common/ClickLabel.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/Picture.h"
#include "screens/common/Shape.h"
#include "screens/frame/Pictures.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWindow>

namespace frame {

namespace {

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
    fitInvitation();
    addDrawing();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(common::Look::rect(3240, 6240, 735, 255));
    connect(ok, &QPushButton::clicked, this, &CreditsScreen::okClicked);

    auto* portrait = new common::Picture(this, QStringLiteral("Picture1"), Pictures::kPortrait,
                                         QRect(5280, 1680, 1695, 2295));
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

// The caption stays empty on the window system as well, where the toolkit would show the
// program's name: each time it hands the window system a title, that is emptied again. It does so
// on every title set, when it makes a native window for the screen, and when it remakes that
// window on its own while showing it; the last is seen only as the window is exposed.
bool CreditsScreen::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange && windowHandle())
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::WindowTitleChange)
        platform::WindowCaption::clear(windowHandle());
    return handled;
}

bool CreditsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        platform::WindowCaption::clear(windowHandle());
    return QWidget::eventFilter(watched, event);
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
    QLabel* firstLine
        = text(this, "Label7", QStringLiteral("Pokud se Vám tato hra líbí, nebo nelíbí. Mailněte mi."),
               {1920, 5160, 3855, 375}, common::Look::white);
    firstLine->setWordWrap(true);
    // The blanks before the full stop leave room for the link laid over them.
    text(this, "Label8", QStringLiteral("Můžete mi také zaslat Vámi vyplněný               ."),
         {2160, 5640, 3375, 255}, common::Look::white);
}

// The second line of the invitation was laid out for the original face: its words end just
// before the link that lies over its blanks, and its full stop just after the link's word. A
// stand-in face draws letters and blanks at other widths, so the line's spacing is set from what
// the stand-in measures: its letters drawn closer or wider until the words end where the link
// begins, its blanks until the full stop stands right after the link.
void CreditsScreen::fitInvitation()
{
    auto* line = findChild<QLabel*>(QStringLiteral("Label8"));
    const auto* link = findChild<QLabel*>(QStringLiteral("Label9"));
    const QString all = line->text();
    const QString words = all.left(all.indexOf(QStringLiteral("  ")));
    const auto blanks = static_cast<qreal>(all.count(QLatin1Char(' ')) - words.count(QLatin1Char(' ')));
    const auto wordBlanks = static_cast<qreal>(words.count(QLatin1Char(' ')));
    const auto letters = static_cast<qreal>(words.size());
    const QFontMetricsF metrics(line->font());
    const qreal wordsEnd = link->x() - line->x() - 2;  // clear of the link, whatever the rounding
    const qreal stopAt = link->x() - line->x() + QFontMetricsF(link->font()).horizontalAdvance(link->text());
    // Letter spacing s applies to every character, word spacing w to every blank:
    //   words + letters * s + wordBlanks * w = wordsEnd
    //   wordsEnd + blanks * (blank + s + w) = stopAt
    const qreal blankStep = (stopAt - wordsEnd) / blanks - metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal s
        = (wordsEnd - metrics.horizontalAdvance(words) - wordBlanks * blankStep) / (letters - wordBlanks);
    QFont fitted = line->font();
    fitted.setLetterSpacing(QFont::AbsoluteSpacing, s);
    fitted.setWordSpacing(blankStep - s);
    // A face drawn at whole-pixel advances (Windows) rounds the spacing per character: what it
    // falls short of the stop is made up on the blanks.
    const qreal shortBy = stopAt - QFontMetrics(fitted).horizontalAdvance(all.chopped(1));
    fitted.setWordSpacing(blankStep - s + shortBy / blanks);
    line->setFont(fitted);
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
