/*
 * Tests saving lines as a whole-file replacement in Windows-1250 with CRLF ends, the player's text
 * for each refused save, and the platform helpers around saving. Those helpers cover the home
 * folder, names that are not text, whether a folder takes a new file, and where the questionnaire
 * is written. A save either replaces the file whole or leaves it as it was, with no temporary
 * beside it. It keeps the file's permissions, writes through links, and removes old temporaries of
 * its own. A failure travels as a kind, a path and an error code, and only FailureText turns it
 * into words.
 */
#include "files/TextFile.h"
#include "files/FailureText.h"
#include "files/Questionnaire.h"
#include "files/Utf8.h"
#include "files/WordListFile.h"
#include "game/RandomSource.h"
#include "platform/FileSystem.h"
#include "platform/ProcessSignals.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#ifndef _WIN32
#include "Environment.h"
#include "FileSizeLimit.h"
#include "OtherUser.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#else
#include <windows.h>
#endif
#include <fstream>
#include <optional>
#include <set>
#include <string>

using files::TextFile;
namespace fs = std::filesystem;

namespace {

// The same settings twice: kLines as lines and kBytes as the exact bytes a save writes for them.
const std::vector<std::u32string> kLines {U"FullScreen", U"Vypnutá", U"Klasická"};
const std::string kBytes = "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n";

// Counts the folder's direct entries, so a test can show that a save left no temporary beside the
// file.
std::size_t entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The expected notice: the path as UTF-8 between the quotes, then the given cause and a closing
// full stop.
std::string failure(const fs::path& path, const std::string& why)
{
    const std::u8string name = path.u8string();
    return "Soubor „" + std::string(name.begin(), name.end()) + "“ nelze uložit: " + why + ".";
}

// The save's failure as the player reads it.
std::string saved(const fs::path& path, const std::vector<std::u32string>& lines)
{
    // Empty text means the save succeeded.
    return files::FailureText::of(TextFile::save(path, lines));
}

// Removing these bits makes a file or folder read-only for everyone by its mode.
constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

TEST(TextFile, ReplacesTheFileWholeAndLeavesNothingBeside)
{
    test::TempDir dir;
    // The old file had four lines. The save replaces it whole and leaves it as the folder's only
    // entry.
    const fs::path file = dir.write("Talvenka.ini", "old\r\nlines\r\nhere\r\nfourth\r\n");
    EXPECT_EQ(saved(file, kLines), "");
    EXPECT_EQ(test::TempDir::read(file), kBytes);
    EXPECT_EQ(entries(dir.path()), 1u);

    // A missing file is created. An empty line still gets its CRLF, and a leading blank is kept.
    EXPECT_EQ(saved(dir.path() / "new.txt", {U"", U" a"}), "");
    EXPECT_EQ(test::TempDir::read(dir.path() / "new.txt"), "\r\n a\r\n");
}

TEST(TextFile, AFailedSaveKeepsTheOldFileAndNamesThePlayersFileWithTheCause)
{
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", kBytes);
    // What failed travels as it is; only the wording place makes words of it.
    EXPECT_EQ(TextFile::save(file, {U"Hudba ♫"}),
              (files::Failure {files::Failure::Kind::NotSaved, file, files::FileError::Unencodable}));
    // The same failure in the player's words. The old bytes stay untouched.
    EXPECT_EQ(saved(file, {U"Hudba ♫"}), failure(file, "text nelze zapsat v kódování Windows-1250"));
    EXPECT_EQ(test::TempDir::read(file), kBytes);

    // Root-proof: no permission is needed to be refused by a folder that is a file.
    const fs::path notAFolder = dir.write("soubor", "x");
    // A path under a regular file reports its folder as missing.
    EXPECT_EQ(saved(notAFolder / "Talvenka.ini", kLines),
              failure(notAFolder / "Talvenka.ini", "složka neexistuje"));
    // A file to be saved is made where it is missing: what is missing is its folder.
    EXPECT_EQ(saved(dir.path() / "chybi" / "Talvenka.ini", kLines),
              failure(dir.path() / "chybi" / "Talvenka.ini", "složka neexistuje"));

    fs::create_directory(dir.path() / "Dotaznik.txt");
    // A folder in the file's place gives its own cause. The three entries are the settings file,
    // the plain file and that folder, so no refused save left anything behind.
    EXPECT_EQ(saved(dir.path() / "Dotaznik.txt", kLines),
              failure(dir.path() / "Dotaznik.txt", "je to složka"));
    EXPECT_EQ(entries(dir.path()), 3u);
}

TEST(TextFile, AFileWithoutWritePermissionIsLeftAsItWas)
{
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", "mine\r\n");
    // Write bits are removed for everyone, and the mode is recorded to show the refusal does not
    // change it.
    fs::permissions(file, kWriteBits, fs::perm_options::remove);
    const fs::perms before = fs::status(file).permissions();
    // Refused by the mark itself, so also when running as an administrator.
    EXPECT_EQ(saved(file, kLines), failure(file, "soubor je jen pro čtení"));
    EXPECT_EQ(test::TempDir::read(file), "mine\r\n");
    EXPECT_EQ(fs::status(file).permissions(), before);
    EXPECT_EQ(entries(dir.path()), 1u);
}

#ifndef _WIN32
TEST(TextFile, AReplacedFileKeepsItsPermissions)
{
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", "x");
    // Mode owner read/write plus group read. After the replacement the file has the same mode
    // instead of a new file's default.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(saved(file, kLines), "");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(TextFile, ALinkIsWrittenThroughToItsTarget)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "jinde");
    const fs::path target = dir.write("jinde/nastaveni.ini", "old\r\n");
    // The relative link target is taken from the link's folder. After the save the link is still a
    // link, the target holds the new bytes, and nothing is left beside the target.
    fs::create_symlink("jinde/nastaveni.ini", dir.path() / "Talvenka.ini");
    EXPECT_EQ(saved(dir.path() / "Talvenka.ini", kLines), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "Talvenka.ini")));
    EXPECT_EQ(test::TempDir::read(target), kBytes);
    EXPECT_EQ(entries(dir.path() / "jinde"), 1u);

    // A link to nothing yet creates the file it names.
    fs::create_symlink(dir.path() / "jinde" / "novy.txt", dir.path() / "Dotaznik.txt");
    EXPECT_EQ(saved(dir.path() / "Dotaznik.txt", kLines), "");
    EXPECT_EQ(test::TempDir::read(dir.path() / "jinde" / "novy.txt"), kBytes);

    // A link to itself loops, and the save reports the loop instead of writing.
    fs::create_symlink("smycka", dir.path() / "smycka");
    EXPECT_EQ(saved(dir.path() / "smycka", kLines),
              failure(dir.path() / "smycka", "odkazy na soubor tvoří smyčku"));
}

