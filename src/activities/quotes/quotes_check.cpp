// The check and its scoring, the performance report's rows and Word Entry's masks and typing.
#include "activities/quotes/quotes_game.h"

#include "core/vb.h"

namespace {

QString ltrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

const QString kKeyMarks = QStringLiteral(",;.:'-()?!");

} // namespace

ScoreResult QuotesGame::ScoreRound()
{
    ScoreResult result;
    int &correct = result.correct;
    WrongCount = BlankCount = 0;
    const bool entry = GameOption == WordEntry;
    for (int i = 0; i < BoxCount; ++i) {
        WordBox &box = upper[size_t(i)];
        int &state = EntryState[size_t(i)];
        if (entry && box.tag == QLatin1String("1")) {
            box.fore = PaletteBlue;
            ++correct;
        } else if (box.caption.toUpper() == BoxWords[size_t(i)].toUpper()) {
            if (!entry) {
                box.fore = PaletteBlue;
                ++correct;
            } else if (state >= 1) {
                box.fore = PaletteBlue;
                ++correct;
                state = 0;
                box.tag = QStringLiteral("1");
            }
        } else if (box.caption.isEmpty()) {
            ++BlankCount;
            box.back = PaletteLightMagenta;
        } else if (entry && box.caption.startsWith(MaskChar)) {
            ++BlankCount;
            if (EndCheck == 1) {
                box.fore = PaletteLightMagenta;
                box.back = PaletteWhite;
            } else {
                box.back = PaletteLightMagenta;
            }
        } else {
            if (entry && state == 1) {
                ++EntryErrorCount;
                state = 2;
            }
            box.fore = PaletteLightRed;
            ++WrongCount;
        }
    }
    const int errors = GameOption == OnePanel ? int(Vb::Int(Vb::Val(ErrorsText))) : 0;
    if (entry && EntryErrorCount > 0)
        ErrorsText = QString::number(EntryErrorCount);
    result.complete = correct == BoxCount || (entry && WrongCount == 0 && BlankCount == 0);

    if (result.complete) {
        if (entry && EntryErrorCount == 0 && WrongCount == 0 && BlankCount == 0
            && timer.TimedOut == 0)
            RoundAccuracy = 100;
        else if (GameOption == OnePanel)
            RoundAccuracy = AccuracyPercent(MoveCount - errors, MoveCount);
        else if (entry)
            RoundAccuracy = AccuracyPercent(qMax(0, EntryBoxCount - EntryErrorCount), EntryBoxCount);
        RoundAccuracy = qMax(0, RoundAccuracy);
        SelectionFontSize = 24;
        StatusColor = PaletteBlue;
        Verdict = VerdictFor(RoundAccuracy);
        if (entry)
            upper[size_t(qBound(0, CurrentEntryBox, BoxSlots - 1))].back = PaletteWhite;
        Selection = Verdict;
        RoundButton = NextCaption;
        RoundState = 1;
        AddReportRow();
        if (entry) {
            ErrorsText = QString::number(EntryErrorCount);
            EntryErrorCount = 0;
        }
    } else {
        if (EndCheck != 1) {
            SavedSelection = Selection;
            CheckButton = ContinueCaption;
            SelectionSaved = 1;
        } else {
            result.beep = timer.TimedOut == 1 && WrongCount == 0;
        }
        ResultCountsShown = true;
        ResultTexts[0] = QStringLiteral("Correct = ") + QString::number(correct);
        ResultTexts[1] = QStringLiteral("Wrong = ") + QString::number(WrongCount);
        ResultTexts[2] = QStringLiteral("Blank = ") + QString::number(BlankCount);
        if (EndCheck == 1)
            EndCheck = 0;
    }
    if (entry)
        HighlightNextEntryBox();
    return result;
}

QString QuotesGame::VerdictFor(int accuracy)
{
    if (accuracy == 100)
        return QStringLiteral("Perfect!");
    return accuracy > 70 ? QStringLiteral("Well Done!") : QStringLiteral("Correct!");
}

