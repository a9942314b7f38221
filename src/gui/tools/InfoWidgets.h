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

class Database;
class MessageDialog;
struct Options;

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

// Picture, heading and text of one term or garnish.
class EntryInfoView {
public:
    EntryInfoView() = default;
    // Makes the picture frame, the heading beside it and the text below, with
    // these object names, in `parent` filling `area`.
    EntryInfoView(QWidget *parent, const QRect &area, const char *picture, const char *heading, const char *memo);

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
    // Makes its heading "Namelabel", line "Prozentlabel" and memo
    // "Ausgabememo" in a column of `parent` filling `area`.
    IngredientInfoView(QWidget *parent, const QRect &area);

    InfoMemo *memo() const { return m_memo; }

    // Shows ingredient `code` of ZU; false, and the view unchanged, when
    // there is no such ingredient.
    bool load(Database &database, int code, const Options &options);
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

} // namespace tarvo
