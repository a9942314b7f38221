// The widgets shared by the dictionary and information windows.
#pragma once

#include "core/rules/Dictionary.h"

#include <QPlainTextEdit>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QRect;

namespace tarvo {

class MessageDialog;

// The read-only text area of the dictionary and information windows. It
// shows a vertical scroll bar only for a text with more lines than fit,
// and hands the focus on to the window's list (or OK) when entered.
class InfoMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit InfoMemo(QWidget *parent);

    void setFocusTarget(QWidget *target) { m_focusTarget = target; }
    // The number of lines that fit: the height divided by the height of the
    // letter "A". Measured once, after the memo got its size.
    void measureCapacity();
    int capacity() const { return m_capacity; }
    // Shows `text` (CR LF line breaks) and sets the scroll bar.
    void showText(const std::string &text);
    // Lines of the shown text as wrapped at the width without a scroll bar.
    int wrappedLineCount() const;
    bool hasScrollBar() const { return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn; }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    QWidget *m_focusTarget = nullptr;
    int m_capacity = 1;
};

// Loads a picture into a frame; a picture that cannot be loaded leaves the
// previous one. Pictures are stretched to the frame on displays of more
// than 100 pixels per inch.
void loadFramePicture(QLabel *frame, const std::string &path);

// Picture, heading and text of one term or garnish.
class EntryInfoView {
public:
    EntryInfoView() = default;
    EntryInfoView(QLabel *picture, QLabel *heading, InfoMemo *memo)
        : m_picture(picture), m_heading(heading), m_memo(memo) {}

    InfoMemo *memo() const { return m_memo; }
    // `heading` is what the window shows as the entry's name.
    void show(const std::string &heading, const std::string &text, const std::string &picturePath);
    std::string clipboardText() const { return EntryClipboardText(m_name, m_text); }

private:
    QLabel *m_picture = nullptr;
    QLabel *m_heading = nullptr;
    InfoMemo *m_memo = nullptr;
    std::string m_name;
    std::string m_text;
};

// Name, alcohol line and comment of one ingredient.
class IngredientInfoView {
public:
    IngredientInfoView() = default;
    IngredientInfoView(QLabel *name, QLabel *alcohol, InfoMemo *memo)
        : m_name(name), m_alcohol(alcohol), m_memo(memo) {}
    // Makes its heading "Namelabel", line "Prozentlabel" and memo
    // "Ausgabememo" in a column of `parent` filling `area`.
    IngredientInfoView(QWidget *parent, const QRect &area);

    InfoMemo *memo() const { return m_memo; }

    void show(const IngredientInfo &info, bool percent);
    void clear();
    std::string clipboardText() const { return IngredientClipboardText(m_info.name, m_line, m_info.comment); }

private:
    QLabel *m_name = nullptr;
    QLabel *m_alcohol = nullptr;
    InfoMemo *m_memo = nullptr;
    IngredientInfo m_info;
    std::string m_line;
};

// Puts `text` on the clipboard and says so in the message box.
void copyToClipboard(const std::string &text, MessageDialog &messages);
// Gives `window` a context menu of one item, `caption` (object name
// "copyAction"), that copies what `text` returns.
QAction *addCopyItem(QWidget &window, const QString &caption, std::function<std::string()> text,
                     MessageDialog &messages);

// Labels and fonts shared by the information windows.
QLabel *makeHeading(QWidget *parent, const char *name);
QLabel *makeLine(QWidget *parent, const char *name);

} // namespace tarvo
