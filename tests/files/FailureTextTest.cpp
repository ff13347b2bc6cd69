/*
 * Tests files::FailureText, which words each failure the player may see as Czech sentences. A
 * Failure holds a kind, a path and either a FileError or a std::error_code. of() joins the kind's
 * wording, the file name (quoted or bare) and the cause, and given an Attempt it puts a heading
 * line first. A StartFailure, for an outside program or address that would not start or open, adds
 * a cause, the opener's name and a number.
 */
#include "files/FailureText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using files::Failure;
using files::FileError;

namespace {

// Builds the path from a std::u8string, so the bytes of a name such as Zvířata.tlv are read as
// UTF-8 on every platform rather than in the system's narrow encoding.
std::filesystem::path named(const std::string& bytes)
{
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

}  // namespace

// Every failure the player may read, in the one place that words them. How a name that is not
// text is shown is the file writer's rule, tested with it.
TEST(FailureText, EachFailureReadsAsThePlayerSeesIt)
{
    using Kind = Failure::Kind;
    const std::filesystem::path ini = named("Talvenka.ini");
    const std::filesystem::path list = named("Zvířata.tlv");
    // A path is shown with the system's own separators.
#ifdef _WIN32
    const std::string game = "\\usr\\games\\talvenka-game";
#else
    // The expected text shows this path with the platform's separators, so on Windows the same
    // path reads with backslashes.
    const std::string game = "/usr/games/talvenka-game";
#endif
    // The same error code reads differently by kind: no_such_file_or_directory gives a missing
    // folder for NotSaved, a file not found for WordListMissing, a missing file for
    // GameFileNotStarted and a missing file or folder for GameNotStarted. A default Failure gives
    // empty text, and a WordListUnreadable without a cause ends with no reason.
    const struct {
        Failure failure;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{Kind::NotSaved, ini, FileError::Unencodable},
         "Soubor „Talvenka.ini“ nelze uložit: text nelze zapsat v kódování Windows-1250."},
        {{Kind::NotSaved, ini, FileError::ReadOnly},
         "Soubor „Talvenka.ini“ nelze uložit: soubor je jen pro čtení."},
        {{Kind::NotSaved, ini, FileError::NotRegularFile},
         "Soubor „Talvenka.ini“ nelze uložit: není to obyčejný soubor."},
        {{Kind::NotSaved, ini, std::make_error_code(std::errc::no_such_file_or_directory)},
         "Soubor „Talvenka.ini“ nelze uložit: složka neexistuje."},
        {{Kind::ValueWouldBeLost, ini, {}},
         "Soubor „Talvenka.ini“ má hodnotu delší než 4194304 znaků, která by se uložením ztratila."},
        {{Kind::WordListMissing, list, std::make_error_code(std::errc::no_such_file_or_directory)},
         "Soubor se slovy „Zvířata.tlv“ nebyl nalezen."},
        {{Kind::WordListUnreadable, list, std::make_error_code(std::errc::is_a_directory)},
         "Soubor „Zvířata.tlv“ nelze přečíst: je to složka."},
        {{Kind::WordListUnreadable, list, {}}, "Soubor „Zvířata.tlv“ nelze přečíst."},
        {{Kind::WordListUnreadable, list, std::make_error_code(std::errc::not_enough_memory)},
         "Soubor „Zvířata.tlv“ nelze přečíst: nedostatek paměti."},
        {{Kind::WordListEmpty, list, {}}, "Soubor „Zvířata.tlv“ neobsahuje žádný řádek."},
        {{Kind::WordListLineTooLong, list, {}}, "Soubor „Zvířata.tlv“ obsahuje příliš dlouhý řádek."},
        {{Kind::NotOpenedInEditor, named("Jmena.tlv"), FileError::FolderNameNotText},
         "Soubor Jmena.tlv nelze otevřít v textovém editoru: název složky není platný text."},
        {{Kind::QuestionnaireNotOpened, named("Dotaznik.txt"), FileError::FolderNameNotText},
         "Dotazník Dotaznik.txt nelze otevřít v textovém editoru: název složky není platný "
         "text."},
        {{Kind::NoQuestionnaireFolder, {}, {}},
         "Dotazník nelze uložit: domovskou složku se nepodařilo zjistit."},
        {{Kind::NoDisplay, {}, {}},
         "Hru nelze zobrazit: není k dispozici žádná obrazovka (nastavte proměnnou DISPLAY nebo hru "
         "spusťte v grafickém prostředí)."},
        // Where the game's program is missing the file is what is missing; where it is there, a
        // folder or library it needs may be.
        {{Kind::GameFileNotStarted, named("/usr/games/talvenka-game"),
          std::make_error_code(std::errc::no_such_file_or_directory)},
         "Hru " + game + " nelze spustit: soubor neexistuje."},
        {{Kind::GameNotStarted, named("/usr/games/talvenka-game"),
          std::make_error_code(std::errc::no_such_file_or_directory)},
         "Hru " + game + " nelze spustit: soubor nebo složka neexistuje."},
        {{Kind::PlayFolderNotMade, named("Talvenka"), FileError::FileInTheWay},
         "Nelze vytvořit složku pro hru: Talvenka (v cestě stojí soubor stejného názvu)"},
    };
    // The kind is printed as a number on failure, so a mismatched row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(files::FailureText::of(c.failure), c.text) << static_cast<int>(c.failure.kind);
}

