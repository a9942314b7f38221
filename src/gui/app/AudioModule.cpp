// Loading the audio module beside the installed or the built program.
#include "gui/app/AudioModule.h"

#include <QCoreApplication>
#include <QLibrary>

// Where the module lies relative to the installed executable; the build
// passes the installation's layout, and the module's place in the build tree.
#ifndef TARVO_AUDIO_FROM_BIN
#define TARVO_AUDIO_FROM_BIN "../lib/tarvo"
#endif

namespace tarvo {

namespace {

AudioModule *load()
{
    QStringList candidates{QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVO_AUDIO_FROM_BIN "/tarvo_audio")};
#ifdef TARVO_AUDIO_BUILT
    candidates << QStringLiteral(TARVO_AUDIO_BUILT);
#endif
    for (const QString &file : candidates) {
        // Never unloaded: its objects and the synthesizer's threads live until exit.
        auto *library = new QLibrary(file);
        if (auto entry = reinterpret_cast<decltype(&tarvo_audio_module)>(library->resolve("tarvo_audio_module")))
            return entry();
        delete library;
    }
    qWarning("Tarvo Cocktails: the audio module tarvo_audio could not be loaded; there is no sound.");
    return nullptr;
}

} // namespace

AudioModule *audioModule()
{
    static AudioModule *const module = load();
    return module;
}

} // namespace tarvo
