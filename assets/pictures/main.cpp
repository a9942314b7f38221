// Paints every picture of the installation: skins, interface pictures, drink
// photos and dictionary pictures. Run at build time without a display.

#include "Interface.h"
#include "Motifs.h"
#include "Paint.h"
#include "Photos.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include <sys/personality.h>
#include <unistd.h>

namespace {

// Qt's blending code takes vector or scalar paths depending on where its
// buffers lie, and the two round differently in the last bit. Address-space
// randomisation moves those buffers from run to run, so the same input would
// not give the same bytes; the generator therefore runs itself again with
// randomisation off. Where that is refused it carries on as it is.
void runWithoutAddressRandomisation(char *argv[])
{
    const int current = personality(0xffffffff);
    if (current == -1 || (current & ADDR_NO_RANDOMIZE))
        return;
    if (personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE) == -1)
        return;
    execv("/proc/self/exe", argv);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: tarvo_pictures --source <data folder> --data <DATA> --pic <PIC>\n"
                 "                      [--photos <n>]\n"
                 "  --photos n          paint only the first n drink photos (for quick checks)\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    runWithoutAddressRandomisation(argv);
    // Painting text needs a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString source, dataDir, picDir;
    int photoLimit = -1;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--source" && hasValue)
            source = args[++i];
        else if (a == "--data" && hasValue)
            dataDir = args[++i];
        else if (a == "--pic" && hasValue)
            picDir = args[++i];
        else if (a == "--photos" && hasValue)
            photoLimit = args[++i].toInt();
        else
            return usage();
    }
    if (source.isEmpty() || dataDir.isEmpty() || picDir.isEmpty())
        return usage();

    bool ok = pictures::writeMotifs(dataDir);
    ok &= pictures::writeInterface(dataDir);
    ok &= pictures::writePhotos(source, picDir, photoLimit);
    ok &= pictures::writeExtras(source, picDir);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
