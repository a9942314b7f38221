// The recipe editor: add a recipe or edit one, with its ingredients and classification.
#include "gui/maintenance/RecipeEditorDialog.h"

#include "core/maintenance/EditedName.h"
#include "core/rules/RecipeIngredients.h"
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/records/Database.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/TypeAhead.h"
#include "gui/maintenance/FileText.h"
#include "gui/dialogs/FormControls.h"
#include "gui/maintenance/GarnishEditDialog.h"
#include "gui/maintenance/GarnishListDialog.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/NameDialog.h"
#include "gui/maintenance/NameListDialog.h"
#include "gui/maintenance/OwnPhotoImport.h"
#include "gui/tools/UpDownArrows.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

// Character limits applied to the two memo fields through limitLength.
constexpr int kMaxInstructions = 4000;
constexpr int kMaxComment = 2000;

QComboBox *combo(const char *name, const QRect &where, QWidget *parent)
{
    auto *c = formControl<QComboBox>(name, parent, where);
    c->setMaxVisibleItems(50);
    return c;
}

// The quantity field as bytes; characters the tables cannot hold are
// dropped, as the field keeps only digits anyway.
std::string quantityText(const QLineEdit *field)
{
    // A conversion failure gives an empty string.
    const Result<std::string> text = storedText(field->text());
    return text ? *text : std::string();
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The dialog is built once and reused for every recipe; each binding ties one control to one pick
// list and refills it when synced.
RecipeEditorDialog::RecipeEditorDialog(Database &db, const CategoryLists &lists, const PickLists &pickLists,
                                       const Options &options, const RecipeEditorPlace &place,
                                       MessageDialog &messages, const RecipeEditorHelpers &helpers, QWidget *parent)
    : SkinnedDialog(place.env, parent)
    , m_db(db)
    , m_lists(lists)
    , m_options(options)
    , m_place(place)
    , m_messages(messages)
    , m_helpers(helpers)
    , m_ingredientBinding(pickLists.ingredients)
    , m_categoryBinding(pickLists.editorCategories)
    , m_flavorBinding(pickLists.editorFlavors)
    , m_garnishBinding(pickLists.editorGarnishes)
{
    setObjectName(QStringLiteral("TReditdialog"));
    setClientSize(580, 470);

    auto *nameGroup = new QGroupBox(QStringLiteral("&Name"), this);
    nameGroup->setGeometry(16, 30, 528, 50);
    m_name = formControl<QLineEdit>("NameEdit", nameGroup, QRect(10, 20, 300, 21));
    m_name->setMaxLength(static_cast<int>(kRecordNameLength));
    // Name, search and quantity fields send their keys through eventFilter, which gives Enter and
    // the type-ahead keys their own meaning.
    m_name->installEventFilter(this);

    m_pages = formControl<QTabWidget>("DasControl", this, QRect(16, 86, 528, 336));
    m_pages->addTab(buildRecipePage(), QStringLiteral("&Recipe"));
    m_pages->addTab(buildClassificationPage(), QStringLiteral("Classi&fication"));
    m_pages->addTab(buildInstructionsPage(), QStringLiteral("&Instructions"));
    // Coming back to the Recipe page puts the focus on the search field.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            m_search->setFocus();
    });

    addOkButton(QRect(372, 432, 80, 25));
    formCancelButton(this, "CancelButton", QRect(464, 432, 80, 25));
}

