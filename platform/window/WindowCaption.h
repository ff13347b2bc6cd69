#pragma once

class QWindow;

// The caption the window system shows for a window.
namespace platform::WindowCaption {

// Leaves the caption empty on the window system too. The toolkit puts the program's name in
// the place of an empty title each time it hands a title over, when the native window is made
// and on every title set later, so this is called after each of those. Does nothing before
// the native window exists. On Wayland, where the toolkit sends no empty title, the caption is a
// single blank; elsewhere than X11, Wayland or Windows nothing is done.
void clear(QWindow* window);

}  // namespace platform::WindowCaption
