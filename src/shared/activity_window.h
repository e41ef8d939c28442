#pragma once
// The behaviour every activity and Zivu window shares around its own content: placement by the
// display mode, background, the main toolbar, centring, hiding and giving back the main window,
// the Options pop-up, help and F1, Esc, the one way out (confirmExit), switching, the panel
// colour and the window's own colour records. The frame runs the shared Load and Activate
// itself and calls the window's hooks; a window supplies its controls, its values and its own
// steps (docs/adding-a-window.md).

#include "platform/widgets/stretched_picture.h"
#include "shared/color_records.h"
#include "shared/control_factory.h"
#include "shared/program_window.h"
#include "shared/window_catalogue.h"

#include <QPointer>
#include <functional>

class ElasticScaler;
class MainToolbar;
class PopupControls;
class PrintPreviewPanel;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;

// How the user leaves a window.
enum class ExitRoute {
    Command,  // the Exit button, the Options menu's Exit, Esc
    Toolbar,  // Main Menu, Exit or a window's main-toolbar button (SwitchCode holds the button)
    CloseBox, // the title bar's close box
};

class ActivityWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The window of a catalogue row, by its name ("Form25").
    explicit ActivityWindow(const QString &name, QWidget *parent = nullptr);
    // A window with a row of its own (tests).
    explicit ActivityWindow(const WindowRow &row, QWidget *parent = nullptr);
    ~ActivityWindow() override;

    // Builds the window and runs its Load: what the catalogue's factories call.
    template <class Window, class... Args>
    static Window *create(Args &&...args)
    {
        auto *w = new Window(std::forward<Args>(args)...);
        w->Load();
        return w;
    }
    // A window whose design is built and drawn once off screen while the splash waits, then
    // thrown away: its first opening then finds the code, style data and glyphs it needs loaded,
    // as a later opening does. Only the design and the placement run, not Load: no file, setting,
    // shared value, sound or message is touched.
    static void warmUpAhead(const QString &name, std::function<ActivityWindow *()> make);
    // Runs the warm-ups given so far, once (the splash's wait).
    static void runWarmUps();
    // The shared Load: the design (buildControls), placement, background, own buttons, toolbar
    // state, panel colour and colour records, then afterLoad. Runs once; showing a window that
    // skipped it runs it.
    void Load();
    const WindowRow &catalogueRow() const { return row_; }
    // The buttons DisableOwnButtons disables at Load: the window's button, 16 unless the window
    // opens Family Names Entry, 17 in the Zivu windows.
    QList<int> ownButtons() const;

    // The panel that holds all of the window's content; shown by the first activation.
    virtual QWidget *contentPanel() const = 0;
    // The window's client area: every control is placed on it in twips, the toolbar at its top.
    QWidget *client() const { return client_; }
    MainToolbar *toolbar() const { return Toolbar1; }
    QMenu *optionsMenu() const { return mO; }
    ElasticScaler *scaler() const { return vsElasticLight1; }
    QLabel *backgroundImage() const { return Image1; }

    // Frame operations, by the order of the window's events.
    void PlaceActivityWindow();
    void ApplyBackgroundLoad();
    void ApplyBackgroundActivate();
    void DisableOwnButtons(const QList<int> &indexes);
    void ApplyToolbarStates();
    void RestoreMainToolbar();
    void CentreContentPanel(QWidget *panel, double bottomReserve, double leftOffset);
    // The content panel's top-left in twips, worked in single precision as the frame always has:
    // sizes are the main window's and the panel's, toolbar top and height those of Toolbar1.
    struct PanelPlace {
        float top;
        float left;
        float s; // the vertical share kept in PositionText (toolbar shown only)
    };
    static PanelPlace CentredPanelPlace(float mainWidth, float mainHeight, float panelWidth,
                                        float panelHeight, bool toolbarVisible, float toolbarTop,
                                        float toolbarHeight, float bottomReserve, float leftOffset);
    void ReturnToMainWindow();
    void ShowOptionsPopup(Qt::MouseButton button, const QPoint &globalPos);
    // The right-button release on these controls (besides the window) opens the Options menu;
    // releases on other controls go no further.
    void AddPopupControl(QWidget *control);
    void ShowHelpTopic(int topic);
    // Esc runs the window's own Esc steps (escapeStep), else presses this button: the window's
    // Exit button, or the button of a panel that takes the cancel role for a while.
    void CloseOnEscape(QPushButton *exitButton);
    QPushButton *escapeButton() const;

    // Main toolbar inside the window.
    void MainToolbarClick(int index);
    // Sound Information, modal; the window's ScratchInteger is the same afterwards.
    virtual void ShowSoundWindow();

    // The window's Exit command (Exit button, Options menu, Esc): leaves through confirmExit.
    void ExitCommand();
    // Leaves the window by a route: confirmExit, then the close. False when the window stays
    // open (SwitchCode is then 0) or was closed meanwhile.
    bool LeaveWindow(ExitRoute route);

    // Hands a backup or restore over to the backup window: sets BackupMode and BackupSetCode
    // (and ScratchNumber), shows Backup1 modally and returns once it has closed, at once while
    // none is registered. Whether the window is still there.
    [[nodiscard]] bool HandOverToBackup(int mode, int setCode, std::optional<double> scratchNumber = {});

    // Panel colour and the window's colour records.
    // What LoadPanelColor gives the panels (no targets: the step is skipped).
    virtual PanelColorValues panelColorValues() const { return {}; }
    // The settings records of the window's own colours and its question (none: no question).
    virtual ColorRecords colorRecords() { return {}; }
    void LoadPanelColor(const PanelColorValues &values);
    // The three-way question, the colour dialog or the reference colour, the conflict test; true
    // when the panels took a colour (ColorsChanged is then 1).
    bool ChoosePanelColor(const PanelColorCommand &command);
    // Applies every colour record that the window reads back (colorRecords).
    void LoadColorRecords();
    // The window's colour question; Yes writes its records, all or none. The answer stays in
    // ScratchNumber. False when the records could not be written (the window has said so) or
    // the window closed meanwhile: its colours stay changed.
    bool AskSaveColors();
    int ColorsChanged = 0;

    // Gives a panel or control its background colour number.
    static void SetBackColor(QWidget *w, quint32 color);
    static quint32 BackColor(const QWidget *w);

