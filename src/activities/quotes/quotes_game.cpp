/*
 * Keeps the state of a Famous Quotes round: the quote split into box texts (BoxWords, the right
 * answer by position), the upper and lower rows of WordBox that show them, and the Selection held
 * between clicks. ApplyGameOption and RestartGameOption set the option, StartRoundModel clears the
 * boxes and BeginRound fills them. Clicks swap captions through Selection, and drags move them
 * between boxes through DragSource and DragBox, counting moves and errors as they go. The caption
 * strings held in RoundButton and CheckButton act as state: a "&Cont." check or a closed round
 * blocks clicks. Methods hand the window a QuotesEffect, which carries a sound, a warning or the
 * start of a drag.
 */
#include "activities/quotes/quotes_game.h"

#include "core/accuracy.h"

#include "core/vb.h"

const QString QuotesGame::CheckCaption = QStringLiteral("&Check");
// While CheckButton holds this caption, clicks and drag starts only warn.
const QString QuotesGame::ContinueCaption = QStringLiteral("&Cont.");
const QString QuotesGame::ReportCaption = QStringLiteral("Perf&Rp");
const QString QuotesGame::StartCaption = QStringLiteral("&Start");
const QString QuotesGame::EndCaption = QStringLiteral("&End");
const QString QuotesGame::NextCaption = QStringLiteral("&Next");

// "\r" breaks the lines. ApplyGameOption puts this text in Verdict, and a non-empty Verdict makes
// roundClosed true until BeginRound clears it.
const QString QuotesGame::TwoPanelDirections =
    QStringLiteral("In this Panel Word(s) of the Quote\rWill Appear in Random Order.\r"
                   "If in Drag Mode, Place the Arrow Over Label and\rDrag to Desired Box above.\r"
                   "If in Click Mode, Click Appropriate Box\rthen Click Desired Box Above.");

void QuotesGame::ClearReportRows()
{
    // Rows 1..ReportCapacity are cleared and row 0 is left alone. The loop stops at the first row
    // whose column 1 is empty, so rows after a gap stay.
    for (int r = 1; r <= ReportCapacity && !ReportRows[size_t(r)][1].isEmpty(); ++r)
        ReportRows[size_t(r)].fill(QString());
}

void QuotesGame::RestartGameOption()
{
    ResetGameState();
    RoundButton = StartCaption;
    CheckButton = CheckCaption;
}

void QuotesGame::ApplyGameOption(int option)
{
    GameOption = option;
    MovesText = QStringLiteral("0");
    ErrorsText = QStringLiteral("0");
    RoundAccuracy = 0;
    AccuracyBar = 0;
    TimeLabel.clear();
    ResultCountsShown = false;
    timer.TimerOption = 1;
    ClearReportRows();
    // Word Entry uses one word per box; the other options start at three.
    WordsPerBox = option == WordEntry ? 1 : 3;
    if (option == WordEntry)
        PromptShown = true;
    if (option == TwoPanels)
        Verdict = TwoPanelDirections;
}

void QuotesGame::SetWordsPerBox(int index)
{
    // The index is clamped to 0..3 and gives 1..4 words: index 5 gives 4, and -1 gives 1.
    WordsPerBox = qBound(0, index, 3) + 1;
}

void QuotesGame::HideBoxes()
{
    // Only the first BoxSlots - 1 slots are hidden; ClearBoxes goes through all BoxSlots.
    for (int i = 0; i < BoxSlots - 1; ++i) {
        upper[size_t(i)].visible = false;
        lower[size_t(i)].visible = false;
    }
}

void QuotesGame::ShowEntryPrompt(const QString &rule)
{
    ResultCountsShown = false;
    PromptText = QStringLiteral("Word Entry Option\r") + rule;
    PromptShown = true;
}

