/*
 * Tests launcher::PlayFolder. locate derives the player's folder from given XDG_DATA_HOME and HOME
 * values, describe turns an Outcome into a message for the player, and seed copies the shared
 * files into the play folder. The seeding tests require that only missing top-level files are
 * copied and the player's own files are left alone. A failure must name what stands in the way,
 * and two seeders started together on a fresh folder must both succeed. Stray ".seeding" names
 * must not be written through, and a copy cut off by a file size limit must leave nothing behind.
 * test::TempDir gives each test its scratch tree.
 */
#include "launcher/PlayFolder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <future>
#include <thread>

#ifndef _WIN32
#include "FileSizeLimit.h"
#endif

namespace PlayFolder = launcher::PlayFolder;
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Every path in the cases below starts with kRoot.
const std::string kRoot = "C:";  // a path without a drive is not absolute there
#else
// Empty here, so "/data/x" is already absolute.
const std::string kRoot;
#endif

// Takes a copy, sorts it and returns it, so comparisons do not depend on the order of seeding or
// of a directory listing.
std::vector<fs::path> sorted(std::vector<fs::path> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(PlayFolder, LocatesTheFolderAsXdgSays)
{
    // An unset optional stands for an unset variable; an unset expected means no folder can be
    // found.
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::optional<fs::path> expected;
    };
    // An absolute XDG_DATA_HOME wins and gets "talvenka" appended; an unset, empty or relative one
    // falls back to HOME plus ".local/share/talvenka"; with no usable HOME as well, the result is
    // empty. So {"relative/data", "/home/p"} gives "/home/p/.local/share/talvenka".
    const Case cases[] = {
        {kRoot + "/data/x", kRoot + "/home/hráč", fs::path(kRoot + "/data/x/talvenka")},
        {std::nullopt, kRoot + "/home/hráč", fs::path(kRoot).concat(u8"/home/hráč/.local/share/talvenka")},
        {"", kRoot + "/home/p", fs::path(kRoot + "/home/p/.local/share/talvenka")},
        {"relative/data", kRoot + "/home/p", fs::path(kRoot + "/home/p/.local/share/talvenka")},
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "", std::nullopt},
        {std::nullopt, "relative/home", std::nullopt},
        {"relative/data", "home/p", std::nullopt},
#ifndef _WIN32
        // Not valid UTF-8, and still the folder the system names.
        {"/data/\xFF", "/home/p", fs::path("/data/\xFF/talvenka")},
        {std::nullopt, "/home/\xFF", fs::path("/home/\xFF/.local/share/talvenka")},
#endif
    };
    for (const auto& c : cases) {
        // Unset values print as "(unset)", so a failure shows which case it was.
        EXPECT_EQ(PlayFolder::locate(c.xdgDataHome, c.home), c.expected)
            << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

TEST(PlayFolder, EachProblemIsToldWithItsPlaceAndReason)
{
    // The problems that carry a place and a system error; NoHome, which has no place, is checked
    // apart below.
    const PlayFolder::Problem problems[]
        = {PlayFolder::Problem::SharedDataMissing, PlayFolder::Problem::CannotCreate,
           PlayFolder::Problem::CannotSeed};
    std::vector<std::string> messages;
    // make_preferred turns the separators native, so on Windows the expected place has
    // backslashes; its UTF-8 bytes are then compared byte for byte.
    const std::u8string place = fs::path(u8"/home/hráč/x").make_preferred().u8string();
    for (const auto problem : problems) {
        const std::string message = PlayFolder::describe(
            {problem, fs::path(u8"/home/hráč/x"), std::make_error_code(std::errc::no_space_on_device), {}});
        // Each message must give the place followed by the reason for no_space_on_device.
        EXPECT_NE(message.find(std::string(place.begin(), place.end()) + " (disk je plný)"),
                  std::string::npos)
            << message;
        // No two problems may produce the same message.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), message), 0);
        messages.push_back(message);
    }
    EXPECT_FALSE(PlayFolder::describe({PlayFolder::Problem::NoHome, {}, {}, {}}).empty());
    // A default Outcome describes to an empty string.
    EXPECT_TRUE(PlayFolder::describe({}).empty());
}

TEST(PlayFolder, SeedsWhatIsMissingAndKeepsWhatThePlayerHas)
{
    test::TempDir dir;
    fs::create_directories(dir.path() / "shared" / "subfolder");
    dir.write("shared/Jmena.tlv", "shipped names\r\n");
    dir.write("shared/Fauna.tlv", "shipped animals\r\n");
    const auto sharedSettings = dir.write("shared/Talvenka.ini", "shipped settings\r\n");
    // The shipped settings are read-only, yet the copy must be writable by its owner (checked
    // below).
    fs::permissions(sharedSettings, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    dir.write("shared/Zvířata.tlv", "shipped\r\n");
    const fs::path play = dir.path() / u8"Hráč" / "talvenka";

    // The play folder and its missing parent "Hráč" do not exist yet; the first seed makes them
    // and copies the four files, but not the subfolder.
    const auto first = PlayFolder::seed(dir.path() / "shared", play);
    ASSERT_EQ(first.problem, PlayFolder::Problem::None) << first.error.message();
    EXPECT_EQ(sorted(first.seeded),
              (std::vector<fs::path> {"Fauna.tlv", "Jmena.tlv", "Talvenka.ini", fs::path(u8"Zvířata.tlv")}));
    EXPECT_EQ(test::TempDir::read(play / u8"Zvířata.tlv"), "shipped\r\n");
    const auto copied = fs::status(play / "Talvenka.ini").permissions();
    EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none) << "the player could not save his settings";
    EXPECT_FALSE(fs::exists(play / "subfolder"));

    // The player changed his settings, renamed the names in another case and removed the animals.
    dir.write("Hráč/talvenka/Talvenka.ini", "mine\r\n");
    // After this rename, the second seed must take JMENA.TLV as the player's copy of Jmena.tlv and
    // not copy it again, even where the file system tells the two names apart.
    fs::rename(play / "Jmena.tlv", play / "JMENA.TLV");
    dir.write("Hráč/talvenka/JMENA.TLV", "my names\r\n");
    fs::remove(play / "Fauna.tlv");
    dir.write("Hráč/talvenka/vlastni.tlv", "own\r\n");

    const auto second = PlayFolder::seed(dir.path() / "shared", play);
    ASSERT_EQ(second.problem, PlayFolder::Problem::None) << second.error.message();
    // Only Fauna.tlv, which the player removed, comes back; changed, renamed and unknown files
    // stay as he left them.
    EXPECT_EQ(second.seeded, std::vector<fs::path> {"Fauna.tlv"});
    EXPECT_EQ(test::TempDir::read(play / "Talvenka.ini"), "mine\r\n");
    EXPECT_EQ(test::TempDir::read(play / "JMENA.TLV"), "my names\r\n");
    EXPECT_EQ(test::TempDir::read(play / "vlastni.tlv"), "own\r\n");
    // No temporary copy with "seeding" in its extension may be left behind.
    for (const auto& entry : fs::directory_iterator(play)) {
        EXPECT_EQ(entry.path().extension().string().find("seeding"), std::string::npos) << entry.path();
    }
}

TEST(PlayFolder, ReportsWhatStopsIt)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "shared");
    dir.write("shared/Jmena.tlv", "x\r\n");
    const auto blocker = dir.write("file", "");

    // A missing shared folder is SharedDataMissing, the place is that shared folder, and the play
    // folder is not created.
    const auto missing = PlayFolder::seed(dir.path() / "nothing", dir.path() / "play");
    EXPECT_EQ(missing.problem, PlayFolder::Problem::SharedDataMissing);
    EXPECT_EQ(missing.path, dir.path() / "nothing");
    EXPECT_FALSE(fs::exists(dir.path() / "play"));  // nothing is made for a game that cannot start

    // A file where the folder or a folder above it is to be is named as what stands in the way,
    // whatever the system reported.
    for (const fs::path& play : {blocker, blocker / "play"}) {
        const auto outcome = PlayFolder::seed(dir.path() / "shared", play);
        EXPECT_EQ(outcome.problem, PlayFolder::Problem::CannotCreate);
        // In both cases the place named is the file itself, even when the play folder would lie
        // below it.
        EXPECT_EQ(outcome.path, blocker);
        const std::string told = PlayFolder::describe(outcome);
        EXPECT_NE(told.find(" (v cestě stojí soubor stejného názvu)"), std::string::npos) << told;
    }
}

