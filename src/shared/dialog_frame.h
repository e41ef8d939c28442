#pragma once

#include "shared/control_factory.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

class ElasticScaler;
class PopupControls;
class QMenu;
class QMenuBar;
class QPushButton;

// What the program's modal dialogs share: the frame of a fixed dialog (its own title strip and
// close box, no minimise or maximise button), a client area below an optional menu bar, on which
// the controls are made from the dialog's control table in twips; the automatic resizing of
// that area; the Options pop-up on a right-button release over chosen controls; Activate at the
// first showing and Unload however the dialog closes. A dialog is destroyed once closed, so the
// next opening loads it afresh.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    explicit DialogFrame(QWidget *parent = nullptr);

    QWidget *client() const { return client_; }
    ElasticScaler *scaler() const { return vsElasticLight1; }
    // The menu bar, made on first use.
    QMenuBar *menuBar();
    // Makes the controls, placed through the scaler; each opens the pop-up menu (when one is
    // set) on a right-button release unless made with ControlFactory::NoPopup.
    ControlFactory &controls() { return controls_; }
    void setPopupMenu(QMenu *menu) { popupMenu_ = menu; }

    // Each of these runs something during which the dialog may be closed (a yield, a message
    // box, a blocking sound). They report whether the dialog is still there and open; on false
    // the caller returns at once and touches nothing of it.
    [[nodiscard]] bool survives(const std::function<void()> &blockingStep);
    [[nodiscard]] bool yieldEvents();
    // Paints what was just set and lets the screen catch up, then waits one or two seconds.
    [[nodiscard]] bool waitSeconds(int seconds);
    // Shows a message box over this dialog: the answer, or none when the dialog closed meanwhile.
    [[nodiscard]] std::optional<int> ask(const QString &text, int style, const QString &title);

    // The size the control rectangles were designed for, in twips of the client area.
    void setDesignSize(double widthTwips, double heightTwips);
    // The window's fixed size in twips below its title strip, as a window manager would frame it;
    // the client area is what the menu bar leaves of it.
    void setSizeTwips(double widthTwips, double heightTwips);
    double widthTwips() const;
    double heightTwips() const;

    // A right-button release over this control (not over an inner control that is not listed)
    // opens `menu` as a pop-up.
    void addPopupControl(QWidget *control, QMenu *menu);

    void done(int result) override;

    // The button Enter clicks when the focus is on no other button; none by default.
    void setDefaultButton(QPushButton *button);

protected:
    // Runs once, after the dialog is first shown.
    virtual void Activate() {}
    // Runs once, whatever closes the dialog.
    virtual void Unload() {}

    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void layOut();

    QWidget *client_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    ElasticScaler *vsElasticLight1 = nullptr;
    PopupControls *popupControls_ = nullptr;
    ControlFactory controls_;
    QMenu *popupMenu_ = nullptr;
    QPointer<QPushButton> defaultButton_;
    bool shownOnce_ = false;
    bool unloaded_ = false;
};
