/*
 * Drives the game's screens on a Wayland compositor and checks what each top-level window asked of
 * it: title, parent, size limits and destruction, as read from the protocol log this process
 * writes to its own stderr. Tests reparse the whole log after each step with log(). Because the
 * log only grows and entries keep their order, an index taken from an earlier parse still names
 * the same window in a later one. TearDown requires that stderr holds nothing but that log. A last
 * test starts the real programs as child processes and checks whether they land on X or on
 * Wayland.
 */
#include "FrameFixture.h"
#include "ProtocolLog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace waylandtest {
namespace {

// qGuiApp is null when main made no application, so tests skip instead of touching a missing one.
bool onWayland()
{
    return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

constexpr const char* kNoCompositor = "no Wayland compositor (WAYLAND_DISPLAY unset): these tests need "
                                      "one of their own; run them through run-on-weston";

// The game's screens on the Wayland platform, each window as the compositor hears of it.
class WaylandTest : public frametest::FrameFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the fixture's own setup never runs without a
        // compositor.
        if (!onWayland())
            GTEST_SKIP() << kNoCompositor;
        FrameFixture::SetUp();
    }

    void TearDown() override
    {
        // Mirrors SetUp: a skipped test set nothing up, so there is nothing to tear down or check.
        if (!onWayland())
            return;
        FrameFixture::TearDown();
        // Nothing but the protocol: no warning, no complaint of the toolkit.
        EXPECT_EQ(ProtocolLog(ProtocolLog::ownStderr()).otherLines(), QStringList());
    }

    QWidget* openGameScreen()
    {
        navigator_->show(Screen::Game);
        QWidget* game = navigator_->window(Screen::Game);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
        return game;
    }

    template <typename T> static T* visible(QWidget* window, const QString& text)
    {
        // Only visible controls with exactly this text count; null comes back when none matches.
        for (T* control : window->findChildren<T*>())
            if (control->isVisible() && control->text() == text)
                return control;
        return nullptr;
    }

    void typeCommand(const QString& command)
    {
        auto* line = child<QLineEdit>(Screen::Game, "Text1");
        ASSERT_NE(line, nullptr);
        // Set, not typed: a compositor without a seat (weston's headless one) gives the toolkit no
        // keyboard to take keys through.
        line->setText(command);
        // The command is entered by clicking Label6 rather than by a key press.
        QTest::mouseClick(child(Screen::Game, "Label6"), Qt::LeftButton);
        flush();
    }

    QWidget* waitShown(Screen screen)
    {
        // The window may not exist right after the command, so this polls for up to 2000 ms and
        // then waits for exposure; a null result fails here and is returned for the caller's
        // ASSERT.
        EXPECT_TRUE(QTest::qWaitFor([&] { return navigator_->window(screen) != nullptr; }, 2000));
        QWidget* window = navigator_->window(screen);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        return window;
    }

    // Covers everything written to stderr since the process started, not only what came since the
    // last call.
    static ProtocolLog log() { return ProtocolLog(ProtocolLog::ownStderr()); }
};

TEST_F(WaylandTest, ToolWindowsAndBoxesFloatOverTheGameScreenAndCloseWithTheirOwnControls)
{
    // fixedSize demands equal minimum and maximum sizes; closer is the object name of the control
    // that shuts the window.
    struct Case {
        const char* what;
        Screen screen;
        const char* command;  // typed into the console; none: the topic "Vlastní" chosen
        QString title;
        bool fixedSize;
        const char* closer;
    };
    // Both chooser cases open the same screen with the radio button and close it with different
    // buttons.
    const Case cases[] = {
        {"the word-list chooser, by Zpět", Screen::Chooser, nullptr, QStringLiteral("Vlastní..."), false,
         "Command2"},
        {"the word-list chooser, by Vybrat", Screen::Chooser, nullptr, QStringLiteral("Vlastní..."), false,
         "Command1"},
        {"the Message box", Screen::SecretText, "Message", QStringLiteral("Message"), false, "Label2"},
        {"the unknown-command box", Screen::UnknownCommand, "nic", QStringLiteral("Upozornění:"), true,
         "Label2"},
        {"the date-and-time box", Screen::DateTime, "Time", QStringLiteral("Datum a čas"), true, "Label5"},
    };
    QWidget* game = openGameScreen();
    ASSERT_NE(game, nullptr);
    // All cases run in order on one game screen, and each closes its window before the next one
    // opens another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.command)
            typeCommand(QString::fromLatin1(c.command));
        else
            QTest::mouseClick(visible<QRadioButton>(game, QStringLiteral("Vlastní")), Qt::LeftButton);
        QWidget* window = waitShown(c.screen);
        ASSERT_NE(window, nullptr);

        const ProtocolLog opened = log();
        // The second chooser case finds its own new window here, not the first case's destroyed
        // one, because withTitle returns the newest match.
        const ProtocolLog::Toplevel* shown = opened.withTitle(c.title);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->destroyed);
        // Its parent is the game screen, which compositors float it over.
        EXPECT_EQ(shown->parent, opened.indexOf(opened.withTitle(QStringLiteral("Form1"))));
        // A sizable window sets no limit ("0, 0") or different ones.
        if (c.fixedSize) {
            EXPECT_FALSE(shown->minSize.isEmpty());
            // Compared as std::string so a failure prints both values readably.
            EXPECT_EQ(shown->minSize.toStdString(), shown->maxSize.toStdString());
        } else {
            // Passes when the maximum is unlimited or the two limits differ.
            EXPECT_TRUE(shown->maxSize == QLatin1String("0, 0") || shown->minSize != shown->maxSize)
                << shown->minSize.toStdString() << " / " << shown->maxSize.toStdString();
        }

        QWidget* closer = window->findChild<QWidget*>(QString::fromLatin1(c.closer));
        ASSERT_NE(closer, nullptr);
        QTest::mouseClick(closer, Qt::LeftButton);
        flush();
        EXPECT_EQ(navigator_->window(c.screen), nullptr);
        const ProtocolLog closed = log();
        // The index from the opening parse names the same window in this later one, since earlier
        // lines and their order do not change.
        EXPECT_TRUE(closed.toplevels()[static_cast<std::size_t>(opened.indexOf(shown))].destroyed);
    }
}

