#include "BenchSupport.h"
#include "TempDir.h"
#include "files/Cp1250.h"
#include "game/Keyboard.h"
#include "game/Masking.h"
#include "screens/game/GameScreen.h"
#include "screens/game/SecretTextBox.h"
#include "screens/game/WrappedLabel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kSecretLength = 1024 * 1024;

// One line of about a megabyte in which every letter of the alphabet occurs.
std::u32string hugeSecret()
{
    const std::u32string words = U"Příliš žluťoučký kůň úpěl ďábelské ódy quick brown fox jumps ";
    std::u32string secret;
    secret.reserve(kSecretLength + words.size());
    while (secret.size() < kSecretLength)
        secret += words;
    secret.resize(kSecretLength);
    return secret;
}

// Paints a widget and its children into an image, as the window system would on screen.
void paint(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// Counts the paint events a widget gets. The shown screen repaints what a click changed while the
// click's events are handled, so a click benchmark measures that one paint and checks it happened
// instead of rendering the panel a second time.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    int count() const { return count_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
};

// Reports the paints per measured action, and fails the benchmark where an action that changed
// the masked text was not repainted within it: it would then be timed without its repaint.
void reportPaints(benchmark::State& state, int changes, int timedPaints)
{
    if (timedPaints < changes)
        state.SkipWithError("an action that changed the masked text was not repainted within it");
    state.counters["paints"] = benchmark::Counter(timedPaints, benchmark::Counter::kAvgIterations);
}

// A game screen playing in a scratch folder whose topic list holds the huge secret.
class HugeGame {
public:
    HugeGame()
        : dir_("masked-text")
    {
        const auto encoded = files::Cp1250::encode(hugeSecret());
        std::ofstream(dir_.path() / "jmena.tlv", std::ios::binary) << *encoded << "\r\n";
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
        screen_ = std::make_unique<play::GameScreen>(game::PenaltyStyle::Indicator);
        screen_->show();
        settle();
    }

    // The game's actions finish inside the click; only the toolkit's posted events (show, layout
    // requests) are left to run before a measurement.
    static void settle() { QCoreApplication::processEvents(); }

    void click(const QString& name)
    {
        screen_->findChild<QAbstractButton*>(name)->click();
        settle();
    }

    void newGame()
    {
        click(QStringLiteral("Command15"));
        nextKey_ = 0;
    }

    // The next key of the extended keyboard not yet used in this game; a new game when all are.
    QString nextKey()
    {
        const auto keys = game::Keyboard::keys(game::Board::Extended);
        if (nextKey_ == keys.size()) {
            click(QStringLiteral("Command14"));
            newGame();
        }
        const std::string_view name = keys[nextKey_++].name;
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }

    QWidget* maskedTextPanel() const { return screen_->findChild<QWidget*>(QStringLiteral("Frame1")); }
    QWidget* maskedTextLabel() const
    {
        return maskedTextPanel()->findChild<QWidget*>(QStringLiteral("talv"));
    }
    play::GameScreen& screen() { return *screen_; }

private:
    test::TempDir dir_;
    std::unique_ptr<play::GameScreen> screen_;
    std::size_t nextKey_ = 0;
};

// The masked-text panel alone: a huge text laid out and painted.
void BM_MaskedTextPanel(benchmark::State& state)
{
    HugeGame game;
    auto* talv = game.maskedTextPanel()->findChild<play::WrappedLabel*>(QStringLiteral("talv"));
    const QString masked = QString::fromStdU32String(game::Masking::mask(hugeSecret()));
    for (auto _ : state) {
        talv->setText(masked);
        paint(game.maskedTextPanel());
        state.PauseTiming();
        talv->setText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MaskedTextPanel)->Unit(benchmark::kMillisecond);

void BM_MaskedTextNewGame(benchmark::State& state)
{
    HugeGame game;
    PaintCounter paints(game.maskedTextLabel());
    int paintsOutside = 0;
    for (auto _ : state) {
        game.newGame();
        state.PauseTiming();
        const int before = paints.count();
        game.click(QStringLiteral("Command14"));
        paintsOutside += paints.count() - before;
        state.ResumeTiming();
    }
    reportPaints(state, static_cast<int>(state.iterations()), paints.count() - paintsOutside);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_MaskedTextNewGame)->Unit(benchmark::kMillisecond);

void BM_MaskedTextGuess(benchmark::State& state)
{
    HugeGame game;
    game.newGame();
    PaintCounter paints(game.maskedTextLabel());
    int hits = 0;
    int paintsOutside = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = paints.count();
        const QString key = game.nextKey();
        const int misses = game.screen().game().missCount();
        paintsOutside += paints.count() - before;
        state.ResumeTiming();
        game.click(key);
        state.PauseTiming();
        hits += game.screen().game().missCount() == misses ? 1 : 0;
        state.ResumeTiming();
    }
    reportPaints(state, hits, paints.count() - paintsOutside);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_MaskedTextGuess)->Unit(benchmark::kMillisecond);

void BM_SecretTextBoxOpen(benchmark::State& state)
{
    const QString secret = QString::fromStdU32String(hugeSecret());
    for (auto _ : state) {
        play::SecretTextBox box(secret);
        paint(&box);
    }
}
BENCHMARK(BM_SecretTextBoxOpen)->Unit(benchmark::kMillisecond);

// The whole process's growth from an idle game screen to a huge game played: a new game, a few
// guesses, the secret-text box. The peak is reset first where the system allows it (Linux);
// elsewhere, or after other benchmarks in the same run, run this one alone.
void BM_HugeGamePeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        HugeGame game;
        paint(&game.screen());
        const double idle = bench::resetPeakMemoryMiB();
        state.ResumeTiming();
        game.newGame();
        paint(&game.screen());
        for (int guess = 0; guess < 5; ++guess) {
            game.click(game.nextKey());
            paint(&game.screen());
        }
        play::SecretTextBox box(QString::fromStdU32String(game.screen().game().secretText()));
        paint(&box);
        state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    }
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_HugeGamePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
