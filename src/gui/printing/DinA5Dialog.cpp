// The DIN A5 paper feed question.
#include "gui/printing/DinA5Dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace tarvo {

// The checkbox is created in the initializer list, so m_centred already exists when the label loop
// places it.
DinA5Dialog::DinA5Dialog(DialogEnvironment &env, bool centredFeed, QWidget *parent)
    : SkinnedDialog(env, parent), m_centred(new QCheckBox(QStringLiteral("centered paper feed"), this))
{
    setObjectName(QStringLiteral("TDINDialog"));
    setWindowTitle(QStringLiteral("Printing on DIN A5"));
    setClientSize(420, 300);
    const char *texts[] = {
        "Since very few printers have a separate A5 cartridge, the program formats all printouts to DIN A4.",
        "If you want to print in A5 format using a manual paper feed, please specify whether the pages in your "
        "printer are center-fed,",
        "If your entry does not match your printer, it could (in the worst case) cause damage to the printer.",
        "For this reason, we recommend you always print \"A5\" on DIN A4-paper format and simply cut the paper to "
        "size after printing."};
    // Labels stack from y 34, stepping 46 each time, except 76 after the second label to leave
    // room for the checkbox. Traced: label 2 sits at 80, top becomes 156, the checkbox goes to
    // 126, and label 3 goes to 156.
    int top = 34;
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QString::fromLatin1(texts[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setWordWrap(true);
        label->setGeometry(16, top, 364, 42);
        top += i == 1 ? 76 : 46;
        if (i == 1) {
            m_centred->setObjectName(QStringLiteral("CheckBox1"));
            m_centred->setGeometry(32, top - 30, 300, 20);
        }
    }
    // Starts from the caller's current choice. centredFeed reads the box back after exec,
    // whichever button closed the dialog.
    m_centred->setChecked(centredFeed);
    addOkButton(QRect(220, 262, 75, 23));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(305, 262, 75, 23);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reflects the box as the user left it; only valid while the dialog object exists.
bool DinA5Dialog::centredFeed() const
{
    return m_centred->isChecked();
}

} // namespace tarvo
