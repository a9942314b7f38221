#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

namespace tarvo {

struct AppContext;
class LowerPanel;
class RecipeView;
class EntryInfoBox;
class MessageDialog;
class IngredientInfoBox;

// The clickable recipe view: the hand cursor over the lines that lead
// somewhere, and the information box or tool a click opens.
class ViewInteraction : public QObject {
    Q_OBJECT
public:
    // `bac` and `quantity` open the BAC assistant and the quantity calculator
    // as the main window's commands do. Watches the view's text area.
    ViewInteraction(AppContext &ctx, RecipeView &view, LowerPanel &panel, std::function<void()> bac,
                    std::function<void()> quantity);

    // Wired by the start-up once the long-lived dialogs exist; until then a
    // click opens nothing.
    void setDialogs(MessageDialog *messages, IngredientInfoBox *ingredientInfo, EntryInfoBox *entryInfo);

    void textAreaMouseMove(const QPoint &pos);
    void textAreaMouseDown(const QPoint &pos);

    enum class Opens { IngredientInfo, DictionaryEntry, GarnishInfo, BacAssistant, QuantityCalculator, Message };

signals:
    // Right before a box or tool opens modally: what, and the ingredient
    // code or record number it shows (0 for the others).
    void opening(Opens what, int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIngredient(int code);
    void showDictionaryEntry(int record);
    void showGarnish(int record);
    void showMessage(const QString &text, int lines);
    // Runs a modal box with the low-colour photo swap around it.
    void withPhotoSwap(const std::function<void()> &show);

    AppContext &m_ctx;
    RecipeView &m_view;
    LowerPanel &m_panel;
    std::function<void()> m_bac;
    std::function<void()> m_quantity;
    MessageDialog *m_messages = nullptr;
    IngredientInfoBox *m_ingredientInfo = nullptr;
    EntryInfoBox *m_entryInfo = nullptr;
};

} // namespace tarvo
