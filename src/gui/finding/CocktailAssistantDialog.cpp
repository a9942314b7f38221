// The cocktail assistant: its six pages, pictures and spoken clips.
#include "gui/finding/CocktailAssistantDialog.h"

#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/FormControls.h"
#include "gui/finding/WizardLayout.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2350;
// Index of the closing page: the welcome page is 0, the four question pages (one per m_answers
// slot) are 1 to 4, and the closing page is 5.
constexpr int kLastPage = 5;
// The spoken clip and the picture (c1 .. c5) of each page.
constexpr int kPageClip[] = {13, 11, 14, 10, 18, 12};
// One-based picture numbers per page index; pageChanged subtracts one, so page 5 shows
// m_pictures[0], the same c1 as the welcome page.
constexpr int kPagePicture[] = {1, 2, 3, 4, 5, 1};
// Object-name prefix per question index, joined with the one-based answer number: question 1,
// answer index 2 gives "b3".
const char *const kAnswerNames[] = {"a", "b", "c", "d"};

} // namespace

CocktailAssistantDialog::CocktailAssistantDialog(PlayVoice playVoice, DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_playVoice(std::move(playVoice))
{
    setObjectName(QStringLiteral("TAssiDialog"));
    setWindowTitle(QStringLiteral("Cocktail Assistant"));
    setHelpContext(kHelpContext);
    // The wizard layout supplies the page stack, the back and next buttons and the picture widget;
    // pages must be added in index order, since kLastPage and the per-page tables assume welcome,
    // questions, closing.
    m_wizard = layOutWizard(*this, "note", "zurueckbutton", "weiterbutton", QStringLiteral("Cancel"));
    m_wizard.pages->addWidget(buildTextPage(
        QStringLiteral("In order to help you choose the right drinks, the Cocktail Assistant will now ask you some "
                       "questions.\n\nClick \"Next\" to proceed to the first question.")));
    for (std::size_t q = 0; q < m_answers.size(); ++q)
        m_wizard.pages->addWidget(buildQuestionPage(q));
    m_wizard.pages->addWidget(buildTextPage(
        QStringLiteral("Click \"Start\" and the Cocktail Assistant will find the right drinks for you.\n\nThe Recipe "
                       "List contains all suggestions which were compiled from the information given.")));
    // Connected only after every page is added, so page changes made while building the stack do
    // not reach pageChanged before showEvent has loaded the pictures.
    connect(m_wizard.pages, &QStackedWidget::currentChanged, this, &CocktailAssistantDialog::pageChanged);

    connect(m_wizard.back, &QPushButton::clicked, this, &CocktailAssistantDialog::goBack);
    connect(m_wizard.next, &QPushButton::clicked, this, &CocktailAssistantDialog::goNext);
}

QWidget *CocktailAssistantDialog::buildTextPage(const QString &content)
{
    auto *page = new QWidget;
    wrappedText(QStringLiteral("Tarvo Cocktails - Cocktail Assistant"), page, QRect(0, 0, kWizardPageWidth, 20), true);
    wrappedText(content, page, QRect(0, 34, 300, 200));
    return page;
}

// Each answer becomes a radio button in an exclusive group with id a + 1, so checkedId() yields
// the one-based answer; rows are 28 pixels apart, putting the third answer at y = 136.
QWidget *CocktailAssistantDialog::buildQuestionPage(std::size_t question)
{
    const AssistantQuestion &q = AssistantQuestions()[question];
    auto *page = new QWidget;
    wrappedText(fromWindows1252(q.title), page, QRect(0, 0, kWizardPageWidth, 20), true);
    wrappedText(fromWindows1252(q.question), page, QRect(0, 34, 300, 36));
    auto *group = new QButtonGroup(page);
    for (std::size_t a = 0; a < q.answers.size(); ++a) {
        auto *radio = new QRadioButton(fromWindows1252(q.answers[a]), page);
        radio->setObjectName(QString::fromLatin1(kAnswerNames[question]) + QString::number(a + 1));
        radio->setGeometry(16, 80 + int(a) * 28, 280, 20);
        group->addButton(radio, int(a) + 1);
    }
    // The first answer of each question is chosen until the user picks another.
    group->button(1)->setChecked(true);
    m_answers[question] = group;
    return page;
}

// Exclusive groups with a button checked at build time keep each value between 1 and the
// question's answer count, carried over from earlier uses of the dialog.
AssistantAnswers CocktailAssistantDialog::answers() const
{
    AssistantAnswers chosen{};
    for (std::size_t q = 0; q < m_answers.size(); ++q)
        chosen[q] = m_answers[q]->checkedId();
    return chosen;
}

void CocktailAssistantDialog::goNext()
{
    const int page = m_wizard.pages->currentIndex();
    // Next on the closing page finishes the dialog with Accepted instead of moving on.
    if (page == kLastPage) {
        accept();
        return;
    }
    m_wizard.back->setEnabled(true);
    // Moving from page 4 to 5 relabels Next as Start; goBack restores the label when leaving page
    // 5.
    if (page + 1 == kLastPage)
        m_wizard.next->setText(QStringLiteral("&Start"));
    m_wizard.pages->setCurrentIndex(page + 1);
}

void CocktailAssistantDialog::goBack()
{
    const int page = m_wizard.pages->currentIndex();
    if (page == 0)
        return;
    if (page == kLastPage)
        m_wizard.next->setText(QStringLiteral("&Next >>>"));
    if (page - 1 == 0)
        m_wizard.back->setEnabled(false);
    m_wizard.pages->setCurrentIndex(page - 1);
}

void CocktailAssistantDialog::pageChanged(int page)
{
    // The picture is switched on every page change, even after the voice has gone silent.
    showPicture(*m_wizard.picture, m_pictures[std::size_t(kPagePicture[page] - 1)]);
    if (!m_voiceOn)
        return;
    update();
    m_playVoice(kPageClip[page]);
    // Once the last page was reached, going back and forth is silent.
    if (page == kLastPage)
        m_voiceOn = false;
}

void CocktailAssistantDialog::showEvent(QShowEvent *event)
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i] = QPixmap(environment().dataDirectory + QStringLiteral("c%1.bmp").arg(i + 1));
    SkinnedDialog::showEvent(event);
    m_voiceOn = true;
    m_wizard.next->setText(QStringLiteral("&Next >>>"));
    m_wizard.back->setEnabled(false);
    m_wizard.next->setFocus();
    // setCurrentIndex emits currentChanged only when the page actually changes, so on page 0
    // pageChanged is called directly to show the picture and play the welcome clip.
    if (m_wizard.pages->currentIndex() != 0)
        m_wizard.pages->setCurrentIndex(0); // runs the page change
    else
        pageChanged(0);
}

void CocktailAssistantDialog::hideEvent(QHideEvent *event)
{
    // While hidden, the picture widget is cleared and the pixmaps dropped; showEvent loads them
    // again.
    m_wizard.picture->clear();
    m_pictures = {};
    SkinnedDialog::hideEvent(event);
}

} // namespace tarvo