void QuotesGame::ClearBoxes()
{
    for (int i = 0; i < BoxSlots; ++i) {
        lower[size_t(i)].fore = PaletteBlack;
        upper[size_t(i)].visible = false;
        lower[size_t(i)].visible = false;
        // Light cyan marks an empty upper box: ClickUpper paints it for an empty caption, and
        // StartUpperDrag refuses to start from it.
        upper[size_t(i)].back = PaletteLightCyan;
        lower[size_t(i)].back = PaletteWhite;
    }
}

void QuotesGame::BeginRound(int panelWidth, int contentHeight)
{
    BoxWords.fill(QString());
    choice.ChooseNextQuote();
    const int q = choice.QuoteNumber;
    // At most 42 words of the quote are taken.
    const QStringList words = SplitQuoteWords(table.text(q), qMin(table.wordCount(q), 42));
    // The record is worked out before Word Entry forces one word per box, so it uses the chosen
    // count. Quote 3 at two words per box gives (3 - 1) * 4 + 2 = 10.
    HallOfFameRecord = (q - 1) * 4 + WordsPerBox;
    if (GameOption == WordEntry)
        WordsPerBox = 1;
    const QStringList boxTexts = GroupBoxWords(words, WordsPerBox);
    // At most 66 boxes are used, however many groups the words make.
    BoxCount = int(qMin<qsizetype>(boxTexts.size(), 66));
    for (int i = 0; i < BoxCount; ++i)
        BoxWords[size_t(i)] = boxTexts.at(i);
    grid = BoxGridFor(GameOption, WordsPerBox, q, panelWidth, contentHeight);

    QStringList shuffled;
    // In Word Entry nothing is shuffled; shuffled stays empty and is read only for One Panel and
    // Two Panels.
    if (GameOption == WordEntry)
        MaskQuoteWords();
    else
        shuffled = ShuffleBoxWords(boxTexts.mid(0, BoxCount));
    for (int i = 0; i < BoxCount; ++i) {
        WordBox &u = upper[size_t(i)];
        // One Panel shows the shuffled texts above; Two Panels empties the upper boxes and puts
        // the shuffled texts below.
        if (GameOption == OnePanel)
            u.caption = shuffled.at(i);
        if (GameOption == OnePanel || GameOption == WordEntry)
            u.back = PaletteWhite;
        if (GameOption == TwoPanels)
            u.caption.clear();
        u.fore = PaletteBlack;
        u.visible = true;
        if (GameOption == TwoPanels) {
            WordBox &l = lower[size_t(i)];
            l.caption = shuffled.at(i);
            l.fore = PaletteBlack;
            l.visible = true;
        }
    }
    StatusColor = 0;
    timer.TimedOut = 0;
    SelectionSaved = 0;
    Verdict.clear();

    // The derangement pass works on the panel that shows the shuffled texts.
    auto &boxes = GameOption == OnePanel ? upper : lower;
    QStringList captions;
    for (int i = 0; i < BoxCount; ++i)
        captions << boxes[size_t(i)].caption;
    // DerangeCaptions gets the shown captions with the right texts and rewrites them in place; the
    // loop after it copies them back into the boxes.
    DerangeCaptions(captions, boxTexts.mid(0, BoxCount));
    for (int i = 0; i < BoxCount; ++i)
        boxes[size_t(i)].caption = captions.at(i);
    if (GameOption == WordEntry)
        HighlightNextEntryBox();
}

void QuotesGame::RevealAnswer()
{
    StatusColor = 1;
    for (int i = 0; i < BoxCount; ++i) {
        WordBox &l = lower[size_t(i)];
        // Every lower box turns blue whatever the option. The right texts go below for Two Panels
        // and above for the others, in upper case for Word Entry.
        l.fore = PaletteBlue;
        l.back = PaletteWhite;
        if (GameOption == TwoPanels) {
            l.caption = BoxWords[size_t(i)];
            l.visible = true;
        } else if (GameOption == OnePanel) {
            upper[size_t(i)].caption = BoxWords[size_t(i)];
        } else if (GameOption == WordEntry) {
            upper[size_t(i)].caption = BoxWords[size_t(i)].toUpper();
        }
    }
    // This makes roundClosed true, so later clicks on boxes warn to press Next.
    AnswerShown = 1;
}