// A notice names what the player asked for above why it did not happen.
TEST(FailureText, AnAttemptHeadsTheFailure)
{
    using Attempt = files::FailureText::Attempt;
    const Failure failure {Failure::Kind::NotSaved, named("Talvenka.ini"),
                           std::make_error_code(std::errc::is_a_directory)};
    // The heading and the failure's own sentence are joined by a newline; the second is what of()
    // gives for the failure alone.
    EXPECT_EQ(files::FailureText::of(Attempt::SaveSettings, failure),
              "Nastavení se nepodařilo uložit.\nSoubor „Talvenka.ini“ nelze uložit: je to složka.");
    // heading() takes the name as plain text and shows it without quotation marks.
    EXPECT_EQ(files::FailureText::heading(Attempt::EditWordList, "Vlastní.tlv"),
              "Soubor Vlastní.tlv se nepodařilo otevřít v textovém editoru.");
}

// An outside program's failure names what was not started or opened and why, the opener named
// where the cause is about it.
TEST(FailureText, EachStartFailureReadsAsThePlayerSeesIt)
{
    using Kind = files::StartFailure::Kind;
    using Cause = files::StartFailure::Cause;
    // Each StartFailure is a kind, what was to be started or opened, a cause, the opener's name
    // and a number. The cases show the number appearing for ExitStatus and Crashed but not for
    // NoProgramForIt. The opener is named for Crashed, and for NotOnPath only when one is given,
    // and Untold adds no reason in parentheses.
    const struct {
        files::StartFailure failure;
        std::string text;
    } cases[] = {
        {{Kind::ProgramNotStarted, "/opt/Help.exe", Cause::NotExecutable, {}, 0},
         "Program /opt/Help.exe se nepodařilo spustit (přístup byl odepřen)."},
        {{Kind::ProgramNotStarted, "mousepad", Cause::NotOnPath, {}, 0},
         "Program mousepad se nepodařilo spustit (nebyl nalezen)."},
        {{Kind::AddressNotOpened, "https://www.talvenka.cz/", Cause::Untold, {}, 0},
         "Adresu https://www.talvenka.cz/ se nepodařilo otevřít."},
        {{Kind::AddressNotOpened, "https://www.talvenka.cz/", Cause::NotOnPath, "xdg-open", 0},
         "Adresu https://www.talvenka.cz/ se nepodařilo otevřít (program xdg-open: nebyl nalezen)."},
        {{Kind::FileNotOpened, "/tmp/Dotaznik.txt", Cause::NoProgramForIt, "xdg-open", 3},
         "Soubor /tmp/Dotaznik.txt se nepodařilo otevřít (chybí program, který by ho otevřel)."},
        {{Kind::FileNotOpened, "/tmp/Dotaznik.txt", Cause::ExitStatus, "xdg-open", 7},
         "Soubor /tmp/Dotaznik.txt se nepodařilo otevřít (chyba 7)."},
        {{Kind::FileNotOpened, "/tmp/Dotaznik.txt", Cause::Crashed, "xdg-open", 11},
         "Soubor /tmp/Dotaznik.txt se nepodařilo otevřít (program xdg-open skončil pádem, signál 11)."},
        {{Kind::NoTextEditor, {}, Cause::Untold, {}, 0}, "Nebyl nalezen žádný textový editor."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::FailureText::of(c.failure), c.text) << c.text;
}
