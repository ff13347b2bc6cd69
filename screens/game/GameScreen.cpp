#include "screens/game/GameScreen.h"

#include "game/Console.h"
#include "game/RandomSource.h"
#include "screens/common/Footer.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/PanelLook.h"
#include "screens/game/Console.h"
#include "screens/game/CoreText.h"
#include "screens/game/GallowsPanel.h"
#include "screens/game/IndicatorPanel.h"
#include "screens/game/KeyboardChoicePanel.h"
#include "screens/game/KeyboardPanel.h"
#include "screens/game/WrappedLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace gamescreen {

namespace {

using game::Board;

QString qt(const std::u32string& text)
{
    return QString::fromStdU32String(text);
}

QString failureMessage(game::Effect effect, const QString& file)
{
    switch (effect) {
    case game::Effect::FileMissing:
        return QStringLiteral("Soubor se slovy „%1“ nebyl nalezen.").arg(file);
    case game::Effect::FileUnreadable:
        return QStringLiteral("Soubor „%1“ nelze přečíst.").arg(file);
    case game::Effect::FileEmpty:
        return QStringLiteral("Soubor „%1“ neobsahuje žádný řádek.").arg(file);
    default:
        break;
    }
    return {};
}

}  // namespace

GameScreen::GameScreen(game::PenaltyStyle style, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , game_(style)
    , random_(std::make_unique<game::ClockRandom>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(common::Look::screenSize());
    common::PanelLook::apply(this);
    // Only moves over the bare window reach this; the console needs them for "Potvrď".
    setMouseTracking(true);

    // Created from the bottom of the stacking order up: what is made later lies above.
    buildStorage();
    common::Footer::add(this, QStringLiteral("Label1"), common::Maker::creditLine);
    keyboards_[0] = std::make_unique<KeyboardPanel>(Board::Simple, this);    // Frame7
    keyboards_[1] = std::make_unique<KeyboardPanel>(Board::Extended, this);  // Frame4
    choice_ = std::make_unique<KeyboardChoicePanel>(this);                   // Frame5
    console_ = new Console(this);                                            // Frame6
    buildMaskedText();                                                       // Frame1
    gallows_ = std::make_unique<GallowsPanel>(this);                         // Frame3
    buildCommandList();                                                      // Frame9
    indicator_ = std::make_unique<IndicatorPanel>(this);                     // Frame10

    const bool classic = style == game::PenaltyStyle::Classic;
    gallows_->frame()->setVisible(classic);
    indicator_->frame()->setVisible(!classic);

    connectKeyboard(Board::Simple);
    connectKeyboard(Board::Extended);
    connect(choice_->options(), &QButtonGroup::idClicked, this,
            [this](int id) { apply(game_.chooseKeyboard(static_cast<Board>(id))); });
    connect(choice_->ok(), &QPushButton::clicked, this, [this] { apply(game_.applyKeyboardChoice()); });
    connect(console_, &Console::confirmed, this, &GameScreen::runCommand);

    render();
}

GameScreen::~GameScreen() = default;

const game::Game& GameScreen::game() const
{
    return game_;
}

void GameScreen::setWordListFile(const QString& name)
{
    game_.setWordListFile(name.toStdU32String());
    render();
}

void GameScreen::setRandomSource(std::unique_ptr<game::RandomSource> random)
{
    random_ = std::move(random);
}

void GameScreen::buildStorage()
{
    // Covered by the panels, these labels give every game value a named place on the window.
    secretText_ = common::Look::label(this, QStringLiteral("text"), QString(), QRect(7920, 5520, 3855, 1335),
                                      common::Look::white, false);
    maskedTextCopy_ = common::Look::label(this, QStringLiteral("talv2"), QString(),
                                          QRect(240, 3600, 3255, 495), common::Look::white, false);
    missCount_ = common::Look::label(this, QStringLiteral("cislo"), QString(), QRect(7920, 5160, 3855, 255),
                                     common::Look::white, false);
}

void GameScreen::buildMaskedText()
{
    maskedTextPanel_ = common::PanelLook::plain(this, QStringLiteral("Frame1"), QRect(120, 120, 7695, 4935));
    maskedText_ = new WrappedLabel(maskedTextPanel_);
    maskedText_->setObjectName(QStringLiteral("talv"));
    maskedText_->setGeometry(common::Look::rect(240, 120, 7215, 4575));
    common::Look::paint(maskedText_, common::Look::white, common::Look::black);
    QFont font = common::Look::font(QStringLiteral("Courier New"), 24, true);
    font.setStyleHint(QFont::TypeWriter);
    maskedText_->setFont(font);
}

void GameScreen::buildCommandList()
{
    commandList_ = common::PanelLook::group(this, QStringLiteral("Frame9"), QStringLiteral("Seznam povelů:"),
                                            QRect(7920, 5160, 3855, 2415));
    common::Look::label(commandList_, QStringLiteral("Label9"),
                        QStringLiteral("Keyboard  (volba herní klávesnice)"), QRect(120, 240, 2655, 255),
                        common::Look::white, false);
    common::Look::label(commandList_, QStringLiteral("Label10"),
                        QStringLiteral("Date/Time (zobrazí datum a čas)"), QRect(120, 480, 3495, 255),
                        common::Look::white);
    common::Look::label(commandList_, QStringLiteral("Label11"),
                        QStringLiteral("Datedit (otevře používaný soubor přes notepad)"),
                        QRect(120, 720, 3615, 375), common::Look::white);
    common::Look::label(commandList_, QStringLiteral("Label12"),
                        QStringLiteral("Message (zobrazí hádaný text)"), QRect(120, 960, 3495, 255),
                        common::Look::white);
}

void GameScreen::connectKeyboard(Board board)
{
    KeyboardPanel& panel = *keyboards_[static_cast<std::size_t>(board)];
    connect(panel.newGame(), &QPushButton::clicked, this, [this, board] { newGame(board); });
    connect(panel.endGame(), &QPushButton::clicked, this, [this, board] { apply(game_.endGame(board)); });
    for (std::size_t i = 0; i < panel.keys().size(); ++i) {
        connect(panel.keys()[i], &QAbstractButton::clicked, this,
                [this, board, i] { apply(game_.guess(board, i)); });
    }
    connect(panel.topics(), &QButtonGroup::idClicked, this, [this, board](int topic) {
        const game::Step step = game_.selectTopic(board, static_cast<std::size_t>(topic));
        apply(step);
        if (step.effect == game::Effect::OwnFileWanted)
            emit chooserRequested();
    });
    connect(panel.menu(), &QPushButton::clicked, this, &GameScreen::menuRequested);
    connect(panel.help(), &QPushButton::clicked, this, &GameScreen::helpRequested);
    connect(panel.credits(), &QPushButton::clicked, this, &GameScreen::creditsRequested);
}

void GameScreen::newGame(Board board)
{
    const game::Step step = game_.newGame(board, *random_);
    apply(step);
    if (const QString message = failureMessage(step.effect, qt(game_.wordListFile())); !message.isEmpty())
        emit failureReported(message);
}

void GameScreen::runCommand()
{
    switch (game::Console::parse(console_->typed().toStdU32String())) {
    case game::Command::Keyboard:
        apply(game_.openKeyboardChoice());
        break;
    case game::Command::Datedit:
        emit editRequested(qt(game_.wordListFile()));
        break;
    case game::Command::Message:
        emit secretTextBoxRequested(secretText_->text());
        break;
    case game::Command::DateTime:
        emit dateTimeBoxRequested();
        break;
    case game::Command::Unknown:
        emit unknownCommandBoxRequested();
        break;
    }
}

void GameScreen::apply(const game::Step& step)
{
    render();
    for (const game::Box box : step.boxes) {
        if (box == game::Box::Win)
            emit winBoxRequested();
        else
            emit lossBoxRequested();
    }
}

void GameScreen::render()
{
    // Only what changed is converted; the working copy shares the masked text's when they are equal.
    if (!CoreText::same(maskedText_->text(), game_.maskedText())) {
        maskedTextCopy_->setText(QString());  // it may share the old masked text
        CoreText::show(*maskedText_, game_.maskedText());
    }
    if (game_.maskedTextCopy() == game_.maskedText()) {
        if (maskedTextCopy_->text().constData() != maskedText_->text().constData())
            maskedTextCopy_->setText(maskedText_->text());
    } else {
        CoreText::show(*maskedTextCopy_, game_.maskedTextCopy());
    }
    CoreText::show(*secretText_, game_.secretText());
    missCount_->setText(QString::number(game_.missCount()));
    const QString wordListFile = qt(game_.wordListFile());
    for (std::size_t i = 0; i < keyboards_.size(); ++i)
        keyboards_[i]->render(game_.keyboard(static_cast<Board>(i)), wordListFile);
    console_->frame()->setVisible(game_.consoleVisible());
    choice_->frame()->setVisible(!game_.consoleVisible());
    choice_->render(game_.chosenKeyboard());
    gallows_->render(game_);
    indicator_->render(game_);
}

void GameScreen::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over a panel or label pass up to here too; only the bare surface counts.
    if (!childAt(event->position().toPoint()))
        console_->setConfirmBold(false);
    QWidget::mouseMoveEvent(event);
}

}  // namespace gamescreen
