// The clickable recipe view: hand cursor and what a click on a line opens.
#pragma once

#include <QObject>
#include <QPoint>

namespace tarvo {

class CommandTable;
class LowerPanel;
class MessageDialog;
class RecipeView;
struct PickLists;

// The hand cursor over the lines that lead somewhere, and the window a click
// opens: the quantity calculator through its command, the BAC assistant
// (with the shown drink) and the information boxes through the command
// table's view links.
class ViewInteraction : public QObject {
    Q_OBJECT
public:
    ViewInteraction(const PickLists &lists, RecipeView &view, LowerPanel &panel, const CommandTable &commands,
                    MessageDialog &messages);

    void textAreaMouseMove(const QPoint &pos);
    void textAreaMouseDown(const QPoint &pos);

    enum class Opens { IngredientInfo, DictionaryEntry, GarnishInfo, BacAssistant, QuantityCalculator, Message };

signals:
    // Right before a box or tool opens modally: what, and the ingredient
    // code or record number it shows (0 for the others).
    void opening(Opens what, int number);

private:
    void runCommand(Opens what, const char *id);
    void openLink(Opens what, int number);
    void showMessage(const QString &text, int lines);

    const PickLists &m_lists;
    RecipeView &m_view;
    LowerPanel &m_panel;
    const CommandTable &m_commands;
    MessageDialog &m_messages;
};

} // namespace tarvo
