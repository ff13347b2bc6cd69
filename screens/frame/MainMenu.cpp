/*
 * Builds the title screen: the title picture, five keyboard rows, two gallows figures, a footer
 * and a warning panel shown when windowWarning is set. Keys go to KeyboardMenu, and the row whose
 * Enter action it returns picks the signal to emit. While the warning is visible, keys skip the
 * rows and its button holds focus; closing it hides the panel and returns focus to the screen.
 * Clicking the warning's text emits playRequested, as choosing the first row does.
 */
#include "screens/frame/MainMenu.h"

#include "identity/Application.h"
#include "screens/common/CaptionedPanel.h"
#include "screens/common/ClickLabel.h"
#include "screens/common/Footer.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/Picture.h"
#include "screens/common/Shape.h"
#include "screens/frame/KeyboardMenu.h"
#include "screens/frame/Pictures.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace frame {

namespace {

struct Row {
    const char* name;
    // UTF-16 so the Czech letters reach QString::fromUtf16 unchanged.
    const char16_t* text;
    QRect twips;
};

// Top to bottom: index i becomes cursor row i + 1, so "a1" is row 1 and "a5" row 5.
const std::array<Row, game::MenuCursor::kRows> kRows {{
    {"a1", u"Do hry", {4920, 3240, 1695, 615}},
    {"a2", u"Nastavení", {4920, 3960, 3735, 615}},
    {"a3", u"Portál", {4920, 4680, 2895, 615}},
    {"a4", u"Kredity", {4920, 5400, 1695, 615}},
    {"a5", u"Konec", {4920, 6120, 3735, 615}},
}};

}  // namespace

MainMenu::MainMenu(bool windowWarning, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Talvenka"));
    setWindowIcon(identity::applicationIcon());
    setFixedSize(common::Look::screenSize());
    common::Look::blackSurface(this, common::Look::white);
    // The mouse pointer is hidden over the screen; the warning panel sets its own cross cursor.
    setCursor(Qt::BlankCursor);

    new common::Picture(this, QStringLiteral("Image1"), Pictures::kTitle, QRect(3120, 240, 5700, 2055));
    const QFont rowFont = common::Look::font(QStringLiteral("MS Sans Serif"), 24, true);
    KeyboardMenu::Rows rows;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        QLabel* row
            = common::Look::label(this, QString::fromLatin1(kRows[i].name), QString::fromUtf16(kRows[i].text),
                                  kRows[i].twips, common::Look::white, false);
        row->setFont(rowFont);
        // Each row is a single label here, while KeyboardMenu allows several per row.
        rows[i] = {row};
    }
    menu_.build(this, std::move(rows), QRect(3360, 6600, 3255, 615));
    addDecoration();
    common::Footer::add(this, QStringLiteral("Label4"), common::Maker::creditLine);
    addWarning();
    // The panel is always built; the flag decides only whether it shows, and with it whether keys
    // reach the rows.
    warning_->setVisible(windowWarning);
}