// Two launchers started in the same instant on the very first start both go on, and each file
// is put in place once, by one of them, whole: neither replaces what the other put there.
TEST(PlayFolder, TwoSeedersOnAFreshFolderBothSucceed)
{
    test::TempDir dir;
    const fs::path shared = dir.path() / "shared";
    fs::create_directory(shared);
    const std::vector<std::string> names = {"Jmena.tlv", "Mesta.tlv", "Vtipy.tlv", "Hry.tlv", "Talvenka.ini"};
    // Each file holds its own name followed by 2048 'x', so contents differ between files and a
    // mixed-up copy shows.
    for (const std::string& name : names)
        dir.write("shared/" + name, name + std::string(2048, 'x') + "\r\n");

    // Every round uses a fresh folder, play0 to play199.
    for (int round = 0; round < 200; ++round) {
        const fs::path play = dir.path() / ("play" + std::to_string(round));
        std::array<PlayFolder::Outcome, 2> outcomes;
        std::promise<void> ready;
        std::promise<void> go;
        // The thread says it is ready and then waits; the main thread releases it and at once
        // seeds too, so both calls start close together.
        std::thread other([&, started = go.get_future()] {
            ready.set_value();
            started.wait();
            // outcomes[1] is written by the thread and read only after join.
            outcomes[1] = PlayFolder::seed(shared, play);
        });
        ready.get_future().wait();
        go.set_value();
        outcomes[0] = PlayFolder::seed(shared, play);
        other.join();

        for (const auto& outcome : outcomes)
            ASSERT_EQ(outcome.problem, PlayFolder::Problem::None)
                << "round " << round << ": " << PlayFolder::describe(outcome);
        std::vector<fs::path> seeded = outcomes[0].seeded;
        seeded.insert(seeded.end(), outcomes[1].seeded.begin(), outcomes[1].seeded.end());
        // Together the two lists name each file exactly once: no file is claimed by both seeders
        // or by neither.
        ASSERT_EQ(sorted(seeded), sorted({names.begin(), names.end()})) << "round " << round;
        std::vector<fs::path> present;
        for (const auto& entry : fs::directory_iterator(play))
            present.push_back(entry.path().filename());
        // The folder holds exactly the shipped names, with no temporary left over.
        ASSERT_EQ(sorted(present), sorted({names.begin(), names.end()})) << "round " << round;
        for (const std::string& name : names)
            ASSERT_EQ(test::TempDir::read(play / name), test::TempDir::read(shared / name));
    }
}

