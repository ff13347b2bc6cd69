/*
 * Reads window captions straight from the X server, to check what the window system is told rather
 * than what Qt holds. textProperty interns the atom for a property name and fetches it over the
 * application's own xcb connection. Replies are allocated by xcb, and Owned frees them with
 * std::free. open() shows a screen through the navigator and waits until it is exposed. The tests
 * check the menu's caption and that the credits window carries none after being re-titled,
 * re-shown or rebuilt.
 */
#include "FrameFixture.h"

#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace windowtest {
namespace {

using Screen = frame::Navigator::Screen;

// Null when there is no QGuiApplication or the platform is not X11, such as Wayland or offscreen;
// the fixture skips on that.
xcb_connection_t* x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A text property as the X server holds it (empty when it is not set), read on the program's own
// connection, so that everything the program has sent before is in.
std::string textProperty(const QWidget* window, std::string_view name)
{
    xcb_connection_t* connection = x11Connection();
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    // These markers differ from an empty string, so a failed lookup never passes as an unset
    // caption.
    if (!atom)
        return "<no atom>";
    // Reads up to 1024 32-bit units of any type from offset 0. A property that is not set comes
    // back with a zero-length value, which gives an empty string.
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0,
                                                static_cast<xcb_window_t>(window->windowHandle()->winId()),
                                                atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
        return "<no reply>";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

class CaptionTest : public frametest::FrameFixture {
protected:
    void SetUp() override
    {
        if (!x11Connection())
            GTEST_SKIP() << "no X display (DISPLAY unset or unreachable): the captions the window system "
                            "shows can only be read there; run under xvfb-run";
        FrameFixture::SetUp();
    }

    void TearDown() override
    {
        // When SetUp skipped, the base fixture was never set up, so it must not be torn down
        // either.
        if (x11Connection())
            FrameFixture::TearDown();
    }

    QWidget* open(Screen screen)
    {
        navigator_->show(screen);
        QWidget* window = navigator_->window(screen);
        // Properties are read only after the window has been exposed, so that its native window
        // exists and is mapped.
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        return window;
    }
};

// The reading itself: a caption that is set arrives as it is.
TEST_F(CaptionTest, MenuCaptionReachesTheWindowSystem)
{
    QWidget* menu = open(Screen::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(textProperty(menu, "_NET_WM_NAME"), "Talvenka");
    EXPECT_EQ(textProperty(menu, "WM_NAME"), "Talvenka");
}

TEST_F(CaptionTest, CreditsScreenShowsNoCaptionWhateverHappensToItsWindow)
{
    struct Afterwards {
        const char* what;
        std::function<void(QWidget*)> action;
        bool newNativeWindow = false;
    };
    // newNativeWindow marks the one case whose native window id must change.
    const Afterwards cases[] = {
        {"as opened", [](QWidget*) {}},
        {"its title set again", [](QWidget* w) { w->setWindowTitle(QString()); }},
        {"hidden and shown again",
         [](QWidget* w) {
             w->hide();
             w->show();
         }},
        // New flags make the toolkit build the native window anew.
        {"its flags changed",
         [](QWidget* w) {
             w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint);
             w->show();
         },
         true},
    };
    for (const Afterwards& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* credits = open(Screen::Credits);
        ASSERT_NE(credits, nullptr);
        // The id taken before the action proves that the flags case really rebuilt the window and
        // the other cases did not.
        const WId before = credits->windowHandle()->winId();
        c.action(credits);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(credits));
        EXPECT_EQ(credits->windowHandle()->winId() != before, c.newNativeWindow);
        // A window the toolkit remakes while showing it is seen only as it is exposed anew.
        std::string netName;
        std::string name;
        // Both properties must be empty at the same moment. The last values read go into the
        // failure message.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                netName = textProperty(credits, "_NET_WM_NAME");
                name = textProperty(credits, "WM_NAME");
                return netName.empty() && name.empty();
            },
            2000))
            << "_NET_WM_NAME \"" << netName << "\", WM_NAME \"" << name << '"';
        // What the program and its testers read stays as it was.
        EXPECT_TRUE(credits->windowTitle().isEmpty());
        EXPECT_EQ(credits->objectName(), QStringLiteral("Form5"));
        // Closing the screen before the next case makes each case open a fresh credits window.
        navigator_->close(Screen::Credits);
        flush();
    }
}

}  // namespace
}  // namespace windowtest
