// The directory set of this start, read from and recorded in the settings file.
#pragma once

#include "core/app/Directories.h"

#include <QString>

// The directory set of this start, read from and recorded in the settings
// file that stands in for the registry.
namespace tarvo {

struct StartDirectories {
    DirectorySet dirs;
    QString installation;  // the shipped files (help/): share/tarvo/ installed, else the program directory
    bool readOnly = false; // the user's folder was unusable: shipped data, nothing written
    QString problem;       // what to tell the user about that; empty when all is well
};

// An installed copy (executable in bin/, files in share/tarvo/) keeps the
// user's data in their own folder and its settings in ~/.config/tarvo/;
// a portable copy runs from its own folder with ~/.config/DORSA/Tarvo.ini.
// `settingsFile`, when not empty, replaces either settings file.
StartDirectories resolveStartDirectories(const QString &executableDir, const QString &settingsFile);

} // namespace tarvo
