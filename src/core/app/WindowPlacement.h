// The main window's placement at start-up, and the rectangle dialogs are centred on.
#pragma once

namespace tarvo {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect &) const = default;
};

struct WindowPlacement {
    WindowRect rect;
    bool maximized = false;
    bool operator==(const WindowPlacement &) const = default;
};

// Screens narrower than this get the small default window, maximized.
constexpr int kNarrowScreenLimit = 821;

// Where the main window opens. The saved rectangle is used when it lies at
// left, top >= 0, has a size (a damaged file may hold 0 × 0) and fits the
// screen. Otherwise the window gets a default size centred on the screen
// (630 × 440 on a screen narrower than 821 pixels, which also maximizes it,
// else 800 × 600). A window saved maximized opens maximized, with that
// rectangle as the one it returns to when un-maximized. The centred
// position does not go above or left of the screen's origin.
WindowPlacement placeMainWindow(const WindowRect &saved, bool savedMaximized, int screenWidth, int screenHeight);

// The rectangle dialogs centre on: the main window's, moved right by 100
// and down by 40 when the window is wider than 900 and higher than 700.
WindowRect dialogReferenceRect(const WindowRect &mainWindow);

} // namespace tarvo