TEST(TextFile, ANewFileNeverOpensAnExistingNameNorFollowsALink)
{
    test::TempDir dir;
    const fs::path other = dir.write("jiny.txt", "player's own\r\n");
    fs::create_symlink(other, dir.path() / "odkaz");
    // writeNewFile refuses with file_exists both for a link, even one to an existing file, and for
    // an existing file. The other file's bytes stay as they were.
    EXPECT_EQ(platform::FileSystem::writeNewFile(dir.path() / "odkaz", "x", std::nullopt),
              std::errc::file_exists);
    EXPECT_EQ(platform::FileSystem::writeNewFile(other, "x", std::nullopt), std::errc::file_exists);
    EXPECT_EQ(test::TempDir::read(other), "player's own\r\n");
}

TEST(TextFile, AWriteThatFailsHalfWayLeavesTheOldFileWholeAndNothingBeside)
{
    test::TempDir dir;
    const fs::path file = dir.write("Dotaznik.txt", "old\r\n");
    // A size limit makes the write fail after a few bytes, as a full disk does.
    std::string result;
    // The save runs under an 8-byte size limit, shorter than kBytes, so the write fails partway
    // through. ASSERT_NO_FATAL_FAILURE ends the test if the helper itself fails.
    ASSERT_NO_FATAL_FAILURE(test::withFileSizeLimit(8, [&] { result = saved(file, kLines); }));
    EXPECT_EQ(result, failure(file, "soubor by byl větší, než systém dovolí"));
    EXPECT_EQ(test::TempDir::read(file), "old\r\n");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(TextFile, AFolderWithoutWriteRightsSaysAccessDeniedAndKeepsNothing)
{
    // Root may create entries in any folder, so this case cannot be refused for root.
    if (geteuid() == 0)
        GTEST_SKIP() << "an administrator writes into any folder; the folder-file case covers the rest";
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", kBytes);
    // The file itself stays writable, yet the save is refused once the folder loses its write
    // bits.
    fs::permissions(dir.path(), kWriteBits, fs::perm_options::remove);
    EXPECT_EQ(saved(file, kLines), failure(file, "přístup byl odepřen"));
    // Owner write is given back before the folder is counted; it still holds only the file.
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(entries(dir.path()), 1u);
}

using test::Environment;

TEST(Platform, HomeFolderFallsBackToTheUserDatabaseNeverToTheRoot)
{
    {
        // A set HOME is used as it is, and the questionnaire's default path lies inside it.
        Environment home("HOME", "/home/hrac");
        EXPECT_EQ(platform::FileSystem::homeFolder(), fs::path("/home/hrac"));
        EXPECT_EQ(files::Questionnaire::defaultPath(), fs::path("/home/hrac/Dotaznik.txt"));
    }
    std::optional<fs::path> unset;
    {
        // With HOME unset, homeFolder still gives an absolute folder that is not the root.
        Environment home("HOME", nullptr);
        unset = platform::FileSystem::homeFolder();
    }
    ASSERT_TRUE(unset.has_value());
    EXPECT_TRUE(unset->is_absolute());
    EXPECT_NE(*unset, fs::path("/"));  // what an unset HOME used to mean by default
    // An empty HOME counts as unset and gives the same folder as before.
    Environment empty("HOME", "");
    EXPECT_EQ(platform::FileSystem::homeFolder(), unset);
    EXPECT_EQ(files::Questionnaire::defaultPath(), *unset / "Dotaznik.txt");
}

TEST(Platform, NamesThatAreNotTextAreKnown)
{
    // isText is false when a path holds bytes that are not UTF-8. nameNotText says whether the bad
    // bytes sit in a folder part or in the file name.
    EXPECT_TRUE(files::Utf8::isText(fs::path("/tmp/Příliš/Dotaznik.txt")));
    EXPECT_FALSE(files::Utf8::isText(fs::path("/tmp/P\xF8\xEDli\x9A/Dotaznik.txt")));
    EXPECT_EQ(files::nameNotText(fs::path("/tmp/Příliš/Dotaznik.txt")), std::error_code());
    EXPECT_EQ(files::nameNotText(fs::path("/tmp/P\xF8\xEDli\x9A/Dotaznik.txt")),
              files::FileError::FolderNameNotText);
    EXPECT_EQ(files::nameNotText(fs::path("/tmp/Zv\xF8\xED"
                                          "ata.tlv")),
              files::FileError::FileNameNotText);
    // displayName replaces each byte that is not text with U+FFFD and keeps the rest.
    EXPECT_EQ(TextFile::displayName(fs::path("/a\xFF"
                                             "b")),
              U"/a\uFFFDb");
}

// The notices name a file as the chooser lists it: only the byte that is not text is replaced.
TEST(TextFile, ANameIsShownAsTheChooserShowsIt)
{
    // Valid UTF-8 characters are kept, and only the stray byte becomes U+FFFD. For a bare name,
    // displayName equals decodeName followed by shownName.
    const std::string bytes = "Zv\xC3\xAD\xC5\x99"
                              "ata\xFF.tlv";
    EXPECT_EQ(TextFile::displayName(fs::path("/hra") / bytes), U"/hra/Zvířata\uFFFD.tlv");
    EXPECT_EQ(TextFile::displayName(bytes), files::Utf8::shownName(files::Utf8::decodeName(bytes)));
}
#endif

#ifdef _WIN32
// Another program (an editor, a backup, a virus scanner) holds the file open without sharing it:
// saving over it and reading it both say that the file is in use, not that access was denied.
TEST(TextFile, AFileAnotherProgramHoldsIsSaidToBeInUse)
{
    test::TempDir dir;
    const fs::path held = dir.write("Zvířata.tlv", kBytes);
    // Share mode 0 opens the file exclusively until CloseHandle.
    const HANDLE handle
        = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    const std::string inUse = "soubor právě používá jiný program";

    const files::Failure saved = TextFile::save(held, kLines);
    // The save reports device_or_resource_busy, and its text says the file is in use.
    EXPECT_EQ(saved.error, std::errc::device_or_resource_busy) << saved.error.message();
    const std::string told = files::FailureText::of(saved);
    EXPECT_NE(told.find(inUse), std::string::npos) << told;

    game::FixedRandom random(0.0);
    // Drawing a line from the held file gives the same cause and the same in-use wording.
    const files::Draw drawn = files::WordListFile(held).draw(random);
    EXPECT_EQ(drawn.cause, std::errc::device_or_resource_busy) << drawn.cause.message();
    const std::string unread = files::FailureText::of(files::WordListFile::failureOf(drawn, U"Zvířata.tlv"));
    EXPECT_NE(unread.find(inUse), std::string::npos) << unread;

    CloseHandle(handle);
    // Once the handle is closed, the old bytes are intact and nothing is left beside the file.
    EXPECT_EQ(test::TempDir::read(held), kBytes);
    EXPECT_EQ(entries(dir.path()), 1U) << "the failed save left something beside the file";
}
#endif

// The check the questionnaire's place depends on: it leaves nothing behind.
TEST(Platform, AFileMayBeCreatedOnlyInAFolderThatTakesOne)
{
    test::TempDir dir;
    // An existing folder takes a file, and the check leaves it empty. A missing folder and a
    // regular file do not take one.
    EXPECT_TRUE(platform::FileSystem::mayCreateFileIn(dir.path()));
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_FALSE(platform::FileSystem::mayCreateFileIn(dir.path() / "chybi"));
    const fs::path file = dir.write("soubor.txt", "x");
    EXPECT_FALSE(platform::FileSystem::mayCreateFileIn(file));
}

TEST(Questionnaire, WrittenByteForByte)
{
    test::TempDir dir;
    const fs::path file = dir.path() / "Dotaznik.txt";
    // The questionnaire has 107 lines and is compared byte for byte with the expected file in the
    // test data folder.
    EXPECT_EQ(files::Questionnaire::lines(U"hra@talvenka.cz").size(), 107u);
    const files::Questionnaire::Written written = files::Questionnaire::write(file, U"hra@talvenka.cz");
    EXPECT_EQ(files::FailureText::of(written.failure), "");
    EXPECT_EQ(written.file, file);
    EXPECT_EQ(test::TempDir::read(file), test::TempDir::read(TALVENKA_TEST_DIR "/Dotaznik.expected.txt"));
}

// Nothing of the player's is written over: only a name that is free or holds the blank
// questionnaire takes it.
TEST(Questionnaire, KeepsEveryOtherFileOfThatName)
{
    const std::string blank = test::TempDir::read(TALVENKA_TEST_DIR "/Dotaznik.expected.txt");
    const std::string answers = blank + "Jméno: Hráč\r\n";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name and bytes; "/" a folder
        std::string written;
    };
    // A name is taken only if it is free or holds exactly the blank questionnaire. Otherwise
    // numbered names (2), (3) and so on are tried in turn. Extra bytes, another file or a folder
    // count as the player's.
    const Case cases[] = {
        {"nothing there", {}, "Dotaznik.txt"},
        {"the blank one", {{"Dotaznik.txt", blank}}, "Dotaznik.txt"},
        {"the player's answers", {{"Dotaznik.txt", answers}}, "Dotaznik (2).txt"},
        {"a file of his", {{"Dotaznik.txt", "x"}, {"Dotaznik (2).txt", answers}}, "Dotaznik (3).txt"},
        {"a blank one beside", {{"Dotaznik.txt", answers}, {"Dotaznik (2).txt", blank}}, "Dotaznik (2).txt"},
        {"the blank one, longer", {{"Dotaznik.txt", blank + "\r\n"}}, "Dotaznik (2).txt"},
        {"a folder", {{"Dotaznik.txt", "/"}}, "Dotaznik (2).txt"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        for (const auto& [name, bytes] : c.files) {
            // A "/" marks an entry to be made as a folder.
            if (bytes == "/")
                fs::create_directory(dir.path() / name);
            else
                dir.write(name, bytes);
        }
        const fs::path path = dir.path() / "Dotaznik.txt";
        // With nothing changing in between, place predicts the name that write then uses.
        EXPECT_EQ(files::Questionnaire::place(path, U"hra@talvenka.cz"), dir.path() / c.written) << c.what;
        const files::Questionnaire::Written written = files::Questionnaire::write(path, U"hra@talvenka.cz");
        EXPECT_FALSE(written.failure) << c.what;
        EXPECT_EQ(written.file, dir.path() / c.written) << c.what;
        EXPECT_EQ(test::TempDir::read(written.file), blank) << c.what;
        // Every other file keeps its bytes.
        for (const auto& [name, bytes] : c.files) {
            if (name != c.written && bytes != "/") {
                EXPECT_EQ(test::TempDir::read(dir.path() / name), bytes) << c.what << ": " << name;
            }
        }
        // The folder gains an entry only when the written name was free.
        const bool made = std::none_of(c.files.begin(), c.files.end(),
                                       [&](const auto& file) { return file.first == c.written; });
        EXPECT_EQ(entries(dir.path()), c.files.size() + (made ? 1 : 0)) << c.what;
    }
}

#ifndef _WIN32
TEST(Questionnaire, ALinkToNothingIsKeptAndAFileThatComesIsPassedOver)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "Dotaznik.txt";
    // A link to nothing is passed over to (2). The link stays a link, and its target is not
    // created.
    fs::create_symlink(dir.path() / "jinde.txt", path);
    EXPECT_EQ(files::Questionnaire::write(path, U"a@b.cz").file, dir.path() / "Dotaznik (2).txt");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    EXPECT_FALSE(fs::exists(dir.path() / "jinde.txt"));

    // The name chosen first is taken before the write: the write goes on to the next.
    const fs::path placed = files::Questionnaire::place(path, U"hra@talvenka.cz");
    // (2) now holds the blank questionnaire, so it is taken again. The next free name, (3), is
    // offered.
    EXPECT_EQ(placed, dir.path() / "Dotaznik (3).txt");
    // A file appears under (3) before the write, so the write goes on to (4) and the new file
    // keeps its bytes.
    dir.write("Dotaznik (3).txt", "moje");
    EXPECT_EQ(files::Questionnaire::write(path, U"hra@talvenka.cz").file, dir.path() / "Dotaznik (4).txt");
    EXPECT_EQ(test::TempDir::read(placed), "moje");
}
#endif

