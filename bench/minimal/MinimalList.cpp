// The yardstick for the program's start-up: the least a Qt Widgets program
// does to show a list as long as the shipped recipe list (606 rows). It ends
// at once after its first paint, as the program's benchmark child does.
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process right after the first paint of the watched widget, so that
// tear-down does not count.
class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QListWidget list;
    for (int i = 0; i < 606; ++i)
        list.addItem(QStringLiteral("Recipe %1").arg(i + 1));
    list.resize(800, 600);
    ExitAfterFirstPaint exitAfterPaint;
    list.viewport()->installEventFilter(&exitAfterPaint);
    list.show();
    return QApplication::exec();
}
