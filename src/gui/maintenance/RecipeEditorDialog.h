// The recipe editor: add a recipe or edit one.
#pragma once

#include "core/maintenance/RecipeEditing.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tarvo {

struct CategoryLists;
class Database;
class GarnishEditDialog;
class GarnishListDialog;
class IngredientListDialog;
class MessageDialog;
class NameDialog;
class NameListDialog;
struct Options;
class UpDownArrows;

// The dialogs the recipe editor's buttons open, and what follows when one
// of them reports a change (stored, and that kind's pick lists rebuilt).
struct RecipeEditorHelpers {
    IngredientListDialog &ingredients;
    NameListDialog &categories;
    NameListDialog &flavors;
    NameDialog &names;
    GarnishListDialog &garnishes;
    GarnishEditDialog &garnishEditor;
    std::function<Status(PickKind)> listChanged;
};

// Where the editor runs: its frame, the folder of own photos, and the
// program's modes (read-only data; maintenance, which shows `canredit`).
struct RecipeEditorPlace {
    DialogEnvironment &env;
    std::string ownDir;
    bool readOnly = false;
    bool maintenance = false;
};

// Add Recipe / Edit Recipe: the name, the working ingredient list with
// quantities, category, flavor, garnish, instructions, comment and an own
// photo. OK checks in order and saves one RE record.
class RecipeEditorDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Outcome { Saved, Cancelled, Refused };

    // Reads and writes `db`; shows the category `lists` and the `pickLists`
    // of ingredients, categories, flavors and garnishes; `options` give the
    // units and the dash.
    RecipeEditorDialog(Database &db, const CategoryLists &lists, const PickLists &pickLists, const Options &options,
                       const RecipeEditorPlace &place, MessageDialog &messages, const RecipeEditorHelpers &helpers,
                       QWidget *parent = nullptr);

    Outcome openNew();
    // True when the record was rewritten.
    bool openEdit(int record, const QString &name);
    // After a save: the name as stored and the record number.
    QString savedName() const;
    int savedRecord() const { return m_savedRecord; }

    // Picks the file for the "..." button; a file dialog unless replaced (tests).
    void setPhotoChooser(std::function<QString(QWidget *)> chooser) { m_choosePhoto = std::move(chooser); }

private:
    QWidget *buildRecipePage();
    QWidget *buildClassificationPage();
    QWidget *buildInstructionsPage();
    void prepare(const QString &caption, int helpContext);
    bool ounces() const;
    bool decimalOunces() const;

    void ingredientSelected();
    void presetQuantity();
    void typeAhead(const QString &text);
    void quantityEdited();
    void addIngredient();
    void removeIngredient();
    void showLines();
    // The selected ingredient's name in the type-ahead field, all selected, focused.
    void focusSearch();
    void editIngredients();
    void editNameList(NameListDialog &dialog, QComboBox *box);
    void editGarnishes();
    void choosePhoto();
    void selectByText(QComboBox *box, const QString &remembered, const QString &entered);
    void selectByData(QComboBox *box, int data);
    void accept() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The fields as a draft in table texts; false after a message.
    bool readDraft(RecipeDraft &draft);
    bool save(int editRecord);
    void inform(const QString &text, int lines);

    Database &m_db;
    const CategoryLists &m_lists;
    const Options &m_options;
    RecipeEditorPlace m_place;
    MessageDialog &m_messages;
    RecipeEditorHelpers m_helpers;
    PickListBinding m_ingredientBinding;
    PickListBinding m_categoryBinding;
    PickListBinding m_flavorBinding;
    PickListBinding m_garnishBinding;

    QLineEdit *m_name;
    QTabWidget *m_pages;
    QLineEdit *m_search;
    QListWidget *m_available;
    QLineEdit *m_quantity;
    UpDownArrows *m_arrows;
    QListWidget *m_recipe;
    QLabel *m_recipeLabel;
    QLineEdit *m_canr;
    QComboBox *m_category;
    QComboBox *m_flavor;
    QComboBox *m_garnish;
    QPlainTextEdit *m_instructions;
    QPlainTextEdit *m_comment;
    QLineEdit *m_photo;

    std::vector<WorkingIngredient> m_lines;
    RecipeDraft m_draft;
    bool m_typing = false;
    QuantityMeasure m_measure;
    int m_lastPreset = -1;
    int m_editRecord = 0;
    int m_savedRecord = 0;
    std::function<QString(QWidget *)> m_choosePhoto;
};

} // namespace tarvo
