#pragma once
// The Birthyear Information window: two texts for every year from 1900 to 2025, read from and
// edited in "Bhday1.FIL"; a chart of prices every five years from 1900 to 2010; the texts' colour,
// the chart's background and a copy of a year's texts.

#include "shared/activity_window.h"

class EditBox;
class FlexGrid;
class GridBackgroundSelector;
class Panel3D;
class QAction;
class QLabel;
class QPushButton;
class YearBox;

class Bday : public ActivityWindow {
    Q_OBJECT
public:
    enum class Side { None, Serious, Lighter };

    explicit Bday(QWidget *parent = nullptr);
    ~Bday() override;

    // The window's handlers, by the names they go by.
    void YearPicked();
    void YearEntered();
    // False when the window closed during the message of a file that could not be read.
    [[nodiscard]] bool ReadBirthyear();
    void RestoreReadingState();
    void OpenEditPanel();
    void SelectSeriousSide();
    void SelectLighterSide();
    void MirrorEditText();
    void ToggleCostChart();
    void LayoutPriceGrid();
    void LoadPriceTable();
    void ChooseTextColor();
    void CopyBirthyearTexts();
    // Each false when the window stays as it was: a Cancel, a save that failed, or the window
    // closed meanwhile.
    bool MarkTextsChanged();
    bool SaveBirthyearTexts();
    bool CloseEditPanel();
    bool AskSaveTextChanges();

    int loadedYear() const { return LoadedYear; }
    bool textsChanged() const { return TextsChanged; }
    Side editSide() const { return EditSide; }
    bool chartOpen() const { return chartOpen_; }
    bool editPanelOpen() const;
    // The texts the reading panels show, line breaks as CR.
    QString seriousText() const { return serious_; }
    QString lighterText() const { return lighter_; }
    quint32 textColor() const { return textColor_; }
    FlexGrid *priceGrid() const { return Grid1; }
    GridBackgroundSelector *gridSelector() const { return SSPanel4; }

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override;
    void afterLoad() override;
    void layOutOnActivate() override;
    bool askBeforeLeaving(ExitRoute route) override;
    void beforeUnload() override;
    bool escapeStep() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildReadingPanels();
    void buildEditPanel();
    void buildChart();
    void buildMenus();

    // What is enabled and shown follows from the panels open, the side edited and three marks.
    void showCommands();
    void SelectSide(Side side);
    void setReadingText(Side side, const QString &text);
    void setTextColor(quint32 color);
    void placeEditPanel(double top);
    void placeSelector(const QPoint &twips);
    QPoint selectorPlace() const;
    bool textShown() const;
    QString saveQuestion() const;
    // The save question over pending edits; false leaves them pending (Cancel, a failed save, or
    // the window gone).
    bool askToSaveEdits(int buttons, const QString &title);

    int LoadedYear = 0;
    bool TextsChanged = false;
    Side EditSide = Side::None;
    bool chartOpen_ = false;
    // Save stays available from the first counted key until the window closes.
    bool saveAvailable_ = false;
    bool copyAvailable_ = false;
    bool unreadableShown_ = false;
    bool selectorAvailable_ = false;
    QString serious_;
    QString lighter_;
    quint32 textColor_ = 0;

    // Controls, by their design names.
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    QLabel *Label1 = nullptr;
    Panel3D *Panel3D3 = nullptr;
    YearBox *Combo1 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command7 = nullptr;
    Panel3D *Panel3D4 = nullptr;
    Panel3D *Panel3D5 = nullptr;
    QLabel *Label5 = nullptr;
    Panel3D *Panel3D6 = nullptr;
    QLabel *Label6 = nullptr;
    Panel3D *Panel3D8 = nullptr;
    QLabel *Label7_0 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label7_1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label7_2 = nullptr;
    QLabel *Label2 = nullptr;
    EditBox *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    Panel3D *Panel3D7 = nullptr;
    QLabel *Label8 = nullptr;
    FlexGrid *Grid1 = nullptr;
    GridBackgroundSelector *SSPanel4 = nullptr;

    QAction *mOBC = nullptr;
    QAction *mOTC = nullptr;
    QAction *mOI = nullptr;
    QAction *mOSide = nullptr;
    QAction *mOL = nullptr;
    QAction *mOSave = nullptr;
    QAction *mOCl = nullptr;
    QAction *mOF = nullptr;
    QAction *mOC = nullptr;
    QAction *mOE = nullptr;
    QMenu *mU = nullptr;
    QAction *mUCopy = nullptr;
    QAction *mH = nullptr;
};
