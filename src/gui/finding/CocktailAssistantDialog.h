// The cocktail assistant: four questions whose answers choose the drinks.
#pragma once

#include "core/rules/CocktailAssistant.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/finding/WizardLayout.h"

#include <QPixmap>

#include <array>
#include <functional>

class QButtonGroup;

namespace tarvo {

// "Cocktail Assistant": a welcome page, the four questions (occasion,
// flavor, alcohol, quantity) and a closing page; Next on the last page
// ("&Start") closes with OK, and answers() then gives the code to look for.
// Created once: the answers persist between uses.
class CocktailAssistantDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // Plays spoken clip n (when the voice option allows it).
    using PlayVoice = std::function<void(int clip)>;

    // The pictures c1.bmp .. c5.bmp are read from the environment's data directory.
    CocktailAssistantDialog(PlayVoice playVoice, DialogEnvironment &env, QWidget *parent);

    // The chosen answer of each question, 1-based.
    AssistantAnswers answers() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildTextPage(const QString &text);
    QWidget *buildQuestionPage(std::size_t question);
    void goNext();
    void goBack();
    void pageChanged(int page);

    PlayVoice m_playVoice;
    WizardLayout m_wizard;
    std::array<QButtonGroup *, 4> m_answers{};
    std::array<QPixmap, 5> m_pictures; // c1 .. c5, held while the dialog is shown
    bool m_voiceOn = true;             // off after the last page was reached
};

} // namespace tarvo
