#include "ProtocolLog.h"
#include "identity/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

// These tests need a Wayland compositor (run-on-weston starts one). Without one no application is
// made and each test says why it skips. The program's own requests are logged by the Wayland
// library on stderr, which is kept in a file for the tests to read.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        waylandtest::ProtocolLog::captureStderr();
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv("WAYLAND_DEBUG", "client");
        app = std::make_unique<QApplication>(argc, argv);
        identity::markApplication();
        qunsetenv("WAYLAND_DEBUG");
    }
    return RUN_ALL_TESTS();
}
