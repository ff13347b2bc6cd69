/*
 * Turns an error code into a short Czech cause the player can read. `of` tries its cases in a
 * fixed order and returns at the first that matches: a file standing where a folder was asked for,
 * a missing entry worded by Subject, a user quota where the platform defines EDQUOT, the game's
 * own FileError codes, and then the table of standard conditions. A code matching none of them is
 * given as its bare number. Each test compares through `==` between a code and an enum or
 * condition, so a Windows code that the standard library maps to the same condition gets the same
 * words.
 */
#include "files/ErrorCause.h"

#include "files/Failure.h"

#include <cerrno>
#include <string_view>
#include <utility>

namespace files {

namespace {

// Conditions, not numbers: a Windows code that stands for the same condition reads the same.
constexpr std::pair<std::errc, std::string_view> kCauses[] = {
    {std::errc::permission_denied, "přístup byl odepřen"},
    {std::errc::operation_not_permitted, "přístup byl odepřen"},
    {std::errc::not_a_directory, "část cesty není složka"},
    {std::errc::is_a_directory, "je to složka"},
    {std::errc::no_space_on_device, "disk je plný"},
    {std::errc::file_too_large, "soubor by byl větší, než systém dovolí"},
    {std::errc::value_too_large, "soubor je příliš velký"},
    {std::errc::read_only_file_system, "disk je jen pro čtení"},
    {std::errc::filename_too_long, "název je příliš dlouhý"},
    {std::errc::too_many_symbolic_link_levels, "odkazy na soubor tvoří smyčku"},
    {std::errc::too_many_files_open, "je otevřeno příliš mnoho souborů"},
    {std::errc::too_many_files_open_in_system, "je otevřeno příliš mnoho souborů"},
    {std::errc::io_error, "disk hlásí chybu při čtení nebo zápisu"},
    {std::errc::executable_format_error, "soubor není program, který by šel spustit"},
    {std::errc::text_file_busy, "soubor právě používá jiný program"},
    {std::errc::device_or_resource_busy, "soubor právě používá jiný program"},
    {std::errc::file_exists, "soubor nebo složka toho názvu už existuje"},
    {std::errc::directory_not_empty, "složka není prázdná"},
    {std::errc::not_enough_memory, "nedostatek paměti"},
    {std::errc::invalid_argument, "neplatný název nebo požadavek"},
    {std::errc::no_such_device, "disk není připojen"},
    {std::errc::no_such_device_or_address, "disk není připojen"},
    {std::errc::cross_device_link, "soubor nelze přesunout na jiný disk"},
};

// What the game finds itself.
constexpr std::pair<FileError, std::string_view> kOwnCauses[] = {
    {FileError::Unencodable, "text nelze zapsat v kódování Windows-1250"},
    {FileError::NotRegularFile, "není to obyčejný soubor"},
    {FileError::ReadOnly, "soubor je jen pro čtení"},
    {FileError::FileNameNotText, "název souboru není platný text"},
    {FileError::FolderNameNotText, "název složky není platný text"},
    {FileError::FileInTheWay, "v cestě stojí soubor stejného názvu"},
};

}  // namespace

std::string ErrorCause::of(std::error_code error, Subject subject)
{
    // A file standing where a folder was asked for: Windows reports the folder as missing, and
    // so it is, for the player.
    if (subject == Subject::Folder && error == std::errc::not_a_directory)
        return "složka neexistuje";
    // Only "missing" depends on Subject; FileOrFolder breaks out of the switch to the sentence
    // that names both.
    if (error == std::errc::no_such_file_or_directory) {
        switch (subject) {
        case Subject::File:
            return "soubor neexistuje";
        case Subject::Folder:
            return "složka neexistuje";
        case Subject::FileOrFolder:
            break;
        }
        return "soubor nebo složka neexistuje";
    }
#ifdef EDQUOT
    // A quota has no condition of its own in the standard library.
    if (error == std::error_condition(EDQUOT, std::generic_category()))
        return "místo na disku vyhrazené uživateli je vyčerpané";
#endif
    // A FileError turns into an error_code of fileErrorCategory, because is_error_code_enum is
    // specialised for it. Category and value must then both match, so a system code with the same
    // number never takes these words.
    for (const auto& [own, cause] : kOwnCauses) {
        if (error == own)
            return std::string(cause);
    }
    // Each std::errc becomes a generic condition, and the code's own category decides whether it
    // is equivalent. The first entry in table order wins, and entries that share a sentence word
    // alike.
    for (const auto& [condition, cause] : kCauses) {
        if (error == condition)
            return std::string(cause);
    }
    // The value is printed in decimal: a code of value 5 that matched nothing gives "(kód 5)". An
    // empty code also ends here, as "(kód 0)", because it equals none of the nonzero conditions
    // above.
    return "neznámá chyba systému (kód " + std::to_string(error.value()) + ")";
}

}  // namespace files
