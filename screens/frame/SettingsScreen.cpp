#include "screens/frame/SettingsScreen.h"

#include "screens/frame/MenuKeys.h"
#include "screens/frame/Pictures.h"
#include "screens/game/Footer.h"
#include "screens/game/Look.h"
#include "screens/game/Maker.h"
#include "screens/game/Picture.h"

#include <QKeyEvent>
#include <QLabel>

namespace frame {

using screen::Look;

namespace {
constexpr int kSaveRow = 4;
constexpr int kBackRow = 5;
}  // namespace

SettingsScreen::SettingsScreen(const game::Settings& settings, QWidget* parent)
    : QWidget(parent)
    , values_(settings)
{
    Pictures::ensureLoaded();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(Look::px(12000), Look::px(9000));
    Look::paint(this, Look::white, Look::black);
    setCursor(Pictures::hiddenCursor());

    new screen::Picture(this, QStringLiteral("Image1"), Pictures::kSettingsTitle,
                        QRect(2040, 240, 8625, 2055));

    const auto label = [this](const char* name, const QString& text, const QRect& twips) {
        QLabel* l = Look::label(this, QString::fromLatin1(name), text, twips, Look::white, false);
        l->setFont(Look::font(QStringLiteral("MS Sans Serif"), 24, true));
        return l;
    };
    names_ = {label("a1", QStringLiteral("Style"), {3720, 2880, 1935, 615}),
              label("a2", QStringLiteral("Hudba"), {3720, 3600, 3735, 615}),
              label("a3", QStringLiteral("Talvenka"), {3720, 4320, 2895, 615}),
              label("a5", QStringLiteral("Uložit"), {3720, 6000, 1695, 615}),
              label("a6", QStringLiteral("Zpět"), {3720, 6600, 3735, 615})};
    // Made after the names, so a value lies in front where their boxes overlap.
    valueLabels_ = {label("b1", {}, {6240, 3000, 2535, 615}), label("b2", {}, {6240, 3600, 3735, 615}),
                    label("b3", {}, {6240, 4320, 3735, 615})};
    cislo_ = Look::label(this, QStringLiteral("cislo"), QString(), QRect(-120, 6120, 2895, 615), Look::black,
                         false);

    screen::Footer::add(this, QStringLiteral("Label4"), QLatin1Char(' ') + screen::Maker::creditLine);
    render();
}

void SettingsScreen::keyPressEvent(QKeyEvent* event)
{
    const game::MenuKey key = MenuKeys::fromQt(event->key());
    if (key == game::MenuKey::Left || key == game::MenuKey::Right)
        game::SettingsSwitch::onRow(values_, cursor_.row());
    // Enter on "Hudba" would only show this screen, which is shown already.
    const int action = cursor_.press(key);
    render();
    if (action == kSaveRow)
        emit saveRequested(values_);
    else if (action == kBackRow)
        emit backRequested();
}

void SettingsScreen::render()
{
    valueLabels_[0]->setText(QString::fromStdU32String(values_.screenMode));
    valueLabels_[1]->setText(QString::fromStdU32String(values_.music));
    valueLabels_[2]->setText(QString::fromStdU32String(values_.penaltyStyle));

    const int selected = cursor_.row();
    for (int row = 1; row <= game::MenuCursor::kRows; ++row) {
        const QColor& color = row == selected ? Look::yellow : Look::white;
        Look::paint(names_[static_cast<std::size_t>(row - 1)], color, Look::black);
        if (row <= static_cast<int>(valueLabels_.size()))
            Look::paint(valueLabels_[static_cast<std::size_t>(row - 1)], color, Look::black);
    }
    cislo_->setText(QString::number(selected));
}

}  // namespace frame
