#include "screens/frame/FileActions.h"

#include "files/Questionnaire.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/Utf8.h"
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
    return QDir::toNativeSeparators(QString::fromStdU32String(files::TextFile::displayName(path)));
}

}  // namespace

FileActions::FileActions(std::unique_ptr<ProgramStarter> starter, QObject* parent)
    : QObject(parent)
    , starter_(std::move(starter))
    , questionnairePath_(files::Questionnaire::defaultPath())
{ }

FileActions::~FileActions() = default;

void FileActions::openHelp()
{
    launch(ProgramStarter::help(),
           QStringLiteral("Nebyl nalezen soubor Help.exe !!! Nebo nastala nějaká jiná neznámá chyba."),
           false);
}

void FileActions::openPortal()
{
    launch(ProgramStarter::portal(),
           QStringLiteral("Nebyl nalezen soubor Portál Vebrin.url Nebo nastala nějaká jiná neznámá chyba."),
           false);
}

void FileActions::saveSettings(const files::Settings& values)
{
    const std::string reason = files::SettingsFile::write(values);
    // A failed save loses nothing: the values stay on the screen for another try.
    if (!reason.empty())
        identity::showNotice(QStringLiteral("Nastavení se nepodařilo uložit.\n")
                             + QString::fromStdString(reason));
}

void FileActions::writeQuestionnaire()
{
    if (!questionnairePath_) {
        identity::showNotice(
            QStringLiteral("Dotazník nelze uložit: domovskou složku se nepodařilo zjistit."));
        return;
    }
    const std::filesystem::path path = *questionnairePath_;
    const QString shown = shownName(path);
    QMessageBox* notice = identity::showNotice(QStringLiteral("Dotazník bude uložen do ") + shown);
    connect(notice, &QMessageBox::finished, this, [this, path, shown] {
        if (ending_)
            return;
        const std::string reason = files::Questionnaire::write(path, common::Maker::contact.toStdU32String());
        if (!reason.empty()) {
            identity::showNotice(QStringLiteral("Dotazník se nepodařilo uložit.\n")
                                 + QString::fromStdString(reason));
            return;
        }
        // The editor gets the name as text; one that is not would name another file.
        if (!files::Utf8::isText(path)) {
            identity::showNotice(
                QStringLiteral("Dotazník %1 nelze otevřít v textovém editoru: název složky není "
                               "platný text.")
                    .arg(shown));
            return;
        }
        launch(ProgramStarter::questionnaire(shown),
               QStringLiteral("Dotazník %1 se nepodařilo otevřít v textovém editoru.").arg(shown), true);
    });
}

void FileActions::launch(const ProgramStarter::Command& command, const QString& failure, bool withReason)
{
    const QPointer<FileActions> self(this);
    const auto report = [self, failure, withReason](const QString& reason) {
        if (self && !self->ending_)
            identity::showNotice(withReason ? failure + QLatin1Char('\n') + reason : failure);
    };
    const QString reason = starter_->start(command, report);
    if (!reason.isEmpty())
        report(reason);
}

void FileActions::editWordList(const QString& file)
{
    const std::filesystem::path path = files::WordListFile::pathFor(common::CoreText::toCore(file));
    const QString shown = shownName(path);
    if (!files::Utf8::isText(path)) {
        identity::showNotice(
            QStringLiteral("Soubor %1 nelze otevřít v textovém editoru: název složky není platný text.")
                .arg(shown));
        return;
    }
    launch(ProgramStarter::edit(shown),
           QStringLiteral("Soubor %1 se nepodařilo otevřít v textovém editoru.").arg(file), true);
}

}  // namespace frame
