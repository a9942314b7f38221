// Finding the program, data, picture and sound directories from the installation settings.
#include "core/app/Directories.h"

#include "core/quantity/Quantity.h"
#include "core/text/AsciiCase.h"

namespace tarvo {

namespace {

std::string trimmed(const std::string &text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

// Defaults of the settings, as a fresh installation has none of them.
const std::string kDefaultProgram = "c:\\xxx\\";
const std::string kDefaultOther = "c:\\xxx";

} // namespace

std::optional<std::string> findSetting(const Settings &settings, const std::string &name)
{
    std::optional<std::string> value;
    for (const auto &[key, v] : settings)
        if (equalIgnoringAsciiCase(key, name))
            value = v;
    return value;
}

DirectoryResolution resolveDirectories(const Settings &settings, const std::string &executableDir,
                                       const std::function<bool(const std::string &)> &fileExists)
{
    DirectoryResolution r;
    const std::string program = trimmed(findSetting(settings, "Program").value_or(kDefaultProgram));
    // An empty value would name the executable relative to the working directory.
    r.installed = !program.empty() && fileExists && fileExists(WithSlash(program) + kExecutableName);
    if (r.installed) {
        r.dirs.program = WithSlash(program);
        r.dirs.pic = WithSlash(findSetting(settings, "pic").value_or(kDefaultOther));
        r.dirs.sound = WithSlash(findSetting(settings, "sound").value_or(kDefaultOther));
    } else {
        r.dirs.program = WithSlash(executableDir);
        r.dirs.sound = r.dirs.program + "DATA/";
        r.dirs.pic = r.dirs.program + "PIC/";
        r.writeBack = {{"Program", r.dirs.program}, {"Sound", r.dirs.sound}, {"Pic", r.dirs.pic},
                       {"Release", kSettingsRelease}};
    }
    r.dirs.own = r.dirs.program + "OWN/";
    r.dirs.data = r.dirs.program + "DATA/";
    return r;
}

} // namespace tarvo
