#include "screens/game/GameScreen.h"

#include "files/FailureText.h"
#include "files/WordListFile.h"
#include "game/CommandParser.h"
#include "game/RandomSource.h"
#include "platform/LocalClock.h"
#include "screens/common/CoreText.h"
#include "screens/common/Footer.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/PanelLook.h"
#include "screens/game/CommandListPanel.h"
#include "screens/game/ConsolePanel.h"
#include "screens/game/GallowsPanel.h"
#include "screens/game/IndicatorPanel.h"
#include "screens/game/KeyboardChoicePanel.h"
#include "screens/game/KeyboardPanel.h"
#include "screens/game/WrappedLabel.h"

#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace play {

namespace {

using game::Board;

}  // namespace

GameScreen::GameScreen(game::PenaltyStyle style, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , game_(style)
    , random_(std::make_unique<game::ClockRandom>(&platform::LocalClock::nanosecondsSinceMidnight))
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
    keyboards_ = {new KeyboardPanel(Board::Simple, this), new KeyboardPanel(Board::Extended, this)};
    choice_ = new KeyboardChoicePanel(this);
    console_ = new ConsolePanel(this);
    buildMaskedText();
    gallows_ = new GallowsPanel(this);
    new CommandListPanel(this);
    indicator_ = new IndicatorPanel(this);

    const bool classic = style == game::PenaltyStyle::Classic;
    gallows_->setVisible(classic);
    indicator_->setVisible(!classic);

    connectKeyboard(keyboards_[0], Board::Simple);
    connectKeyboard(keyboards_[1], Board::Extended);
    connect(choice_, &KeyboardChoicePanel::keyboardChosen, this,
            [this](Board board) { apply(game_.chooseKeyboard(board)); });
    connect(choice_, &KeyboardChoicePanel::okClicked, this, [this] { apply(game_.applyKeyboardChoice()); });
    connect(console_, &ConsolePanel::confirmed, this, &GameScreen::runCommand);

    render();
}

GameScreen::~GameScreen() = default;

const game::Game& GameScreen::game() const
{
    return game_;
}

void GameScreen::setWordListFile(const QString& name)
{
    game_.setWordListFile(common::CoreText::toCore(name));
    render();
}

void GameScreen::setRandomSource(std::unique_ptr<game::RandomSource> random)
{
    random_ = std::move(random);
}

void GameScreen::buildStorage()
{
    // Covered by the panels, these labels give every game value a named place on the window.
    secretText_
        = common::Look::label(this, QStringLiteral("text"), common::CoreText::toQString(game_.secretText()),
                              QRect(7920, 5520, 3855, 1335), common::Look::white, false);
    maskedText_ = common::Look::label(this, QStringLiteral("talv2"), QString(), QRect(240, 3600, 3255, 495),
                                      common::Look::white, false);
    missCount_ = common::Look::label(this, QStringLiteral("cislo"), QString(), QRect(7920, 5160, 3855, 255),
                                     common::Look::white, false);
}

void GameScreen::buildMaskedText()
{
    auto* panel = common::PanelLook::plain(this, QStringLiteral("Frame1"), QRect(120, 120, 7695, 4935));
    shownText_ = new WrappedLabel(panel);
    shownText_->setObjectName(QStringLiteral("talv"));
    shownText_->setGeometry(common::Look::rect(240, 120, 7215, 4575));
    common::Look::paint(shownText_, common::Look::white, common::Look::black);
    QFont font = common::Look::font(QStringLiteral("Courier New"), 24, true);
    font.setStyleHint(QFont::TypeWriter);
    shownText_->setFont(font);
}

void GameScreen::connectKeyboard(KeyboardPanel* panel, Board board)
{
    connect(panel, &KeyboardPanel::newGameClicked, this, [this, board] { newGame(board); });
    connect(panel, &KeyboardPanel::endGameClicked, this, [this, board] { apply(game_.endGame(board)); });
    connect(panel, &KeyboardPanel::keyClicked, this,
            [this, board](int key) { apply(game_.guess(board, static_cast<std::size_t>(key))); });
    connect(panel, &KeyboardPanel::topicChosen, this, [this, board](int topic) {
        const game::Step step = game_.selectTopic(board, static_cast<std::size_t>(topic));
        apply(step);
        if (step.effect == game::Effect::OwnFileWanted)
            emit chooserRequested();
    });
    connect(panel, &KeyboardPanel::menuClicked, this, &GameScreen::menuRequested);
    connect(panel, &KeyboardPanel::helpClicked, this, &GameScreen::helpRequested);
    connect(panel, &KeyboardPanel::creditsClicked, this, &GameScreen::creditsRequested);
}

