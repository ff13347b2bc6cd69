#include "files/FileLookup.h"
#include "files/Settings.h"
#include "files/WordListFile.h"
#include "game/RandomSource.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(__unix__)

namespace {

// What the play folder's two readers make of a name: the line a new game draws from it, or the
// screen mode the settings give. Each names the file it reads and what a read that finds the
// file or finds something else may give.
struct Reader {
    const char* file;
    std::function<std::u32string(const fs::path& folder)> read;
    std::u32string fromTheFile;
    std::u32string refused;
};

const Reader kReaders[] = {
    {"Jmena.tlv",
     [](const fs::path& folder) {
         game::FixedRandom random(0.0);
         const files::Draw drawn = files::WordListFile(folder / "Jmena.tlv").draw(random);
         return drawn.error == files::DrawError::Unreadable && !drawn.cause ? std::u32string(U"refused")
                                                                            : drawn.line;
     },
     U"Window", U"refused"},
    {"Talvenka.ini", [](const fs::path& folder) { return files::SettingsFile::read(folder).screenMode; },
     U"Window", U"FullScreen"},
};

// Swaps `name` between a link to a file and a link to a FIFO, each swap one atomic rename, until
// it is destroyed.
class SwappingLink {
public:
    SwappingLink(const fs::path& folder, const fs::path& name)
        : folder_(folder)
        , name_(name)
        , thread_([this] { swap(); })
    { }
    ~SwappingLink()
    {
        stop_ = true;
        thread_.join();
    }

private:
    void swap()
    {
        for (int i = 0; !stop_; ++i) {
            const fs::path next = folder_ / ("next" + std::to_string(i));
            fs::create_symlink(i % 2 == 0 ? "fifo" : "target", next);
            fs::rename(next, folder_ / name_);
        }
    }

    fs::path folder_;
    fs::path name_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace

// A check of the name before the open sees the file, the open then the FIFO and waits for a
// writer that never comes: the reader must not look before it opens.
TEST(HostileFiles, ANameSwappedForAFifoNeverHangsAReader)
{
    for (const Reader& reader : kReaders) {
        test::TempDir dir;
        dir.write("target", "Window\r\n");
        ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
        // A path of many steps keeps the system's look-up of the name long, and the name may be
        // swapped while the open looks it up again: the window a check before the open leaves.
        fs::path slowPath = dir.path();
        for (int i = 0; i < 1500; ++i)
            slowPath /= ".";
        std::u32string unexpected;
        std::atomic<bool> hung = false;
        auto reads = std::async(std::launch::async, [&] {
            SwappingLink link(dir.path(), reader.file);
            for (int i = 0; i < 2000 && !hung; ++i) {
                const std::u32string got = reader.read(slowPath);
                if (got != reader.fromTheFile && got != reader.refused)
                    unexpected = got;
            }
        });
        while (reads.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // The reader waits in the FIFO's open: a writer frees it.
            hung = true;
            const int writer = ::open((dir.path() / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_FALSE(hung) << reader.file;
        EXPECT_EQ(unexpected, U"") << reader.file;
    }
}

// The play folder is the current folder; nested past the system's limit on the length of a path
// (made one step at a time, as no path reaches it whole), its lists are still listed, found and
// read, and its settings saved.
TEST(HostileFiles, APlayFolderDeeperThanThePathLimitStillPlays)
{
    test::TempDir root("deep");
    test::InDirectory outside(root.path());
    const std::string step(200, 'd');
    constexpr int kDepth = PATH_MAX / 200 + 2;
    for (int i = 0; i < kDepth; ++i) {
        ASSERT_EQ(::mkdir(step.c_str(), 0700), 0);
        ASSERT_EQ(::chdir(step.c_str()), 0);
    }
    std::ofstream("Jmena.tlv", std::ios::binary) << "Jan\r\n";
    std::ofstream("Vlastni.tlv", std::ios::binary) << "Eva\r\n";

    EXPECT_EQ(files::FileLookup::listWordLists(files::FileLookup::currentDirectory()),
              (std::vector<std::u32string> {U"Jmena.tlv", U"Vlastni.tlv"}));
    game::FixedRandom random(0.0);
    const files::Draw drawn = files::WordListFile(files::WordListFile::pathFor(U"jmena.tlv")).draw(random);
    EXPECT_EQ(drawn.error, files::DrawError::None);
    EXPECT_EQ(drawn.line, U"Jan");
    files::Settings window;
    window.screenMode = U"Window";
    EXPECT_FALSE(files::SettingsFile::write(window));
    EXPECT_EQ(files::SettingsFile::read().screenMode, U"Window");

    // Taken apart from the inside.
    for (int i = 0; i < kDepth; ++i) {
        for (const auto& entry : fs::directory_iterator("."))
            fs::remove(entry.path());
        ASSERT_EQ(::chdir(".."), 0);
        ASSERT_EQ(::rmdir(step.c_str()), 0);
    }
}

#endif
