// What every skinned dialog needs of the running program: motif, placement, help.
#pragma once

#include "gui/dialogs/DialogFrame.h"

#include <QRect>
#include <QString>

#include <functional>

namespace tarvo {

class HelpWindow;

// What every skinned dialog needs of the running program. One instance lives
// for the whole run (the application context holds it) and is passed by
// reference to each dialog; the main window keeps motif, recentre flag and
// reference rectangle current.
struct DialogEnvironment {
    QString dataDirectory;         // ends in '/'; frame pictures are read from here
    int motif = 1;                 // 1..7, chooses the dialog frame set and accent colour
    bool recentreDialogs = false;  // true when "Save windows position" is off
    QRect referenceRect;           // main window as last seen while idle; dialogs centre on it
    HelpWindow *help = nullptr;    // opened by the "?" box and F1; none means no help

    // Called once when a frame picture cannot be loaded; the message is the
    // user-facing text. Empty: a plain message box, then the program quits.
    std::function<void(const QString &message)> fatalError;

    // The four dialog frame pictures of the current motif, shared by all dialogs.
    FramePictures dialogFrame;
    QString dialogFrameSet;        // set name the pictures above were loaded for
    bool frameFailureReported = false;
};

} // namespace tarvo
