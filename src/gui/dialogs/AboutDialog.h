// The About box with its scrolling credits and the background music player.
#pragma once

#include "gui/app/Music.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTimer;

namespace tarvo {

// The credits, moved upward line by line in a loop unless told to stand still.
class CreditsScroller : public QWidget {
    Q_OBJECT
public:
    CreditsScroller(const QStringList &lines, bool scrolling, QWidget *parent = nullptr);

    int offset() const { return m_offset; }
    bool scrolling() const { return m_scrolling; }
    static void paintCredits(QPainter &painter, const QRect &rect, const QStringList &lines, int offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void advance();
    int contentHeight() const;

    QStringList m_lines;
    bool m_scrolling;
    int m_offset = 0;
    QTimer *m_timer;
};

// The About box: picture, release information, credits, and the MIDI player
// that plays the background music for the whole run.
class AboutDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `noScroll` is the command-line switch that keeps the credits still.
    AboutDialog(DialogEnvironment &env, bool noScroll, MusicBackend backend = {}, QWidget *parent = nullptr);

    // At the main window's first display: opens TARVO.MID of the data
    // directory when a MIDI output exists and plays it as the option says.
    // Without an output or the file, music stays off until exit.
    void startMusic(MusicMode mode);

    MusicPlayer &music() { return m_music; }
    CreditsScroller *credits() const { return m_credits; }

    static QStringList creditLines();

private:
    MusicPlayer m_music;
    CreditsScroller *m_credits;
    QLabel *m_picture;
    QPushButton *m_ok;
};

} // namespace tarvo
