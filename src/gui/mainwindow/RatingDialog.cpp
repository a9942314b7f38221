// The rating dialog: seven toggle buttons from no rating to rating 6.
#include "gui/mainwindow/RatingDialog.h"

#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/DialogFrame.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2800;
constexpr int kClientWidth = 330;
constexpr int kClientHeight = 262;
constexpr int kButtonWidth = 112;
constexpr int kButtonHeight = 30;
// The toggle buttons stand symmetrically about the client area's middle.
constexpr int kMiddle = (8 + kClientWidth - 32) / 2;
// With kMiddle = (8 + 330 - 32) / 2 = 153, the left column starts at 153 - 6 - 112 = 35 and the
// right at 159, so the two columns stand 12 pixels apart and the right one ends at 271.
constexpr int kLeftColumn = kMiddle - 6 - kButtonWidth;
constexpr int kRightColumn = kMiddle + 6;
// Rows start at 110, 144 and 178, so the lowest button ends at 208, above the OK and Cancel row at
// 216.
constexpr int kFirstRow = 110;
constexpr int kRowPitch = 34;

// Entry i is the text of button id i; the '&' makes the following character that button's keyboard
// mnemonic.
const char *const kTexts[RatingDialog::kButtons] = {" &no rating", " Rating &1", " Rating &2", " Rating &3",
                                                  " Rating &4", " Rating &5", " Rating &6"};

} // namespace

RatingDialog::RatingDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("NotenDia"));
    setWindowTitle(QStringLiteral("Personal Rating"));
    setHelpContext(kHelpContext);
    setClientSize(kClientWidth, kClientHeight);

    promptLabel = new QLabel(QStringLiteral("Rate the drink's taste from 1 (fantastic) to 6 (terrible):"), this);
    promptLabel->setObjectName(QStringLiteral("Label1"));
    promptLabel->setFont(arialFont(12));
    promptLabel->setWordWrap(true);
    promptLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    promptLabel->setGeometry(24, 36, kClientWidth - 72, 34);

    const QString icons = env.dataDirectory + QStringLiteral("ICONS/");
    // In an exclusive group, pressing one button releases the others, and clicking the pressed
    // button does not release it.
    m_group->setExclusive(true);
    for (int i = 0; i < kButtons; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("c%1").arg(i + 1));
        button->setText(QString::fromLatin1(kTexts[i]));
        // A missing picture leaves the button with its text only.
        button->setIcon(QIcon(icons + QStringLiteral("RATING%1.PNG").arg(i)));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The group id equals the index, so checkedId() is the rating itself: 0 for no rating, 1
        // to 6 otherwise.
        m_group->addButton(button, i);
        ratingButtons[static_cast<std::size_t>(i)] = button;
    }
    // The no-rating button is centred above both columns: x = 153 - 112 / 2 = 97.
    ratingButtons[0]->setGeometry(kMiddle - kButtonWidth / 2, 74, kButtonWidth, kButtonHeight);
    // Row r holds rating 1 + r in the left column and rating 4 + r in the right, so 1 to 3 run
    // down the left and 4 to 6 down the right.
    for (int row = 0; row < 3; ++row) {
        ratingButtons[static_cast<std::size_t>(1 + row)]->setGeometry(kLeftColumn, kFirstRow + row * kRowPitch, kButtonWidth,
                                                          kButtonHeight);
        ratingButtons[static_cast<std::size_t>(4 + row)]->setGeometry(kRightColumn, kFirstRow + row * kRowPitch, kButtonWidth,
                                                          kButtonHeight);
    }
    // A button is pressed from the start, so rating() has a value even when setRating is never
    // called.
    ratingButtons[0]->setChecked(true);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OkButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    // 262 - 9 - 12 - 25 = 216.
    const int buttonTop = kClientHeight - 9 - 12 - 25;
    // Cancel ends at the right column's edge, 271, so x = 196; OK stands 8 pixels to its left at x
    // = 113.
    cancelButton->setGeometry(kRightColumn + kButtonWidth - 75, buttonTop, 75, 25);
    okButton->setGeometry(kRightColumn + kButtonWidth - 75 - 8 - 75, buttonTop, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RatingDialog::setRating(int rating)
{
    // Out-of-range values return early, so the pressed button stays as it was.
    if (rating < 0 || rating >= kButtons)
        return;
    ratingButtons[static_cast<std::size_t>(rating)]->setChecked(true);
}

int RatingDialog::rating() const
{
    // checkedId() is -1 when no button is pressed; qMax turns that into 0, the no-rating value.
    return qMax(0, m_group->checkedId());
}

void RatingDialog::showEvent(QShowEvent *event)
{
    // The base class runs first; focus then goes to OK, so the keyboard starts there and not on a
    // rating button.
    SkinnedDialog::showEvent(event);
    okButton->setFocus();
}

} // namespace tarvo
