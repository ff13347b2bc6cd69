/*
 * Drives the word-list chooser window through gtest. Each test creates files in its own current
 * directory, opens the chooser, then reads the list's model, clicks rows and buttons, and inspects
 * what the chosen signal carried. The fixture holds the window in a QPointer, so closedSaying can
 * tell after deferred deletions whether the chooser is gone. open() replaces spy_ for each new
 * window, so a test that opens several times sees only the latest window's signals. The tests
 * cover the window's look, which names are listed and in what order, names that are not valid
 * text, and the ways to close.
 */
#include "screens/game/WordListChooser.h"

#include "files/FileLookup.h"
#include "screens/common/CoreText.h"
#include "screens/common/Picture.h"

#include "TempDir.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

// Readable names in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Each test runs in a directory of its own, which the chooser lists as the current one.
class WordListChooserTest : public ::testing::Test {
protected:
    // The QPointer is null once the chooser has been deleted, so this deletes only a window still
    // alive; deleting null does nothing.
    void TearDown() override { delete chooser_.data(); }

    // Every word list gets the same one-line CRLF content, since only the names matter here. A
    // failed ASSERT returns from this helper only, not from the test.
    void touch(const QString& name)
    {
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("Praha\r\n");
    }

    // The spy is attached after show(), so it records chosen signals from here on; replacing spy_
    // drops any earlier window's spy.
    void open()
    {
        chooser_ = new play::WordListChooser;
        chooser_->show();
        spy_ = std::make_unique<QSignalSpy>(chooser_.data(), &play::WordListChooser::chosen);
    }

    // Every helper below dereferences this lookup by object name, so a missing File1 would crash
    // rather than fail.
    QListView* list() const { return chooser_->findChild<QListView*>("File1"); }

