// The recipe view and its text area: the selected recipe composed, painted, scrolled.
#pragma once

#include "core/view/RecipeText.h"
#include "gui/dialogs/DialogFrame.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace tarvo {

class Database;

// Display options the view follows (taken from the options record).
struct ViewSettings {
    bool ounces = true;
    bool decimalOunces = false;
    int alcoholUnit = 1;
    bool centerIngredients = true;
    bool blockType = true;
    bool markTerms = false;
    bool backgroundGraphics = true;
    bool flickerFree = true;
    bool darkBackground = false;
    bool displayPhotos = true;
    int motif = 1;
    QFont font;
};

// Where the view reads its recipe from.
struct ViewSources {
    Database *database = nullptr;
    const std::vector<std::string> *categories = nullptr;
    const std::vector<std::string> *flavors = nullptr;
    std::string dataDir, picDir, ownDir; // each ends in '/'
    // The dictionary term a word and the rest of its line stand for (see FindTerm); -1 when none.
    std::function<int(const std::string &)> findTerm;
};

class LowerPanel;

// Colours of the recipe text and of marked terms: fixed pairs over the
// motif's background picture (`onPicture`), else the system's colours on the
// face colour, the term colour made to read there.
struct TextColours {
    QColor text, term;
};
TextColours recipeTextColours(bool onPicture, bool darkBackground, const QPalette &palette);

// Pixel widths of Latin-1 texts in `font`, as the view measures its words.
view::TextWidth widthIn(const QFont &font);

// The recipe text area. Draws the composed lines over the
// motif's tiled background (or the face colour) and reports mouse moves.
class RecipeTextArea : public QWidget {
    Q_OBJECT
public:
    RecipeTextArea(const view::RecipeText &text, QWidget *parent);

    void setSettings(const ViewSettings &settings) { m_settings = settings; }
    void setBackground(const QImage &picture) { m_background = QPixmap::fromImage(picture); }
    void setAdvertising(const QImage &picture) { m_advertising = picture; }
    void setFindTerm(std::function<int(const std::string &)> findTerm) { m_findTerm = std::move(findTerm); }
    // Draws the text at the current scroll offset into `painter` over `area`
    // and returns where it landed; the view, a preview and tests share it.
    view::TextLayout paintText(QPainter &painter, const QRect &area) const;
    // Where the last paint on screen put the lines and terms.
    const view::TextLayout &shownLayout() const { return m_layout; }
    // A newly composed text has nothing on screen until its first paint.
    void forgetLayout() { m_layout = {}; }

signals:
    void mouseMovedTo(const QPoint &pos);
    // A left-button press; the second press of a quick double click as well
    // (a widget takes a double click for a press unless told otherwise).
    void pressedAt(const QPoint &pos);
    void painted();
    // The wheel or the touchpad asked for `lines` lines, positive upwards.
    void wheelScrolled(int lines);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const view::RecipeText &m_text;
    view::TextLayout m_layout; // the screen's own: another painter never touches it
    ViewSettings m_settings;
    QPixmap m_background; // converted once, tiled at every paint
    QImage m_advertising;
    std::function<int(const std::string &)> m_findTerm;
    int m_wheelRest = 0; // eighths of a degree short of a whole line (touchpads send small steps)
};

// The recipe view: composes the selected recipe, wraps and paints it, shows
// its photo, and scrolls while a scroll button is held.
class RecipeView : public QObject {
    Q_OBJECT
public:
    RecipeView(LowerPanel *panel, ViewSources sources);

    RecipeTextArea *textArea = nullptr;
    QLabel *photoLabel = nullptr;

    void setSettings(const ViewSettings &settings);
    const ViewSettings &settings() const { return m_settings; }

    // Composes the recipe of record `record` whose list text is `name`;
    // false when that name is already shown.
    bool compose(int record, const QString &name);
    // Forces the next compose() to compose even an unchanged name.
    void clearShownName() { m_shownName.clear(); }
    const QString &shownName() const { return m_shownName; }
    int currentRecord() const { return m_record; }

    void wrapInstructions();
    void showPhoto();
    // Low-colour screens show DEF16.BMP while a dialog with pictures is open.
    void swapPhotoForDialog(bool restore, bool lowColour);
    void loadBackground();
    void setAdvertising(const QImage &picture);

    // Scroll buttons: pressed state from the lower panel, stopped by any release.
    void pressScroll(bool down, bool up);
    void stopScrolling();
    // Scrolls by whole lines, positive upwards, as far as the text goes.
    void scrollLines(int lines);

    const view::RecipeText &text() const { return m_text; }
    const view::TextLayout &shownLayout() const { return textArea->shownLayout(); }
    // A mark change shows without recomposing the view.
    void setMarked(bool marked) { m_text.marked = marked; }

private:
    void scrollTick();

    LowerPanel *m_panel;
    ViewSources m_sources;
    ViewSettings m_settings;
    view::RecipeText m_text;
    QString m_shownName;
    int m_record = 0;
    QString m_currentPhotoPath;
    QString m_lastLoadedPhotoPath;
    bool m_placeholderShown = false;
    QString m_backgroundPath;
    QTimer m_scrollTimer;
    bool m_scrollDown = false;
    bool m_scrollUp = false;
};

} // namespace tarvo
