#pragma once

#include "shared/control_factory.h"
#include "shared/window_steps.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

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
// next opening loads it afresh; from its Unload on, its steps (WindowSteps) report it gone.
class DialogFrame : public QDialog, public WindowSteps {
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

    // The size the control rectangles were designed for, in twips of the client area.
    void setDesignSize(double widthTwips, double heightTwips);
    // The window's fixed size in twips below its title strip, as a window manager would frame it;
    // the client area is what the menu bar leaves of it.
    void setSizeTwips(double widthTwips, double heightTwips);
    // The window's whole fixed size in twips, its title strip and border included, as a window's
    // Width and Height are given.
    void setFrameSizeTwips(double widthTwips, double heightTwips);
    // As setFrameSizeTwips, but never so small that the client area is below the design size.
    void setFrameSizeAtLeastDesign(double widthTwips, double heightTwips);
    // The fixed size at which the client area is the design size.
    void fitDesignSize() { setFrameSizeAtLeastDesign(0, 0); }
    // The main window's size in twips as it last stored it (MainWidth, MainHeight), or its design
    // size before it has.
    static QSizeF mainSizeTwips();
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
    // F1 anywhere in the dialog (HelpKey): the dialog's Help command; by default the topic of its
    // catalogue row, where it has one.
    virtual void HelpKeyPressed();

    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool isClosing() const final { return unloaded_; }
    void layOut();
    // What the window takes around its client area: its frame and the menu bar.
    QMargins chrome() const;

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
