#pragma once
// The Thoughts window in its two kinds: General Thoughts (one thought at a time, with search,
// copy, display font and print) and Humorous Thoughts (a set-up, then the rest of the story).

#include "plus/thoughts/thought_table.h"
#include "shared/activity_window.h"

#include <QFont>

class Panel3D;
class PrintPreviewPanel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class Form11 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form11(QWidget *parent = nullptr);
    ~Form11() override;

    int kind() const { return kind_; }
    const ThoughtTable &table() const { return table_; }
    const ThoughtSearch &search() const { return search_; }

    // The window's handlers, by the names they go by.
    void StartOrNext();
    void ShowThought();
    void CentreThoughtLabel();
    void ShowRestOfStory();
    void ToggleSearchPanel();
    void CloseSearchPanel();
    void SearchButtonClick();
    void SearchThoughtsStep();
    void ChooseDisplayFont();
    // ColorTarget 0 the display area (the upper panel), 1 the lower panel.
    void ChoosePanelColor(int target);
    void CopyThought();
    void OpenThoughtPreview();
    void RenderThoughtPreview();
    PrintPreviewPanel *previewPanel() const { return SSPanel80; }

    quint32 labelColor() const { return labelColor_; }

    // The label's text as the user reads it (line breaks as CR).
    QString labelText() const;
    // The display font as designed (the scaler may show it larger in full screen).
    QFont displayFont() const { return labelFont_; }
    // The label's place and size in twips of the display area.
    QRectF labelTwips() const;

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    FrameValues frameValues() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override;
    bool askBeforeLeaving(ExitRoute route) override;
    void beforeUnload() override;
    bool escapeStep() override;
    void afterResize() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildSearchPanel();
    void SetUpThoughtsWindow();
    // False when the set-up ends here: the file did not open, or the window closed during the box.
    [[nodiscard]] bool readGeneralThoughts();
    // False when the window closed during the box.
    [[nodiscard]] bool LoadHumorousThoughts();
    void ArrangeHumorous();
    void ResetThoughtsState();
    // False when the window closed while the box showed.
    [[nodiscard]] bool ShowThoughtsAllDisplayed();
    [[nodiscard]] bool ShowThoughtsLoadingError();
    void EndSearchDisplay();
    void ShowNoMatch();
    void ToggleSearchCheck();
    void EnterPressed(QWidget *focus);

    // What decides the commands on offer; handlers change it, then show the commands.
    enum class Story { NotBegun, SetUp, PunchLine };
    struct CommandState {
        // A draw has been made: Next in place of Start.
        bool started = false;
        // Humorous Thoughts: where the last draw's story stands.
        Story story = Story::NotBegun;
        // A thought to print and copy: a draw's, or the last search's hit.
        bool thoughtShown = false;
        bool previewShown = false;
        // The humorous arrangement was made (its file was read).
        bool humorousLayout = false;
    };
    // Sets every command from `commands_` and the search panel's state; `focus`, when given,
    // takes the focus before anything goes off.
    void showCommands(QWidget *focus = nullptr);

    // Display font and colours. False when the window closed while the box showed.
    [[nodiscard]] bool ShowFontColorConflict();
    void setLabelColor(quint32 color);
    // The label's size in twips for its text in the display font.
    QSizeF labelSizeTwips() const;

    // Label1's text and font, kept in design terms so the scaler can follow.
    void setLabelText(const QString &text);
    void setLabelFont(const QFont &font);
    void sizeLabelToText();
    void setMessage(const QString &text);

    // Design places in twips of the parent.
    TwipsRect twips(QWidget *w) const;
    void place(QWidget *w, const TwipsRect &r);

    int kind_ = 0;
    CommandState commands_;
    ThoughtTable table_;
    ThoughtSearch search_;
    int ClosingMark = 0;
    QFont labelFont_;
    QString labelText_;
    quint32 labelColor_ = 0;
    int ColorTarget = 0;
    float LastFontSize = 0;
    // Controls, by their design names.
    Panel3D *SSPanel1 = nullptr;
    Panel3D *Panel3D1 = nullptr;
    Panel3D *Panel3D2 = nullptr;
    QLabel *Label1 = nullptr;
    Panel3D *Panel3D5 = nullptr;
    Panel3D *Panel3D4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    Panel3D *Panel3D3_4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QLabel *Image1 = nullptr;
    PrintPreviewPanel *SSPanel80 = nullptr;

    QMenu *mEdit = nullptr;
    QAction *mODD = nullptr;
    QAction *mOC = nullptr;
    QAction *mOUp = nullptr;
    QAction *mOL = nullptr;
    QAction *mO2 = nullptr;
    QAction *mOSr = nullptr;
    QAction *mO5 = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOP = nullptr;
    QAction *mORest = nullptr;
    QAction *mO1 = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOEx = nullptr;
    QAction *mOCop = nullptr;
    QAction *mH = nullptr;
};