void QuotesGame::ContinueAfterCheck()
{
    CheckButton = CheckCaption;
    ResultCountsShown = false;
    for (int i = 0; i < BoxCount; ++i) {
        WordBox &box = upper[size_t(i)];
        if (box.fore == PaletteBlue)
            box.fore = PaletteBlack;
        if (box.back == PaletteLightMagenta)
            box.back = GameOption == WordEntry ? PaletteWhite : PaletteLightCyan;
    }
    if (Selection.isEmpty())
        PromptShown = true;
    if (GameOption == WordEntry)
        upper[size_t(qBound(0, CurrentEntryBox, BoxSlots - 1))].back = PaletteLightCyan;
}

void QuotesGame::HighlightNextEntryBox()
{
    if (GameOption != WordEntry || RoundButton == NextCaption)
        return;
    for (int i = 0; i <= BoxCount && i < BoxSlots; ++i)
        if (upper[size_t(i)].back == PaletteLightCyan)
            upper[size_t(i)].back = PaletteWhite;
    for (int i = 0; i < BoxCount; ++i) {
        if (EntryState[size_t(i)] >= 1) {
            CurrentEntryBox = i;
            upper[size_t(i)].back = PaletteLightCyan;
            return;
        }
    }
}

// ---- Report ----

QString QuotesGame::AccuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QString::number(accuracy) + QLatin1Char('%');
    // Three blanks before one digit, two before two: five characters either way.
    return QString::number(accuracy).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('%');
}

void QuotesGame::AddReportRow()
{
    QString cells[6];
    cells[1] = QString::number(choice.QuoteNumber);
    if (GameOption == TwoPanels) {
        cells[2] = QString::number(BoxCount);
        cells[3] = QString::number(MoveCount);
    } else if (GameOption == OnePanel) {
        cells[2] = MovesText.isEmpty() ? QStringLiteral("0") : MovesText;
        cells[3] = ErrorsText.isEmpty() ? QStringLiteral("0") : ErrorsText;
    } else {
        cells[2] = QString::number(EntryBoxCount);
        cells[3] = QString::number(EntryErrorCount);
    }
    const QString time = timer.TimeText.trimmed().isEmpty() ? timer.shownTime()
                                                            : timer.TimeText.trimmed();
    if (timer.CountingDown == 1) {
        if (RoundState == 1)
            ReportTime = time + QStringLiteral(" Remaining");
        else
            ReportTime = timer.TimedOut == 1 ? QStringLiteral("Timed Out")
                                             : QStringLiteral("Didn't Finish");
    } else if (RoundButton == NextCaption && RoundState == 0) {
        ReportTime = QStringLiteral("Didn't Finish");
    } else {
        ReportTime = timer.TimerOption == 2 ? time : QStringLiteral("Timer Not Used");
    }
    if (ReportTime == QLatin1String("Timed Out") || ReportTime == QLatin1String("Didn't Finish")) {
        if (GameOption == OnePanel) {
            cells[3] = QString::number(WrongCount);
            ErrorsText = cells[3];
        }
        RoundAccuracy = 0;
    }
    RoundState = 9;
    if (GameOption < WordEntry && MoveCount == 0)
        RoundAccuracy = 0;
    ReportAccuracy = AccuracyText(RoundAccuracy);
    if (RoundAccuracy >= 0)
        AccuracyBar = RoundAccuracy;
    cells[4] = ReportAccuracy;
    cells[5] = ReportTime;
    // Rows 1 to 100 are kept; later rounds of the same game option are not stored.
    if (ReportRowCount < ReportCapacity) {
        ++ReportRowCount;
        for (int c = 1; c <= 5; ++c)
            ReportRows[size_t(ReportRowCount)][size_t(c)] = cells[c];
    }
    CheckButton = ReportCaption;
    // The clock's text goes; the time label keeps the round's last time until the next start.
    timer.TimeText.clear();
}

