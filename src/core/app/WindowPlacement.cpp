// Where the main window opens, and the rectangle dialogs are centred on.
#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace tarvo {

WindowPlacement placeMainWindow(const WindowRect &saved, bool savedMaximized, int screenWidth, int screenHeight)
{
    // The saved rectangle is rejected as a whole on any failed test. For example, 1024 × 768 saved
    // but a 1000-wide screen gives the default.
    const bool usable = saved.left >= 0 && saved.top >= 0 && saved.width > 0 && saved.height > 0
                        && screenWidth >= saved.width && screenHeight >= saved.height;
    if (usable)
        return {saved, savedMaximized};

    const bool narrow = screenWidth < kNarrowScreenLimit;
    const int width = narrow ? 630 : 800;
    const int height = narrow ? 440 : 600;
    // std::max clamps the origin at 0: on a 600-wide screen, (600 − 630) / 2 = −15 becomes 0.
    const WindowRect centred{std::max(0, (screenWidth - width) / 2), std::max(0, (screenHeight - height) / 2), width,
                             height};
    return {centred, savedMaximized || narrow};
}

WindowRect dialogReferenceRect(const WindowRect &mainWindow)
{
    WindowRect r = mainWindow;
    // Both limits must be exceeded for the shift to apply.
    if (r.width > 900 && r.height > 700) {
        r.left += 100;
        r.top += 40;
    }
    return r;
}

} // namespace tarvo
