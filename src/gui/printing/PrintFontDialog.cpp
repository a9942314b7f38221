// The font dialog of the print fonts.
#include "gui/printing/PrintFontDialog.h"

#include "gui/app/Windows1252.h"
#include "gui/dialogs/FormControls.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tarvo {

namespace {

// The sizes offered in the size list. A size outside this list still shows as chosen, because
// selectEntry inserts it at the top.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Selects the entry equal to `text` ignoring case; adds it first when missing,
// so a font that is not installed still shows as chosen.
void selectEntry(QListWidget *list, const QString &text)
{
    // Qt::MatchFixedString compares the whole text without regard to case, so "arial" finds
    // "Arial". When there are duplicates, the first match is used.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchFixedString);
    QListWidgetItem *item = found.isEmpty() ? nullptr : found.first();
    if (!item) {
        // A missing entry goes to row 0 rather than the end, so it is visible above the sorted
        // entries.
        list->insertItem(0, text);
        item = list->item(0);
    }
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

} // namespace

PrintFontDialog::PrintFontDialog(DialogEnvironment &env, const printing::PrintFont &font, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_names(formControl<QListWidget>("Schriftnamelist", this, QRect(16, 50, 220, 130)))
    , m_sizes(formControl<QListWidget>("Groesselist", this, QRect(250, 50, 80, 130)))
    , m_preview(new QLabel(QStringLiteral("Tarvo Cocktails"), this))
{
    setObjectName(QStringLiteral("TSchriftdialog"));
    setWindowTitle(QStringLiteral("Font"));
    setClientSize(380, 270);

    formCaption(QStringLiteral("Font &name:"), this, QRect(16, 32, 200, 16), m_names);
    // Private families are system-internal fonts and are not offered.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            m_names->addItem(family);
    // Print fonts keep their names in Windows-1252. The name is converted for the list here, and
    // font() converts it back.
    selectEntry(m_names, fromWindows1252(font.name));

    formCaption(QStringLiteral("&Size:"), this, QRect(250, 32, 80, 16), m_sizes);
    for (int size : kSizes)
        m_sizes->addItem(QString::number(size));
    selectEntry(m_sizes, QString::number(font.size));

    m_preview->setObjectName(QStringLiteral("Vorschau"));
    m_preview->setGeometry(16, 188, 314, 46);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Panel);
    m_preview->setFrameShadow(QFrame::Sunken);

    addOkButton(QRect(170, 242, 75, 23));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(255, 242, 75, 23);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both lists drive one preview, so a change to either the name or the size redraws it.
    connect(m_names, &QListWidget::currentRowChanged, this, &PrintFontDialog::updatePreview);
    connect(m_sizes, &QListWidget::currentRowChanged, this, &PrintFontDialog::updatePreview);
    // The selectEntry calls above ran before these connections existed, so the first preview is
    // drawn here.
    updatePreview();
}

printing::PrintFont PrintFontDialog::font() const
{
    // This relies on both lists having a current item, which the constructor ensures through
    // selectEntry.
    return {toWindows1252(m_names->currentItem()->text()), m_sizes->currentItem()->text().toInt()};
}

void PrintFontDialog::updatePreview()
{
    // With no current name or size, the preview keeps its previous font.
    if (!m_names->currentItem() || !m_sizes->currentItem())
        return;
    QFont preview(m_names->currentItem()->text());
    preview.setPointSize(m_sizes->currentItem()->text().toInt());
    m_preview->setFont(preview);
}

} // namespace tarvo
