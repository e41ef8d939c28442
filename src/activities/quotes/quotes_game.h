#pragma once
// The state of one opening of the Famous Quotes window and the rules of its rounds: the boxes of
// both panels, placement by click and by drag, the check, the report rows and Word Entry. It
// holds what the window shows (captions, palette colours, visibility) without any widget; the
// window shows it and asks the user, plays the sounds and switches its controls.

#include "activities/quotes/quote_round.h"
#include "activities/quotes/quote_table.h"

#include <QString>
#include <QStringList>
#include <array>

// Palette indexes that carry meaning on the boxes.
enum QuotesPalette { PaletteBlack = 0, PaletteBlue = 1, PaletteLightGreen = 10,
                     PaletteLightCyan = 11, PaletteLightRed = 12, PaletteLightMagenta = 13,
                     PaletteWhite = 15 };

struct WordBox {
    QString caption;
    int fore = PaletteBlack;
    int back = PaletteLightCyan;
    bool visible = false;
    QString tag; // "1": a Word Entry box judged right
};

// What a handler asks the window to do after the model has changed.
struct QuotesEffect {
    enum Warning { NoWarning, WarnContinue, WarnNext, WarnCloseErrors };
    enum Sound { NoSound, RightSound, WrongSound };
    Warning warning = NoWarning;
    Sound sound = NoSound;
    bool beginDrag = false;
    bool moved = false;
};

// The result of a judgement of the boxes.
struct ScoreResult {
    bool complete = false;
    int correct = 0;
    bool beep = false; // an End on a timed-out round with blanks and no wrong box
};

// The performance report as the grid shows it.
struct ReportGrid {
    QStringList headers;
    QList<QStringList> rows;
    int rowCount = 14; // the header and at least 13 data rows
};

// The state of a game option: what a change of game option and the window's close give back,
// every field to its value here. The quote table, the boxes and panels as shown and ErrorsHidden
// are not part of it.
struct QuotesGameState {
    QuoteChoice choice;
    RoundTimer timer;

    int GameOption = 1;
    int WordsPerBox = 3;
    int BoxCount = 0;
    std::array<QString, 101> BoxWords;
    BoxGrid grid;

    int RoundState = 0; // 0 running, 1 won, 9 in the report
    int EndCheck = 0;
    int AnswerShown = 0;
    int StatusColor = 0;
    QString Verdict;
    QString SavedSelection;
    int SelectionSaved = 0;

    // Placement.
    int DragMode = 0;
    int DragSource = 0;
    int DragBox = 0;

    // Counts.
    int MoveCount = 0;
    int RoundAccuracy = 0;
    int WrongCount = 0;
    int BlankCount = 0;

    // Word Entry.
    int EntryFilter = 0;
    std::array<int, 71> EntryState{};
    int EntryBoxCount = 0;
    int EntryErrorCount = 0;
    int CurrentEntryBox = 0;
    int IgnoreNextKey = 0;

    // Report.
    static constexpr int ReportCapacity = 100;
    std::array<std::array<QString, 6>, ReportCapacity + 1> ReportRows;
    int ReportRowCount = 0;
    QString ReportTime;
    QString ReportAccuracy;
    int HallOfFameRecord = 0;
};

class QuotesGame : public QuotesGameState {
public:
    static constexpr int BoxSlots = 67; // 0 to 65 boxes, 66 the direction label
    static constexpr QChar MaskChar = QChar(0xA7);
    static const QString CheckCaption;    // "&Check"
    static const QString ContinueCaption; // "&Cont."
    static const QString ReportCaption;   // "Perf&Rp"
    static const QString StartCaption;    // "&Start"
    static const QString EndCaption;      // "&End"
    static const QString NextCaption;     // "&Next"
    // The lower panel's directions in Two Panels, kept in Verdict until a round begins.
    static const QString TwoPanelDirections;

    QuoteTable table;

    std::array<WordBox, BoxSlots> upper;
    std::array<WordBox, BoxSlots> lower;

    // The round driver's buttons as they read.
    QString RoundButton = StartCaption; // Command1
    QString CheckButton = CheckCaption; // Command3

    // The selection panel and the prompt over it.
    QString Selection;
    int SelectionFontSize = 18;
    bool PromptShown = true;
    QString PromptText;

    // The drag the pointer carries: which box, and whether it runs.
    int MouseHeldOverBox = 0;
    bool dragActive = false;
    bool dragFromUpper = false;
    int dragIndex = 0;