QWidget *RecipeEditorDialog::buildRecipePage()
{
    auto *page = new QWidget;
    m_search = formControl<QLineEdit>("Editfeld", page, QRect(8, 26, 200, 21));
    m_search->installEventFilter(this);
    formCaption(QStringLiteral("A&vailable ingredients:"), page, QRect(8, 8, 200, 14), m_search);
    m_available = formControl<QListWidget>("ZutatenListbox", page, QRect(8, 50, 200, 250));
    // textEdited fires only on user edits, not on setText, so focusSearch filling the field does
    // not run type-ahead again.
    connect(m_search, &QLineEdit::textEdited, this, &RecipeEditorDialog::typeAhead);
    // Row changes made while m_typing is set are ignored by ingredientSelected.
    connect(m_available, &QListWidget::currentRowChanged, this, &RecipeEditorDialog::ingredientSelected);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &RecipeEditorDialog::addIngredient);

    m_quantity = formControl<QLineEdit>("MengeSpin", page, QRect(218, 26, 84, 21));
    m_quantity->setMaxLength(11);
    m_quantity->installEventFilter(this);
    formCaption(QStringLiteral("&Quantity:"), page, QRect(218, 8, 100, 14), m_quantity);
    m_arrows = formControl<UpDownArrows>("UpdownButton", page, QRect(302, 26, 16, 21));
    // Each user edit is filtered and written back; setText does not emit textEdited, so this does
    // not loop.
    connect(m_quantity, &QLineEdit::textEdited, this, &RecipeEditorDialog::quantityEdited);
    // On leaving, the quantity is rewritten in its final form for the current measure.
    connect(m_quantity, &QLineEdit::editingFinished, this, [this] {
        m_quantity->setText(shownText(LeaveQuantityText(quantityText(m_quantity), m_measure)));
    });
    // An arrow click steps the quantity by delta and puts the caret where StepQuantityText says.
    connect(m_arrows, &UpDownArrows::stepped, this, [this](int delta) {
        const QuantityFieldText t = StepQuantityText(quantityText(m_quantity), m_measure, delta);
        m_quantity->setText(shownText(t.text));
        m_quantity->setCursorPosition(t.caret);
    });

    connect(formButton(QStringLiteral("&Add"), "hinzubutton", page, QRect(218, 60, 100, 25)), &QPushButton::clicked, this,
            &RecipeEditorDialog::addIngredient);
    connect(formButton(QStringLiteral("Re&move"), "entfbutton", page, QRect(218, 92, 100, 25)), &QPushButton::clicked,
            this, &RecipeEditorDialog::removeIngredient);
    connect(formButton(QStringLiteral("&Edit ingredients"), "zutatenbutton", page, QRect(218, 275, 100, 25)),
            &QPushButton::clicked, this, &RecipeEditorDialog::editIngredients);

    m_canr = formControl<QLineEdit>("canredit", page, QRect(218, 180, 60, 21));
    m_canr->setMaxLength(4);
    // The canr field shows only with the maintenance switch, though it is always loaded and saved.
    m_canr->setVisible(m_place.maintenance);

    m_recipe = formControl<QListWidget>("RezeptListbox", page, QRect(328, 26, 188, 274));
    m_recipeLabel = formCaption(QStringLiteral("Re&cipe:"), page, QRect(328, 8, 188, 14), m_recipe);
    // Double-clicking a recipe line removes it, as the Remove button does.
    connect(m_recipe, &QListWidget::itemDoubleClicked, this, &RecipeEditorDialog::removeIngredient);
    return page;
}

QWidget *RecipeEditorDialog::buildClassificationPage()
{
    auto *page = new QWidget;
    m_category = combo("KatCombo", QRect(16, 30, 260, 22), page);
    m_flavor = combo("GeschmackCombo", QRect(16, 90, 260, 22), page);
    m_garnish = combo("DekorationCombo", QRect(16, 150, 260, 22), page);
    formCaption(QStringLiteral("&Category"), page, QRect(16, 12, 200, 14), m_category);
    formCaption(QStringLiteral("F&lavor"), page, QRect(16, 72, 200, 14), m_flavor);
    formCaption(QStringLiteral("&Garnish"), page, QRect(16, 132, 200, 14), m_garnish);
    // The two Edit buttons share editNameList, told which list and which combo box to update.
    connect(formButton(QStringLiteral(" Edit"), "kategoriebutton", page, QRect(286, 29, 70, 24)), &QPushButton::clicked,
            this, [this] { editNameList(m_helpers.categories, m_category); });
    connect(formButton(QStringLiteral(" Edit"), "geschmackbutton", page, QRect(286, 89, 70, 24)), &QPushButton::clicked,
            this, [this] { editNameList(m_helpers.flavors, m_flavor); });
    connect(formButton(QStringLiteral(" Edit"), "dekobutton", page, QRect(286, 149, 70, 24)), &QPushButton::clicked,
            this, &RecipeEditorDialog::editGarnishes);
    return page;
}

