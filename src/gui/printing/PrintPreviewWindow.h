#pragma once

// The preview of a report: pages drawn by the same painter as the printout.

#include "core/printing/ReportLayout.h"
#include "gui/printing/ReportPainter.h"

#include <QPrinter>
#include <QWidget>

#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QToolButton;

namespace tarvo {

struct DialogEnvironment;

// "Print preview": a window of its own, closed and deleted after use.
class PrintPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // `print` is called by "&Print" with the report (it asks what it must
    // and prints); the window closes afterwards when it returns true.
    PrintPreviewWindow(const DialogEnvironment &env, printing::Report report, CardPhotos photos,
                       std::function<bool(const printing::Report &)> print, QWidget *parent = nullptr);

    int pageCount() const;
    int currentPage() const;

signals:
    // "&Print" has printed the pages.
    void printed();

private:
    QToolButton *addButton(const QString &name, const QString &hint, const QString &glyph, int left);
    void showPage(int page);
    void updatePageLabel();
    void placeOn(const QRect &reference);

    printing::Report m_report;
    CardPhotos m_photos;
    std::function<bool(const printing::Report &)> m_print;
    QPrinter m_printer;
    QWidget *m_bar;
    QPrintPreviewWidget *m_view;
    QLabel *m_pageLabel;
};

} // namespace tarvo
