#include "screens/frame/ProgramStarter.h"
#include "screens/common/Maker.h"
#include "screens/frame/SystemProgramStarter.h"

#include "TempDir.h"
#ifndef Q_OS_WIN
#include "Environment.h"
#endif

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
    // Never a bare name, which Windows would look for in the player's folder first.
    const QFileInfo notepad(questionnaire.program);
    EXPECT_TRUE(notepad.isAbsolute()) << questionnaire.program.toStdString();
    EXPECT_TRUE(notepad.isFile()) << questionnaire.program.toStdString();
    EXPECT_EQ(notepad.fileName().toLower(), QStringLiteral("notepad.exe"));
    EXPECT_EQ(questionnaire.arguments, QStringList {native});
    const frame::ProgramStarter::Command edit = frame::ProgramStarter::edit(native);
    EXPECT_EQ(edit.program, questionnaire.program);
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

// A desktop of its own: the tool that names the default editor, editors that write down how they
// were started, and the data folder with their desktop entries, with nothing of the machine's.
class TextEditorDesktop {
public:
    TextEditorDesktop()
    {
        std::filesystem::create_directories(dir_.path() / "bin");
        std::filesystem::create_directories(dir_.path() / "share/applications");
    }

    // `xdg-mime` answers with `entry`, or fails where it is empty.
    void setDefault(const std::string& entry)
    {
        program("xdg-mime", entry.empty() ? "exit 4" : "echo '" + entry + "'");
    }
    void addEntry(const std::string& name, const std::string& exec)
    {
        dir_.write("share/applications/" + name, "[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
    }
    // An editor that records its own path and arguments, one a line.
    QString addEditor(const std::string& name)
    {
        const std::string record = (dir_.path() / "started").string();
        return program(name, "printf '%s\\n' \"$0\" \"$@\" > '" + record + ".new' && /bin/mv '" + record
                                 + ".new' '" + record + "'");
    }
    // Waits for an editor to start; its path and arguments.
    QStringList started() const
    {
        const std::filesystem::path record = dir_.path() / "started";
        if (!QTest::qWaitFor([&] { return std::filesystem::exists(record); }, 10000))
            return {};
        QStringList lines = QString::fromStdString(test::TempDir::read(record)).split(QLatin1Char('\n'));
        lines.removeLast();
        std::filesystem::remove(record);
        return lines;
    }
    const test::TempDir& dir() const { return dir_; }

private:
    QString program(const std::string& name, const std::string& body)
    {
        const std::filesystem::path file = dir_.write("bin/" + name, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return QString::fromStdString(file.string());
    }

    test::TempDir dir_;
    test::Environment path_ {"PATH", (dir_.path() / "bin").c_str()};
    test::Environment dataDirs_ {"XDG_DATA_DIRS", (dir_.path() / "share").c_str()};
    test::Environment dataHome_ {"XDG_DATA_HOME", (dir_.path() / "no-data-home").c_str()};
};

// "Datedit" opens the word list in the desktop's text editor, whatever the list holds: content
// that looks like a web page, a picture or an archive would send it elsewhere by its type.
TEST(ProgramStarterTest, AWordListGoesToTheTextEditorWhateverItHolds)
{
    TextEditorDesktop desktop;
    desktop.setDefault("fake-editor.desktop");
    desktop.addEntry("fake-editor.desktop", "fake-editor --new-window %U");
    const QString editor = desktop.addEditor("fake-editor");
    desktop.addEditor("xdg-open");
    const char* const contents[]
        = {"<!DOCTYPE html><script>alert(1)</script>\r\n", "GIF89a\x01\x00\x01\x00", "PK\x03\x04\x14\x00"};
    for (const char* content : contents) {
        const QString list = QString::fromStdString(desktop.dir().write("Jmena.tlv", content).string());
        QStringList failed;
        frame::SystemProgramStarter starter;
        EXPECT_EQ(
            starter.start(frame::ProgramStarter::edit(list), [&](const QString& why) { failed << why; }),
            QString());
        EXPECT_EQ(desktop.started(), (QStringList {editor, QStringLiteral("--new-window"), list})) << content;
        EXPECT_TRUE(failed.isEmpty());
    }
}

// Without a default the desktop can start, a usual editor on the PATH is taken; without any, the
// player is told.
TEST(ProgramStarterTest, WithoutADefaultEditorAUsualOneIsTaken)
{
    const std::string defaults[] = {"", "missing.desktop", "broken.desktop", "../escape.desktop"};
    for (const std::string& entry : defaults) {
        TextEditorDesktop desktop;
        desktop.setDefault(entry);
        desktop.addEntry("broken.desktop", "talvenka-no-such-editor %f");
        const QString list = QString::fromStdString(desktop.dir().write("Jmena.tlv", "<html>").string());
        const QString kwrite = desktop.addEditor("kwrite");
        desktop.addEditor("mousepad");
        frame::SystemProgramStarter starter;
        starter.start(frame::ProgramStarter::edit(list), [](const QString&) {});
        EXPECT_EQ(desktop.started(), (QStringList {kwrite, list})) << entry;
    }

    TextEditorDesktop none;
    none.setDefault("");
    QStringList failed;
    frame::SystemProgramStarter starter;
    EXPECT_EQ(starter.start(frame::ProgramStarter::edit(QStringLiteral("/hra/Jmena.tlv")),
                            [&](const QString& why) { failed << why; }),
              QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    EXPECT_EQ(failed, QStringList {QStringLiteral("Nebyl nalezen žádný textový editor.")});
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
