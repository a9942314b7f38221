// The print preview window.
#include "gui/printing/PrintPreviewWindow.h"

#include "gui/dialogs/DialogEnvironment.h"

#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {
// The height of the button bar: buttons are 26 high at y = 4, which leaves 4 pixels below them.
constexpr int kBarHeight = 34;
}

PrintPreviewWindow::PrintPreviewWindow(const DialogEnvironment &env, printing::Report report, CardPhotos photos,
                                       std::function<bool(const printing::Report &)> print, QWidget *parent)
    : QWidget(parent, Qt::Window), m_report(std::move(report)), m_photos(std::move(photos)),
      m_print(std::move(print)), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("TfrmPreview"));
    setWindowTitle(QStringLiteral("Print preview"));
    // The window deletes itself when closed, so holders keep it in a QPointer (as the print dialog
    // does) to see it become null.
    setAttribute(Qt::WA_DeleteOnClose);
    // Paper and orientation come from the report and are set before the preview widget is built on
    // this printer.
    setUpPrinter(m_printer, m_report.geometry);

    m_bar = new QWidget(this);
    m_bar->setFixedHeight(kBarHeight);
    m_view = new QPrintPreviewWidget(&m_printer, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_view, 1);
    m_view->setObjectName(QStringLiteral("QRPreview1"));
    // paintRequested fires on every rebuild of the preview, including each updatePreview call.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) {
                // The preview shows what could be painted; an empty report shows no page.
                (void)printReport(*printer, m_report, m_photos);
            });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWindow::updatePageLabel);

    int left = 4;
    // next returns the current x and advances it by the given width. The buttons land at 4, 32,
    // 60, 88, then 124, 152, 180, then 216, 276 and 336, leaving left at 396.
    auto next = [&left](int width = 28) { return std::exchange(left, left + width); };
    connect(addButton(QStringLiteral("FirstButton"), QStringLiteral("First page"), QStringLiteral("|<"), next()),
            &QToolButton::clicked, this, [this] { showPage(1); });
    connect(addButton(QStringLiteral("PrevButton"), QStringLiteral("Previous page"), QStringLiteral("<"), next()),
            &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(addButton(QStringLiteral("NextButton"), QStringLiteral("Next page"), QStringLiteral(">"), next()),
            &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(addButton(QStringLiteral("LastButton"), QStringLiteral("Last page"), QStringLiteral(">|"), next(36)),
            &QToolButton::clicked, this, [this] { showPage(pageCount()); });

    // The three zoom buttons stay down while their zoom is on.
    QToolButton *whole = addButton(QStringLiteral("ZoomFitButton"), QStringLiteral("Full page display"),
                                   QStringLiteral("[ ]"), next());
    QToolButton *full = addButton(QStringLiteral("Zoom100Button"), QStringLiteral("100% display"),
                                  QStringLiteral("1:1"), next());
    QToolButton *width = addButton(QStringLiteral("ZoomWidthButton"), QStringLiteral("Max. width display"),
                                   QStringLiteral("<->"), next(36));
    // Auto-exclusive buttons with the same parent act as a radio group. The other bar buttons are
    // not checkable, so they take no part.
    for (QToolButton *b : {whole, full, width}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    // This matches the fitToWidth call at the end of the constructor.
    width->setChecked(true);
    connect(whole, &QToolButton::clicked, m_view, &QPrintPreviewWidget::fitInView);
    connect(full, &QToolButton::clicked, m_view, [this] { m_view->setZoomFactor(1.0); });
    connect(width, &QToolButton::clicked, m_view, &QPrintPreviewWidget::fitToWidth);

    connect(addButton(QStringLiteral("SetupButton"), QStringLiteral("Setup printer"), QStringLiteral("Setup"),
                      next(60)),
            &QToolButton::clicked, this, [this] {
                QPageSetupDialog setup(&m_printer, this);
                setup.exec();
                // Any paper or orientation chosen in the dialog is set back to the report's
                // values. updatePreview then repaints through paintRequested.
                setUpPrinter(m_printer, m_report.geometry); // the layout fixes paper and orientation
                m_view->updatePreview();
            });
    QToolButton *printButton = addButton(QStringLiteral("PrintButton"), QStringLiteral("&Print"),
                                         QStringLiteral("&Print"), next(60));
    connect(printButton, &QToolButton::clicked, this, [this] {
        // Without a print function, or when it returns false (cancelled or failed), the window
        // stays open and nothing is emitted.
        if (m_print && m_print(m_report)) {
            emit printed();
            close();
        }
    });
    connect(addButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), QStringLiteral("Cancel"), next(60)),
            &QToolButton::clicked, this, &QWidget::close);

    m_pageLabel = new QLabel(m_bar);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    // The label starts 8 pixels after the last button slot, at x = 404.
    m_pageLabel->setGeometry(left + 8, 8, 160, 18);

    placeOn(env.referenceRect);
    // The starting zoom agrees with the width button, which was checked above.
    m_view->fitToWidth();
    updatePageLabel();
}

QToolButton *PrintPreviewWindow::addButton(const QString &name, const QString &hint, const QString &glyph, int left)
{
    auto *button = new QToolButton(m_bar);
    button->setObjectName(name);
    button->setText(glyph);
    // This turns "&Print" into "Print" for the tooltip.
    button->setToolTip(QString(hint).remove(QLatin1Char('&')));
    // Glyphs longer than three characters ("Setup", "&Print", "Cancel") get 56 pixels and sit in
    // 60-pixel slots. The rest get 26 pixels in slots of 28 or more.
    button->setGeometry(left, 4, glyph.size() > 3 ? 56 : 26, 26);
    return button;
}

int PrintPreviewWindow::pageCount() const
{
    return m_view->pageCount();
}

int PrintPreviewWindow::currentPage() const
{
    return m_view->currentPage();
}

void PrintPreviewWindow::showPage(int page)
{
    // std::max keeps the upper bound at least 1, because std::clamp needs low ≤ high even with no
    // pages. For example, "<" on page 1 asks for page 0 and stays on page 1.
    m_view->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    updatePageLabel();
}

void PrintPreviewWindow::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(currentPage()).arg(pageCount()));
}

void PrintPreviewWindow::placeOn(const QRect &reference)
{
    // The margin depends on width: a reference 800 wide gives 700, and one 500 wide gives 460.
    // Below, the width is raised to at least 300.
    const int width = reference.width() - (reference.width() >= 660 ? 100 : 40);
    // The height is at least 280: a reference 300 high is treated as 400, giving 400 − 120.
    const int height = std::max(reference.height(), 400) - 120;
    resize(std::max(width, 300), height);
    // This uses the size after resize, since the width may have been raised to 300. A window wider
    // than the reference then starts left of it.
    move(reference.left() + (reference.width() - this->width()) / 2,
         reference.top() + (reference.height() - this->height()) / 2);
}

} // namespace tarvo