// The boxes are not owned by the game screen: one left open when the game screen goes stays, whether
// the player went to the menu or the compositor closed the screen.
TEST_F(WaylandTest, MessageBoxOutlivesTheGameScreenItFloatsOver)
{
    // Once through the game menu, which removes the game window from the navigator, and once by
    // closing the window, which only hides it.
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "Menu" : "closed by the compositor");
        QWidget* game = openGameScreen();
        ASSERT_NE(game, nullptr);
        typeCommand(QStringLiteral("Message"));
        QWidget* box = waitShown(Screen::SecretText);
        ASSERT_NE(box, nullptr);
        if (byMenu) {
            pressGameMenu();
            ASSERT_EQ(navigator_->window(Screen::Game), nullptr);
        } else {
            game->close();
            flush();
            ASSERT_FALSE(game->isVisible());
        }
        // The box must still be shown after the window it floated over is gone.
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box->findChild<QWidget*>(QStringLiteral("Label2")), Qt::LeftButton);
        flush();
        EXPECT_EQ(navigator_->window(Screen::SecretText), nullptr);
        const ProtocolLog after = log();
        // Both passes use the title Message; withTitle returns the newest, so the second pass
        // checks its own box.
        ASSERT_NE(after.withTitle(QStringLiteral("Message")), nullptr);
        EXPECT_TRUE(after.withTitle(QStringLiteral("Message"))->destroyed);
    }
}

// Wayland takes no empty caption from the toolkit; the credits screen's is a single blank, never
// the program's name, also after it is shown again.
TEST_F(WaylandTest, CreditsScreenCaptionIsABlankAndItFloatsOverItsOpener)
{
    QWidget* game = openGameScreen();
    ASSERT_NE(game, nullptr);
    // The second pass hides and reshows the same credits window, and the checks read the log's
    // last toplevel, so the reshown window must have made a new one.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        if (showing == 1) {
            QTest::mouseClick(visible<QAbstractButton>(game, QStringLiteral("O programu")), Qt::LeftButton);
        } else {
            QWidget* credits = navigator_->window(Screen::Credits);
            credits->hide();
            flush();
            credits->show();
        }
        QWidget* credits = waitShown(Screen::Credits);
        ASSERT_NE(credits, nullptr);
        const ProtocolLog shown = log();
        ASSERT_FALSE(shown.toplevels().empty());
        const ProtocolLog::Toplevel& last = shown.toplevels().back();
        // Exactly one title was ever set on it, a single blank.
        EXPECT_EQ(last.titles, QStringList {QStringLiteral(" ")});
        EXPECT_EQ(last.parent, shown.indexOf(shown.withTitle(QStringLiteral("Form1"))));
        EXPECT_FALSE(last.minSize.isEmpty());
        EXPECT_EQ(last.minSize, last.maxSize);
        // The widget's own title stays empty; the blank exists only in what was sent to the
        // compositor.
        EXPECT_TRUE(credits->windowTitle().isEmpty());
    }
}