ReportGrid QuotesGame::BuildPerformanceReport() const
{
    ReportGrid report;
    report.headers << QStringLiteral("Quote No.");
    if (GameOption == TwoPanels)
        report.headers << QStringLiteral("Word Boxes") << QStringLiteral("No. of Moves");
    else if (GameOption == OnePanel)
        report.headers << QStringLiteral("No. of Moves") << QStringLiteral("Errors");
    else
        report.headers << QStringLiteral("# Entry Boxes") << QStringLiteral("Errors");
    report.headers << QStringLiteral("Accuracy") << QStringLiteral("Time");
    report.rowCount = 14;
    for (int r = 1; r <= ReportCapacity && !ReportRows[size_t(r)][1].isEmpty(); ++r) {
        if (r > 13)
            report.rowCount = r + 1;
        QStringList row;
        for (int c = 1; c <= 5; ++c)
            row << ReportRows[size_t(r)][size_t(c)];
        report.rows << row;
    }
    return report;
}

// ---- Word Entry ----

bool QuotesGame::FilterMasks(int filter, const QString &word)
{
    const QString w = ltrim(word);
    const qsizetype b = w.size();
    auto endsWithAny = [&](const char *marks) {
        return b > 0 && QString::fromLatin1(marks).contains(w.back());
    };
    switch (filter) {
    case 1:
        return b <= 3 || (b == 4 && (w.startsWith(QLatin1Char('(')) || endsWithAny(":.,;")));
    case 2:
        return b <= 4 || (b == 5 && endsWithAny(";-,"));
    case 35:
        return (b >= 3 && b <= 5) || (b == 6 && (endsWithAny(";,.") || w == QLatin1String("Adam's")));
    case 5:
        return b >= 5 && !(b == 5 && endsWithAny("-;,"));
    case 6:
        return b <= 6 || (b == 7 && endsWithAny(".;,"));
    case 9:
        return true;
    default:
        return false;
    }
}

void QuotesGame::MaskQuoteWords()
{
    EntryBoxCount = 0;
    EntryState.fill(0);
    for (int i = 0; i < BoxCount; ++i) {
        const QString w = BoxWords[size_t(i)];
        WordBox &box = upper[size_t(i)];
        if (FilterMasks(EntryFilter, w)) {
            box.caption = QString(ltrim(w).size(), MaskChar);
            EntryState[size_t(i)] = 1;
            ++EntryBoxCount;
        } else {
            box.caption = ltrim(w).toUpper();
        }
    }
    MovesText = QString::number(EntryBoxCount);
}

bool QuotesGame::hasEntryBoxes() const
{
    for (int i = 0; i < BoxCount; ++i)
        if (EntryState[size_t(i)] > 0)
            return true;
    return false;
}

void QuotesGame::SelectEntryBox(int i)
{
    if (i < 0 || i >= BoxCount || EntryState[size_t(i)] == 0)
        return;
    for (int j = 0; j <= BoxCount && j < BoxSlots; ++j)
        if (upper[size_t(j)].back == PaletteLightCyan)
            upper[size_t(j)].back = PaletteWhite;
    CurrentEntryBox = i;
    upper[size_t(i)].back = PaletteLightCyan;
}

void QuotesGame::NextEntryBox()
{
    if (BoxCount <= 0)
        return;
    CurrentEntryBox = qBound(0, CurrentEntryBox, BoxCount - 1);
    upper[size_t(CurrentEntryBox)].back = PaletteWhite;
    for (int step = 1; step <= BoxCount; ++step) {
        const int c = (CurrentEntryBox + step) % BoxCount;
        if (EntryState[size_t(c)] > 0) {
            CurrentEntryBox = c;
            upper[size_t(c)].back = PaletteLightCyan;
            return;
        }
    }
}

