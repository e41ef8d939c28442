#pragma once
// The shared module: the one place where state crosses from one window to another, and the
// small routines every window calls. One instance of each variable for the whole run.

#include "core/record_file.h"
#include "core/tagged_value.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace HINFO1 {

// Display and window state
inline int DisplayMode = 0;          // 0 full screen, 9 smaller display
inline TaggedValue BackgroundValue;
inline int TopToolbarState = 0;      // 0 shown, 99 removed
inline int SwitchCode = 0;
inline qint32 MainWidth = 0;         // twips; 32-bit so large screens centre dialogs correctly
inline qint32 MainHeight = 0;
inline int SplashShown = 0;

// Sound settings
inline QString CorrectSound;
inline QString IncorrectSound;
inline QString OpeningClosingSounds;
inline QString CorrectSoundWork;
inline QString IncorrectSoundWork;
inline int CorrectFilePicked = 0;
inline std::array<int, 31> CorrectClipPlayed{};
inline std::array<int, 31> IncorrectClipPlayed{};
inline int CorrectClipCount = 0;
inline int IncorrectClipCount = 0;

// Hand-over values set by an opener immediately before it shows a window
inline int MatchingLevel = 0;
inline int ThoughtsKind = 0;
inline int BackupMode = 0;
inline int BackupSetCode = 0;

// Print group
inline TaggedValue PrintFontName;
inline TaggedValue PrintFontSize;
inline TaggedValue PrintFontBold;
inline TaggedValue PrintFontItalic;
inline TaggedValue PrintFontUnderline;
inline TaggedValue PrintFontStrikethru;
inline TaggedValue PrintColor;
inline int PreviewWidth = 0;
inline int PreviewLeft = 0;

// Shared scratch values
inline double ScratchNumber = 0;
inline int ScratchInteger = 0;
inline QString ScratchText;
inline QString PositionText;

// Kept here for one other window each
inline TaggedValue YearCount;
inline int OmitAsOfDate = 0;
inline QString PositionText2;

// The colour number a printout takes from PrintColor: the number it holds, else black (another
// window may have left a text in it).
quint32 PrintColorNumber(const TaggedValue &printColor);

// Back to the state of a fresh start (tests).
void Reset();

void ShowBusyPointer();
void ShowDefaultPointer();
void ShowNoDropPointer();

// Busy waits until the clock's second has moved on by one or two; no events are handled.
void WaitOneSecond();
void WaitTwoSeconds();
// WaitOneSecond for one second or less, WaitTwoSeconds for more.
void WaitSeconds(int seconds);
// Waits as `seconds` one-second steps begun at `start` would have: to the clock's second that
// many past the second of `start`. Time spent since `start` counts.
void WaitSecondsFrom(const QDateTime &start, int seconds);

void ShowColorConflict();
void ShowLoadingError();
void ShowAllDisplayed(const QString &item);
// A write that failed is reported under the window's title; one written or refused says
// nothing. True when the data is not saved.
bool ReportFailedSave(const WriteResult &result, const QString &title);
// A file that is there but could not be read, or could not be deleted (`failedTo` "read" or
// "deleted"), reported the same way.
void ReportFileFailure(const QString &fileName, const QString &failedTo, const QString &reason, const QString &title);

} // namespace HINFO1