    // What the count panels show.
    QString MovesText;   // Panel3D13
    QString ErrorsText;  // Panel3D15 as a caption (One Panel, Word Entry)
    int AccuracyBar = 0; // Panel3D15 as a bar (Two Panels)
    int ErrorsHidden = 0;
    bool ResultCountsShown = false;
    QString ResultTexts[3]; // "Correct = ", "Wrong = ", "Blank = "
    QString TimeLabel; // the timer panel's time (Label7)

    void ResetGameState() { static_cast<QuotesGameState &>(*this) = QuotesGameState(); }
    void ClearReportRows();

    // ---- Game options
    // The reset of a change of game option: the round's buttons read Start and Check again.
    void RestartGameOption();
    // The new game option: nothing counted, the timer off, its words per box and, in Word Entry,
    // the prompt; in Two Panels the lower panel's directions.
    void ApplyGameOption(int option);
    void SetWordsPerBox(int index);
    void HideBoxes();
    void ShowErrors(bool shown) { ErrorsHidden = shown ? 0 : 1; }
    void ChooseEntryFilter(int filter) { EntryFilter = filter; }
    void ShowEntryPrompt(const QString &rule);

    // The round's part of a start after the timer question: chooses the quote, splits, groups,
    // deals and lays out the boxes. Gives true when the all-displayed message is due first.
    bool StartNewCycleIfDone() { return choice.StartNewCycleIfDone(); }
    void BeginRound(int panelWidth, int contentHeight);
    void ClearBoxes();
    // The steps of a press before Start or End part (4 to 6), and the opening of a start (1-4).
    void PressCommon();
    void StartRoundModel();
    // A start given up at the timer question: no countdown, and the round button reads Next.
    void CancelStart();
    // End's judgement of the boxes, its drag given up.
    ScoreResult ScoreEnd();
    // End's last step: its mark and the verdict cleared.
    void CloseEnd();
    // End's reveal of the answer (step 10.4 and 10.5).
    void RevealAnswer();
    // The timer's option (0 Off, 1 On); the time label empty.
    void SetTimerOption(int index);
    // A start with the timer on: no time shown, a seconds text of 9 or below read as "0". True
    // when the timer question is to be asked.
    bool TimerQuestionDue();
    // The question's answer, empty for Cancel; it is not asked again.
    void AnswerTimerQuestion(const QString &seconds);
    int ArmTimer() { return timer.Arm(); }
    // A second of the round timer; the time label follows it.
    RoundTimer::TickShown TickTimer();
    // A countdown at 0:00: true when the round is to End, timed out; a round won is not.
    bool TimeUp();

    // Placement (click and drag).
    bool roundClosed() const;
    void SetPlacementMode(int mode);
    QuotesEffect ClickUpper(int i);
    QuotesEffect ClickLower(int i);
    QuotesEffect StartUpperDrag(int i);
    QuotesEffect StartLowerDrag(int i);
    QuotesEffect DropOnUpper(int i);
    void DropOnLowerBox();
    void DropOnUpperPanel();
    void DropOnLowerPanel();
    void CancelUpperDrag();
    void CancelLowerDrag();
    void CancelBoxDrags() { dragActive = false; }
    // After a check: no box picked up, no drag.
    void ForgetDrags();
    void HoldMouseOverBox(bool held) { MouseHeldOverBox = held ? 1 : 0; }
    void ClearUpperDragMarks();
    void ClearLowerDragMarks();
    void CountMove(int filledBox = -1);
    void UncountMove();
    static int AccuracyPercent(int part, int whole);

    // Checking. A press of Check takes the prompt away, whatever it does next.
    void PressCheck() { PromptShown = false; }
    ScoreResult ScoreRound();
    // Continue: takes the result colours off.
    void ContinueAfterCheck();
    void HighlightNextEntryBox();
    static QString VerdictFor(int accuracy);

    // Report.
    void AddReportRow();
    static QString AccuracyText(int accuracy);
    ReportGrid BuildPerformanceReport() const;

    // Word Entry.
    static bool FilterMasks(int filter, const QString &word);
    void MaskQuoteWords();
    QuotesEffect TypeKey(const QString &key);
    // Space on a key of the keyboard: the click that follows it types nothing.
    void SkipNextKeyClick() { IgnoreNextKey = 99; }
    QuotesEffect BackSpace();
    QuotesEffect ClearWord();
    QuotesEffect NextWord();
    QuotesEffect PreviousWord();
    void NextEntryBox();
    void SelectEntryBox(int i);
    bool hasEntryBoxes() const;
    // The errors view's two rows: the words in capitals and the entries as they stand.
    QStringList errorsViewRow(int row) const;
    // The key of the on-screen keyboard a character types; -1 for none.
    static int KeyIndexFor(QChar c);
    static QString KeyCaption(int index);
    static constexpr int KeyCount = 36;
};
