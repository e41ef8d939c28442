#include "activities/quotes/quote_round.h"

#include "activities/quotes/quote_table.h"
#include "platform/services.h"
#include "core/vb.h"

namespace {

// A draw made in single precision, as the shuffle and the quote choice have always made it.
int drawSingle(int n)
{
    const float r = float(Services::random().uniform());
    return int(std::floor(float(n) * r + 1.0f));
}

} // namespace

QStringList GroupBoxWords(const QStringList &words, int wordsPerBox)
{
    const int n = qBound(1, wordsPerBox, 4);
    if (n == 1)
        return words;
    const int count = int(words.size());
    QStringList groups;
    for (int g = 0; n * g <= count; ++g) {
        QStringList parts;
        for (int j = 0; j < n; ++j)
            parts << words.value(n * g + j);
        groups << parts.join(QLatin1Char(' '));
    }
    if (!groups.isEmpty() && groups.last() == QString(n - 1, QLatin1Char(' ')))
        groups.removeLast();
    return groups;
}

QRect BoxGrid::boxRect(int i) const
{
    const int perRow = qMax(1, boxesPerRow);
    const int row = i / perRow, column = i % perRow;
    return QRect(firstLeft + column * (boxWidth + gap), firstTop + row * (boxHeight + 40),
                 boxWidth, boxHeight);
}

BoxGrid BoxGridFor(int gameOption, int wordsPerBox, int quoteNumber, int panelWidth,
                   int contentHeight)
{
    const double w = panelWidth;
    BoxGrid g;
    if (gameOption == WordEntry) {
        wordsPerBox = 1;
        g.boxesPerRow = 5;
        g.boxWidth = int(Vb::Round(w / 5 - 100));
        g.firstTop = 100;
        g.firstLeft = 175;
        g.gap = 15;
    } else {
        static const int perRow[5] = {7, 7, 4, 3, 2};
        g.boxesPerRow = perRow[qBound(1, wordsPerBox, 4)];
        g.boxWidth = int(Vb::Round(w / g.boxesPerRow - 100));
        const bool longest = quoteNumber == 7 || quoteNumber == 16 || quoteNumber == 35;
        g.firstTop = gameOption == TwoPanels && longest ? 345 : 800;
    }
    if (quoteNumber == 42 && wordsPerBox == 1) {
        g.boxWidth = int(Vb::Round(w * 0.192));
        g.boxesPerRow = 5;
    } else if (quoteNumber == 42 && wordsPerBox == 2) {
        g.boxWidth = int(Vb::Round(w * 0.322));
        g.boxesPerRow = 3;
    }
    g.boxHeight = int(Vb::Round(contentHeight * 0.035));
    return g;
}

QStringList ShuffleBoxWords(const QStringList &boxWords)
{
    const int count = int(boxWords.size());
    QStringList shuffled(count);
    QList<bool> taken(count, false);
    for (int k = 0; k < count; ++k) {
        int s = 0;
        // Bounded: a generator that keeps hitting taken places falls back to the first free one.
        bool found = false;
        for (int tries = 0; tries < 10000 && !found; ++tries) {
            s = drawSingle(count);
            if (s >= count)
                s = 0;
            found = s >= 0 && !taken.at(s);
        }
        if (!found)
            s = int(taken.indexOf(false));
        taken[s] = true;
        shuffled[s] = boxWords.at(k);
    }
    return shuffled;
}

void DerangeCaptions(QStringList &captions, const QStringList &boxWords)
{
    const int n = int(qMin(captions.size(), boxWords.size()));
    if (n == 0)
        return;
    if (captions.at(n - 1) == boxWords.at(n - 1))
        captions.swapItemsAt(n - 1, 0);
    for (int i = 0; i < n - 1; ++i) {
        if (captions.at(i) == boxWords.at(i))
            captions.swapItemsAt(i, i + 1);
    }
}

