// The shared sound routines: the answer sounds by setting and unsaved choice, the clip pools
// drawn without repetition, the default sound for a missing clip, and names that never leave
// the program and content folders.
#include "fakes.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

void touch(const QString &dir, const QString &name)
{
    QFile f(QDir(dir).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

// The content folder as the build stages it: the clips, the default sound and a user file.
void stageClips(const TestEnvironment &env, int skipCorrect = 0)
{
    for (int n = 1; n <= 27; ++n)
        if (n != skipCorrect)
            touch(env.contentDir(), QStringLiteral("%1.wa4").arg(n));
    for (int n = 1; n <= 21; ++n)
        touch(env.contentDir(), QStringLiteral("%1.wa2").arg(n));
    touch(env.contentDir(), kDefaultSoundFile);
    touch(env.contentDir(), QStringLiteral("Chime.wav"));
}

} // namespace

class TestSoundRoutines : public QObject {
    Q_OBJECT
private slots:
    void answerSounds_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("work");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QStringList>("events");
        const QStringList beep{QStringLiteral("beep")};
        const QStringList none;
        const QStringList fallback{QStringLiteral("play:Default.wav")};
        QTest::newRow("10 beeps") << "10" << "" << 0 << beep;
        QTest::newRow("99 is silent") << "99" << "" << 0 << none;
        QTest::newRow("saved 99, choice 10") << "99" << "10" << 0 << beep;
        QTest::newRow("saved 10, choice 99") << "10" << "99" << 0 << beep;
        QTest::newRow("a file") << "Chime.wav" << "" << 0 << QStringList{QStringLiteral("play:Chime.wav")};
        QTest::newRow("the choice goes first") << "99" << "chime.WAV" << 88 << QStringList{QStringLiteral("play:Chime.wav")};
        QTest::newRow("picked 10 is a name") << "99" << "10" << 88 << fallback;
        QTest::newRow("nothing saved yet") << "" << "" << 0 << fallback;
        QTest::newRow("blanks count") << " 10" << "" << 0 << fallback;
        QTest::newRow("missing file") << "Gone.wav" << "" << 0 << fallback;
        // %o names a file that exists beside the program folder.
        QTest::newRow("parent folder") << "../%o" << "" << 0 << fallback;
        QTest::newRow("absolute path") << "%a" << "" << 0 << fallback;
        QTest::newRow("sub-folder") << "sub/Chime.wav" << "" << 0 << fallback;
        QTest::newRow("system file") << "/etc/passwd" << "" << 0 << fallback;
        QTest::newRow("backslash") << "..\\%o" << "" << 0 << fallback;
        QTest::newRow("dot dot") << ".." << "" << 0 << fallback;
        QTest::newRow("picked parent folder") << "99" << "../%o" << 88 << fallback;
    }
    void answerSounds()
    {
        QFETCH(QString, saved);
        QFETCH(QString, work);
        QFETCH(int, picked);
        QFETCH(QStringList, events);
        for (const bool correct : {true, false}) {
            TestEnvironment env;
            stageClips(env);
            // Files beside and below the program folder must stay out of reach.
            const QString outsideName = QDir(env.programDir()).dirName() + QStringLiteral(".wav");
            const QString outside = QDir::cleanPath(env.programDir() + QStringLiteral("/../") + outsideName);
            touch(QFileInfo(outside).path(), outsideName);
            QDir(env.programDir()).mkdir(QStringLiteral("sub"));
            touch(env.programDir() + QStringLiteral("/sub"), QStringLiteral("Chime.wav"));
            const QString setting = QString(saved).replace(QStringLiteral("%o"), outsideName).replace(QStringLiteral("%a"), outside);
            const QString choice = QString(work).replace(QStringLiteral("%o"), outsideName);
            if (correct) {
                HINFO1::CorrectSound = setting;
                HINFO1::CorrectSoundWork = choice;
                HINFO1::CorrectFilePicked = picked;
                PlayCorrectSound();
            } else {
                HINFO1::IncorrectSound = setting;
                HINFO1::IncorrectSoundWork = choice;
                HINFO1::ScratchInteger = picked;
                PlayIncorrectSound();
            }
            QFile::remove(outside);
            QCOMPARE(env.sound->events, events);
        }
    }

    // Each mark belongs to its own kind: the wrong-answer mark does not make a right-answer
    // beep play as a file, and the other way round.
    void marksAreKeptApart()
    {
        TestEnvironment env;
        stageClips(env);
        HINFO1::CorrectSound = QStringLiteral("10");
        HINFO1::IncorrectSound = QStringLiteral("10");
        HINFO1::ScratchInteger = 88;
        PlayCorrectSound();
        HINFO1::ScratchInteger = 0;
        HINFO1::CorrectFilePicked = 88;
        PlayIncorrectSound();
        QCOMPARE(env.sound->events, (QStringList{QStringLiteral("beep"), QStringLiteral("beep")}));
    }

    void poolsPlayEveryClipOncePerCycle_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::newRow("27 right-answer clips") << true;
        QTest::newRow("21 wrong-answer clips") << false;
    }
    void poolsPlayEveryClipOncePerCycle()
    {
        QFETCH(bool, correct);
        TestEnvironment env;
        stageClips(env);
        const int clips = correct ? 27 : 21;
        const QString ext = correct ? QStringLiteral(".wa4") : QStringLiteral(".wa2");
        const QString middle = QStringLiteral("play:%1").arg(clips / 2 + 1) + ext;
        auto play = [&] {
            if (correct)
                PlayRandomCorrectSound();
            else
                PlayRandomIncorrectSound();
        };
        // A generator that keeps coming back to the same clip must still finish the cycle.
        for (int i = 0; i < 3 * clips; ++i)
            env.random->script.push_back(0.5);
        for (int call = 0; call < clips; ++call)
            play();
        QCOMPARE(env.sound->events.first(), middle);
        // The 28th (22nd) call begins a new cycle: the clip of the last one may play again.
        env.random->script = {0.5};
        for (int call = 0; call < clips; ++call)
            play();
        QCOMPARE(env.sound->events.size(), 2 * clips);
        QCOMPARE(env.sound->events.at(clips), middle);
        for (int cycle = 0; cycle < 2; ++cycle) {
            QSet<QString> played;
            for (int i = 0; i < clips; ++i) {
                const QString e = env.sound->events.at(cycle * clips + i);
                QVERIFY2(e.startsWith(QStringLiteral("play:")) && e.endsWith(ext), qPrintable(e));
                played.insert(e);
            }
            QCOMPARE(played.size(), clips);
        }
        QCOMPARE(correct ? HINFO1::CorrectClipCount : HINFO1::IncorrectClipCount, clips);
    }

    void missingClipPlaysTheDefaultAndCounts()
    {
        TestEnvironment env;
        stageClips(env, 3);
        env.random->script = {2.5 / 27, 2.5 / 27, 0.0};
        PlayRandomCorrectSound();
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Default.wav")});
        QCOMPARE(HINFO1::CorrectClipPlayed[3], 99);
        QCOMPARE(HINFO1::CorrectClipCount, 1);
        // Clip 3 is done for this cycle: the next draw of 3 is drawn again.
        PlayRandomCorrectSound();
        QCOMPARE(env.sound->events.last(), QStringLiteral("play:1.wa4"));
    }

    void answerHabitTestsOnlyTheSavedSetting()
    {
        TestEnvironment env;
        stageClips(env);
        HINFO1::CorrectSound = QStringLiteral("100");
        HINFO1::IncorrectSound = QStringLiteral("Chime.wav");
        HINFO1::IncorrectSoundWork = QStringLiteral("100");
        env.random->script = {0.0};
        PlayAnswerSound(true);
        PlayAnswerSound(false); // the choice "100" is not a code of its own: played as a name
        QCOMPARE(env.sound->events, (QStringList{QStringLiteral("play:1.wa4"), QStringLiteral("play:Default.wav")}));
    }
};

QTEST_MAIN(TestSoundRoutines)
#include "tst_sound_routines.moc"