// The line is drawn from the word list in the current directory; a list that cannot be played,
// or a line the memory left cannot hold, starts nothing and is reported.
void GameScreen::newGame(Board board)
{
    files::Draw drawn;
    game::Step step;
    try {
        step = game_.newGame(board, [&]() -> std::optional<std::u32string> {
            drawn = files::WordListFile::drawNamed(game_.wordListFile(), *random_);
            if (drawn.error != files::DrawError::None)
                return std::nullopt;
            prepareShownTexts(drawn.line);
            return std::move(drawn.line);
        });
    } catch (const std::bad_alloc&) {
        drawn = files::WordListFile::outOfMemory();
    } catch (const std::length_error&) {
        drawn = files::WordListFile::outOfMemory();
    }
    if (step.effect != game::Effect::Started)
        nextTexts_ = {};
    apply(step);
    if (const files::Failure failure = files::WordListFile::failureOf(drawn, game_.wordListFile()))
        emit failureReported(QString::fromStdString(files::FailureText::of(failure)));
}

void GameScreen::runCommand()
{
    switch (game::CommandParser::parse(console_->typed().toStdU32String())) {
    case game::Command::Keyboard:
        apply(game_.openKeyboardChoice());
        break;
    case game::Command::Datedit:
        emit editRequested(common::CoreText::toQString(game_.wordListFile()));
        break;
    case game::Command::Message:
        emit secretTextBoxRequested();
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
    render(step);
    for (const game::Box box : step.boxes) {
        if (box == game::Box::Win)
            emit winBoxRequested();
        else
            emit lossBoxRequested();
    }
}

void GameScreen::render(const game::Step& step)
{
    showMaskedTexts(step);
    missCount_->setText(QString::number(game_.missCount()));
    const QString wordListFile = common::CoreText::toQString(game_.wordListFile());
    // The panels lie in board order, each over those before it.
    bool coveredFromAbove = false;
    for (std::size_t i = keyboards_.size(); i-- > 0;) {
        const game::KeyboardStatus& status = game_.keyboard(static_cast<Board>(i));
        keyboards_[i]->render(status, wordListFile);
        keyboards_[i]->setCovered(coveredFromAbove);
        coveredFromAbove = coveredFromAbove || status.panelVisible;
    }
    // The command line takes the focus from the closing choice with its text as it stands; the
    // window would otherwise pass the focus on as a Tab does, which selects the whole text.
    if (game_.consoleVisible() && !choice_->isHidden() && choice_->isAncestorOf(focusWidget())) {
        console_->show();
        console_->focusCommandLine();
    }
    console_->setVisible(game_.consoleVisible());
    choice_->setVisible(!game_.consoleVisible());
    choice_->render(game_.chosenKeyboard());
    gallows_->render(game_);
    indicator_->render(game_);
}

// The room for a new game's texts is taken while the game is still as it was, so that a line the
// memory left cannot show changes nothing. Every character the masking hides becomes one "-",
// so the masked text never needs more room than the secret.
void GameScreen::prepareShownTexts(std::u32string_view secret)
{
    nextTexts_ = {};
    NextTexts next;
    next.secret = common::CoreText::toQString(secret);
    next.masked.reserve(next.secret.size());
    nextTexts_ = std::move(next);
}

// A secret may be a line of megabytes: only what the step reports changed is converted, in place,
// and the two masked texts share one conversion while they are equal.
void GameScreen::showMaskedTexts(const game::Step& step)
{
    const game::TextChange& changed = step.textChange;
    const bool started = step.effect == game::Effect::Started;
    if (started) {
        secretText_->setText(QString());
        secretText_->setText(std::exchange(nextTexts_.secret, QString()));
    }
    if (!changed.none()) {
        // The labels let go of the text first, or the change would copy it whole.
        QString masked = maskedText_->text();
        maskedText_->setText(QString());
        shownText_->setText(QString());
        if (changed.whole) {
            masked = started ? std::exchange(nextTexts_.masked, QString()) : QString();
            common::CoreText::assign(masked, game_.maskedText());
        }
        for (const char32_t letter : changed.letters)
            common::CoreText::update(masked, game_.maskedText(), game_.places(letter));
        maskedText_->setText(masked);
    }
    // A loss shows the secret text in the masked text's place.
    const QString& shown = game_.lossShown() ? secretText_->text() : maskedText_->text();
    if (shownText_->text().constData() != shown.constData()) {
        shownText_->setText(QString());
        shownText_->setText(shown);
    }
}

void GameScreen::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over a panel or label pass up to here too; only the bare surface counts.
    if (!childAt(event->position().toPoint()))
        console_->setConfirmBold(false);
    QWidget::mouseMoveEvent(event);
}

}  // namespace play
