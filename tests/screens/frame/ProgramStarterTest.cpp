#include "screens/frame/ProgramStarter.h"
#include "screens/common/Maker.h"
#include "screens/frame/SystemProgramStarter.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ProgramStarterTest, ProgramThatIsNotThereFailsWithAReason)
{
    test::TempDir dir;
    frame::SystemProgramStarter starter;
    const QString reason = starter.start({QDir(dir.path()).filePath(QStringLiteral("Help.exe")), {}, {}},
                                         [](const QString&) {});
    // In Czech to the end: the toolkit's English reason ("execvp: No such file…") is not passed on.
    EXPECT_TRUE(reason.endsWith(QStringLiteral("(soubor neexistuje)."))) << reason.toStdString();
}

#ifdef Q_OS_WIN
// Notepad gets the file's name as one argument, whatever it holds; the portal goes to the default
// browser, as current Windows has no Internet Explorer.
TEST(ProgramStarterTest, OnWindowsNotepadEditsAndTheDefaultBrowserOpensThePortal)
{
    const QString name = QStringLiteral("C:/Users/Hráč/a b;c&d.txt");
    const QString native = QStringLiteral("C:\\Users\\Hráč\\a b;c&d.txt");
    const frame::ProgramStarter::Command questionnaire = frame::ProgramStarter::questionnaire(name);
    EXPECT_EQ(questionnaire.program, QStringLiteral("notepad.exe"));
    EXPECT_EQ(questionnaire.arguments, QStringList {native});
    const frame::ProgramStarter::Command edit = frame::ProgramStarter::edit(native);
    EXPECT_EQ(edit.program, QStringLiteral("notepad"));
    EXPECT_EQ(edit.arguments, QStringList {native});
    const frame::ProgramStarter::Command portal = frame::ProgramStarter::portal();
    EXPECT_TRUE(portal.program.isEmpty());
    EXPECT_EQ(portal.url, QUrl(common::Maker::portal));
}
#else
TEST(ProgramStarterTest, AnOpenerThatExitsWithAFailureReportsItLaterAndASuccessfulOneDoesNot)
{
    const frame::ProgramStarter::Command portal {{}, {}, QUrl(QStringLiteral("https://www.talvenka.cz/"))};
    QStringList succeeded;
    frame::SystemProgramStarter opens(QStringLiteral("true"));
    EXPECT_EQ(opens.start(portal, [&](const QString& reason) { succeeded << reason; }), QString());

    QStringList failed;
    frame::SystemProgramStarter findsNoBrowser(QStringLiteral("false"));
    // Returns at once: the failure is known only once the opener has exited.
    EXPECT_EQ(findsNoBrowser.start(portal, [&](const QString& reason) { failed << reason; }), QString());
    EXPECT_TRUE(failed.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(QStringLiteral("https://www.talvenka.cz/"))) << failed[0].toStdString();
    EXPECT_TRUE(succeeded.isEmpty());

    QStringList missing;
    frame::SystemProgramStarter noOpener(QStringLiteral("/nonexistent/xdg-open"));
    EXPECT_EQ(noOpener.start(portal, [&](const QString& reason) { missing << reason; }), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !missing.isEmpty(); }, 10000));
    EXPECT_EQ(missing[0], QStringLiteral("Adresu https://www.talvenka.cz/ se nepodařilo otevřít (program "
                                         "/nonexistent/xdg-open: soubor neexistuje)."));
}

// An executable script in `dir`, for a program the game starts.
QString script(const test::TempDir& dir, const char* name, const std::string& body)
{
    const std::filesystem::path file = dir.write(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return QString::fromStdString(file.string());
}

// A file the opener could not open is named as a file, and the opener's failure in Czech words:
// which program it was and what happened to it, never a bare number.
TEST(ProgramStarterTest, AnOpenerThatFailsSaysWhatHappened)
{
    test::TempDir dir;
    const QString noEditor = script(dir, "no-editor", "exit 3");
    const QString crashes = script(dir, "crashes", "kill -SEGV $$");
    const struct {
        QString opener;
        QString reason;
    } cases[] = {
        {noEditor, QStringLiteral("chybí program, který by ho otevřel")},
        {crashes, QStringLiteral("program %1 skončil pádem, signál 11").arg(crashes)},
        {QStringLiteral("talvenka-no-such-opener"),
         QStringLiteral("program talvenka-no-such-opener: nebyl nalezen")},
    };
    for (const auto& [opener, reason] : cases) {
        QStringList failed;
        frame::SystemProgramStarter starter(opener);
        EXPECT_EQ(starter.start({{}, {}, QUrl::fromLocalFile(QStringLiteral("/hra/Jmena.tlv"))},
                                [&](const QString& why) { failed << why; }),
                  QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000)) << opener.toStdString();
        EXPECT_EQ(failed[0], QStringLiteral("Soubor /hra/Jmena.tlv se nepodařilo otevřít (%1).").arg(reason))
            << failed[0].toStdString();
    }
}

TEST(ProgramStarterTest, WithoutDriveLettersFilesOpenByAddress)
{
    const frame::ProgramStarter::Command questionnaire
        = frame::ProgramStarter::questionnaire(QStringLiteral("/x/a b;c'$(x).txt"));
    EXPECT_TRUE(questionnaire.program.isEmpty());
    EXPECT_EQ(questionnaire.url.toLocalFile(), QStringLiteral("/x/a b;c'$(x).txt"));
}

// A program of the help's name in the play folder could be anyone's: the help is not beside the
// test program, and the one in the current directory is neither named nor run.
TEST(ProgramStarterTest, HelpIsNeverTakenFromThePlayFolder)
{
    test::CurrentTempDir dir;
    const QString marker = QDir(dir.path()).filePath(QStringLiteral("ran"));
    script(dir, "talvenka-help", ": > '" + marker.toStdString() + "'");

    const frame::ProgramStarter::Command help = frame::ProgramStarter::help();
    EXPECT_TRUE(QFileInfo(help.program).isAbsolute()) << help.program.toStdString();
    EXPECT_NE(QFileInfo(help.program).absolutePath(), QFileInfo(QDir(dir.path()).path()).absoluteFilePath());
    EXPECT_TRUE(help.arguments.isEmpty());
    if (QFileInfo::exists(help.program))
        GTEST_SKIP() << "the help program is installed at " << help.program.toStdString();
    frame::SystemProgramStarter starter;
    // Refused before anything runs: the start itself fails.
    EXPECT_FALSE(starter.start(help, [](const QString&) {}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(marker));
}
#endif

}  // namespace