QWidget *RecipeEditorDialog::buildInstructionsPage()
{
    auto *page = new QWidget;
    m_instructions = formControl<QPlainTextEdit>("Mixmemo", page, QRect(8, 26, 508, 130));
    limitLength(m_instructions, kMaxInstructions);
    formCaption(QStringLiteral("&Mixing instructions"), page, QRect(8, 8, 300, 14), m_instructions);
    m_comment = formControl<QPlainTextEdit>("Bemmemo", page, QRect(8, 182, 508, 80));
    limitLength(m_comment, kMaxComment);
    formCaption(QStringLiteral("&Comment"), page, QRect(8, 164, 300, 14), m_comment);
    m_photo = formControl<QLineEdit>("fotoedit", page, QRect(100, 274, 100, 21));
    m_photo->setMaxLength(static_cast<int>(kPhotoNameLength));
    formCaption(QStringLiteral("&Photo file:"), page, QRect(8, 277, 90, 14), m_photo);
    connect(formButton(QStringLiteral("\u2026"), "fotobutton", page, QRect(204, 273, 28, 23)), &QPushButton::clicked, this,
            &RecipeEditorDialog::choosePhoto);
    return page;
}

bool RecipeEditorDialog::ounces() const
{
    return m_options.liquidUnitFactor == kUnitsPerOunce;
}

bool RecipeEditorDialog::decimalOunces() const
{
    return m_options.decimalOunces != 0;
}

void RecipeEditorDialog::inform(const QString &text, int lines)
{
    m_messages.inform(text, lines);
}

// ---- showing ----

void RecipeEditorDialog::prepare(const QString &caption, int helpContext)
{
    // Shared last step of openNew and openEdit, after they fill the fields; m_savedRecord stays 0
    // unless save succeeds.
    setWindowTitle(caption);
    setHelpContext(helpContext);
    m_savedRecord = 0;
    m_ingredientBinding.sync(m_available);
    m_pages->setCurrentIndex(0);
    // -1 makes presetQuantity run even if the first row was also the last one preset.
    m_lastPreset = -1;
    // The guard keeps ingredientSelected from copying the ingredient's name into the search field,
    // which is cleared just after.
    m_typing = true;
    m_available->setCurrentRow(m_available->count() > 0 ? 0 : -1);
    m_typing = false;
    m_search->clear();
    presetQuantity();
    showLines();
    // An empty name, as for a new recipe, gets the focus first.
    if (m_name->text().isEmpty())
        m_name->setFocus();
    else
        m_search->setFocus();
}

RecipeEditorDialog::Outcome RecipeEditorDialog::openNew()
{
    // Record 0 marks a new recipe for CheckRecipe and save.
    m_editRecord = 0;
    m_lines.clear();
    m_name->clear();
    m_instructions->clear();
    m_comment->clear();
    m_photo->clear();
    m_photo->setEnabled(true);
    m_canr->clear();
    m_recipeLabel->setText(QStringLiteral("Re&cipe:"));
    m_categoryBinding.sync(m_category);
    m_flavorBinding.sync(m_flavor);
    m_garnishBinding.sync(m_garnish);
    // Each combo starts on its first entry, or on none when empty.
    for (QComboBox *box : {m_category, m_flavor, m_garnish})
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    prepare(QStringLiteral("Add Recipe"), 2110);
    if (exec() != mrOk)
        return Outcome::Cancelled;
    // Read-only is checked only after OK, so the form can be filled but nothing is stored; this
    // gives Refused, while cancel and a failed save give Cancelled.
    if (refusedReadOnly(m_place.readOnly, m_messages))
        return Outcome::Refused;
    return save(0) ? Outcome::Saved : Outcome::Cancelled;
}

