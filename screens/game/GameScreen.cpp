#include "screens/game/GameScreen.h"

#include "game/RandomSource.h"

namespace screen {

GameScreen::GameScreen(game::PenaltyStyle style, QWidget* parent)
    : QWidget(parent), game_(style), random_(std::make_unique<game::ClockRandom>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
}

GameScreen::~GameScreen() = default;

const game::Game& GameScreen::game() const
{
    return game_;
}

void GameScreen::setSoubor(const QString& name)
{
    game_.setSoubor(name.toStdU32String());
}

void GameScreen::setRandomSource(std::unique_ptr<game::RandomSource> random)
{
    random_ = std::move(random);
}

} // namespace screen
