// Writes the program icon into a hicolor folder: scalable/apps/tarvo.svg and
// <n>x<n>/apps/tarvo.png for every size given.
#include "AppIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Expects the folder and then one or more sizes. It writes the SVG first and then one PNG per
// size. Every step is joined into ok with &&, so after the first failure the later steps are
// skipped, and one message covers every cause. A size that does not parse becomes 0 through toInt
// and counts as a failure.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tarvo_appicon <hicolor folder> <size>...\n");
        return 2;
    }
    const QDir root(args[1]);
    bool ok = root.mkpath(QStringLiteral("scalable/apps"));
    QFile svg(root.filePath(QStringLiteral("scalable/apps/tarvo.svg")));
    // A write that returns 0 or -1 bytes counts as a failure.
    ok = ok && svg.open(QIODevice::WriteOnly) && svg.write(appicon::svg().toUtf8()) > 0;
    for (int i = 2; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        ok = ok && size > 0 && root.mkpath(folder)
             && appicon::paint(size).save(root.filePath(folder + QStringLiteral("/tarvo.png")));
    }
    if (!ok)
        std::fprintf(stderr, "tarvo_appicon: cannot write the icons into %s\n", qPrintable(args[1]));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
