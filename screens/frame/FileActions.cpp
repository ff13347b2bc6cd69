/*
 * Carries out the player's requests that touch files or outside programs: each public method
 * either writes a file through the files library or builds a ProgramStarter command and passes it
 * to launch, and each failure shown here ends in an identity notice. launch hands the starter a
 * report callback, which checks through a QPointer that this object still exists and that
 * stopReporting has not set ending_. The questionnaire is written only after the player closes the
 * notice naming its place, and the editor starts only when that write reported no failure and
 * nameNotText found no error for the file.
 */
#include "screens/frame/FileActions.h"

#include "files/FailureText.h"
#include "files/Questionnaire.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/WordListFile.h"
#include "identity/Notice.h"
#include "screens/common/CoreText.h"
#include "screens/common/Maker.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>

namespace frame {

namespace {

QString shownName(const std::filesystem::path& path)
{
    // The name as the player sees it, converted from UTF-32, with the platform's own separators
    // (backslashes on Windows).
    return QDir::toNativeSeparators(QString::fromStdU32String(files::TextFile::displayName(path)));
}

QString told(const files::Failure& failure)
{
    return QString::fromStdString(files::FailureText::of(failure));
}

QString told(files::FailureText::Attempt attempt, const files::Failure& failure)
{
    return QString::fromStdString(files::FailureText::of(attempt, failure));
}

QString attemptLine(files::FailureText::Attempt attempt, const QString& name = {})
{
    return QString::fromStdString(files::FailureText::heading(attempt, name.toStdString()));
}

}  // namespace

// questionnairePath_ starts from the library's default place; setQuestionnairePath may later
// replace it, or leave nothing.
FileActions::FileActions(std::unique_ptr<ProgramStarter> starter, QObject* parent)
    : QObject(parent)
    , starter_(std::move(starter))
    , questionnairePath_(files::Questionnaire::defaultPath())
{ }

FileActions::~FileActions() = default;

void FileActions::openHelp()
{
    // withReason is false, so a failed start shows only the heading, not the starter's reason.
    launch(ProgramStarter::help(), attemptLine(files::FailureText::Attempt::OpenHelp), false);
}

void FileActions::openPortal()
{
    launch(ProgramStarter::portal(), attemptLine(files::FailureText::Attempt::OpenPortal), false);
}

void FileActions::saveSettings(const files::Settings& values)
{
    // A failed save loses nothing: the values stay on the screen for another try.
    if (const files::Failure failure = files::SettingsFile::write(values))
        identity::showNotice(told(files::FailureText::Attempt::SaveSettings, failure));
}

void FileActions::writeQuestionnaire()
{
    if (!questionnairePath_) {
        // This failure carries only its kind: there is no file or error code to name.
        identity::showNotice(told({files::Failure::Kind::NoQuestionnaireFolder, {}, {}}));
        return;
    }
    // Copied for the lambda, so the write later uses the place as it was at the request, even if
    // setQuestionnairePath changes it before the notice closes.
    const std::filesystem::path path = *questionnairePath_;
    const std::u32string contact = common::Maker::contact.toStdU32String();
    // A file of the player's under that name is kept: the notice names the file that will be
    // written instead.
    QMessageBox* notice = identity::showNotice(QStringLiteral("Dotazník bude uložen do ")
                                               + shownName(files::Questionnaire::place(path, contact)));
    // Runs however the notice is closed; with this object as context, the connection ends if
    // FileActions is destroyed first.
    connect(notice, &QMessageBox::finished, this, [this, path, contact] {
        // Once stopReporting has run, closing the notice neither writes nor starts anything.
        if (ending_)
            return;
        const files::Questionnaire::Written written = files::Questionnaire::write(path, contact);
        if (written.failure) {
            identity::showNotice(told(files::FailureText::Attempt::SaveQuestionnaire, written.failure));
            return;
        }
        // The editor gets the name as text; one that is not would name another file.
        if (const std::error_code notText = files::nameNotText(written.file)) {
            identity::showNotice(told({files::Failure::Kind::QuestionnaireNotOpened, written.file, notText}));
            return;
        }
        const QString shown = shownName(written.file);
        // withReason is true: the heading names the written file and the starter's reason follows
        // on a new line.
        launch(ProgramStarter::questionnaire(shown),
               attemptLine(files::FailureText::Attempt::EditQuestionnaire, shown), true);
    });
}

void FileActions::launch(const ProgramStarter::Command& command, const QString& failure, bool withReason)
{
    const QPointer<FileActions> self(this);
    // The callback goes to the starter, so it checks the QPointer and ending_ each time before
    // showing anything.
    const auto report = [self, failure, withReason](const QString& reason) {
        if (self && !self->ending_)
            identity::showNotice(withReason ? failure + QLatin1Char('\n') + reason : failure);
    };
    const QString reason = starter_->start(command, report);
    // A non-empty return is a failure known at once; it takes the same path, so ending_ is
    // honoured here too.
    if (!reason.isEmpty())
        report(reason);
}

void FileActions::editWordList(const QString& file)
{
    // The name is turned into the core's text form to find its path; the notice and the editor get
    // that path's shown name, while the heading keeps the name as given.
    const std::filesystem::path path = files::WordListFile::pathFor(common::CoreText::toCore(file));
    const QString shown = shownName(path);
    if (const std::error_code notText = files::nameNotText(path)) {
        identity::showNotice(told({files::Failure::Kind::NotOpenedInEditor, path, notText}));
        return;
    }
    launch(ProgramStarter::edit(shown), attemptLine(files::FailureText::Attempt::EditWordList, file), true);
}

}  // namespace frame
