#pragma once
// The arithmetic of a Famous Quotes round that needs no window: grouping the words into boxes,
// the box grid, the shuffle and its derangement pass, the choice of quote and the round timer.

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

// The game option, kept in the shared ScratchInteger while the window is open.
enum QuotesGameOption { TwoPanels = 0, OnePanel = 1, WordEntry = 3, ErrorsViewMarker = 99 };

// The box texts of a quote for `wordsPerBox` words a box (1 to 4): consecutive words joined by
// one blank; a short last group keeps its trailing blanks; no empty group at the end.
QStringList GroupBoxWords(const QStringList &words, int wordsPerBox);

struct BoxGrid {
    int boxesPerRow = 7;
    int boxWidth = 0;
    int boxHeight = 0;
    int firstTop = 800;
    int firstLeft = 100;
    int gap = 50;

    // The place of box i in its panel, in twips.
    QRect boxRect(int i) const;
};

// The grid of a round. `panelWidth` is the upper panel's width, `contentHeight` the content
// panel's height, both in twips.
BoxGrid BoxGridFor(int gameOption, int wordsPerBox, int quoteNumber, int panelWidth,
                   int contentHeight);

// Deals the box texts into shuffled places with the Random service.
QStringList ShuffleBoxWords(const QStringList &boxWords);

// The pass after the shuffle: moves every caption that stands on its own box one place on, so
// that no box shows its own text unless the quote repeats a text.
void DerangeCaptions(QStringList &captions, const QStringList &boxWords);

// Which quote the next start plays.
struct QuoteChoice {
    int DisplayOption = 0; // 0 in order, 1 random without repetition, 2 the selected quote
    int QuoteNumber = 0;
    std::array<int, 51> QuoteDrawn{};
    int DrawnCount = 0;

    // A start's first look: when the random cycle is complete it is emptied, and true is given
    // back when the user is to be told (random order only).
    bool StartNewCycleIfDone();
    void ChooseNextQuote();
    // The Click of an option button of the display options.
    void SetDisplayOption(int index);
    void Increase();
    void Decrease();
};

// The round timer's clock.
struct RoundTimer {
    int TimerOption = 1; // 1 Off, 2 On
    int AskTimerSeconds = 0;
    QString TimerSecondsText;
    int CountingDown = 0;
    int TimerMinutes = 0;
    qint32 TimerSeconds = 0;
    QString TimeText;
    int TimedOut = 0;

    // Off (0) or On (1): the model's part of the option switch.
    void SetTimerOption(int index);
    // Start's arming from `TimerSecondsText` (the answer); gives the bar's new percentage for a
    // countdown and -1 when the bar stays.
    int Arm();
    struct TickShown {
        QString label; // the time label's text
        int bar = -1;  // the bar's new percentage, -1 when it stays
        bool timeUp = false;
    };
    TickShown Tick();
    // A countdown standing at 0:00.
    bool atZero() const { return CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 0; }
    // The time as the report writes it: minutes, ":" and two-digit seconds.
    QString shownTime() const;
};