#ifndef _WIN32
TEST(TextFile, AFileSizeLimitFailsTheSaveAndTheProgramGoesOn)
{
    test::TempDir dir;
    const fs::path file = dir.write("Dotaznik.txt", "old\r\n");
    // In a child: without the fix the limit's signal ends the process.
    EXPECT_EXIT(
        {
            platform::ProcessSignals::failWritesPastFileSizeLimit();
            rlimit small {};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 8;
            setrlimit(RLIMIT_FSIZE, &small);
            const bool reported
                = saved(file, kLines) == failure(file, "soubor by byl větší, než systém dovolí");
            std::exit(reported && test::TempDir::read(file) == "old\r\n" && entries(dir.path()) == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Not the write bits decide but the system: here the owner's own bits deny him what others may.
// An administrator may write any file, so he tries it as another user.
TEST(TextFile, AFileThisUserMayNotWriteIsLeftAlone)
{
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", "theirs\r\n");
    // A refusal must give the read-only notice and keep both the file's bytes and the folder's
    // single entry.
    const auto refused = [&] {
        return saved(file, kLines) == failure(file, "soubor je jen pro čtení")
               && test::TempDir::read(file) == "theirs\r\n" && entries(dir.path()) == 1;
    };
    if (geteuid() != 0) {
        // The owner may only read, while group and others may write. The system still refuses the
        // owner.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write
                                  | fs::perms::others_read | fs::perms::others_write);
        EXPECT_TRUE(refused());
        return;
    }
    // The administrator's file, mode 644, in a folder everyone may write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                              | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::all);
    // refused runs as another user, and its result comes back as the status.
    const int status = test::asOtherUser(refused);
    if (status == test::kCannotSwitchUser)
        GTEST_SKIP() << "no other user to try it as";
    EXPECT_EQ(status, 0) << "a save as another user replaced the administrator's file";
}

TEST(TextFile, ASaveRemovesItsOwnOldLeftoversAndNothingElse)
{
    test::TempDir dir;
    const fs::path file = dir.write("Talvenka.ini", "old\r\n");
    // Two minutes old counts as left over, while a temporary just written counts as a save in
    // progress.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const auto make = [&](const std::string& name, fs::file_time_type written) {
        fs::last_write_time(dir.write(name, "cut short"), written);
        return name;
    };
    // Only these match: a dot, the file name, a dot, twelve lowercase hex digits and .tmp, written
    // long enough ago. Each kept name differs from them in exactly one of those points.
    const std::set<std::string> removed {make(".Talvenka.ini.0123456789ab.tmp", old),
                                         make(".Talvenka.ini.ffffffffffff.tmp", old)};
    std::set<std::string> kept {
        "Talvenka.ini",
        make(".Talvenka.ini.aaaaaaaaaaaa.tmp", fs::file_time_type::clock::now()),  // a save in progress
        make(".Talvenka.ini.0123456789AB.tmp", old),
        make(".Talvenka.ini.0123456789a.tmp", old),
        make(".Talvenka.ini.0123456789abc.tmp", old),
        make(".Talvenka.ini.0123456789ab.tmp~", old),
        make("Talvenka.ini.0123456789ab.tmp", old),
        make(".Dotaznik.txt.0123456789ab.tmp", old),
        make(".Talvenka.ini.0123456789ab.txt", old),
    };
    // A folder or a link under a matching name is kept, and so is the link's target.
    fs::create_directory(dir.path() / ".Talvenka.ini.bbbbbbbbbbbb.tmp");
    fs::last_write_time(dir.path() / ".Talvenka.ini.bbbbbbbbbbbb.tmp", old);
    kept.insert(".Talvenka.ini.bbbbbbbbbbbb.tmp");
    fs::create_symlink(make("jiny.txt", old), dir.path() / ".Talvenka.ini.cccccccccccc.tmp");
    kept.insert({"jiny.txt", ".Talvenka.ini.cccccccccccc.tmp"});
    // As root, a matching temporary owned by another user is kept too.
    if (geteuid() == 0) {
        const std::string others = make(".Talvenka.ini.dddddddddddd.tmp", old);
        ASSERT_EQ(chown((dir.path() / others).c_str(), test::kOtherUser, test::kOtherUser), 0);
        kept.insert(others);
    }

    EXPECT_EQ(saved(file, kLines), "");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        left.insert(entry.path().filename().string());
    // Exactly the kept names remain, so the save removed nothing else.
    EXPECT_EQ(left, kept);
    EXPECT_EQ(test::TempDir::read(file), kBytes);
}
#endif
