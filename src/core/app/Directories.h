// The directory set found at start-up: installed from the settings, or portable.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The directory set found at start-up and fixed afterwards. Every path
// ends in "/".
namespace tarvo {

struct DirectorySet {
    std::string program;
    std::string data;  // program + "DATA/": tables, KA.DAT, OPTIONS.CFG, FILTER.CFG, UI pictures
    std::string own;   // program + "OWN/": photos of own recipes
    std::string pic;   // recipe photos
    std::string sound; // numbered wave files
    bool operator==(const DirectorySet &) const = default;
};

// Installation settings as name/value pairs; names compare ignoring case,
// so "pic" and "Pic" are one value.
using Settings = std::vector<std::pair<std::string, std::string>>;

// The value of `name` (the last one when a name is given twice), nullopt when absent.
std::optional<std::string> findSetting(const Settings &settings, const std::string &name);

// The executable an installed program directory holds.
inline const std::string kExecutableName = "Tarvo";
// The release written back in the portable case.
inline const std::string kSettingsRelease = "14";

struct DirectoryResolution {
    DirectorySet dirs;
    bool installed = false;
    Settings writeBack; // Program, Sound, Pic and Release to store; empty when installed
};

// Installed when the trimmed `Program` setting names a directory holding the
// executable: program, pictures and sound directories then come from
// `Program`, `pic` and `sound` (each with a "/" appended; an empty value
// stays empty). Otherwise portable: everything lies beside the running
// executable, with the pictures in PIC/ and the sounds in DATA/.
DirectoryResolution resolveDirectories(const Settings &settings, const std::string &executableDir,
                                       const std::function<bool(const std::string &)> &fileExists);

} // namespace tarvo
