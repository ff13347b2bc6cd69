/*
 * Builds one of two on-screen keyboards, simple or extended, with its letter keys, five buttons
 * and a topic group, and turns clicks into signals. The constructor adds keys, then buttons, then
 * topics, and only then records every focusable child with its own focus policy, which setCovered
 * later switches off and back. Key clicks report the key's position in keys_, and topic clicks
 * report the topic's group id. render applies a game::KeyboardStatus to the finished widgets and
 * changes no layout.
 */
#include "screens/game/KeyboardPanel.h"

#include "game/Keyboard.h"
#include "game/Topics.h"
#include "screens/common/CoreText.h"
#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"
#include "screens/game/FaceKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace play {

namespace {

using game::Board;

// Both topic panels place their options alike; rows follow game::Topics.
constexpr std::array<std::array<int, 4>, 10> kTopicPlaces {{
    {120, 240, 1215, 255},   // Jména
    {120, 600, 1215, 255},   // Města ČR
    {1440, 600, 1095, 255},  // Vtipy
    {1440, 240, 1095, 255},  // Řeky ČR
    {2640, 240, 1455, 255},  // Počítačové hry
    {2640, 600, 1695, 255},  // Hudební interpreti
    {4440, 240, 1695, 255},  // Úryvky
    {4440, 600, 1695, 255},  // Citáty a výroky
    {6120, 240, 1215, 195},  // Fauna
    {6120, 600, 975, 255},   // Vlastní
}};
// kTopicPlaces must hold exactly one row for each topic index from 0 through kOwnFile, so adding a
// topic without a place fails to compile instead of reading past the table.
static_assert(kTopicPlaces.size() == game::Topics::kOwnFile + 1);

// The object name, left edge and width of one button; every button shares the top and height that
// addButtons gives them.
struct ButtonPlace {
    const char* name;
    int left;
    int width;
};

// firstTopicOption numbers the topic options' object names: the simple board's run from Option1 to
// Option10, and the extended board's from Option13 to Option22.
struct ButtonRow {
    ButtonPlace newGame, endGame, menu, help, credits;
    int firstTopicOption;
};

// Only Board::Simple gets the first layout; any other board gets the extended names and places.
ButtonRow buttonRow(Board board)
{
    if (board == Board::Simple)
        return {{"Command1", 480, 1335},  {"Command2", 1800, 1335}, {"Command4", 3120, 1335},
                {"Command5", 4440, 1215}, {"Command3", 5640, 1335}, 1};
    return {{"Command15", 480, 1335},  {"Command14", 1800, 1335}, {"Command13", 3120, 1335},
            {"Command12", 4440, 1335}, {"Command11", 5760, 1335}, 13};
}

}  // namespace

// The simple keyboard passes an empty caption, and only the extended one gets a title.
KeyboardPanel::KeyboardPanel(Board board, QWidget* parent)
    : common::CaptionedPanel(
        board == Board::Simple ? QString() : QStringLiteral("Rozšířená herní klávesnice"), parent)
    , board_(board)
{
    common::PanelLook::setUp(this,
                             board == Board::Simple ? QStringLiteral("Frame7") : QStringLiteral("Frame4"),
                             QRect(120, 5160, 7695, 3135));
    if (board == Board::Simple)
        addSimpleKeys();
    else
        addExtendedKeys();
    // Buttons and topics come after the keys, so the keys own indexes 0 upward in keys_ and match
    // game::Keyboard::keys order.
    addButtons();
    addTopics();
    // The policies are taken last, once every control exists; a control added after this point is
    // not in focusable_ and setCovered leaves it alone.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            focusable_.emplace_back(control, control->focusPolicy());
}

// Keys before firstRow go in the top row from left 240, and the rest go in the lower row from
// 1200, each 480 apart; for example, key firstRow + 2 is in column 2, at left 1200 + 960 = 2160
// and top 840.
void KeyboardPanel::addSimpleKeys()
{
    const auto keys = game::Keyboard::keys(Board::Simple);
    const std::size_t firstRow = game::Keyboard::firstRowLength(Board::Simple);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool top = i < firstRow;
        const int column = static_cast<int>(top ? i : i - firstRow);
        const int left = (top ? 240 : 1200) + 480 * column;
        addKey(
            common::PanelLook::button(this, QString::fromLatin1(keys[i].name.data(), keys[i].name.size()),
                                      common::CoreText::toQString(std::u32string_view(&keys[i].caption, 1)),
                                      QRect(left, top ? 240 : 840, 495, 495)));
    }
}

// Extended keys are narrower: both rows start at 1320 and step 240, with the top row at 360. Keys
// marked lighterFace get a fixed grey, and all others get the system button colour, read once
// before the loop.
void KeyboardPanel::addExtendedKeys()
{
    const auto keys = game::Keyboard::keys(Board::Extended);
    const std::size_t firstRow = game::Keyboard::firstRowLength(Board::Extended);
    const QColor systemFace = QApplication::palette().color(QPalette::Button);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool top = i < firstRow;
        const int column = static_cast<int>(top ? i : i - firstRow);
        const QString name = QString::fromLatin1(keys[i].name.data(), keys[i].name.size());
        const QColor face = keys[i].lighterFace ? QColor(192, 192, 192) : systemFace;
        auto* key
            = new FaceKey(common::CoreText::toQString(std::u32string_view(&keys[i].caption, 1)), face, this);
        key->setObjectName(name);
        key->setGeometry(common::Look::rect(1320 + 240 * column, top ? 360 : 840, 255, 495));
        common::PanelLook::systemColours(key);
        key->setFont(common::Look::dialogFont());
        key->setAutoDefault(false);
        addKey(key);
    }
}

