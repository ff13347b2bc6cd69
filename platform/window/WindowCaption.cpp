#include "platform/window/WindowCaption.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(_WIN32)
#include <windows.h>
#elif QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace platform {

#if !defined(_WIN32) && QT_CONFIG(xcb)
namespace {

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace
#endif

void WindowCaption::clear(QWindow* window)
{
    if (!window || !window->handle())
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // The toolkit hands Wayland no empty title: it puts the program's name in its place. A
        // lone blank is the emptiest it passes on, and no window list reads it as a name.
        const QString blank(QLatin1Char(' '));
        if (window->title() != blank)
            window->setTitle(blank);
        return;
    }
#if defined(_WIN32)
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        SetWindowTextW(reinterpret_cast<HWND>(window->winId()), L"");
#elif QT_CONFIG(xcb)
    // Other platforms may speak to an X server too (the offscreen one, for its drawing), but their
    // windows are none of its.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Through the toolkit's own connection, so these requests come after the title it has sent.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const char* nothing = "";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nothing);
    // What a window manager following the desktop conventions reads before the older name.
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nothing);
    xcb_flush(connection);
#endif
}

}  // namespace platform
