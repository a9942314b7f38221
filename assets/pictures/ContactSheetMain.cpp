// Puts an overview of the painted pictures into one PNG, for looking at.
#include "ContactSheet.h"
#include "Paint.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The frames are drawn by the program's painters, which need a widget
    // application for their fonts, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tarvo_contact_sheet <DATA> <PIC> <file.png>\n");
        return 2;
    }
    return pictures::savePng(pictures::contactSheet(args[1], args[2]), args[3]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