bool RecipeEditorDialog::openEdit(int record, const QString &name)
{
    m_editRecord = record;
    const RecipeDraft draft = LoadRecipeDraft(m_db, record);
    m_canr->setText(QString::fromStdString(draft.canr));
    if (m_place.maintenance)
        m_recipeLabel->setText(QString::number(record));
    m_name->setText(name);
    m_categoryBinding.sync(m_category);
    m_flavorBinding.sync(m_flavor);
    m_garnishBinding.sync(m_garnish);
    // Flavor and garnish are found by their stored number, the category by the name at its stored
    // position; e.g. no stored position gives kat -1, an empty name, and no category selected.
    selectByData(m_flavor, draft.flavorPosition);
    const int kat = draft.categoryPosition.value_or(-1);
    const std::vector<std::string> &categories = m_lists.categories;
    const QString category = kat >= 0 && std::size_t(kat) < categories.size()
                                 ? shownText(categories[std::size_t(kat)])
                                 : QString();
    selectByText(m_category, category, QString());
    m_photo->setText(shownText(draft.photo));
    selectByData(m_garnish, draft.garnishRecord);
    m_lines = draft.ingredients;
    m_instructions->setPlainText(shownText(draft.instructions));
    m_comment->setPlainText(shownText(draft.comment));
    prepare(QStringLiteral("Edit Recipe"), 2120);
    if (exec() != mrOk)
        return false;
    if (refusedReadOnly(m_place.readOnly, m_messages))
        return false;
    return save(record);
}

// accept writes the edited name back into the field, so this is the name as saved.
QString RecipeEditorDialog::savedName() const
{
    return m_name->text();
}

// The remembered text is tried first, then the trimmed typed name, each compared whole and
// ignoring case; with neither found nothing is selected. After a list edit this keeps the old
// choice, or finds an entry by the name just typed when the old text is gone.
void RecipeEditorDialog::selectByText(QComboBox *box, const QString &remembered, const QString &entered)
{
    for (const QString &wanted : {remembered, entered.trimmed()}) {
        if (wanted.isEmpty())
            continue;
        for (int i = 0; i < box->count(); ++i)
            if (QString::compare(box->itemText(i), wanted, Qt::CaseInsensitive) == 0) {
                box->setCurrentIndex(i);
                return;
            }
    }
    box->setCurrentIndex(-1);
}

