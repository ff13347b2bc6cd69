#include "files/FailureText.h"

#include "files/ErrorCause.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/Utf8.h"

namespace files {

namespace {

std::string shown(const std::filesystem::path& file)
{
    return Utf8::encode(TextFile::displayName(std::filesystem::path(file).make_preferred()));
}

}  // namespace

std::string FailureText::of(const Failure& failure)
{
    using Kind = Failure::Kind;
    using Subject = ErrorCause::Subject;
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
        return "Soubor " + name + " nelze otevřít v textovém editoru: " + ErrorCause::of(failure.error) + ".";
    case Kind::QuestionnaireNotOpened:
        return "Dotazník " + name + " nelze otevřít v textovém editoru: " + ErrorCause::of(failure.error)
               + ".";
    case Kind::NoQuestionnaireFolder:
        return "Dotazník nelze uložit: domovskou složku se nepodařilo zjistit.";
    }
    return {};
}

}  // namespace files
