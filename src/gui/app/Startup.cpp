#include "gui/app/Startup.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvo {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo Cocktails"));
    // The main window is not built yet; say so plainly instead of failing silently.
    QMessageBox::information(nullptr, QStringLiteral("Tarvo Cocktails"),
                             QStringLiteral("The main window is not built yet."));
    return 0;
}

} // namespace tarvo
