#pragma once

// Work that the first paint of a window need not wait for.

#include <functional>

class QWidget;

namespace tarvo {

// Runs `work` once, from the event loop, right after `window` has been painted
// for the first time (its children paint in the same pass) and the events
// queued meanwhile have run.
void runAfterFirstPaint(QWidget &window, std::function<void()> work);

} // namespace tarvo