// ---- Placement ----

bool QuotesGame::roundClosed() const
{
    // Any one of the three closes the round: a verdict shown, the answer shown, or RoundState 9.
    return !Verdict.isEmpty() || AnswerShown == 1 || RoundState == 9;
}

int QuotesGame::AccuracyPercent(int part, int whole)
{
    // With no whole the result is 100. A result above 100 with a positive part is worked again
    // with the two arguments swapped.
    if (whole <= 0)
        return 100;
    const int percent = ::AccuracyPercent(part, whole);
    return percent > 100 && part > 0 ? ::AccuracyPercent(whole, part) : percent;
}

void QuotesGame::SetPlacementMode(int mode)
{
    PromptShown = true;
    if (mode == 0) {
        PromptText = QStringLiteral("Selected Word(s) Displayed Here");
        DragMode = 0;
        CancelBoxDrags();
        // Click mode clears only the first green lower box it finds. The bound includes BoxCount
        // but stays below BoxSlots.
        for (int i = 0; i <= BoxCount && i < BoxSlots; ++i) {
            if (lower[size_t(i)].back == PaletteLightGreen) {
                lower[size_t(i)].back = PaletteWhite;
                break;
            }
        }
        return;
    }
    DragMode = 1;
    PromptText = QStringLiteral("Drag And Drop\rMode Is Activated");
    DragSource = 0;
    // A held selection is put back only while a round runs (the round button reads "&End").
    if (RoundButton != EndCaption || Selection.isEmpty())
        return;
    // In Two Panels the selection goes into the first empty lower box, which shows again, and its
    // pick-up is taken off the move count.
    if (GameOption == TwoPanels && upper[1].visible) {
        for (int i = 0; i <= BoxCount && i < BoxSlots; ++i) {
            WordBox &l = lower[size_t(i)];
            if (l.caption.isEmpty()) {
                l.visible = true;
                l.back = PaletteWhite;
                l.caption = Selection;
                Selection.clear();
                UncountMove();
                break;
            }
        }
    } else if (GameOption == OnePanel) {
        // In One Panel it goes into the first empty upper box, and the move count stays.
        for (int i = 0; i <= BoxCount && i < BoxSlots; ++i) {
            WordBox &u = upper[size_t(i)];
            if (u.caption.isEmpty()) {
                u.back = PaletteWhite;
                u.caption = Selection;
                Selection.clear();
                break;
            }
        }
    }
}

void QuotesGame::CountMove(int filledBox)
{
    ++MoveCount;
    MovesText = QString::number(MoveCount);
    if (GameOption == TwoPanels) {
        // In Two Panels the accuracy comes from boxes against moves. In One Panel click mode,
        // RoundAccuracy counts wrong placements instead and feeds ErrorsText; the wrongly filled
        // box turns light red.
        RoundAccuracy = AccuracyPercent(BoxCount, MoveCount);
        AccuracyBar = RoundAccuracy;
    } else if (GameOption == OnePanel && DragMode == 0 && filledBox >= 0
               && upper[size_t(filledBox)].caption != BoxWords[size_t(filledBox)]) {
        upper[size_t(filledBox)].fore = PaletteLightRed;
        ++RoundAccuracy;
        ErrorsText = QString::number(RoundAccuracy);
    }
}

void QuotesGame::UncountMove()
{
    // The count never goes below zero, and no moves means accuracy 0 rather than the 100
    // AccuracyPercent gives for a zero whole.
    MoveCount = qMax(0, MoveCount - 1);
    MovesText = QString::number(MoveCount);
    RoundAccuracy = MoveCount == 0 ? 0 : AccuracyPercent(BoxCount, MoveCount);
    AccuracyBar = RoundAccuracy;
}

namespace {

QuotesEffect::Sound answerSound(const QString &caption, const QString &right)
{
    // A caption of only spaces is blank and plays nothing.
    if (caption.trimmed().isEmpty())
        return QuotesEffect::NoSound;
    return caption == right ? QuotesEffect::RightSound : QuotesEffect::WrongSound;
}

int selectionFontFor(const QString &text)
{
    // Up to 15 characters show at 18; a 16-character caption shows at 14.
    return text.size() <= 15 ? 18 : 14;
}

} // namespace

