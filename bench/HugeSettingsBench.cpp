#include "BenchSupport.h"
#include "TempDir.h"

#include "files/Settings.h"
#include "screens/frame/SettingsScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kFileBytes = 100u << 20;

// A Talvenka.ini of 100 MB in one of three shapes: 0, the first value is the whole file;
// 1, the three usual lines followed by lines of filler; 2, as 0 but of Czech words and blanks
// (Windows-1250), whose mix of characters a single repeated letter would hide. Beyond them, files
// that take no room: 3 and 4, sparse files of 2 GB and 8 GB of zero bytes, one endless first
// value; 5, a link to /proc/self/pagemap, which reads on for some hundred gigabytes.
class HugeSettingsFile {
public:
    explicit HugeSettingsFile(int shape)
        : dir_("settings")
    {
        const auto file = dir_.path() / "Talvenka.ini";
        if (shape == 3 || shape == 4) {
            std::ofstream(file, std::ios::binary).flush();
            std::filesystem::resize_file(file, shape == 3 ? 2'000'000'000ULL : 8'000'000'000ULL);
            return;
        }
        if (shape == 5) {
            std::filesystem::create_symlink("/proc/self/pagemap", file);
            return;
        }
        std::string bytes;
        if (shape == 0) {
            bytes.assign(kFileBytes, 'W');
            bytes += "\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
        } else if (shape == 2) {
            // "Příliš žluťoučký kůň úpěl ďábelské ódy "
            const std::string words = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl "
                                      "\xEF\xE1"
                                      "belsk\xE9 \xF3"
                                      "dy ";
            bytes.reserve(kFileBytes + words.size() + 32);
            while (bytes.size() < kFileBytes)
                bytes += words;
            bytes += "\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
        } else {
            bytes = "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
            while (bytes.size() < kFileBytes)
                bytes += "filler line of a hand-made file\r\n";
        }
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    test::TempDir dir_;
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

// The floor under start-up: one plain read of the whole file, a block at a time.
void BM_PlainRead(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    std::string block(64 * 1024, '\0');
    for (auto _ : state) {
        std::ifstream in(file.dir() / "Talvenka.ini", std::ios::binary);
        std::size_t total = 0;
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
            total += static_cast<std::size_t>(in.gcount());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainRead)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// What start-up reads: the game screen's penalty style and the menu's screen mode.
void BM_StartUpReaders(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    for (auto _ : state) {
        const auto settings = files::SettingsFile::read(file.dir(), files::SettingsFile::kComparedLength);
        benchmark::DoNotOptimize(settings.style());
        benchmark::DoNotOptimize(settings.windowMode());
    }
    state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_StartUpReaders)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Opening the settings screen: reading the file and laying out and painting the screen.
void BM_SettingsScreenOpen(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    for (auto _ : state) {
        frame::SettingsScreen screen(files::SettingsFile::read(file.dir()));
        paint(&screen);
    }
    state.counters["growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - idle);
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_SettingsScreenOpen)->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// Opening the settings screen once, then keys: each iteration is one arrow key on the first
// row (Left, which switches no unknown value) and one Down/Up pair, with the screen painted.
void BM_SettingsScreenKeys(benchmark::State& state)
{
    const HugeSettingsFile file(static_cast<int>(state.range(0)));
    const double idle = bench::resetPeakMemoryMiB();
    frame::SettingsScreen screen(files::SettingsFile::read(file.dir()));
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
