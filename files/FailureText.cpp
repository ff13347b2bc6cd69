/*
 * Builds every Czech sentence the player sees about a failure. `of(Failure)` switches on the kind,
 * names the file through `shown`, and asks ErrorCause for the cause with a Subject chosen to fit
 * what could be missing; launcher kinds go to `launching`. `of(StartFailure)` words programs,
 * files and addresses that did not start or open, through `notStarted` and `notOpened`. `heading`
 * gives the first line for what the player asked for, and `of(Attempt, Failure)` puts it above the
 * failure's sentence. A kind these switches do not handle yields an empty string.
 */
#include "files/FailureText.h"

#include "files/ErrorCause.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/Utf8.h"

namespace files {

namespace {

std::string shown(const std::filesystem::path& file)
{
    // make_preferred changes the path it is called on, so a copy is made first. The separators
    // turn into the platform's own before the name is shown and encoded as UTF-8.
    return Utf8::encode(TextFile::displayName(std::filesystem::path(file).make_preferred()));
}

// The cause in brackets after the name, where there is one.
std::string inBrackets(std::error_code error, ErrorCause::Subject subject)
{
    // An empty code gives nothing at all, so no empty brackets appear and no "kód 0" text is
    // produced.
    return error ? " (" + ErrorCause::of(error, subject) + ")" : std::string();
}

// Why a program did not start; what is started is a file.
std::string notStarted(StartFailure::Cause cause)
{
    using Cause = StartFailure::Cause;
    // Missing and NotExecutable borrow ErrorCause's wording by building standard codes with
    // Subject::File, so they read like the file errors elsewhere.
    switch (cause) {
    case Cause::Missing:
        return ErrorCause::of(std::make_error_code(std::errc::no_such_file_or_directory),
                              ErrorCause::Subject::File);
    case Cause::NotExecutable:
        return ErrorCause::of(std::make_error_code(std::errc::permission_denied), ErrorCause::Subject::File);
    case Cause::NotOnPath:
        return "nebyl nalezen";
    default:
        return "program nelze spustit";
    }
}

// Why the opener did not open a file or address.
std::string notOpened(const StartFailure& failure)
{
    using Cause = StartFailure::Cause;
    // Untold returns empty, and the caller then drops the brackets altogether.
    switch (failure.cause) {
    case Cause::Untold:
        return {};
    case Cause::Missing:
    case Cause::NotExecutable:
    case Cause::NotOnPath:
    case Cause::NotStarted:
        // The opener is not the program the player asked for, so it is named.
        return "program " + failure.opener + ": " + notStarted(failure.cause);
    // Here the file or address itself is missing, not the opener, so no program is named.
    case Cause::TargetMissing:
        return notStarted(Cause::Missing);
    case Cause::NoProgramForIt:
        return "chybí program, který by ho otevřel";
    case Cause::OpenFailed:
        return "otevření se nezdařilo";
    // ExitStatus prints the program's status as a number, and Crashed prints the signal from the
    // same `code` field.
    case Cause::ExitStatus:
        return "chyba " + std::to_string(failure.code);
    case Cause::Crashed:
        return "program " + failure.opener + " skončil pádem, signál " + std::to_string(failure.code);
    }
    return {};
}

// What kept the launcher from preparing the player's folder or starting the game.
std::string launching(const Failure& failure, const std::string& name)
{
    using Kind = Failure::Kind;
    using Subject = ErrorCause::Subject;
    // Only the seven launcher kinds are routed here by `of`, so the default branch and the empty
    // result serve any other kind.
    switch (failure.kind) {
    case Kind::NoDisplay:
        return "Hru nelze zobrazit: není k dispozici žádná obrazovka (nastavte proměnnou DISPLAY nebo hru "
               "spusťte v grafickém prostředí).";
    // The sentence is chosen when the program is compiled: the Windows build names APPDATA, others
    // name HOME.
    case Kind::NoPlayFolder:
#ifdef _WIN32
        return "Nelze určit složku pro hru: systém nesdělil složku dat aplikací (APPDATA).";
#else
        return "Nelze určit složku pro hru: není nastavena proměnná HOME.";
#endif
    case Kind::SharedDataMissing:
        return "Chybí sdílená data hry: " + name + inBrackets(failure.error, Subject::Folder);
    case Kind::PlayFolderNotMade:
        return "Nelze vytvořit složku pro hru: " + name + inBrackets(failure.error, Subject::Folder);
    case Kind::GameFileNotCopied:
        // A copy may miss either the shared file or the player's folder.
        return "Nelze zkopírovat soubor hry: " + name + inBrackets(failure.error, Subject::FileOrFolder);
    // When the game's program does not start, the missing thing may be a file or a folder on its
    // path. For GameFileNotStarted the file itself is known to be missing.
    case Kind::GameNotStarted:
    case Kind::GameFileNotStarted:
        return "Hru " + name + " nelze spustit: "
               + ErrorCause::of(failure.error,
                                failure.kind == Kind::GameNotStarted ? Subject::FileOrFolder : Subject::File)
               + ".";
    default:
        break;
    }
    return {};
}

}  // namespace

std::string FailureText::of(const StartFailure& failure)
{
    using Kind = StartFailure::Kind;
    switch (failure.kind) {
    case Kind::ProgramNotStarted:
        return "Program " + failure.target + " se nepodařilo spustit (" + notStarted(failure.cause) + ").";
    case Kind::FileNotOpened:
    case Kind::AddressNotOpened: {
        const std::string what = failure.kind == Kind::FileNotOpened ? "Soubor " : "Adresu ";
        const std::string why = notOpened(failure);
        // The cause, when there is one, follows in brackets before the final full stop.
        return what + failure.target + " se nepodařilo otevřít" + (why.empty() ? "" : " (" + why + ")") + ".";
    }
    case Kind::NoTextEditor:
        return "Nebyl nalezen žádný textový editor.";
    }
    return {};
}

std::string FailureText::of(const Failure& failure)
{
    using Kind = Failure::Kind;
    using Subject = ErrorCause::Subject;
    // The name is built once for every kind, including those whose sentence does not use it.
    const std::string name = shown(failure.file);
    switch (failure.kind) {
    case Kind::None:
        break;
    case Kind::NotSaved:
        // A file to be saved is made where it is missing, so what can be missing is its folder.
        return "Soubor „" + name + "“ nelze uložit: " + ErrorCause::of(failure.error, Subject::Folder) + ".";
    case Kind::ValueWouldBeLost:
        return "Soubor „" + name + "“ má hodnotu delší než " + std::to_string(SettingsFile::kLongestValue)
               + " znaků, která by se uložením ztratila.";
    case Kind::WordListMissing:
        return "Soubor se slovy „" + name + "“ nebyl nalezen.";
    // Without a code the sentence ends after "nelze přečíst", with no cause.
    case Kind::WordListUnreadable:
        if (failure.error)
            return "Soubor „" + name + "“ nelze přečíst: " + ErrorCause::of(failure.error, Subject::File)
                   + ".";
        return "Soubor „" + name + "“ nelze přečíst.";
    case Kind::WordListEmpty:
        return "Soubor „" + name + "“ neobsahuje žádný řádek.";
    case Kind::WordListLineTooLong:
        return "Soubor „" + name + "“ obsahuje příliš dlouhý řádek.";
    case Kind::NotOpenedInEditor:
        // No Subject is passed here, so a missing entry is worded as "file or folder".
        return "Soubor " + name + " nelze otevřít v textovém editoru: " + ErrorCause::of(failure.error) + ".";
    case Kind::QuestionnaireNotOpened:
        return "Dotazník " + name + " nelze otevřít v textovém editoru: " + ErrorCause::of(failure.error)
               + ".";
    case Kind::NoQuestionnaireFolder:
        return "Dotazník nelze uložit: domovskou složku se nepodařilo zjistit.";
    case Kind::NoDisplay:
    case Kind::NoPlayFolder:
    case Kind::SharedDataMissing:
    case Kind::PlayFolderNotMade:
    case Kind::GameFileNotCopied:
    case Kind::GameNotStarted:
    case Kind::GameFileNotStarted:
        return launching(failure, name);
    }
    // Kind::None breaks to here, giving the empty string the header promises when nothing failed.
    return {};
}

// `name` is used only by the two editing attempts; the other four ignore it.
std::string FailureText::heading(Attempt attempt, const std::string& name)
{
    switch (attempt) {
    case Attempt::SaveSettings:
        return "Nastavení se nepodařilo uložit.";
    case Attempt::SaveQuestionnaire:
        return "Dotazník se nepodařilo uložit.";
    case Attempt::OpenHelp:
        return "Nebyl nalezen soubor Help.exe !!! Nebo nastala nějaká jiná neznámá chyba.";
    case Attempt::OpenPortal:
        return "Nebyl nalezen soubor Portál Vebrin.url Nebo nastala nějaká jiná neznámá chyba.";
    case Attempt::EditWordList:
        return "Soubor " + name + " se nepodařilo otevřít v textovém editoru.";
    case Attempt::EditQuestionnaire:
        return "Dotazník " + name + " se nepodařilo otevřít v textovém editoru.";
    }
    return {};
}

std::string FailureText::of(Attempt attempt, const Failure& failure)
{
    // The heading and the sentence are joined by a newline. For Kind::None the second line is
    // empty.
    return heading(attempt) + "\n" + of(failure);
}

}  // namespace files