QuotesEffect QuotesGame::NextWord()
{
    QuotesEffect effect;
    if (CheckButton == ContinueCaption)
        effect.warning = QuotesEffect::WarnContinue;
    else
        NextEntryBox();
    return effect;
}

QuotesEffect QuotesGame::PreviousWord()
{
    QuotesEffect effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    if (BoxCount <= 0)
        return effect;
    CurrentEntryBox = qBound(0, CurrentEntryBox, BoxCount - 1);
    upper[size_t(CurrentEntryBox)].back = PaletteWhite;
    for (int step = 1; step <= BoxCount; ++step) {
        const int c = ((CurrentEntryBox - step) % BoxCount + BoxCount) % BoxCount;
        if (EntryState[size_t(c)] >= 1) {
            CurrentEntryBox = c;
            upper[size_t(c)].back = PaletteLightCyan;
            break;
        }
    }
    return effect;
}

namespace {

bool typeable(const QuotesGame &g)
{
    return g.CurrentEntryBox >= 0 && g.CurrentEntryBox < g.BoxCount
           && g.EntryState[size_t(g.CurrentEntryBox)] > 0;
}

} // namespace

QuotesEffect QuotesGame::ClearWord()
{
    QuotesEffect effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    if (!typeable(*this))
        return effect;
    WordBox &box = upper[size_t(CurrentEntryBox)];
    box.caption = QString(ltrim(box.caption).size(), MaskChar);
    return effect;
}

QuotesEffect QuotesGame::BackSpace()
{
    QuotesEffect effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    if (!typeable(*this))
        return effect;
    WordBox &box = upper[size_t(CurrentEntryBox)];
    QString s = ltrim(box.caption);
    if (s.size() == 1) {
        s = QString(MaskChar);
    } else {
        for (qsizetype p = s.size() - 1; p >= 0; --p) {
            if (s.at(p) != MaskChar) {
                s[p] = MaskChar;
                break;
            }
        }
    }
    box.caption = s;
    return effect;
}

QuotesEffect QuotesGame::TypeKey(const QString &key)
{
    QuotesEffect effect;
    if (CheckButton == ContinueCaption) {
        effect.warning = QuotesEffect::WarnContinue;
        return effect;
    }
    if (RoundButton == NextCaption || IgnoreNextKey == 99) {
        IgnoreNextKey = 0;
        return effect;
    }
    if (!typeable(*this) || key.size() != 1)
        return effect;
    WordBox &box = upper[size_t(CurrentEntryBox)];
    if (!box.caption.contains(MaskChar))
        ClearWord();
    QString s = box.caption;
    bool last = false;
    if (s.size() == 1) {
        s = key;
        last = true;
    } else {
        s = ltrim(s);
        const qsizetype p = s.indexOf(MaskChar);
        if (p >= 0) {
            s[p] = key.at(0);
            last = p == s.size() - 1;
        }
    }
    box.caption = s;
    box.fore = PaletteBlue;
    if (last)
        NextEntryBox();
    return effect;
}

QStringList QuotesGame::errorsViewRow(int row) const
{
    QStringList cells;
    cells << (row == 0 ? QStringLiteral("CORRECT:") : QStringLiteral("YOUR ENTRIES:"));
    for (int i = 0; i < BoxCount; ++i)
        cells << (row == 0 ? BoxWords[size_t(i)].toUpper() : upper[size_t(i)].caption);
    return cells;
}

int QuotesGame::KeyIndexFor(QChar c)
{
    const QChar u = c.toUpper();
    if (u >= QLatin1Char('A') && u <= QLatin1Char('Z'))
        return u.unicode() - 'A';
    const qsizetype mark = kKeyMarks.indexOf(c);
    return mark >= 0 ? int(26 + mark) : -1;
}

QString QuotesGame::KeyCaption(int index)
{
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    if (index >= 26 && index < KeyCount)
        return QString(kKeyMarks.at(index - 26));
    return {};
}
