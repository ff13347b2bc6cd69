/*
 * Table test of platform::DisplayChoice::platformsFor, which turns the QT_QPA_PLATFORM and DISPLAY
 * settings into a platform list. With QT_QPA_PLATFORM unset or empty and DISPLAY non-empty, it
 * must give xcb;wayland. A non-empty QT_QPA_PLATFORM, or a DISPLAY unset or empty, gives an empty
 * string.
 */
#include "platform/window/DisplayChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace windowtest {
namespace {

namespace DisplayChoice = platform::DisplayChoice;

TEST(DisplayChoiceTest, XWhereverThereIsOneUnlessThePlayerChoseHimself)
{
    struct Case {
        const char* session;
        std::optional<std::string> qtPlatform;
        std::optional<std::string> xDisplay;
        std::string expected;
    };
    // unset stands for a variable that does not exist, unlike an empty string, which is one set to
    // nothing; the table keeps the two apart.
    const std::optional<std::string> unset;
    const Case cases[] = {
        {"Wayland with XWayland (GNOME, KDE)", unset, ":0", "xcb;wayland"},
        {"plain X", unset, ":1", "xcb;wayland"},
        {"X on another machine", unset, "host:10.0", "xcb;wayland"},
        {"Wayland only", unset, unset, ""},
        {"Wayland only, DISPLAY emptied", unset, "", ""},
        {"no display at all", unset, unset, ""},
        {"the player asked for Wayland", "wayland", ":0", ""},
        {"the player asked for X", "xcb", ":0", ""},
        {"the player asked for a list", "wayland;xcb", ":0", ""},
        {"a test asked for no screen", "offscreen", ":0", ""},
        {"QT_QPA_PLATFORM set but empty", "", ":0", "xcb;wayland"},
        {"QT_QPA_PLATFORM set but empty, no X", "", unset, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session);
        EXPECT_EQ(DisplayChoice::platformsFor({.qtPlatform = c.qtPlatform, .xDisplay = c.xDisplay}),
                  c.expected);
    }
}

}  // namespace
}  // namespace windowtest
