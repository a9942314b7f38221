// The options dialog: four pages of controls over a copy of the options record.
#pragma once

#include "core/config/Options.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace tarvo {

// "Options": four pages of controls over the options record. It edits a
// copy; OK hands back the record as the controls say, Cancel changes nothing.
class OptionsDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum Page { DefaultsPage = 0, UnitsPage = 1, DisplayPage = 2, FontPage = 3 };

    // `fonts`: the scalable fonts offered; `lowColour`: a display of fewer
    // than 16 bits, where the pictures of many colours are not offered.
    OptionsDialog(DialogEnvironment &env, const QStringList &fonts, bool lowColour, QWidget *parent = nullptr);

    // The installed fonts that scale to any size, for the name list.
    static QStringList scalableFonts();

    // Sets every control from the record.
    void load(const Options &options);
    // Shows the page (the next opening without a page keeps the last one).
    void showPage(Page page);
    Page currentPage() const;
    // The record as the controls say, in the order OK stores it; fields the
    // dialog does not show keep the values of `base`.
    Options result(const Options &base) const;

private:
    QWidget *buildDefaultsPage();
    QWidget *buildUnitsPage();
    QWidget *buildDisplayPage();
    QWidget *buildFontPage();
    int liquidUnitFactor() const;
    void liquidUnitToggled();
    void dashBoxLeft();
    void flickerFreeToggled(bool on);
    void refreshPreview();

    bool m_lowColour;
    int m_dashDivisor = 12;     // follows the dash box while the dialog is open
    int m_shownUnitFactor = 4;  // the unit the dash box is written for

    QTabWidget *m_pages = nullptr;
    // Defaults
    QCheckBox *m_photos = nullptr;
    QCheckBox *m_savePosition = nullptr;
    QCheckBox *m_quickHelp = nullptr;
    QCheckBox *m_sounds = nullptr;
    QCheckBox *m_voice = nullptr;
    QButtonGroup *m_music = nullptr;
    QLineEdit *m_dashEdit = nullptr;
    QLabel *m_dashLabel = nullptr;
    // Units
    QRadioButton *m_ounces = nullptr;
    QRadioButton *m_centilitres = nullptr;
    QRadioButton *m_proof = nullptr;
    QRadioButton *m_percent = nullptr;
    QGroupBox *m_ounceStyle = nullptr;
    QRadioButton *m_decimal = nullptr;
    QRadioButton *m_fraction = nullptr;
    QRadioButton *m_kilograms = nullptr;
    QRadioButton *m_pounds = nullptr;
    // Display
    QButtonGroup *m_motif = nullptr;
    QCheckBox *m_markTerms = nullptr;
    QCheckBox *m_block = nullptr;
    QCheckBox *m_center = nullptr;
    QCheckBox *m_backgroundGraphics = nullptr;
    QCheckBox *m_flickerFree = nullptr;
    QRadioButton *m_dark = nullptr;
    QRadioButton *m_light = nullptr;
    QRadioButton *m_hiColour = nullptr;
    QRadioButton *m_loColour = nullptr;
    // Font
    QListWidget *m_fontNames = nullptr;
    QListWidget *m_fontSizes = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QLabel *m_preview = nullptr;
    QString m_fontName; // the record's name while no listed font is chosen
};

} // namespace tarvo
