#include "screens/frame/SettingsScreen.h"

#include "screens/common/Footer.h"
#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/Picture.h"
#include "screens/frame/KeyboardMenu.h"
#include "screens/frame/Pictures.h"

#include <QKeyEvent>
#include <QLabel>

namespace frame {

namespace {
constexpr std::size_t kShownLength = 200;  // far more than a value label's width holds
}

SettingsScreen::SettingsScreen(files::Settings settings, QWidget* parent)
    : QWidget(parent)
    , values_(std::move(settings))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(common::Look::screenSize());
    common::Look::paint(this, common::Look::white, common::Look::black);
    setCursor(Qt::BlankCursor);

    new common::Picture(this, QStringLiteral("Image1"), Pictures::kSettingsTitle,
                        QRect(2040, 240, 8625, 2055));

    const auto label = [this](const char* name, const QString& text, const QRect& twips) {
        QLabel* l
            = common::Look::label(this, QString::fromLatin1(name), text, twips, common::Look::white, false);
        l->setFont(common::Look::font(QStringLiteral("MS Sans Serif"), 24, true));
        return l;
    };
    // The labels of rows 1 to 5: a name, and for the first three rows a value.
    KeyboardMenu::Rows rows {{{label("a1", QStringLiteral("Style"), {3720, 2880, 1935, 615})},
                              {label("a2", QStringLiteral("Hudba"), {3720, 3600, 3735, 615})},
                              {label("a3", QStringLiteral("Talvenka"), {3720, 4320, 2895, 615})},
                              {label("a5", QStringLiteral("Uložit"), {3720, 6000, 1695, 615})},
                              {label("a6", QStringLiteral("Zpět"), {3720, 6600, 3735, 615})}}};
    // Made after the names, so a value lies in front where their boxes overlap.
    valueLabels_ = {label("b1", {}, {6240, 3000, 2535, 615}), label("b2", {}, {6240, 3600, 3735, 615}),
                    label("b3", {}, {6240, 4320, 3735, 615})};
    for (std::size_t i = 0; i < valueLabels_.size(); ++i)
        rows[i].push_back(valueLabels_[i]);
    menu_.build(this, std::move(rows), QRect(-120, 6120, 2895, 615));

    common::Footer::add(this, QStringLiteral("Label4"), QLatin1Char(' ') + common::Maker::creditLine);
    showValues();
}

void SettingsScreen::keyPressEvent(QKeyEvent* event)
{
    const game::MenuKey key = KeyboardMenu::keyOf(event->key());
    if (key == game::MenuKey::Left || key == game::MenuKey::Right) {
        files::SettingsSwitch::onRow(values_, static_cast<files::SettingsRow>(menu_.row()));
        showValues();
    }
    // Enter on "Hudba" would only show this screen, which is shown already.
    const auto entered = menu_.press<files::SettingsRow>(event->key());
    if (entered == files::SettingsRow::Save)
        emit saveRequested(values_);
    else if (entered == files::SettingsRow::Back)
        emit backRequested();
}

void SettingsScreen::showValues()
{
    // A label holds no more of a value than its width can show: a huge value from a hand-made
    // file is laid out once, small, and keys never lay it out again.
    const auto shown = [](const std::u32string& value) {
        return QString::fromStdU32String(value.substr(0, kShownLength));
    };
    valueLabels_[0]->setText(shown(values_.screenMode));
    valueLabels_[1]->setText(shown(values_.music));
    valueLabels_[2]->setText(shown(values_.penaltyStyle));
}

}  // namespace frame
