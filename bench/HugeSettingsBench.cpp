#include "BenchSupport.h"

#include "game/Settings.h"
#include "screens/frame/SettingsScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <memory>

namespace {

constexpr std::size_t kFileBytes = 100u << 20;

// A Talvenka.ini of 100 MB in one of two shapes: 0, the first value is the whole file;
// 1, the three usual lines followed by lines of filler.
class HugeSettingsFile {
public:
    explicit HugeSettingsFile(int shape)
        : dir_("settings")
    {
        std::string bytes;
        if (shape == 0) {
            bytes.assign(kFileBytes, 'W');
            bytes += "\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
        } else {
            bytes = "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
            while (bytes.size() < kFileBytes)
                bytes += "filler line of a hand-made file\r\n";
        }
        std::ofstream(dir_.path() / "Talvenka.ini", std::ios::binary) << bytes;
    }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    bench::ScratchDir dir_;
};

void paint(QWidget* widget)
{
    QPixmap target(widget->size());
    widget->render(&target);
}

void press(QWidget* widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// What start-up reads: the game screen's penalty style and the menu's screen mode.
void BM_StartUpReaders(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    for (auto _ : state) {
        const auto settings = game::SettingsFile::read(file.dir(), game::SettingsFile::kComparedLength);
        benchmark::DoNotOptimize(settings.style());
        benchmark::DoNotOptimize(settings.windowMode());
    }
    state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_StartUpReaders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the settings screen: reading the file and laying out and painting the screen.
void BM_SettingsScreenOpen(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    for (auto _ : state) {
        frame::SettingsScreen screen(game::SettingsFile::read(file.dir()));
        paint(&screen);
    }
    state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_SettingsScreenOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the settings screen once, then keys: each iteration is one arrow key on the first
// row (Left, which switches no unknown value) and one Down/Up pair, with the screen painted.
void BM_SettingsScreenKeys(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    frame::SettingsScreen screen(game::SettingsFile::read(file.dir()));
    paint(&screen);
    for (auto _ : state) {
        press(&screen, Qt::Key_Left);
        press(&screen, Qt::Key_Down);
        press(&screen, Qt::Key_Up);
        paint(&screen);
    }
    state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_SettingsScreenKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
