#include "platform/window/DisplayChoice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace platform {

#if !defined(_WIN32) && !defined(__APPLE__)
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

// What QT_QPA_PLATFORM held before the choice: set but empty, or not set at all.
bool platformWasSet = false;

std::optional<std::string> variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

void giveBackEnvironment()
{
    if (platformWasSet)
        qputenv(kPlatformVariable, QByteArray());
    else
        qunsetenv(kPlatformVariable);
}

}  // namespace
#endif

std::string DisplayChoice::platformsFor(const Environment& environment)
{
    // The toolkit takes an empty QT_QPA_PLATFORM for none.
    if (environment.qtPlatform && !environment.qtPlatform->empty())
        return {};
    if (!environment.xDisplay || environment.xDisplay->empty())
        return {};
    // A DISPLAY left over from an X server that has gone must not keep the game off Wayland.
    return "xcb;wayland";
}

void DisplayChoice::apply()
{
#if !defined(_WIN32) && !defined(__APPLE__)
    const std::optional<std::string> asked = variable(kPlatformVariable);
    const std::string platforms = platformsFor({.qtPlatform = asked, .xDisplay = variable("DISPLAY")});
    if (platforms.empty())
        return;
    platformWasSet = asked.has_value();
    qputenv(kPlatformVariable, QByteArray::fromStdString(platforms));
    // Routines added here run as the application is made, after it has loaded its platform.
    qAddPreRoutine(giveBackEnvironment);
#endif
}

}  // namespace platform