void MainMenu::addDecoration()
{
    const QColor& w = common::Look::white;
    // A gallows with its hanged figure on the left, and its mirror image on the right.
    common::Shape::line(this, QStringLiteral("Line5"), 360, 3240, 360, 6480, w);
    common::Shape::line(this, QStringLiteral("Line6"), 360, 3240, 2160, 3240, w);
    common::Shape::line(this, QStringLiteral("Line8"), 360, 3720, 1320, 3240, w);
    common::Shape::line(this, QStringLiteral("Line7"), 2160, 3240, 2160, 3720, w);
    common::Shape::ellipse(this, QStringLiteral("Shape1"), 1920, 3720, 495, 495, w);
    common::Shape::line(this, QStringLiteral("Line10"), 2160, 4200, 2160, 5160, w);
    common::Shape::line(this, QStringLiteral("Line9"), 2160, 4320, 1680, 4680, w);
    common::Shape::line(this, QStringLiteral("Line11"), 2160, 4320, 2640, 4680, w);
    common::Shape::line(this, QStringLiteral("Line12"), 2160, 5160, 1800, 5760, w);
    common::Shape::line(this, QStringLiteral("Line13"), 2160, 5160, 2520, 5760, w);
    common::Shape::line(this, QStringLiteral("Line3"), 360, 6480, 2280, 6480, w);
    common::Shape::line(this, QStringLiteral("Line1"), 360, 7200, 360, 6480, w);
    common::Shape::line(this, QStringLiteral("Line4"), 2280, 6480, 2280, 7200, w);

    common::Shape::line(this, QStringLiteral("o4"), 11520, 3360, 11520, 6600, w);
    common::Shape::line(this, QStringLiteral("o5"), 9720, 3360, 11520, 3360, w);
    common::Shape::line(this, QStringLiteral("o52"), 10680, 3360, 11520, 3960, w);
    common::Shape::line(this, QStringLiteral("o523"), 9720, 3360, 9720, 3840, w);
    common::Shape::ellipse(this, QStringLiteral("o6"), 9480, 3840, 495, 495, w);
    common::Shape::line(this, QStringLiteral("o7"), 9720, 4320, 9720, 5280, w);
    common::Shape::line(this, QStringLiteral("o9"), 9720, 4440, 9240, 4800, w);
    common::Shape::line(this, QStringLiteral("o8"), 9720, 4440, 10200, 4800, w);
    common::Shape::line(this, QStringLiteral("o12"), 9720, 5280, 9360, 5880, w);
    common::Shape::line(this, QStringLiteral("o10"), 9720, 5280, 10080, 5880, w);
    common::Shape::line(this, QStringLiteral("o2"), 9600, 6600, 11520, 6600, w);
    common::Shape::line(this, QStringLiteral("o1"), 9600, 7320, 9600, 6600, w);
    common::Shape::line(this, QStringLiteral("o3"), 11520, 6600, 11520, 7320, w);
}

void MainMenu::addWarning()
{
    warning_ = new common::CaptionedPanel(QStringLiteral("Upozornění:"), this);
    warning_->setObjectName(QStringLiteral("Frame1"));
    warning_->setGeometry(common::Look::rect(3720, 3000, 4575, 4455));
    common::Look::blackSurface(warning_, common::Look::white);
    warning_->setCursor(Pictures::crossCursor());
    // The caption, the text and the button all take it from the frame.
    warning_->setFont(common::Look::dialogFont());

    new common::Picture(warning_, QStringLiteral("Image2"), Pictures::kWarning, QRect(120, 360, 480, 480));

    auto* text = new common::ClickLabel(
        warning_, QStringLiteral("Label1"),
        QStringLiteral("Program nelze přepnout do okna, program poběží ve Full Screen režimu."));
    text->setGeometry(common::Look::rect(720, 360, 3615, 3255));
    text->setWordWrap(true);
    common::Look::paintText(text, common::Look::red);
    // The warning's text starts the game as well, through the same signal as the first row.
    connect(text, &common::ClickLabel::clicked, this, &MainMenu::playRequested);

    closeWarning_ = new QPushButton(QStringLiteral("Zavřít"), warning_);
    closeWarning_->setObjectName(QStringLiteral("Command1"));
    closeWarning_->setGeometry(common::Look::rect(3360, 4080, 975, 255));
    // Enter presses the button as Space does, as buttons of a dialog do.
    closeWarning_->setAutoDefault(true);
    connect(closeWarning_, &QPushButton::clicked, this, &MainMenu::closeWarning);
}

void MainMenu::closeWarning()
{
    warning_->hide();
    // The hidden button gives up focus, so the screen takes it back and the next keys reach
    // keyPressEvent.
    setFocus();
}

void MainMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // When the screen appears with the warning up, the button takes focus so Enter or Space closes
    // it at once.
    if (warning_->isVisible())
        closeWarning_->setFocus();
}

void MainMenu::keyPressEvent(QKeyEvent* event)
{
    // While the warning stands, its button holds the keys; what it passes on is not for the rows.
    if (warning_->isVisible()) {
        // The base handler ignores the key, which passes it on to the parent instead of the rows.
        QWidget::keyPressEvent(event);
        return;
    }
    // press moves the cursor and repaints before returning; a value that matches none of these
    // rows emits nothing.
    switch (menu_.press<game::MenuRow>(event->key())) {
    case game::MenuRow::Play:
        emit playRequested();
        break;
    case game::MenuRow::Settings:
        emit settingsRequested();
        break;
    case game::MenuRow::Portal:
        emit portalRequested();
        break;
    case game::MenuRow::Credits:
        emit creditsRequested();
        break;
    case game::MenuRow::End:
        emit endRequested();
        break;
    }
}

}  // namespace frame
