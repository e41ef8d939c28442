/*
 * Implements the shared module's routines: resetting the shared variables for tests, mouse pointer
 * shapes through the cursor service, clock-based waits, and message boxes for shared errors and
 * notices. Each message first puts the default pointer back so that a busy pointer does not stay
 * over the box.
 */
#include "shared/hinfo1.h"

#include "platform/services.h"

namespace HINFO1 {

void Reset()
{
    // Each group listed in the header is set back to its start value, with strings cleared and the
    // clip arrays filled with zeros.
    DisplayMode = 0;
    BackgroundValue = {};
    TopToolbarState = 0;
    SwitchCode = 0;
    MainWidth = MainHeight = 0;
    SplashShown = 0;
    CorrectSound.clear();
    IncorrectSound.clear();
    OpeningClosingSounds.clear();
    CorrectSoundWork.clear();
    IncorrectSoundWork.clear();
    CorrectFilePicked = 0;
    CorrectClipPlayed.fill(0);
    IncorrectClipPlayed.fill(0);
    CorrectClipCount = IncorrectClipCount = 0;
    MatchingLevel = ThoughtsKind = BackupMode = BackupSetCode = 0;
    PrintFontName = PrintFontSize = PrintFontBold = PrintFontItalic = {};
    PrintFontUnderline = PrintFontStrikethru = PrintColor = {};
    PreviewWidth = PreviewLeft = 0;
    ScratchNumber = 0;
    ScratchInteger = 0;
    ScratchText.clear();
    PositionText.clear();
    YearCount = {};
    OmitAsOfDate = 0;
    PositionText2.clear();
}

void ShowBusyPointer() { Services::cursor().set(PointerShape::Busy); }
void ShowDefaultPointer() { Services::cursor().set(PointerShape::Default); }
void ShowNoDropPointer() { Services::cursor().set(PointerShape::NoDrop); }

namespace {

void waitSeconds(int steps)
{
    // The wait starts from the clock's current time, so it lasts until the next one or two second
    // boundaries have passed.
    HINFO1::WaitSecondsFrom(Services::clock().now(), steps);
}

} // namespace

void WaitOneSecond() { waitSeconds(1); }
void WaitTwoSeconds() { waitSeconds(2); }
void WaitSeconds(int seconds)
{
    // A value of 0, 1 or a negative number waits one second; any value of 2 or more waits only
    // two.
    seconds >= 2 ? WaitTwoSeconds() : WaitOneSecond();
}

// Sleeps to each second boundary rather than spinning; "at least", never "exactly", so a late
// wake-up cannot make it wait for the next minute.
void WaitSecondsFrom(const QDateTime &start, int seconds)
{
    Clock &clock = Services::clock();
    // The milliseconds are dropped before adding the seconds; for example, a start of 10:00:05.700
    // with seconds 2 gives a target of 10:00:07.000, which is 1.3 s away.
    const QDateTime target = start.addMSecs(-start.time().msec()).addSecs(seconds);
    // The guard limits the loop to 1000 sleeps, so a clock that never reaches the target cannot
    // hold the loop forever.
    for (int guard = 0; guard < 1000; ++guard) {
        const qint64 left = clock.now().msecsTo(target);
        if (left <= 0)
            return;
        // No single sleep is longer than one second, and the time left is measured again after
        // each sleep.
        clock.sleepMs(int(qMin<qint64>(left, 1000)));
    }
}

void ShowColorConflict()
{
    Services::dialogs().messageBox(
        QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
        IconStop, QStringLiteral("Color Conflict"));
}

void ShowLoadingError()
{
    ShowDefaultPointer();
    Services::dialogs().messageBox(
        QStringLiteral("The files used by this activity cannot be loaded.  Either files are missing "
                       "or corrupted.  Please re-install the program."),
        IconStop, QStringLiteral("Loading Error"));
}

void ShowAllDisplayed(const QString &item)
{
    ShowDefaultPointer();
    Services::dialogs().messageBox(QStringLiteral("All ") + item
                                       + QStringLiteral(" have been displayed!\rProgram will begin "
                                                        "randomly selecting \rfrom all ")
                                       + item + QStringLiteral(" again."),
                                   IconInformation, QStringLiteral("Activity Information"));
}

quint32 PrintColorNumber(const TaggedValue &printColor)
{
    // Any value that is not a number, such as text, an empty value or a flag, gives 0.
    return printColor.isNumber() ? quint32(printColor.toInt()) : 0;
}

bool ReportFailedSave(const WriteResult &result, const QString &title)
{
    // Only a failed write shows a message; a result that was written or refused returns false
    // without one.
    if (!result.failed())
        return false;
    ShowDefaultPointer();
    Services::dialogs().messageBox(FileNotSavedText(result.fileName, result.reason), StyleOk + IconStop, title);
    return true;
}

void ReportFileFailure(const QString &fileName, const QString &failedTo, const QString &reason, const QString &title)
{
    ShowDefaultPointer();
    Services::dialogs().messageBox(FileFailureText(fileName, failedTo, reason), StyleOk + IconStop, title);
}

} // namespace HINFO1