signals:
    // A way out has reached confirmExit (tests follow every route with it).
    void exitAsked(ExitRoute route);

protected:
    // ---- The window's hooks, in the order the frame calls them.
    // The design: every control and menu, made through controls() from the window's table.
    virtual void buildControls() = 0;
    // The window's own Load steps, after the colours.
    virtual void afterLoad() {}
    // The window's own layout at Activate, after the centring and before the background.
    virtual void layOutOnActivate() {}
    // The window's own last Activate steps, before the default pointer (the focus, say).
    virtual void afterActivate() {}
    // The frame's values of the window.
    struct FrameValues {
        // Centring the content panel: twips kept free below it (half of them count), and twips it
        // stands to the left of the middle.
        double bottomReserve = 255;
        double leftOffset = 30;
        // The main toolbar is laid out again at every Activate, as it is after every resize.
        bool restoresOnActivate = true;
        bool keepsPrintFontEffects = false; // PrintFontUnderline and PrintFontStrikethru stay
        // The colours (panel colour and colour records) load at every Activate, not at Load.
        bool colorsOnActivate = false;
        // The close box asks the colour question too (it cannot keep the window open).
        bool colorsOnCloseBox = false;
        // Esc runs the window's escapeStep before the print preview's own Esc.
        bool escapeStepBeforePreview = false;
    };
    virtual FrameValues frameValues() const { return {}; }

    // The shared Activate; a window whose Part orders it differently overrides it.
    void Activate() override;
    // F1: the window's help topic as it stands (helpTopic).
    void HelpKeyPressed() override;
    // The window's own questions on every way out (unsaved entries), before the frame's colour
    // question: false keeps the window open. On the close box a question that cannot keep it
    // open answers true.
    virtual bool askBeforeLeaving(ExitRoute) { return true; }
    // The window's own closing steps, however it closes, once the close is certain: resets, a
    // question that cannot keep it open. The frame then gives the main window back.
    virtual void beforeUnload() {}
    // Esc: the window's own steps in front of the Exit button ("close the panel on show");
    // true when one of them acted. A registered print preview on show takes Esc first.
    virtual bool escapeStep() { return false; }
    // The window's event filter on the controls it watches; never asked once the window closes.
    // When the focus comes back with the window to another control than it left, the filter
    // first sees a FocusOut (Qt::OtherFocusReason) of the control it left.
    virtual bool filterEvent(QObject *, QEvent *) { return false; }
    // A control's GotFocus or LostFocus, read from a focus event: the focus moved inside the
    // window, by the user or by the program. The focus leaving and coming back with the window
    // (a message box, a dialog, another program, a menu) is neither, unless it comes back to
    // another control than it left: the program placed it meanwhile, as at the window's first
    // showing.
    enum class FocusMove { None, Got, Lost };
    FocusMove focusMove(const QObject *watched, const QEvent *event) const;
    // Key preview: filterEvent sees the events of the window and of every control in it, also of
    // one made later (a grid's cell editor), before the control itself.
    void previewKeys();
    // The window's own steps after a resize; never run once the window closes.
    virtual void afterResize() {}
    // The window's Help command (the Help menu, toolbar button 19).
    virtual void HelpCommand();
    // Button 16: Family Names Entry, modal, where the catalogue says the window opens it.
    virtual void FamilyNamesCommand();
    // The window's help topic, which F1 and Help show: the catalogue's, or the print preview's
    // while the registered preview panel shows.
    int helpTopic() const;
    // The window's print preview panel: its help topic while it shows, and Esc (its enlarged
    // page back to its place, else its Cancel).
    void setPrintPreviewPanel(PrintPreviewPanel *panel);

    // Makes the window's controls (buildControls) in twips, through the window's scaler.
    ControlFactory &controls() { return controls_; }
    // The foot of the window's menus (ControlFactory::menuTail), after its other menus: Sound,
    // Exit and Help run the frame's commands unless the tail names others.
    ControlFactory::MenuTailItems addMenuTail(ControlFactory::MenuTail tail);

    bool confirmClose() final;
    void Unload() final;
    bool eventFilter(QObject *watched, QEvent *event) final;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    // The window's Options menu on its menu bar.
    QMenu *mO = nullptr;
    MainToolbar *Toolbar1 = nullptr;
    StretchedPicture *Image1 = nullptr;
    ElasticScaler *vsElasticLight1 = nullptr;

private:
    // The frame's alone: a window learns from its steps whether it is still there.
    using ProgramWindow::isClosing;
    // The design: the controls as the window's table gives them, captured for scaling.
    void buildDesign();
    void layOutToolbar();
    // The Resize steps: the toolbar's layout where the window restores it on Resize, then the
    // window's own.
    void runResizeSteps();
    void setUpFrame();
    void EscapePressed();
    bool confirmExitOrStay(ExitRoute route);
    // Every way out passes here once: the window's own questions, then the colour question
    // after a colour change (on the close box only where the window asks it there). False
    // keeps the window open.
    bool confirmExit(ExitRoute route);

    WindowRow row_;
    ControlFactory controls_;
    bool loaded_ = false;
    QWidget *client_ = nullptr;
    PopupControls *popupControls_ = nullptr;
    bool restoringToolbar_ = false;
    QPointer<QPushButton> escapeButton_;
    QPointer<PrintPreviewPanel> previewPanel_;
    bool previewsKeys_ = false;
    // The control that had the focus when the window last stopped being the active one.
    QPointer<QWidget> focusAtLeaving_;
};
