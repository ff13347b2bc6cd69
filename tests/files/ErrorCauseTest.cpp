/*
 * Tests files::ErrorCause::of, which turns a std::error_code into the Czech phrase a player reads
 * after a failed operation. Generic-category codes are checked on every platform, and
 * system-category codes per platform. An optional Subject changes only the wording for something
 * that is not there. Any generic code from 1 to 199 must give a nonempty phrase unlike the
 * system's own message, and an unknown code is reported with its number.
 */
#include "files/ErrorCause.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace ErrorCause = files::ErrorCause;

namespace {

// One row of the table: the code to translate and the exact phrase expected for it.
struct Case {
    std::error_code error;
    std::string cause;
};

// Wraps std::make_error_code, which puts a std::errc value in the generic category.
std::error_code posix(std::errc error)
{
    return std::make_error_code(error);
}

}  // namespace

TEST(ErrorCause, CommonFailuresReadAsThePlayerWouldSayThem)
{
    // Several codes share one phrase, as permission_denied and operation_not_permitted do, so the
    // mapping is many to one. The EDQUOT row is compiled only where the platform defines that
    // code.
    const std::vector<Case> cases = {
        {posix(std::errc::permission_denied), "přístup byl odepřen"},
        {posix(std::errc::operation_not_permitted), "přístup byl odepřen"},
        {posix(std::errc::no_such_file_or_directory), "soubor nebo složka neexistuje"},
        {posix(std::errc::not_a_directory), "část cesty není složka"},
        {posix(std::errc::is_a_directory), "je to složka"},
        {posix(std::errc::no_space_on_device), "disk je plný"},
        {posix(std::errc::read_only_file_system), "disk je jen pro čtení"},
        {posix(std::errc::filename_too_long), "název je příliš dlouhý"},
        {posix(std::errc::too_many_symbolic_link_levels), "odkazy na soubor tvoří smyčku"},
        {posix(std::errc::too_many_files_open), "je otevřeno příliš mnoho souborů"},
        {posix(std::errc::io_error), "disk hlásí chybu při čtení nebo zápisu"},
        {posix(std::errc::executable_format_error), "soubor není program, který by šel spustit"},
        {posix(std::errc::file_too_large), "soubor by byl větší, než systém dovolí"},
        {posix(std::errc::value_too_large), "soubor je příliš velký"},
#ifdef EDQUOT
        {{EDQUOT, std::generic_category()}, "místo na disku vyhrazené uživateli je vyčerpané"},
#endif
#ifdef _WIN32
        // What std::filesystem and the system calls report on Windows: the system's own codes.
        {{2, std::system_category()}, "soubor nebo složka neexistuje"},     // ERROR_FILE_NOT_FOUND
        {{3, std::system_category()}, "soubor nebo složka neexistuje"},     // ERROR_PATH_NOT_FOUND
        {{5, std::system_category()}, "přístup byl odepřen"},               // ERROR_ACCESS_DENIED
        {{19, std::system_category()}, "disk je jen pro čtení"},            // ERROR_WRITE_PROTECT
        {{39, std::system_category()}, "disk je plný"},                     // ERROR_HANDLE_DISK_FULL
        {{112, std::system_category()}, "disk je plný"},                    // ERROR_DISK_FULL
        {{206, std::system_category()}, "název je příliš dlouhý"},          // ERROR_FILENAME_EXCED_RANGE
        {{267, std::system_category()}, "část cesty není složka"},          // ERROR_DIRECTORY
        {{4, std::system_category()}, "je otevřeno příliš mnoho souborů"},  // ERROR_TOO_MANY_OPEN_FILES
        {{193, std::system_category()}, "soubor není program, který by šel spustit"},  // ERROR_BAD_EXE_FORMAT
        {{32, std::system_category()}, "soubor právě používá jiný program"},  // ERROR_SHARING_VIOLATION
        {{1117, std::system_category()}, "disk hlásí chybu při čtení nebo zápisu"},  // ERROR_IO_DEVICE
#else
        {{ENOSPC, std::system_category()}, "disk je plný"},
        {{EACCES, std::system_category()}, "přístup byl odepřen"},
#endif
    };
    // The category name and value are streamed on failure, because a repeated phrase alone does
    // not tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCause::of(c.error), c.cause) << c.error.category().name() << " " << c.error.value();
}

TEST(ErrorCause, SomethingMissingIsNamedAsWhatWasAskedFor)
{
    const std::error_code missing = posix(std::errc::no_such_file_or_directory);
    // With a Subject, a missing item is named as the file or the folder the caller asked for.
    EXPECT_EQ(ErrorCause::of(missing, ErrorCause::Subject::File), "soubor neexistuje");
    EXPECT_EQ(ErrorCause::of(missing, ErrorCause::Subject::Folder), "složka neexistuje");
    EXPECT_EQ(ErrorCause::of(missing, ErrorCause::Subject::FileOrFolder), "soubor nebo složka neexistuje");
    // Where a folder was asked for, a file in its place reads as on Windows, which calls it missing.
    EXPECT_EQ(ErrorCause::of(posix(std::errc::not_a_directory), ErrorCause::Subject::Folder),
              "složka neexistuje");
    // Only "not there" depends on what was asked for.
    EXPECT_EQ(ErrorCause::of(posix(std::errc::no_space_on_device), ErrorCause::Subject::File),
              "disk je plný");
}

// Whatever the system reports, the player never reads its English text.
TEST(ErrorCause, NoCodeIsGivenInTheSystemsWords)
{
    // Each generic code from 1 to 199 must give a nonempty phrase that differs from
    // error.message(), the system's own text.
    for (int code = 1; code < 200; ++code) {
        const std::error_code error(code, std::generic_category());
        const std::string cause = ErrorCause::of(error);
        EXPECT_FALSE(cause.empty()) << code;
        EXPECT_NE(cause, error.message()) << code;
    }
    // For 9999, a value outside the table, the phrase carries the code itself.
    EXPECT_EQ(ErrorCause::of({9999, std::generic_category()}), "neznámá chyba systému (kód 9999)");
}