QuotesEffect QuotesGame::ClickUpper(int i)
{
    QuotesEffect effect;
    // Upper clicks do nothing in drag mode or for the last slot.
    if (i < 0 || i >= BoxSlots - 1 || DragMode == 1)
        return effect;
    WordBox &box = upper[size_t(i)];
    if (CheckButton == ContinueCaption) {
        // Even under the "&Cont." warning, the background and the sound below are still set.
        effect.warning = QuotesEffect::WarnContinue;
    } else {
        if (roundClosed()) {
            effect.warning = QuotesEffect::WarnNext;
            return effect;
        }
        if (GameOption == WordEntry) {
            // In Word Entry a click only selects the box to type into.
            SelectEntryBox(i);
            return effect;
        }
        PromptShown = false;
        if (SelectionSaved == 1) {
            Selection = SavedSelection;
            SelectionSaved = 0;
        }
        // With the timer at zero nothing moves, but the background and the sound are still set.
        if (!timer.atZero()) {
            box.fore = PaletteBlack;
            const QString held = Selection;
            SelectionFontSize = selectionFontFor(box.caption);
            StatusColor = 0;
            // The box and the held selection trade texts. With "to be" held and "or not" in the
            // box, the selection becomes "or not" and the box "to be".
            Selection = box.caption;
            box.caption = held;
            effect.moved = true;
            // Two Panels counts a pick-up. One Panel counts when the box received a text and
            // passes i, so a wrong placement is marked.
            if (GameOption == TwoPanels && !Selection.isEmpty())
                CountMove();
            else if (GameOption == OnePanel && !box.caption.isEmpty())
                CountMove(i);
        }
    }
    box.back = box.caption.isEmpty() ? PaletteLightCyan : PaletteWhite;
    effect.sound = answerSound(box.caption, BoxWords[size_t(i)]);
    return effect;
}

QuotesEffect QuotesGame::ClickLower(int i)
{
    QuotesEffect effect;
    if (i < 0 || i >= BoxSlots - 1)
        return effect;
    WordBox &box = lower[size_t(i)];
    // Here a closed round is checked before "&Cont.", the other way from ClickUpper. Lower clicks
    // also work in drag mode.
    if (roundClosed()) {
        effect.warning = QuotesEffect::WarnNext;
        return effect;
    }
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
    } else {
        PromptShown = false;
        if (SelectionSaved == 1) {
            Selection = SavedSelection;
            SelectionSaved = 0;
        }
        if (!timer.atZero()) {
            const QString held = Selection;
            SelectionFontSize = selectionFontFor(box.caption);
            StatusColor = 0;
            Selection = box.caption;
            box.caption = held;
            // A lower box left empty hides, since its text has gone up.
            if (box.caption.isEmpty())
                box.visible = false;
            effect.moved = true;
            // Two Panels counts lower clicks only in click mode.
            if (GameOption == TwoPanels && DragMode == 0)
                CountMove();
        }
    }
    box.back = box.caption.isEmpty() ? PaletteLightCyan : PaletteWhite;
    return effect;
}

void QuotesGame::ClearUpperDragMarks()
{
    for (int i = 0; i < BoxCount; ++i)
        if (upper[size_t(i)].back == PaletteLightGreen)
            upper[size_t(i)].back = PaletteWhite;
}

void QuotesGame::ClearLowerDragMarks()
{
    for (int i = 0; i < BoxCount; ++i)
        if (lower[size_t(i)].back == PaletteLightGreen)
            lower[size_t(i)].back = PaletteWhite;
}

