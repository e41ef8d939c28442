#pragma once
// The behaviour every activity and Zivu window shares around its own content: placement by the
// display mode, background, the main toolbar, centring, hiding and giving back the main window,
// the Options pop-up, help, Esc, switching, and the panel colour. The frame runs the shared Load
// and Activate itself and calls the window's hooks; a window supplies its controls, its values
// and its own steps (docs/adding-a-window.md).

#include "shared/control_factory.h"
#include "shared/program_window.h"
#include "shared/settings_store.h"
#include "shared/window_catalogue.h"

#include <QPointer>

class ElasticScaler;
class MainToolbar;
class PopupControls;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;

// What a window gives the panel-colour operations.
struct PanelColorValues {
    QList<QWidget *> targets;       // the first is the lead panel
    quint32 reference = 0x8000000Fu; // the system button face that "Default" stands for
    quint32 fallback = 0xC0C0C0u;
    // The panels the fallback goes to when the setting is no colour; empty: every target.
    QList<QWidget *> fallbackTargets;
    QList<quint32> conflicts;
    QString savePrompt;
    struct Record {
        SettingsFile file;
        int record;
        QWidget *panel;
    };
    QList<Record> records;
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
    // The shared Load: the design (buildControls), placement, background, own buttons, toolbar
    // state, panel colour, then afterLoad. Runs once; showing a window that skipped it runs it.
    void Load();
    const WindowRow &catalogueRow() const { return row_; }
    // The buttons DisableOwnButtons disables at Load: the window's button, 16 unless the window
    // opens Family Names Entry, 17 in the Zivu windows.
    QList<int> ownButtons() const;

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
    static void HideMainWindow();
    void ReturnToMainWindow();
    void ShowOptionsPopup(Qt::MouseButton button, const QPoint &globalPos);
    // The right-button release on these controls (besides the window) opens the Options menu;
    // releases on other controls go no further.
    void AddPopupControl(QWidget *control);
    void ShowHelpTopic(int topic);
    // Esc presses this button (the window's Exit button).
    void CloseOnEscape(QPushButton *exitButton);
    // Centres a dialog on the main window, `offset` twips lower; the dialog has its size already.
    static void CentreOnMainWindow(QWidget *dialog, double offset);

    // Main toolbar inside the window.
    void MainToolbarClick(int index);
    static void OpenWebSite();
    void ShowSoundWindow();

    // Panel colour.
    void LoadPanelColor(const PanelColorValues &values);
    void ChoosePanelColor(const PanelColorValues &values, int recordIndex = 0);
    void AskSaveColors(const PanelColorValues &values);
    int ColorsChanged = 0;
    QList<int> UsesDefaultColor;

    // The main window (or null when it is gone).
    static QWidget *mainWindow();
    // Gives a panel or control its background colour number.
    static void SetBackColor(QWidget *w, quint32 color);
    static quint32 BackColor(const QWidget *w);

protected:
    // ---- The window's hooks, in the order the frame calls them.
    // The design: every control and menu, made through controls() from the window's table.
    virtual void buildControls() = 0;
    // The panel that holds all of the window's content; shown by the first activation.
    virtual QWidget *contentPanel() const = 0;
    // What LoadPanelColor gives the panels (no targets: the step is skipped).
    virtual PanelColorValues panelColorValues() const { return {}; }
    // The window's own Load steps, after the panel colour.
    virtual void afterLoad() {}
    // The window's own layout at Activate, after the centring and before the background.
    virtual void layOutOnActivate() {}
    // The window's own last Activate steps, before the default pointer (the focus, say).
    virtual void afterActivate() {}
    // The frame's values of the window.
    struct FrameValues {
        double bottomReserve = 255;
        double leftOffset = 30;
        bool restoresOnResize = true;
        bool restoresOnActivate = true;
        bool keepsPrintFontEffects = false; // PrintFontUnderline and PrintFontStrikethru stay
    };
    virtual FrameValues frameValues() const { return {}; }

    // The shared Activate; a window whose Part orders it differently overrides it.
    void Activate() override;
    // The window's Exit command: closes the window; a window may ask first and cancel.
    virtual void ExitCommand();
    // The window's Help command.
    virtual void HelpCommand();
    // Button 16: Family Names Entry, modal, where the catalogue says the window opens it.
    virtual void FamilyNamesCommand();
    // The window's help topic: the catalogue's, unless a panel of the window has its own.
    virtual int helpTopic() const { return row_.helpTopic; }

    // Makes the window's controls (buildControls) in twips, through the window's scaler.
    ControlFactory &controls() { return controls_; }

    bool Unload() override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    // The window's Options menu on its menu bar.
    QMenu *mO = nullptr;
    MainToolbar *Toolbar1 = nullptr;
    QLabel *Image1 = nullptr;
    ElasticScaler *vsElasticLight1 = nullptr;

private:
    void layOutToolbar();
    void setUpFrame();

    WindowRow row_;
    ControlFactory controls_;
    bool loaded_ = false;
    QWidget *client_ = nullptr;
    PopupControls *popupControls_ = nullptr;
    bool restoringToolbar_ = false;
    QShortcut *escape_ = nullptr;
    QPointer<QPushButton> escapeButton_;
};
