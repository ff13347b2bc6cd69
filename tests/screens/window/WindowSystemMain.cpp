#include "identity/Application.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>

namespace {

bool displayReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace

// These tests need a real X server. Without one the toolkit cannot start on it, so no application
// is made and each test says why it skips.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (displayReachable()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        app = std::make_unique<QApplication>(argc, argv);
        identity::markApplication();
    }
    return RUN_ALL_TESTS();
}