// xcb replies are released with std::free, which this deleter calls.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The mapped top-level windows of the game's programs on an X server.
std::vector<xcb_window_t> gameWindows(xcb_connection_t* x)
{
    std::vector<xcb_window_t> found;
    // With no connection or a failed one the list is empty, so onX never sees a new window.
    if (!x || xcb_connection_has_error(x) != 0)
        return found;
    // Searches only the first screen's root and only its direct children.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr),
                                             &std::free);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // The length is counted in 4-byte units, so 256 reads up to 1024 bytes of WM_CLASS.
        const Owned<xcb_get_property_reply_t> wmClass(
            xcb_get_property_reply(
                x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr),
            &std::free);
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr),
            &std::free);
        // WM_CLASS holds two null-separated names, and contains searches across both of them.
        if (wmClass && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && QByteArray(static_cast<const char*>(xcb_get_property_value(wmClass.get())),
                          xcb_get_property_value_length(wmClass.get()))
                   .contains("alvenka"))
            found.push_back(children[i]);
    }
    return found;
}

// The real programs, started as a player starts them, with and without an X server at hand.
TEST(WaylandStartTest, ProgramsGoThroughXWhereThereIsOneAndOtherwiseThroughWayland)
{
    if (!onWayland())
        GTEST_SKIP() << kNoCompositor;
    const QString xDisplay = qEnvironmentVariable("DISPLAY");
    test::TempDir play("wayland-start");
    struct Case {
        const char* what;
        bool xServer;
        QString qtPlatform;  // empty: not set
        bool viaLauncher;
        bool expectX;
    };
    const Case cases[] = {
        {"Wayland only", false, {}, false, false},
        {"Wayland with an X server", true, {}, false, true},
        {"Wayland with an X server, through the launcher", true, {}, true, true},
        {"the player asked for Wayland", true, QStringLiteral("wayland"), false, false},
    };
    // One connection for the whole test: an X server resets as its last client leaves, and a
    // program connecting just then would find none.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(
        xDisplay.isEmpty() ? nullptr : xcb_connect(xDisplay.toLocal8Bit().constData(), nullptr),
        &xcb_disconnect);
    // When DISPLAY is unset, X cases are counted instead of failed, and the skip is reported only
    // after the other cases have run.
    int skipped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.xServer && xDisplay.isEmpty()) {
            ++skipped;
            continue;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Starts from this process's environment without the platform and display that main set,
        // so each case sets only what it names.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        // Makes the child log its own requests on its stderr, which is read here through the pipe.
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        if (c.xServer)
            environment.insert(QStringLiteral("DISPLAY"), xDisplay);
        if (!c.qtPlatform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.qtPlatform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(play.path().string()));
        if (c.viaLauncher)
            program.start(QStringLiteral(TALVENKA_LAUNCHER_PROGRAM),
                          {QStringLiteral("--data"), QStringLiteral(TALVENKA_DATA_DIR),
                           QStringLiteral("--play"), QString::fromStdString(play.path().string()),
                           QStringLiteral("--game"), QStringLiteral(TALVENKA_GAME_PROGRAM)});
        else
            program.start(QStringLiteral(TALVENKA_GAME_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());

        QByteArray err;
        // Windows already on the X server are excluded, so only a window made by this case's
        // program counts.
        const std::vector<xcb_window_t> before = gameWindows(x.get());
        const auto onX = [&] {
            const std::vector<xcb_window_t> now = gameWindows(x.get());
            return std::any_of(now.begin(), now.end(), [&](xcb_window_t w) {
                return std::find(before.begin(), before.end(), w) == before.end();
            });
        };
        const QByteArray appId = "set_app_id(\"cz.talvenka.Talvenka\")";
        // Polls for up to 10 s and drains stderr on each check, so that text piles up in err for
        // the checks below.
        const bool up = QTest::qWaitFor(
            [&] {
                err += program.readAllStandardError();
                return c.expectX ? onX() : err.contains(appId);
            },
            10000);
        // Killed whatever the result, and stderr is read once more after it ends so the checks see
        // all of it.
        program.kill();
        program.waitForFinished();
        err += program.readAllStandardError();
        EXPECT_TRUE(up) << (c.expectX ? "no window of the game on the X server" : "no Wayland window");
        // The child got WAYLAND_DEBUG as well, so on X any protocol line would show that it also
        // talked to the compositor.
        if (c.expectX) {
            // Not a word to the compositor, nor anything else on stderr.
            EXPECT_EQ(err.toStdString(), "");
        } else {
            // On Wayland only the library's log lines are allowed.
            EXPECT_EQ(ProtocolLog(QString::fromUtf8(err)).otherLines(), QStringList());
        }
    }
    if (skipped > 0)
        GTEST_SKIP() << skipped << " cases need an X server beside the compositor: run under run-on-xvfb too";
}

}  // namespace
}  // namespace waylandtest
