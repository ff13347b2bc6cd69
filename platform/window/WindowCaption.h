#pragma once

class QWindow;

namespace platform {

// The caption the window system shows for a window.
class WindowCaption {
public:
    // Leaves the caption empty on the window system too. The toolkit puts the program's name in
    // the place of an empty title each time it hands a title over, when the native window is made
    // and on every title set later, so this is called after each of those. On Wayland, where the
    // toolkit sends no empty title, the caption is a single blank. Does nothing before the native
    // window exists, and where the window system is none of these.
    static void clear(QWindow* window);
};

}  // namespace platform