    // Reads column 0 in model row order, so it reflects the order the chooser sorted into, not the
    // directory's.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            names << list()->model()->index(row, 0).data().toString();
        return names;
    }

    QModelIndexList selected() const { return list()->selectionModel()->selectedIndexes(); }

    void select(const QString& name)
    {
        // A hit count of -1 searches the whole model; exactly one exact match is required, so
        // duplicate display names fail here.
        const QModelIndexList rows = list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole,
                                                            name, -1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        // Clicking the row's centre selects it through the view as a user would, instead of
        // setting the selection model directly.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(rows.first()).center());
        ASSERT_EQ(selected().value(0), rows.first());
    }

    void click(const char* button)
    {
        QTest::mouseClick(chooser_->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // What the chooser said before it went, or nothing if it stayed silent.
    QStringList closedSaying()
    {
        // Runs pending deferred deletions so that a chooser which scheduled its own deletion is
        // really gone before the check; without this the QPointer would still hold it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(chooser_.isNull()) << "the chooser is still open";
        QStringList said;
        // The first argument of each emission is the name reported; a silent close leaves the list
        // empty.
        for (const QList<QVariant>& call : *spy_)
            said << call.at(0).toString();
        return said;
    }

    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    test::CurrentTempDir dir_;
    QPointer<play::WordListChooser> chooser_;
    std::unique_ptr<QSignalSpy> spy_;
};

TEST_F(WordListChooserTest, IsASizableBlackToolWindowWithItsControls)
{
    open();
    // The object names and sizes checked here are fixed values the other tests also look controls
    // up by.
    EXPECT_EQ(chooser_->objectName(), "Form4");
    EXPECT_EQ(chooser_->windowTitle(), QStringLiteral("Vlastní..."));
    EXPECT_EQ(chooser_->size(), QSize(252, 233));
    EXPECT_EQ(chooser_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(chooser_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_NE(chooser_->minimumSize(), chooser_->maximumSize());
    EXPECT_EQ(chooser_->palette().color(QPalette::Window), QColor(Qt::black));

    EXPECT_EQ(list()->geometry(), QRect(8, 8, 137, 214));
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(Qt::green));
    EXPECT_EQ(list()->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(chooser_->findChild<QPushButton*>("Command1")->text(), "Vybrat");
    EXPECT_EQ(chooser_->findChild<QPushButton*>("Command2")->text(), QStringLiteral("Zpět"));
    auto* floppy = chooser_->findChild<common::Picture*>("Image1");
    ASSERT_NE(floppy, nullptr);
    EXPECT_EQ(floppy->geometry(), QRect(184, 104, 32, 32));
    EXPECT_FALSE(floppy->pixmap().isNull());
}

TEST_F(WordListChooserTest, ListsOnlyVisibleWordListFilesSortedWithoutRegardToCase)
{
    // Of these seven files and one directory, only the three plain files ending in .tlv in any
    // case are listed. notes.txt, a bare tlv, b.tlv.bak, the hidden .skryty.tlv and the directory
    // x.tlv are left out. Case is ignored, so a.Tlv comes first and VLASTNI.TLV last, with nothing
    // selected at the start.
    for (const char* name : {"b.tlv", "VLASTNI.TLV", "a.Tlv", "notes.txt", "tlv", "b.tlv.bak", ".skryty.tlv"})
        touch(name);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("x.tlv"));
    open();
    EXPECT_EQ(listed(), QStringList({"a.Tlv", "b.tlv", "VLASTNI.TLV"}));
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(WordListChooserTest, ListsNamesInCzechOrder)
{
    // The order is the system collator's: some (Wine's among them) know no Czech rules.
    if (QCollator(QLocale(QLocale::Czech)).compare(QStringLiteral("chrámy"), QStringLiteral("hory")) <= 0)
        GTEST_SKIP() << "the system's collator has no Czech rules";
    for (const char* name : {"Zvířata.tlv", "Čeština.tlv", "cesty.tlv", "chrámy.tlv", "hory.tlv", "ryby.tlv",
                             "řeky.tlv", "ssaví.tlv", "Šachy.tlv", "Idoly.tlv"})
        touch(QString::fromUtf8(name));
    open();
    // In Czech order ch comes after h, so chrámy follows hory; č, ř and š sort after c, r and s,
    // and case is ignored, as Idoly among lowercase names shows.
    EXPECT_EQ(listed(), QStringList({"cesty.tlv", "Čeština.tlv", "hory.tlv", "chrámy.tlv", "Idoly.tlv",
                                     "ryby.tlv", "řeky.tlv", "ssaví.tlv", "Šachy.tlv", "Zvířata.tlv"}));
}

#ifndef Q_OS_WIN
// A list saved under a Windows-1250 name on a UTF-8 system is shown readable and chosen by the
// name it really has; a name of more than plain letters is shown as it is.
TEST_F(WordListChooserTest, ANameThatIsNoTextIsListedAndChosenByItsBytes)
{
    // Each case pairs raw file-name bytes with the text the list must show. Bytes that are not
    // valid UTF-8 each become one U+FFFD, while valid sequences, including a four-byte one and a
    // combining mark, are shown unchanged.
    struct {
        const char* bytes;
        QString shown;
    } const cases[] = {
        {"\330eky.tlv", QStringLiteral("\uFFFDeky.tlv")},
        {"\xC5\x99\xD8.tlv", QStringLiteral("\u0159\uFFFD.tlv")},
        {"\xE2\x82.tlv", QStringLiteral("\uFFFD\uFFFD.tlv")},
        {"\xF0\x9F\x98\x80.tlv", QString::fromUcs4(U"\U0001F600.tlv")},
        {"Zvi\xCC\x81rata.tlv", QStringLiteral("Zvi\u0301rata.tlv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Off Windows a std::filesystem path holds the native bytes, so the file gets exactly
        // these bytes as its name.
        const std::filesystem::path real = dir_.path() / c.bytes;
        {
            // The stream is a temporary, so the file is written and closed by the end of this
            // statement, before the chooser lists the directory.
            std::ofstream(real) << "Vltava\r\n";
        }
        open();
        EXPECT_EQ(listed(), QStringList({c.shown}));
        select(c.shown);
        click("Command1");
        const QStringList said = closedSaying();
        ASSERT_EQ(said.size(), 1);
        // The shown name can be lossy, so the reported string is converted back and resolved
        // against the folder; it must lead to the very file on disk.
        EXPECT_EQ(files::FileLookup::resolve(real.parent_path(), common::CoreText::toCore(said[0])), real);
        // Removing the file leaves the next case's listing with only its own file.
        std::filesystem::remove(real);
    }
}
#endif

// Names that differ only in case come as the folder listing orders them, whatever order the
// system keeps them in.
TEST_F(WordListChooserTest, NamesThatCollateAlikeComeInTheListingsOrder)
{
    for (const char* name :
         {"mesta.tlv", "MESTA.tlv", "b.tlv", "mesta.TLV", "Mesta.Tlv", "a.tlv", "MeSTa.tlv"})
        touch(name);
    QStringList listing;
    // The five case-variants of one name have an order that depends on the listing, so the
    // expectation is taken from FileLookup::listWordLists rather than written out.
    for (const std::u32string& name : files::FileLookup::listWordLists(dir_.path()))
        listing << common::CoreText::toQString(name);
    open();
    EXPECT_EQ(listed(), listing);
}

TEST_F(WordListChooserTest, ClosesTheThreeWaysWithAndWithoutASelection)
{
    const QString own = QStringLiteral("Vlastní.tlv");
    struct {
        const char* button;  // nullptr: the window's close button
        bool selected;
        QStringList said;
    } const cases[] = {
        {"Command1", true, {own}},
        {"Command1", false, {"Jmena.tlv"}},
        {"Command2", true, {"Jmena.tlv"}},
        {"Command2", false, {"Jmena.tlv"}},
        {nullptr, true, {}},
        {nullptr, false, {}},
    };
    // A second file keeps own from being the only row in the list.
    touch("Fauna.tlv");
    touch(own);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button ? c.button : "close button") + (c.selected ? ", selected" : ""));
        open();
        if (c.selected)
            select(own);
        if (c.button)
            click(c.button);
        else
            chooser_->close();
        EXPECT_EQ(closedSaying(), c.said);
    }
}

TEST_F(WordListChooserTest, AnEmptyDirectoryListsNothingAndGivesTheNamesFile)
{
    open();
    EXPECT_EQ(list()->model()->rowCount(), 0);
    // With no rows Vybrat behaves as with no selection and reports Jmena.tlv.
    click("Command1");
    EXPECT_EQ(closedSaying(), QStringList {"Jmena.tlv"});
}

// The list shows the folder's names; it is no place to rename files.
TEST_F(WordListChooserTest, NamesCannotBeEditedInTheList)
{
    touch("Hry2.tlv");
    open();
    select("Hry2.tlv");
    const QModelIndex row = selected().value(0);
    // Double-click, F2 and typing are the usual ways a QListView starts editing; none of them may
    // open an editor.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(row).center());
    QTest::keyClick(list(), Qt::Key_F2);
    QTest::keyClicks(list(), "x");
    EXPECT_EQ(list()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(listed(), QStringList {"Hry2.tlv"});
}

TEST_F(WordListChooserTest, AFileDeletedAfterListingIsStillChosenByName)
{
    touch("Hry2.tlv");
    open();
    select("Hry2.tlv");
    // The file goes after listing, yet choosing still reports the name as it was listed.
    ASSERT_TRUE(QFile::remove(filePath("Hry2.tlv")));
    click("Command1");
    EXPECT_EQ(closedSaying(), QStringList {"Hry2.tlv"});
}

}  // namespace