#ifndef _WIN32
// The ".seeding" names already exist, as a link to the player's file and as a directory; seeding
// still has to succeed without writing into the linked file.
TEST(PlayFolder, SeedingNeverWritesThroughANameLyingInTheFolder)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "shared");
    dir.write("shared/Talvenka.ini", "shipped settings\r\n");
    dir.write("shared/Jmena.tlv", "shipped names\r\n");
    const fs::path play = dir.path() / "play";
    fs::create_directory(play);
    const fs::path mine = dir.write("play/moje.txt", "player's own\r\n");
    // The names an older launcher used for its copies, now a link and a folder.
    fs::create_symlink(mine, play / "Talvenka.ini.seeding");
    fs::create_directory(play / "Jmena.tlv.seeding");

    const auto outcome = PlayFolder::seed(dir.path() / "shared", play);
    ASSERT_EQ(outcome.problem, PlayFolder::Problem::None) << outcome.error.message();
    EXPECT_EQ(sorted(outcome.seeded), (std::vector<fs::path> {"Jmena.tlv", "Talvenka.ini"}));
    EXPECT_EQ(test::TempDir::read(mine), "player's own\r\n");
    // symlink_status does not follow links, so this proves Talvenka.ini is a plain file and not
    // the link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(play / "Talvenka.ini")));
    EXPECT_EQ(test::TempDir::read(play / "Talvenka.ini"), "shipped settings\r\n");
    EXPECT_EQ(test::TempDir::read(play / "Jmena.tlv"), "shipped names\r\n");
}

// A copy cut short says why in the player's words: the system's own error, not an input/output
// error, and nothing of the copy stays.
TEST(PlayFolder, ACopyCutShortSaysWhy)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "shared");
    dir.write("shared/Jmena.tlv", std::string(4096, 'x'));
    const fs::path play = dir.path() / "play";
    PlayFolder::Outcome outcome;
    // withFileSizeLimit runs seed under a limit of 1024 bytes, so the 4096-byte file cannot be
    // written whole.
    ASSERT_NO_FATAL_FAILURE(
        test::withFileSizeLimit(1024, [&] { outcome = PlayFolder::seed(dir.path() / "shared", play); }));
    EXPECT_EQ(outcome.problem, PlayFolder::Problem::CannotSeed);
    EXPECT_EQ(outcome.path, play / "Jmena.tlv");
    // The code is compared with errc::file_too_large as an error condition.
    EXPECT_EQ(outcome.error, std::errc::file_too_large);
    const std::string told = PlayFolder::describe(outcome);
    EXPECT_NE(told.find(" (soubor by byl větší, než systém dovolí)"), std::string::npos) << told;
    // The play folder is made but ends up empty: the cut-off copy is removed; fs::is_empty would
    // throw if the folder did not exist.
    EXPECT_TRUE(fs::is_empty(play));
}
#endif
