// The directory set of this start, read from and recorded in the settings file.
#include "gui/app/StartDirectories.h"

#include "core/app/UserData.h"

#include <QDir>
#include <QSettings>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tarvo {

namespace {

std::string toPath(const QString &s)
{
    // Paths pass to the core as local 8-bit bytes; fromPath turns them back for every value
    // written to the settings.
    return s.toLocal8Bit().toStdString();
}

QString fromPath(const std::string &s)
{
    return QString::fromLocal8Bit(s.c_str());
}

std::unique_ptr<QSettings> openSettings(const QString &settingsFile, bool installed)
{
    // A given settings file wins over both defaults; the installed and portable copies use
    // different organisation and application names, so their settings files differ.
    if (!settingsFile.isEmpty())
        return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    if (installed)
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarvo"),
                                           QStringLiteral("tarvo"));
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("DORSA"),
                                       QStringLiteral("Tarvo"));
}

void record(QSettings &store, const Settings &values)
{
    // Each write-back name is matched against the stored keys in any letter case. Example: with
    // "datadir" stored and "DataDir" wanted, the keys differ, so "datadir" is removed and
    // "DataDir" written.
    for (const auto &[name, value] : values) {
        const QString wanted = QString::fromStdString(name);
        QStringList keys;
        for (const QString &key : store.allKeys())
            if (key.compare(wanted, Qt::CaseInsensitive) == 0)
                keys.append(key);
        // A value stored as it stands is left alone: any change makes the
        // settings file be written out (and synced to disk) at every start.
        if (keys == QStringList{wanted} && store.value(wanted).toString() == fromPath(value))
            continue;
        // One value per name whatever its letter case, as the registry keeps it.
        for (const QString &key : keys)
            store.remove(key);
        // Writes the value under the wanted spelling of the name; any other spellings were removed
        // just before.
        store.setValue(wanted, fromPath(value));
    }
}

} // namespace

StartDirectories resolveStartDirectories(const QString &executableDir, const QString &settingsFile)
{
    // The executable's folder decides the kind of copy: a shared installation found from it
    // selects the installed settings file.
    const std::string exeDir = toPath(QDir(executableDir).absolutePath());
    const std::optional<std::string> shared = findSharedInstallation(exeDir, kShareFromBin);
    std::unique_ptr<QSettings> store = openSettings(settingsFile, shared.has_value());
    Settings values;
    // Every stored key, whatever its letter case, becomes a name/value pair for the core
    // resolution.
    for (const QString &key : store->allKeys())
        values.emplace_back(key.toStdString(), toPath(store->value(key).toString()));

    StartDirectories start;
    if (shared) {
        InstalledStart installed = resolveInstalledDirectories(
            values, *shared, defaultUserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        start.dirs = installed.dirs;
        start.installation = fromPath(*shared);
        start.readOnly = installed.readOnly;
        // The core separates message lines with '\r'; here they become '\n' for the text shown to
        // the user.
        start.problem = fromPath(installed.problem).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Only values the resolution asks to write back are recorded, and record leaves those
        // already stored unchanged.
        record(*store, installed.writeBack);
    } else {
        DirectoryResolution portable = resolveDirectories(
            values, exeDir, [](const std::string &path) { return std::filesystem::is_regular_file(path); });
        start.dirs = portable.dirs;
        // For a portable copy the shipped files are those in the program directory itself.
        start.installation = fromPath(portable.dirs.program);
        record(*store, portable.writeBack);
    }
    return start;
}

} // namespace tarvo