void KeyboardPanel::addKey(QAbstractButton* key)
{
    // The index is taken before push_back, so it equals the key's final position in keys_, and the
    // lambda captures it by value.
    const int index = static_cast<int>(keys_.size());
    // Every key starts disabled until render enables it from status.keyEnabled.
    key->setEnabled(false);
    connect(key, &QAbstractButton::clicked, this, [this, index] { emit keyClicked(index); });
    keys_.push_back(key);
}

void KeyboardPanel::addButtons()
{
    const ButtonRow row = buttonRow(board_);
    // make connects each button's click straight to one of the panel's own signals; only New game
    // and End game are kept, because render toggles them.
    auto make = [this](const ButtonPlace& place, const char* caption, void (KeyboardPanel::*clicked)()) {
        auto* button
            = common::PanelLook::button(this, QString::fromLatin1(place.name), QString::fromUtf8(caption),
                                        QRect(place.left, 1560, place.width, 375));
        connect(button, &QPushButton::clicked, this, clicked);
        return button;
    };
    newGame_ = make(row.newGame, "Nová hra", &KeyboardPanel::newGameClicked);
    endGame_ = make(row.endGame, "Konec hry", &KeyboardPanel::endGameClicked);
    // End game stays disabled until a status enables it.
    endGame_->setEnabled(false);
    make(row.menu, "Menu", &KeyboardPanel::menuClicked);
    make(row.help, "Nápověda", &KeyboardPanel::helpClicked);
    make(row.credits, "O programu", &KeyboardPanel::creditsClicked);
}

void KeyboardPanel::addTopics()
{
    const bool simple = board_ == Board::Simple;
    topicPanel_ = common::PanelLook::group(this, simple ? QStringLiteral("Frame2") : QStringLiteral("Frame8"),
                                           QStringLiteral("Témata:"), QRect(120, 2040, 7455, 975));
    // Each option's group id is its index in game::Topics::all(), and idClicked forwards that id
    // unchanged as topicChosen.
    topics_ = new QButtonGroup(topicPanel_);
    topics_->setExclusive(true);
    const auto all = game::Topics::all();
    const int firstOption = buttonRow(board_).firstTopicOption;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& p = kTopicPlaces[i];
        auto* option = common::PanelLook::option(
            topicPanel_, QStringLiteral("Option%1").arg(firstOption + int(i)),
            common::CoreText::toQString(all[i].caption), QRect(p[0], p[1], p[2], p[3]));
        topics_->addButton(option, static_cast<int>(i));
    }
    // Topic 0 starts checked, so the group always has a selection before the first render.
    topics_->button(0)->setChecked(true);
    connect(topics_, &QButtonGroup::idClicked, this, &KeyboardPanel::topicChosen);
    if (simple) {
        // Almost all of it lies below the panel's edge: the file name is kept, not shown.
        wordListFile_ = common::Look::label(topicPanel_, QStringLiteral("soubor"), QString(),
                                            QRect(6480, 960, 855, 255), common::Look::white);
    }
}

void KeyboardPanel::render(const game::KeyboardStatus& status, const QString& wordListFile)
{
    setVisible(status.panelVisible);
    topicPanel_->setVisible(status.topicPanelVisible);
    newGame_->setEnabled(status.newGameEnabled);
    endGame_->setEnabled(status.endGameEnabled);
    // The loop stops at the shorter of keys_ and keyEnabled, so a status with fewer or more flags
    // leaves the extra keys unchanged.
    for (std::size_t i = 0; i < keys_.size() && i < status.keyEnabled.size(); ++i)
        keys_[i]->setEnabled(status.keyEnabled[i]);
    // An id with no button gives nullptr and is skipped. setChecked fires no click, so checking a
    // topic here does not send topicChosen back out.
    if (auto* option = topics_->button(static_cast<int>(status.topic)); option && !option->isChecked())
        option->setChecked(true);
    // Only the simple board has this label; on the extended board the file name is ignored.
    if (wordListFile_)
        wordListFile_->setText(wordListFile);
}

void KeyboardPanel::setCovered(bool covered)
{
    // Repeating the same state does nothing, so the recorded policies are never overwritten.
    if (covered == covered_)
        return;
    covered_ = covered;
    // Focus is cleared before the policies drop to NoFocus, so no control inside the covered panel
    // keeps taking key presses.
    if (covered && isAncestorOf(QApplication::focusWidget()))
        QApplication::focusWidget()->clearFocus();
    for (const auto& [control, policy] : focusable_)
        control->setFocusPolicy(covered ? Qt::NoFocus : policy);
}

void KeyboardPanel::paintEvent(QPaintEvent* event)
{
    // Only the extended keyboard is a captioned frame; the simple one is bare black surface.
    if (board_ == Board::Extended)
        common::CaptionedPanel::paintEvent(event);
}

}  // namespace play
