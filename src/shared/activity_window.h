#pragma once
// The behaviour every activity and Zivu window shares around its own content: placement by the
// display mode, background, the main toolbar, centring, hiding and giving back the main window,
// the Options pop-up, help, Esc, switching, and the panel colour. Each window supplies only its
// values and calls these operations from its own handlers.

#include "shared/program_window.h"
#include "shared/settings_store.h"

#include <QPointer>

class ElasticScaler;
class MainToolbar;
class PopupControls;
class QLabel;
class QMenu;
class QPushButton;

// What a window gives the panel-colour operations.
struct PanelColorValues {
    QList<QWidget *> targets;       // the first is the lead panel
    quint32 reference = 0x8000000Fu; // the system button face that "Default" stands for
    quint32 fallback = 0xC0C0C0u;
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
    explicit ActivityWindow(QWidget *parent = nullptr);
    ~ActivityWindow() override;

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
    // The window's Exit command: closes the window; a window may ask first and cancel.
    virtual void ExitCommand();
    // The window's Help command.
    virtual void HelpCommand();
    // Button 16 (enabled only where a window opens Family Names Entry).
    virtual void FamilyNamesCommand() {}
    // The window's help topic.
    virtual int helpTopic() const = 0;
    // Whether the toolbar layout is restored on Resize and on Activate.
    virtual bool restoresOnResize() const { return true; }
    virtual bool restoresOnActivate() const { return true; }

    bool Unload() override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

    // The window's Options menu on its menu bar.
    QMenu *mO = nullptr;
    MainToolbar *Toolbar1 = nullptr;
    QLabel *Image1 = nullptr;
    ElasticScaler *vsElasticLight1 = nullptr;

private:
    void layOutToolbar();

    QWidget *client_ = nullptr;
    PopupControls *popupControls_ = nullptr;
    bool restoringToolbar_ = false;
};
