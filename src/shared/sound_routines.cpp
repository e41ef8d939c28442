/*
 * Plays every program sound by file name, choosing it from the saved settings, Sound Information's
 * working choice or a random clip pool, all held in HINFO1. Each path ends in PlayNamedSound. It
 * repaints the visible windows, tries the named file, then the default file, then a beep. A random
 * pool is a per-pool array that marks played clip numbers with 99, plus a count. When the count
 * reaches the pool size, every mark is cleared and a new cycle begins.
 */
#include "shared/sound_routines.h"

#include "core/program_folder.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/yield_events.h"

#include <QApplication>
#include <QWidget>

namespace {

// The user sees what was just set while the sound blocks.
void paintWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible())
            w->repaint();
}

// When picked is false, "10" in either string beeps and "99" stays silent. Otherwise a non-empty
// working choice wins over the saved one: saved "5" and work "" play "5".
void playAnswer(const QString &saved, const QString &work, bool picked)
{
    if (!picked) {
        if (saved == QLatin1String("10") || work == QLatin1String("10")) {
            Services::sound().beep();
            return;
        }
        if (saved == QLatin1String("99") || work == QLatin1String("99"))
            return;
    }
    PlayNamedSound(work.isEmpty() ? saved : work);
}

// The played array is indexed 1..clips, so index 0 is unused. With 27 clips, the 28th call finds
// count 27 > 26, clears every mark and starts a new cycle.
int drawWithoutRepeat(std::array<int, 31> &played, int &count, int clips)
{
    YieldEvents();
    if (count > clips - 1) {
        played.fill(0);
        count = 0;
    }
    int n = 0;
    // Bounded: a cycle always has an unplayed clip, so a handful of draws finds one; the
    // fallback keeps a broken generator from looping for ever.
    for (int tries = 0; tries < 10000; ++tries) {
        // Draws again only while the number is in range and already marked; an out-of-range number
        // leaves the loop and is replaced below.
        n = Vb::Draw(clips, Services::random().uniform());
        if (n < 1 || n > clips || played[n] != 99)
            break;
    }
    if (n >= 1 && n <= clips && played[n] == 99) {
        // If every draw hit a marked clip, the first unmarked clip from 1 upward is taken instead.
        for (n = 1; n <= clips && played[n] == 99; ++n) {}
    }
    if (n < 1 || n > clips)
        n = clips;
    played[n] = 99;
    ++count;
    return n;
}

} // namespace

void PlayNamedSound(const QString &name)
{
    paintWindows();
    // An empty path, or a file that fails to play, falls through to the default file and finally
    // to a beep.
    const QString path = ProgramFolder::findForRead(name);
    if (!path.isEmpty() && Services::sound().playFile(path))
        return;
    const QString fallback = ProgramFolder::findForRead(kDefaultSoundFile);
    if (fallback.isEmpty() || !Services::sound().playFile(fallback))
        Services::sound().beep();
}

void PlayCorrectSound()
{
    playAnswer(HINFO1::CorrectSound, HINFO1::CorrectSoundWork, HINFO1::CorrectFilePicked == 88);
}

void PlayIncorrectSound()
{
    playAnswer(HINFO1::IncorrectSound, HINFO1::IncorrectSoundWork, HINFO1::ScratchInteger == 88);
}

void PlayRandomCorrectSound()
{
    const int n = drawWithoutRepeat(HINFO1::CorrectClipPlayed, HINFO1::CorrectClipCount, 27);
    // A draw of 4 plays "4.wa4".
    PlayNamedSound(QString::number(n) + QStringLiteral(".wa4"));
}

void PlayRandomIncorrectSound()
{
    const int n = drawWithoutRepeat(HINFO1::IncorrectClipPlayed, HINFO1::IncorrectClipCount, 21);
    PlayNamedSound(QString::number(n) + QStringLiteral(".wa2"));
}

void PlayOpeningSound()
{
    YieldEvents();
    // qBound keeps the number between 1 and 8 whatever Draw returns, so the name is always Start1
    // to Start8.
    const int n = Vb::Draw(8, Services::random().uniform());
    PlayNamedSound(QStringLiteral("Start%1.wa1").arg(qBound(1, n, 8)));
}

void PlayClosingSound()
{
    YieldEvents();
    const int n = Vb::Draw(11, Services::random().uniform());
    PlayNamedSound(QStringLiteral("GEnd%1.wa1").arg(qBound(1, n, 11)));
}

void PlayAnswerSound(bool correct)
{
    if (correct) {
        // Only the exact saved text "100" selects the pool; the working choice plays no part in
        // this test.
        if (HINFO1::CorrectSound == QLatin1String("100"))
            PlayRandomCorrectSound();
        else
            PlayCorrectSound();
    } else {
        if (HINFO1::IncorrectSound == QLatin1String("100"))
            PlayRandomIncorrectSound();
        else
            PlayIncorrectSound();
    }
}
