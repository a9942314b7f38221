#pragma once

namespace tarvo {

// Runs the whole program: splash, directory set, main window, message loop.
int runApplication(int argc, char *argv[]);

} // namespace tarvo