QuotesEffect QuotesGame::StartUpperDrag(int i)
{
    QuotesEffect effect;
    if (i < 0 || i >= BoxSlots - 1)
        return effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    // No drag starts from an empty upper box or in click mode; the effect comes back without
    // beginDrag.
    if (upper[size_t(i)].back == PaletteLightCyan || DragMode == 0)
        return effect;
    // Marks are cleared in both panels, so only the new source shows green.
    ClearUpperDragMarks();
    ClearLowerDragMarks();
    upper[size_t(i)].back = PaletteLightGreen;
    // Both pairs of drag fields are set: CancelUpperDrag and CancelLowerDrag clear dragActive only
    // while dragIndex still matches DragBox.
    DragSource = 1;
    DragBox = i;
    dragActive = true;
    dragFromUpper = true;
    dragIndex = i;
    effect.beginDrag = true;
    return effect;
}

QuotesEffect QuotesGame::StartLowerDrag(int i)
{
    QuotesEffect effect;
    if (i < 0 || i >= BoxSlots - 1 || DragMode == 0)
        return effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    // A lower drag clears only the lower marks and accepts an empty box.
    ClearLowerDragMarks();
    lower[size_t(i)].back = PaletteLightGreen;
    DragSource = 2;
    DragBox = i;
    dragActive = true;
    dragFromUpper = false;
    dragIndex = i;
    effect.beginDrag = true;
    return effect;
}

QuotesEffect QuotesGame::DropOnUpper(int i)
{
    QuotesEffect effect;
    if (i < 0 || i >= BoxSlots - 1 || !dragActive)
        return effect;
    WordBox &target = upper[size_t(i)];
    const WordBox &source = dragFromUpper ? upper[size_t(dragIndex)] : lower[size_t(dragIndex)];
    // A drop onto the same caption, the source box itself included, ends the drag and moves
    // nothing.
    if (source.caption == target.caption) {
        ClearUpperDragMarks();
        ClearLowerDragMarks();
        DragSource = 0;
        CancelBoxDrags();
        return effect;
    }
    // While MouseHeldOverBox is 1 the drop is ignored and the drag stays active.
    if (MouseHeldOverBox == 1)
        return effect;
    if (DragSource == 1) {
        const int s = DragBox;
        WordBox &from = upper[size_t(s)];
        from.back = PaletteWhite;
        // Reached only when the captions differ yet the source is the target; the drag state is
        // left as it was.
        if (s == i)
            return effect;
        bool wrong = false;
        // The error is judged before the swap: the dragged text against the right text for box i.
        if (from.caption != BoxWords[size_t(i)]) {
            ++RoundAccuracy;
            ErrorsText = QString::number(RoundAccuracy);
            wrong = true;
        }
        // Upper to upper swaps the two texts; an origin left empty turns light cyan.
        std::swap(from.caption, target.caption);
        from.fore = target.fore = PaletteBlack;
        target.back = PaletteWhite;
        if (from.caption.isEmpty())
            from.back = PaletteLightCyan;
        CountMove();
        effect.moved = true;
        // The red mark and the wrong sound are given only in One Panel with errors shown.
        if (wrong && GameOption == OnePanel && ErrorsHidden != 1) {
            target.fore = PaletteLightRed;
            effect.sound = QuotesEffect::WrongSound;
        }
    } else if (DragSource == 2) {
        const int s = DragBox;
        WordBox &from = lower[size_t(s)];
        from.back = PaletteWhite;
        const QString former = target.caption;
        target.caption = from.caption;
        target.fore = PaletteBlack;
        target.back = PaletteWhite;
        // From below, the target's former text goes down into the lower box; if the target was
        // empty, the lower box hides.
        if (!former.isEmpty())
            from.caption = former;
        else
            from.visible = false;
        CountMove();
        effect.moved = true;
    }
    DragSource = 0;
    CancelBoxDrags();
    // The right sound plays whenever the target now holds its right text.
    if (target.caption == BoxWords[size_t(i)])
        effect.sound = QuotesEffect::RightSound;
    return effect;
}

void QuotesGame::DropOnLowerBox()
{
    // Drops on a lower box or on either panel end the drag without moving anything.
    ClearLowerDragMarks();
    DragSource = 0;
    CancelBoxDrags();
}

