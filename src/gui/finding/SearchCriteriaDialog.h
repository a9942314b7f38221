// The search criteria dialog with its saved searches.
#pragma once

#include "core/config/SavedSearches.h"
#include "core/rules/Search.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;

namespace tarvo {

struct Options;
class MessageDialog;
class SavedSearchDialog;

// "Search criteria": four ingredient rows, category, flavor, alcohol range,
// marks, rating, own recipes and the home bar test; Load and Save drop down
// the ten saved searches. Created once: its controls keep the criteria in
// force between uses, and Cancel restores what they held when it opened.
class SearchCriteriaDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // Shows the information window on several ingredients (Info).
    using ShowIngredients = std::function<void(const std::vector<PickEntry> &)>;

    // `filterPath` is FILTER.CFG, written after every save.
    SearchCriteriaDialog(const PickLists &lists, Options &options, SavedSearches &searches, std::string filterPath,
                         bool readOnly, MessageDialog &messages, ShowIngredients showIngredients,
                         DialogEnvironment &env, QWidget *parent);
    ~SearchCriteriaDialog() override;

    // The criteria the controls hold.
    SearchCriteria criteria() const;
    void applyCriteria(const SearchCriteria &criteria);
    // Every criterion to its default.
    void resetCriteria();
    // The alcohol fields follow a change of the alcohol unit option (the
    // options dialog calls this): "40%" becomes "80 pr." and back.
    void convertAlcoholUnit(int newAlcoholUnit);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildRows();
    void syncLists();
    void rowChanged(int row);
    void alcoholEdited(QLineEdit *field);
    void stepAlcohol(QLineEdit *field, int delta);
    void loadSlot(int slot);
    void saveSlot(int slot);
    void setSlotCaptions();
    bool validate();
    void showChosenIngredients();

    const PickLists &m_lists;
    Options &m_options;
    SavedSearches &m_searches;
    std::string m_filterPath;
    bool m_readOnly;
    MessageDialog &m_messages;
    ShowIngredients m_showIngredients;
    SavedSearchDialog *m_saveDialog;

    std::array<QComboBox *, kIngredientRows> m_with{};
    std::array<QComboBox *, kIngredientRows> m_ingredient{};
    std::array<QComboBox *, kIngredientRows> m_alternative{};
    QComboBox *m_category;
    QComboBox *m_flavor;
    QLineEdit *m_alcoholMin;
    QLineEdit *m_alcoholMax;
    QCheckBox *m_marked;
    QCheckBox *m_own;
    QComboBox *m_rating;
    QCheckBox *m_homeBarOnly;
    QComboBox *m_bar;
    QLineEdit *m_allowance;
    QMenu *m_loadMenu;
    QMenu *m_saveMenu;

    std::vector<PickListBinding> m_bindings; // ingredient boxes, category, flavor
    std::uint64_t m_seenRefreshes = ~std::uint64_t(0);
    SearchCriteria m_snapshot;
};

} // namespace tarvo
