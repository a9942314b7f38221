// The shopping assistant: choosing the bar, the counting pass, the proposals.
#include "gui/finding/ShoppingAssistantDialog.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Progress.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/FormControls.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/finding/WizardLayout.h"

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace tarvo {

namespace {

// kHelpContext belongs to the dialog itself; kTipsContext is opened by the "More tips" button on
// the result page.
constexpr int kHelpContext = 2440;
constexpr int kTipsContext = 2450;
// These values are page indices and must match the order in which the constructor adds the pages.
enum Page { IntroPage, WaitPage, ResultPage };
const QString kTitle = QStringLiteral("Tarvo Cocktails - Shopping Assistant");

// The counting pass moves the progress bar of the wait page.
class BarProgress final : public ProgressSink {
public:
    explicit BarProgress(QProgressBar &bar) : m_bar(bar) {}
    void open(const std::string &, int total) override
    {
        // A total of 0 gives the range 0 to 1 rather than 0 to 0, which QProgressBar would draw as
        // a busy indicator.
        m_bar.setRange(0, std::max(total, 1));
        m_bar.setValue(0);
    }
    void step(int position) override { m_bar.setValue(position); }
    void close() override {}

private:
    QProgressBar &m_bar;
};

} // namespace

ShoppingAssistantDialog::ShoppingAssistantDialog(Database &db, const HomeBarSets &sets, MessageDialog &messages,
                                                 std::function<void()> setUpHomeBar,
                                                 std::function<bool()> homeBarVisible, DialogEnvironment &env,
                                                 QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_db(db)
    , m_sets(sets)
    , m_messages(messages)
    , m_setUpHomeBar(std::move(setUpHomeBar))
    , m_homeBarVisible(std::move(homeBarVisible))
{
    setObjectName(QStringLiteral("TEinkaufDialog"));
    setWindowTitle(QStringLiteral("Shopping Assistant"));
    setHelpContext(kHelpContext);
    // layOutWizard sizes the dialog and creates the picture frame, the page stack and the three
    // buttons; its closing button rejects the dialog.
    m_wizard = layOutWizard(*this, "Note", "BackButton", "Weiterbutton", QStringLiteral("Close"));
    m_wizard.pages->addWidget(buildIntroPage());
    m_wizard.pages->addWidget(buildWaitPage());
    m_wizard.pages->addWidget(buildResultPage());
    // This is connected only after the three pages are in place, so page changes during
    // construction never start a counting pass.
    connect(m_wizard.pages, &QStackedWidget::currentChanged, this, &ShoppingAssistantDialog::pageChanged);

    connect(m_wizard.back, &QPushButton::clicked, this, &ShoppingAssistantDialog::goBack);
    connect(m_wizard.next, &QPushButton::clicked, this, &ShoppingAssistantDialog::goNext);
}

QWidget *ShoppingAssistantDialog::buildIntroPage()
{
    auto *page = new QWidget;
    wrappedText(kTitle, page, QRect(0, 0, kWizardPageWidth, 20), true);
    wrappedText(QStringLiteral("The Shopping Assistant will determine which ingredients you most need in your Home "
                               "Bar in order to mix the widest variety of cocktails."),
                page, QRect(0, 34, 300, 60));
    wrappedText(QStringLiteral("Choose the desired Home Bar and click \"Next\"."), page, QRect(0, 100, 300, 32));
    wrappedText(QStringLiteral("Home Bar:"), page, QRect(0, 146, 100, 16));
    // The button ids are the bar numbers 1 to kHomeBarCount, so checkedId() gives the home bar
    // number directly. The group outlives each showing, so the choice persists.
    m_bar = new QButtonGroup(page);
    for (int b = 1; b <= kHomeBarCount; ++b) {
        auto *radio = new QRadioButton(QStringLiteral("No. %1").arg(b), page);
        radio->setObjectName(QStringLiteral("r%1").arg(b));
        // Bar b sits at y = 140 + 24b, so bar 1 is at y 164.
        radio->setGeometry(16, 140 + b * 24, 100, 20);
        m_bar->addButton(radio, b);
    }
    m_bar->button(1)->setChecked(true);
    m_setUp = formButton(QStringLiteral(" Setup"), "Hausbutton", page, QRect(130, 186, 80, 25));
    connect(m_setUp, &QPushButton::clicked, this, [this] { m_setUpHomeBar(); });
    return page;
}

QWidget *ShoppingAssistantDialog::buildWaitPage()
{
    auto *page = new QWidget;
    wrappedText(QStringLiteral("Please wait..."), page, QRect(0, 0, kWizardPageWidth, 20), true);
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(QStringLiteral("Balken"));
    m_progress->setTextVisible(false);
    m_progress->setGeometry(0, 60, 300, 18);
    wrappedText(QStringLiteral("The Shopping Assistant will create the perfect shopping list."), page,
                QRect(0, 100, 300, 40));
    return page;
}

QWidget *ShoppingAssistantDialog::buildResultPage()
{
    auto *page = new QWidget;
    wrappedText(kTitle, page, QRect(0, 0, kWizardPageWidth, 20), true);
    wrappedText(QStringLiteral("The following ingredients would make the best additions to your Home Bar:"), page,
                QRect(0, 34, 300, 32));
    wrappedText(QStringLiteral("Ingredient"), page, QRect(0, 84, 180, 16), true);
    QLabel *head = wrappedText(QStringLiteral("Additional drinks"), page, QRect(184, 84, 116, 16), true);
    head->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (std::size_t row = 0; row < m_names.size(); ++row) {
        // There is one name label and one count label per proposal row, 24 pixels apart from y
        // 108.
        const int y = 108 + int(row) * 24;
        m_names[row] = wrappedText(QString(), page, QRect(0, y, 220, 18));
        m_names[row]->setObjectName(QStringLiteral("zz%1").arg(row + 1));
        m_counts[row] = wrappedText(QString(), page, QRect(230, y, 70, 18));
        m_counts[row]->setObjectName(QStringLiteral("a%1").arg(row + 1));
        m_counts[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    auto *tips = formButton(QStringLiteral("More tips"), "ExplorerButton1", page, QRect(0, 200, 100, 25));
    connect(tips, &QPushButton::clicked, this, [this] {
        // The tips open only when the environment provides a help window.
        if (environment().help)
            environment().help->showContext(kTipsContext);
    });
    return page;
}

void ShoppingAssistantDialog::goNext()
{
    m_wizard.next->setEnabled(false);
    m_wizard.back->setEnabled(true);
    // The bar is cleared here; the pass's open() sets the scale again.
    m_progress->reset(); // the pass sets the full scale to the number of recipes
    // Switching to the wait page fires pageChanged, which runs the whole counting pass inside this
    // call.
    m_wizard.pages->setCurrentIndex(WaitPage);
}

void ShoppingAssistantDialog::goBack()
{
    m_wizard.next->setEnabled(true);
    m_wizard.back->setEnabled(false);
    m_wizard.next->setFocus();
    m_wizard.pages->setCurrentIndex(IntroPage);
}

void ShoppingAssistantDialog::pageChanged(int page)
{
    // A pass starts only on entering the wait page, never on going back to the intro.
    if (page == WaitPage)
        propose();
}

void ShoppingAssistantDialog::propose()
{
    // The pass runs inside an event handler, so the event loop cannot paint until it returns; the
    // wait page is therefore drawn now.
    m_wizard.pages->currentWidget()->repaint();
    BarProgress progress(*m_progress);
    // The proposals are computed for the home bar whose radio button is checked.
    const PurchaseProposals proposals = ProposePurchases(m_db, m_sets, m_bar->checkedId(), &progress);
    m_wizard.pages->setCurrentIndex(ResultPage);
    const bool enough = EnoughProposals(proposals);
    IngredientTable &zu = m_db.ingredients();
    for (std::size_t row = 0; row < m_names.size(); ++row) {
        const PurchaseProposal &p = proposals[row];
        // A row is filled only when the proposals count as enough and its count is above zero;
        // otherwise both its labels are blanked.
        const bool shown = enough && p.count > 0;
        QString name;
        if (shown) // a recipe may name an ingredient that has since gone
            name = fromWindows1252(zu.seekCode(p.code) ? zu.name() : kUnknownIngredientName);
        m_names[row]->setText(name);
        m_counts[row]->setText(shown ? QString::number(p.count) : QString());
    }
    // The message comes after the result page has been shown with its rows blanked.
    if (!enough)
        m_messages.inform(fromWindows1252(kNotEnoughIngredientsMessage), 2);
}

void ShoppingAssistantDialog::showEvent(QShowEvent *event)
{
    // The picture is loaded from the data directory on every showing and cleared on hide.
    // showPicture leaves the frame empty if the file cannot be read.
    showPicture(*m_wizard.picture, QPixmap(environment().dataDirectory + QStringLiteral("e1.bmp")));
    SkinnedDialog::showEvent(event);
    // Setup stays disabled while the home bar dialog is visible.
    m_setUp->setEnabled(!m_homeBarVisible());
    m_wizard.next->setEnabled(true);
    m_wizard.back->setEnabled(false);
    m_wizard.next->setFocus();
    // Each showing starts on the intro page with Next enabled and Back disabled, but the chosen
    // home bar is kept.
    m_wizard.pages->setCurrentIndex(IntroPage);
}

void ShoppingAssistantDialog::hideEvent(QHideEvent *event)
{
    // Clearing the frame releases the pixmap until the next showing reloads it.
    m_wizard.picture->clear();
    SkinnedDialog::hideEvent(event);
}

} // namespace tarvo
