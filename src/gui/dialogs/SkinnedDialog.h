// The base of every dialog: frameless, with the motif's skinned frame; modal results.
#pragma once

#include <QDialog>
#include <QPoint>

class QPushButton;

namespace tarvo {

struct DialogEnvironment;

// Modal results of the program's dialogs. OK and Cancel are QDialog's own
// Accepted and Rejected, so exec() results compare directly.
enum ModalResult : int {
    mrCancel = QDialog::Rejected,
    mrOk = QDialog::Accepted,
    mrYes = 6,
    mrNo = 7,
};

// Base of every dialog: frameless, paints the motif's skinned frame with
// caption, close box and (with a help context) help box, and can be dragged
// by any free spot. Descendants lay out their controls inside the frame
// (client area from (8, 25) to (width - 32, height - 9)).
class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkinnedDialog(DialogEnvironment &env, QWidget *parent = nullptr);

    // Help context number of the dialog; 0 means none (no "?" box, F1 does nothing).
    void setHelpContext(int context);
    int helpContext() const { return m_helpContext; }

    // Sets the client size the way the form designer would.
    void setClientSize(int width, int height);

    // The default "OK" button at `where`; it accepts the dialog.
    QPushButton *addOkButton(const QRect &where);

    // Centre on the reference rectangle at every showing, not only the first one
    // (the message box and the progress window do this).
    void setAlwaysCentre(bool on) { m_alwaysCentre = on; }

    // Places the window centred on the dialog reference rectangle.
    void centreOnReference();

    DialogEnvironment &environment() const { return m_env; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Opens the help window at this dialog's context page.
    void openHelp();

private:
    bool ensureFramePictures();
    int pixelsPerInch() const;

    DialogEnvironment &m_env;
    int m_helpContext = 0;
    bool m_alwaysCentre = false;
    bool m_shownBefore = false;
    bool m_dragging = false;
    QPoint m_dragOffset;           // pointer minus window position at the press
};

} // namespace tarvo