void RecipeEditorDialog::selectByData(QComboBox *box, int data)
{
    // The first entry, "(no classification)", carries 0 as well: it is the fallback.
    for (int i = 1; i < box->count(); ++i)
        if (box->itemData(i, kEntryDataRole).toInt() == data) {
            box->setCurrentIndex(i);
            return;
        }
    // A number found in no later entry, such as -1 for no flavor, falls back to the first.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// ---- the ingredient page ----

void RecipeEditorDialog::ingredientSelected()
{
    if (m_typing)
        return;
    focusSearch();
    presetQuantity();
}

void RecipeEditorDialog::presetQuantity()
{
    const int row = m_available->currentRow();
    // The same row as last time leaves the quantity alone, so re-selecting an ingredient keeps
    // what was typed.
    if (row == m_lastPreset)
        return;
    m_lastPreset = row;
    const std::optional<IngredientDetails> details =
        row < 0 ? std::nullopt : IngredientLookupIn(m_db.ingredients())(entryData(m_available, row));
    m_measure = {details ? details->kind : kMeasureLiquid, ounces()};
    // An ingredient measured with kMeasureNone takes no quantity, so the field and arrows are
    // disabled.
    const bool none = details && details->kind == kMeasureNone;
    m_quantity->setEnabled(!none);
    m_arrows->setEnabled(!none);
    m_quantity->setText(shownText(PresetQuantityText(m_measure)));
}

void RecipeEditorDialog::typeAhead(const QString &text)
{
    // The first entry starting with the typed text, ignoring case, becomes current; with no match
    // the row stays.
    for (int i = 0; i < m_available->count(); ++i)
        if (m_available->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_typing = true;
            m_available->setCurrentRow(i);
            m_typing = false;
            break;
        }
    presetQuantity();
}

void RecipeEditorDialog::quantityEdited()
{
    const QuantityFieldText t = FilterQuantityText(quantityText(m_quantity), m_measure);
    m_quantity->setText(shownText(t.text));
    m_quantity->setCursorPosition(t.caret);
}

void RecipeEditorDialog::addIngredient()
{
    const int row = m_available->currentRow();
    std::optional<IngredientChoice> chosen;
    // An ingredient counts only when its row is current and selected and the lookup finds it;
    // otherwise IngredientToAdd gets nullopt and reports why.
    if (row >= 0 && m_available->currentItem()->isSelected()) {
        const int code = entryData(m_available, row);
        if (const auto details = IngredientLookupIn(m_db.ingredients())(code))
            chosen = IngredientChoice{code, details->name, details->kind};
    }
    const Result<WorkingIngredient> line = IngredientToAdd(m_lines, chosen, quantityText(m_quantity), ounces());
    if (!line) {
        // The too-many message takes one line, every other two.
        inform(shownText(line.errorString()), line.errorString() == kTooManyIngredientsMessage ? 1 : 2);
        return;
    }
    m_lines.push_back(*line);
    showLines();
    // The new line is last, so it is the one selected.
    m_recipe->setCurrentRow(static_cast<int>(m_lines.size()) - 1);
    focusSearch();
}

void RecipeEditorDialog::focusSearch()
{
    if (QListWidgetItem *item = m_available->currentItem())
        m_search->setText(item->text().trimmed());
    m_search->selectAll();
    m_search->setFocus();
}

void RecipeEditorDialog::removeIngredient()
{
    const int row = m_recipe->currentRow();
    // A current but unselected line counts as none chosen.
    if (row < 0 || !m_recipe->currentItem()->isSelected()) {
        inform(QString::fromStdString(kNoEntryChosenMessage), 2);
        return;
    }
    m_lines.erase(m_lines.begin() + row);
    showLines();
    // The line above the removed one is selected: removing row 3 of 5 selects row 2, removing row
    // 0 selects the new row 0.
    if (!m_lines.empty())
        m_recipe->setCurrentRow(std::max(row - 1, 0));
    focusSearch();
}

void RecipeEditorDialog::showLines()
{
    // The whole list is rebuilt from m_lines, the only record of the lines, in the units the
    // options give.
    m_recipe->clear();
    for (const WorkingIngredient &line : m_lines)
        m_recipe->addItem(shownText(WorkingIngredientText(line, ounces(), decimalOunces())));
}

bool RecipeEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return SkinnedDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == m_search) {
        // Keys in the search field go through the shared type-ahead router, which is given
        // addIngredient and presetQuantity as its actions. m_typing is set so the row moves it
        // makes do not also refill the search field; a routed key is consumed.
        TypeAheadRoute route{this, m_search, m_available, nullptr, [this] { addIngredient(); },
                             [this] { presetQuantity(); }};
        m_typing = true;
        const bool routed = routeTypeAheadKey(route, key);
        m_typing = false;
        return routed;
    }
    // Enter in the quantity adds the ingredient, and Enter in the name moves on to the search;
    // both are consumed so they go no further.
    if (watched == m_quantity && isEnter(key)) {
        addIngredient();
        return true;
    }
    if (watched == m_name && isEnter(key)) {
        m_search->setFocus();
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

// ---- the helpers' dialogs ----

void RecipeEditorDialog::editIngredients()
{
    // The ingredient list edits the shared database; after a change the pick lists are rebuilt,
    // the available list resynced, and the quantity preset again.
    m_helpers.ingredients.exec();
    if (m_helpers.ingredients.changed()) {
        repaint();
        if (const Status s = m_helpers.listChanged(PickKind::Ingredients); !s)
            inform(QString::fromStdString(s.errorString()), 3);
        m_ingredientBinding.sync(m_available);
        // Forced, as entries may have moved while the current row number stayed the same.
        m_lastPreset = -1;
        presetQuantity();
    }
    m_search->setFocus();
}

void RecipeEditorDialog::editNameList(NameListDialog &dialog, QComboBox *box)
{
    // The choice is remembered before the list opens, since the box is refilled afterwards.
    const QString remembered = box->currentText();
    dialog.exec();
    if (!dialog.changed())
        return;
    const PickKind kind = dialog.kind() == NameListKind::Categories ? PickKind::Categories : PickKind::Flavors;
    if (const Status s = m_helpers.listChanged(kind); !s)
        inform(QString::fromStdString(s.errorString()), 3);
    (box == m_category ? m_categoryBinding : m_flavorBinding).sync(box);
    // The shared name dialog still holds the last name typed in that list, so a renamed or new
    // entry can be picked.
    selectByText(box, remembered, m_helpers.names.text());
}

void RecipeEditorDialog::editGarnishes()
{
    const QString remembered = m_garnish->currentText();
    m_helpers.garnishes.exec();
    if (!m_helpers.garnishes.changed())
        return;
    if (const Status s = m_helpers.listChanged(PickKind::Garnishes); !s)
        inform(QString::fromStdString(s.errorString()), 3);
    m_garnishBinding.sync(m_garnish);
    // Same as for the name lists, with the garnish editor's last name as the fallback.
    selectByText(m_garnish, remembered, m_helpers.garnishEditor.name());
}

void RecipeEditorDialog::choosePhoto()
{
    if (refusedReadOnly(m_place.readOnly, m_messages))
        return;
    // m_choosePhoto, when set, replaces the file dialog; an empty path means nothing was chosen.
    const QString path = m_choosePhoto ? m_choosePhoto(this)
                                       : QFileDialog::getOpenFileName(this, QStringLiteral("Choose a photo"), QString(),
                                                                      QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp)"));
    if (path.isEmpty())
        return;
    // The picture is copied into the own-photo folder and the field gets the stored base name.
    const Result<QString> name = importOwnPhoto(path, m_place.ownDir);
    if (!name) {
        inform(QString::fromStdString(name.errorString()), 3);
        return;
    }
    m_photo->setText(*name);
}

// ---- OK and saving ----

bool RecipeEditorDialog::readDraft(RecipeDraft &draft)
{
    // All five texts must convert to stored bytes; the first that cannot is reported and the OK is
    // refused. The array order is name, photo, instructions, comment, canr.
    const QString fields[] = {m_name->text(), m_photo->text(), m_instructions->toPlainText(), m_comment->toPlainText(),
                              m_canr->text()};
    std::string bytes[5];
    for (int i = 0; i < 5; ++i) {
        const Result<std::string> text = storedText(fields[i]);
        if (!text) {
            inform(QString::fromStdString(text.errorString()), 2);
            return false;
        }
        bytes[i] = *text;
    }
    draft.name = bytes[0];
    draft.photo = bytes[1];
    draft.instructions = bytes[2];
    draft.comment = bytes[3];
    draft.canr = bytes[4];
    draft.ingredients = m_lines;
    const int category = m_category->currentIndex();
    // A category keeps the number of whatever entry is chosen, the first included; only none gives
    // nullopt. Flavor and garnish treat the first entry as none: index 0 gives flavor -1 and
    // garnish 0.
    draft.categoryPosition = category < 0 ? std::nullopt
                                          : std::optional<int>(m_category->itemData(category, kEntryDataRole).toInt());
    const int flavor = m_flavor->currentIndex();
    draft.flavorPosition = flavor <= 0 ? -1 : m_flavor->itemData(flavor, kEntryDataRole).toInt();
    const int garnish = m_garnish->currentIndex();
    draft.garnishRecord = garnish <= 0 ? 0 : m_garnish->itemData(garnish, kEntryDataRole).toInt();
    return true;
}

void RecipeEditorDialog::accept()
{
    RecipeDraft draft;
    if (!readDraft(draft))
        return;
    // The edited name is written back into the field before checking, so the user sees it even
    // when the check fails.
    draft.name = EditedName(draft.name, kRecordNameLength);
    m_name->setText(shownText(draft.name));
    const RecipeCheck check = CheckRecipe(m_db, draft, m_editRecord, m_place.ownDir);
    // A photo notice is only shown; a failure keeps the dialog open.
    if (!check.photoNotice.empty())
        inform(shownText(check.photoNotice), 5);
    if (!check.failure.empty()) {
        inform(QString::fromStdString(check.failure), 2);
        return;
    }
    // Kept for save, which runs after exec returns.
    m_draft = draft;
    SkinnedDialog::accept();
}

bool RecipeEditorDialog::save(int editRecord)
{
    // SaveRecipe gets 0 for a new recipe or the record being edited, and returns the stored record
    // number.
    const Result<int> saved = SaveRecipe(m_db, m_draft, editRecord, m_place.maintenance,
                                         m_options.dashDivisor);
    if (!saved) {
        inform(shownText(saved.errorString()), 3);
        return false;
    }
    m_savedRecord = *saved;
    return true;
}

} // namespace tarvo