void QuotesGame::DropOnUpperPanel()
{
    ClearUpperDragMarks();
    // The lower marks are cleared only when the drag came from below.
    if (DragSource == 2)
        ClearLowerDragMarks();
    DragSource = 0;
    CancelBoxDrags();
}

void QuotesGame::DropOnLowerPanel()
{
    ClearLowerDragMarks();
    DragSource = 0;
    CancelBoxDrags();
}

void QuotesGame::CancelUpperDrag()
{
    // Only a drag from the upper panel is cancelled here. When dragActive turns false,
    // Form44::dragOver ends the pointer drag.
    if (DragSource != 1)
        return;
    if (dragActive && dragFromUpper && dragIndex == DragBox)
        dragActive = false;
    DragSource = 0;
    ClearUpperDragMarks();
}

void QuotesGame::CancelLowerDrag()
{
    // Unlike CancelUpperDrag, this does not check DragSource before clearing.
    if (dragActive && !dragFromUpper && dragIndex == DragBox)
        dragActive = false;
    DragSource = 0;
    ClearLowerDragMarks();
}

void QuotesGame::PressCommon()
{
    RoundState = 0;
    timer.TimerSeconds = 0;
    timer.TimerMinutes = 0;
    EndCheck = 0;
    AnswerShown = 0;
    ResultCountsShown = false;
    AccuracyBar = 0;
    Selection.clear();
    CheckButton = CheckCaption;
}

void QuotesGame::CancelStart()
{
    timer.CountingDown = 0;
    RoundButton = NextCaption;
}

ScoreResult QuotesGame::ScoreEnd()
{
    RoundButton = NextCaption;
    // Drags end only in drag mode, and EndCheck is set before scoring.
    if (DragMode == 1)
        CancelBoxDrags();
    PromptShown = false;
    EndCheck = 1;
    return ScoreRound();
}

void QuotesGame::CloseEnd()
{
    EndCheck = 0;
    Verdict.clear();
}

void QuotesGame::SetTimerOption(int index)
{
    timer.SetTimerOption(index);
    TimeLabel.clear();
}

bool QuotesGame::TimerQuestionDue()
{
    TimeLabel.clear();
    // A seconds text worth 9 or less becomes "0": "7" becomes "0", while "15" stays.
    if (Vb::Val(timer.TimerSecondsText) <= 9)
        timer.TimerSecondsText = QStringLiteral("0");
    // The question is due while AskTimerSeconds is 9; AnswerTimerQuestion sets it to 0.
    return timer.AskTimerSeconds == 9;
}

void QuotesGame::AnswerTimerQuestion(const QString &seconds)
{
    timer.TimerSecondsText = seconds;
    timer.AskTimerSeconds = 0;
}

RoundTimer::TickShown QuotesGame::TickTimer()
{
    const RoundTimer::TickShown shown = timer.Tick();
    TimeLabel = shown.label;
    return shown;
}

bool QuotesGame::TimeUp()
{
    // A round that shows a win message never times out; otherwise it times out only while the
    // round button reads "&End".
    const bool won = Selection == QLatin1String("Correct!") || Selection == QLatin1String("Well Done!")
                     || Selection == QLatin1String("Perfect!");
    timer.TimedOut = !won && RoundButton == EndCaption ? 1 : 0;
    return timer.TimedOut == 1;
}

void QuotesGame::ForgetDrags()
{
    DragSource = 0;
    CancelBoxDrags();
}

void QuotesGame::StartRoundModel()
{
    RoundButton = EndCaption;
    PromptShown = true;
    // Moves and errors go back to zero, but MovesText is left empty while ErrorsText reads "0".
    // Tags are cleared in every upper slot, and ClearBoxes hides them all.
    EntryErrorCount = EntryBoxCount = MoveCount = RoundAccuracy = 0;
    MovesText.clear();
    ErrorsText = QStringLiteral("0");
    for (WordBox &b : upper)
        b.tag.clear();
    ClearBoxes();
}