bool QuoteChoice::StartNewCycleIfDone()
{
    if (DrawnCount != QuoteCount)
        return false;
    QuoteDrawn.fill(0);
    DrawnCount = 0;
    return DisplayOption == 1;
}

void QuoteChoice::ChooseNextQuote()
{
    if (DisplayOption == 1) {
        int n = 1;
        bool found = false;
        for (int tries = 0; tries < 10000 && !found; ++tries) {
            n = qBound(1, drawSingle(QuoteCount), QuoteCount);
            found = QuoteDrawn[size_t(n)] != 1;
        }
        for (int q = 1; q <= QuoteCount && !found; ++q) {
            if (QuoteDrawn[size_t(q)] != 1) {
                n = q;
                found = true;
            }
        }
        QuoteDrawn[size_t(n)] = 1;
        QuoteNumber = n;
        ++DrawnCount;
    } else if (DisplayOption == 0) {
        ++QuoteNumber;
    }
    if (DisplayOption != 2 && QuoteNumber > QuoteCount)
        QuoteNumber = 1;
    QuoteNumber = qBound(1, QuoteNumber, QuoteCount);
}

void QuoteChoice::SetDisplayOption(int index)
{
    DisplayOption = index;
    if (index == 0) {
        QuoteNumber = 0;
    } else if (index == 1) {
        QuoteDrawn.fill(0);
        DrawnCount = 0;
    } else if (index == 2 && QuoteNumber == 0) {
        QuoteNumber = 1;
    }
}

void QuoteChoice::Increase()
{
    QuoteNumber = QuoteNumber + 1 > QuoteCount ? 1 : QuoteNumber + 1;
}

void QuoteChoice::Decrease()
{
    QuoteNumber = QuoteNumber - 1 < 1 ? QuoteCount : QuoteNumber - 1;
}

void RoundTimer::SetTimerOption(int index)
{
    TimerOption = index + 1;
    AskTimerSeconds = 0;
    CountingDown = 0;
    if (TimerOption == 2)
        AskTimerSeconds = 9;
}

int RoundTimer::Arm()
{
    double v = Vb::Val(TimerSecondsText);
    if (v < 10) {
        TimerMinutes = 0;
        TimerSeconds = 0;
        CountingDown = 0;
        return -1;
    }
    CountingDown = 1;
    if (v > 300)
        v = 300;
    if (v > 60) {
        TimerMinutes = int(Vb::Int(v / 60));
        TimerSeconds = qint32(Vb::Round(v - 60.0 * TimerMinutes + 1));
    } else if (v == 60) {
        TimerMinutes = 1;
        TimerSeconds = 1;
    } else {
        TimerMinutes = 0;
        TimerSeconds = qint32(Vb::Round(v + 1));
    }
    return 100;
}

QString RoundTimer::shownTime() const
{
    return QString::number(TimerMinutes) + QLatin1Char(':')
           + (TimerSeconds <= 9 ? QStringLiteral("0") : QString()) + QString::number(TimerSeconds);
}

RoundTimer::TickShown RoundTimer::Tick()
{
    if (CountingDown == 1) {
        if (--TimerSeconds < 0) {
            TimerSeconds = 59;
            --TimerMinutes;
        }
    } else if (++TimerSeconds >= 60) {
        TimerSeconds = 0;
        // Past the 16-bit counter's end the clock stays at its last minute.
        if (TimerMinutes < 32767)
            ++TimerMinutes;
    }
    TimeText = QLatin1Char(' ') + shownTime();
    TickShown shown;
    shown.label = shownTime();
    if (CountingDown == 1) {
        if (TimerSeconds == 10)
            shown.bar = 100;
        else if (TimerSeconds >= 0 && TimerSeconds <= 9)
            shown.bar = int(Vb::Int(TimerSeconds / 10.0 * 100));
    } else if (TimerSeconds >= 0 && TimerSeconds <= 10) {
        shown.bar = TimerSeconds * 10;
    }
    shown.timeUp = atZero();
    return shown;
}
