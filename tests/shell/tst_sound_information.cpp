// Sound Information: opening on the saved settings, the choices and their test plays, Save's
// question and the three records, the check box written at once, first use, names too long for
// a record, the file lists, and the shared marks handed back to an activity.
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/activity_window.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Only the name matters to the dialog; the contents are just four bytes. A failed open returns
// from this helper, not from the test.
void touch(const QString &dir, const QString &name)
{
    QFile f(QDir(dir).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

// Three .wav files plus "1.wa4" and "1.wa2" in the content folder. "Default.wav" and "1.wa4" are
// what the test-play and random rows below expect to hear.
void stageSounds(const TestEnvironment &env)
{
    for (const char *name : {"Chime.wav", "Bells.wav", "Default.wav", "1.wa4", "1.wa2"})
        touch(env.contentDir(), QString::fromLatin1(name));
}

// Writes the three records and also sets the globals, so the dialog sees the same values in either
// place.
void saveSettings(const QString &right, const QString &wrong, const QString &sounds)
{
    WriteTextSetting(Settings::CorrectSoundSetting, right);
    WriteTextSetting(Settings::IncorrectSoundSetting, wrong);
    WriteTextSetting(Settings::OpeningClosingSoundsSetting, sounds);
    // As the main window reads them at start-up.
    HINFO1::CorrectSound = right;
    HINFO1::IncorrectSound = wrong;
    HINFO1::OpeningClosingSounds = sounds;
}

// Reads the three records in order. "<unreadable>" keeps an unreadable record distinct from an
// empty one.
QStringList records()
{
    QStringList out;
    for (SettingRecord r : {Settings::CorrectSoundSetting, Settings::IncorrectSoundSetting,
                            Settings::OpeningClosingSoundsSetting})
        out << ReadTextSetting(r).value_or(QStringLiteral("<unreadable>"));
    return out;
}

// The exact confirmation text Save shows. The two spaces after the first "If" have to match for
// the comparison to pass.
QString question(const QString &right, const QString &wrong)
{
    return QStringLiteral("Sound Settings are:\rIf  Correct: ") + right + QStringLiteral("\rIf Incorrect: ") + wrong
        + QStringLiteral("\r\rSave Settings?");
}

// The window shown as the user sees it, destroyed when closed.
struct Window {
    QPointer<Form2> w = new Form2;
    Window()
    {
        w->show();
        // Waits for the window to be exposed, not active; tests that need keyboard focus activate
        // it themselves.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the dialog was not shown");
    }
    ~Window() { delete w; }
    Form2 *operator->() const { return w; }
    bool closed()
    {
        runPostedEvents();
        return !w;
    }
    // A left click on the file, as the user picks it.
    void pick(Form2::Kind kind, const QString &name)
    {
        QListWidget *list = w->fileList(kind);
        const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }
    void choose(Form2::Kind kind, int option) { w->option(kind, option)->click(); }
    // Save is the button named "Command1".
    void save() { QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton); }
};

} // namespace

class TestSoundInformation : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheSavedSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("label");
        // Saved values map to options: "99" to None (0), "10" to Beep (1), a file name to Select
        // (2) and "100" to Random (3). Only the file-name row shows the name in the label.
        QTest::newRow("none") << "99" << 0 << "None Selected";
        QTest::newRow("beep") << "10" << 1 << "None Selected";
        QTest::newRow("file") << "Chime.wav" << 2 << "Chime.wav";
        QTest::newRow("random") << "100" << 3 << "None Selected";
        // With nothing saved, the dialog opens on option 2 with an empty label.
        QTest::newRow("nothing saved") << "" << 2 << "";
    }
    void opensOnTheSavedSettings()
    {
        QFETCH(QString, setting);
        QFETCH(int, option);
        QFETCH(QString, label);
        TestEnvironment env;
        stageSounds(env);
        // The same setting goes to both sides, so each group should open on the same option.
        saveSettings(setting, setting, QStringLiteral("Yes"));
        Window w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Sound Information"));
        for (Form2::Kind kind : {Form2::Correct, Form2::Incorrect}) {
            QVERIFY(w->option(kind, option)->isChecked());
            QCOMPARE(w->fileLabel(kind)->text(), label);
            // The file list and Test button are enabled only while option 2 is chosen.
            QCOMPARE(w->fileList(kind)->isEnabled(), option == 2);
            QCOMPARE(w->testButton(kind)->isEnabled(), option == 2);
        }
        QCOMPARE(w->option(Form2::Correct, 0)->text(), QStringLiteral("None"));
        // The Incorrect group's None has a trailing space, which tells the two otherwise identical
        // labels apart.
        QCOMPARE(w->option(Form2::Incorrect, 0)->text(), QStringLiteral("None "));
        QVERIFY(w->checkBox()->isChecked());
        // The working copy holds the setting as it was when the dialog opened.
        QCOMPARE(HINFO1::CorrectSoundWork, setting);

        // The keyboard opens on the chosen option and Tab reaches the other group's choice,
        // never an option a Space would choose in its place.
        QApplication::setActiveWindow(w.w);
        QTRY_COMPARE(QApplication::focusWidget(), w->option(Form2::Correct, option));
        auto *lower = w->findChild<QWidget *>(QStringLiteral("Frame3D2"));
        // Presses Tab at most four times, stopping once focus enters the lower frame, so the loop
        // ends even if that frame is never reached.
        for (int i = 0; i < 4 && !lower->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->option(Form2::Incorrect, option));
    }

    void saveAsksAndWritesTheRecords()
    {
        TestEnvironment env;
        stageSounds(env);
        saveSettings(QStringLiteral("99"), QStringLiteral("10"), QStringLiteral("No"));
        Window w;
        w.choose(Form2::Correct, Form2::OptionBeep);
        w.choose(Form2::Incorrect, Form2::OptionNone);
        w->checkBox()->setChecked(true); // not clicked: written only by Save
        // Neither the option clicks nor the programmatic check write anything yet.
        QCOMPARE(records(), (QStringList{"99", "10", "No"}));

        // No: the window stays open with the choices as they were.
        env.dialogs->expectMessage(question("Beep", "None"), QStringLiteral("Sound Settings"), 36, AnswerNo);
        w.save();
        QVERIFY(!w.closed());
        // The one beep comes from choosing Beep. It shows up even though the answer was No.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        QVERIFY(w->option(Form2::Correct, Form2::OptionBeep)->isChecked());
        QCOMPARE(records(), (QStringList{"99", "10", "No"}));
        QCOMPARE(HINFO1::CorrectSound, QStringLiteral("99"));

        env.dialogs->expectMessage(question("Beep", "None"), QStringLiteral("Sound Settings"), 36, AnswerYes);
        w.save();
        QVERIFY(w.closed());
        // Beep is stored as "10" and None as "99". The check box, though set without a click, is
        // written as "Yes" by Save.
        QCOMPARE(records(), (QStringList{"10", "99", "Yes"}));
        QCOMPARE(HINFO1::CorrectSound, QStringLiteral("10"));
        QCOMPARE(HINFO1::IncorrectSound, QStringLiteral("99"));
        QCOMPARE(HINFO1::OpeningClosingSounds, QStringLiteral("Yes"));
        // The working copy is cleared when the dialog closes.
        QCOMPARE(HINFO1::CorrectSoundWork, QString());
    }

    // No room to save: the check box and Save say so, the records keep every byte, the run goes
    // on with the old settings and the window stays open with the choices.
    void failedSaveIsReportedAndKeepsTheWindow()
    {
        TestEnvironment env;
        stageSounds(env);
        saveSettings(QStringLiteral("99"), QStringLiteral("10"), QStringLiteral("No"));
        // The setting records live in this file; its bytes are captured before the window opens.
        const QString path = env.programFile(QStringLiteral("SWR2.fil"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        Window w;
        w.choose(Form2::Correct, Form2::OptionBeep);
        const QString notSaved = FileNotSavedText(QStringLiteral("SWR2.fil"), NoRoomBeyond::reason());
        NoRoomBeyond full(before.size());
        env.dialogs->expectMessage(notSaved, QStringLiteral("Sound Information"), IconStop);
        // Clicking the check box tries to write at once, and the failure message is shown. The box
        // still ends up checked.
        QTest::mouseClick(w->checkBox(), Qt::LeftButton);
        QVERIFY(w->checkBox()->isChecked());

        // The Incorrect side shows "Beep" because its saved value is "10". The question and then
        // the failure are expected in that order.
        env.dialogs->expectMessage(question("Beep", "Beep"), QStringLiteral("Sound Settings"), 36, AnswerYes);
        env.dialogs->expectMessage(notSaved, QStringLiteral("Sound Information"), IconStop);
        w.save();
        QVERIFY(!w.closed());
        QVERIFY(w->option(Form2::Correct, Form2::OptionBeep)->isChecked());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // The globals keep the old setting, so the run goes on with it.
        QCOMPARE(HINFO1::CorrectSound, QStringLiteral("99"));
    }

    // What the user chose is what is played, described and saved.
    void choicesPlayedDescribedAndSaved_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("steps"); // "pick:<file>", "option:<n>", "test"
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("stored");
        const QStringList chime{QStringLiteral("play:Chime.wav")};
        // With nothing saved, the dialog opens on option 2 with no file. Save then describes the
        // choice as None and stores "99".
        QTest::newRow("first use, nothing chosen") << "" << QStringList{} << QStringList{} << "None" << "99";
        QTest::newRow("first use, beep") << "" << QStringList{"option:1"} << QStringList{"beep"} << "Beep" << "10";
        QTest::newRow("first use, a file") << "" << QStringList{"pick:Chime.wav"} << chime << "Chime.wav" << "Chime.wav";
        // With the random source fixed at 0.0, the random choice plays "1.wa4".
        QTest::newRow("first use, random") << "" << QStringList{"option:3"} << QStringList{"play:1.wa4"} << "Select Randomly" << "100";
        // No steps at all, yet one play is expected: Save plays the chosen sound.
        QTest::newRow("saved file kept") << "Chime.wav" << QStringList{} << chime << "Chime.wav" << "Chime.wav";
        // Picking the file plays nothing. Switching to Beep afterwards leaves only the beep that
        // Save gives, and "10" is stored.
        QTest::newRow("a file, then beep") << "99" << QStringList{"option:2", "pick:Chime.wav", "option:1"} << QStringList{"beep"} << "Beep" << "10";
        QTest::newRow("a file, none, select again") << "10" << QStringList{"option:2", "pick:Chime.wav", "option:0", "option:2"} << chime
                                                    << "Chime.wav" << "Chime.wav";
        QTest::newRow("saved 10, none") << "10" << QStringList{"option:0"} << QStringList{} << "None" << "99";
        // Test with no file picked beeps as the saved "10" does, and Save beeps again. The choice
        // stays Beep.
        QTest::newRow("saved 10, select without a pick, test") << "10" << QStringList{"option:2", "test"}
                                                               << QStringList{"beep", "beep"} << "Beep" << "10";
        // Test with nothing picked plays "Default.wav". Save keeps the saved random setting, plays
        // "1.wa4" and stores "100".
        QTest::newRow("saved 100, select, test") << "100" << QStringList{"option:2", "test"}
                                                 << QStringList{"play:Default.wav", "play:1.wa4"} << "Select Randomly" << "100";
        QTest::newRow("a file, tested") << "99" << QStringList{"option:2", "pick:Bells.wav", "test"}
                                        << QStringList{"play:Bells.wav", "play:Bells.wav"} << "Bells.wav" << "Bells.wav";
    }
    void choicesPlayedDescribedAndSaved()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sounds);
        QFETCH(QString, described);
        QFETCH(QString, stored);
        TestEnvironment env;
        stageSounds(env);
        saveSettings(saved, QStringLiteral("99"), QStringLiteral("No"));
        // Fixes the value the fake random source returns, so the random row hears the same file on
        // every run.
        env.random->script = {0.0};
        Window w;
        for (const QString &step : std::as_const(steps)) {
            if (step.startsWith(QLatin1String("pick:")))
                w.pick(Form2::Correct, step.mid(5));
            else if (step.startsWith(QLatin1String("option:")))
                w.choose(Form2::Correct, step.mid(7).toInt());
            else
                QTest::mouseClick(w->testButton(Form2::Correct), Qt::LeftButton);
        }
        // The Incorrect side was saved as "99", so it is described as None.
        env.dialogs->expectMessage(question(described, "None"), QStringLiteral("Sound Settings"), 36, AnswerYes);
        w.save();
        QVERIFY(w.closed());
        QCOMPARE(env.sound->events, sounds);
        QCOMPARE(records().first(), stored);
        QCOMPARE(HINFO1::CorrectSound, stored);
    }

    void wrongAnswerSideIsItsOwn()
    {
        TestEnvironment env;
        stageSounds(env);
        saveSettings(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("No"));
        Window w;
        w.choose(Form2::Incorrect, Form2::OptionSelect);
        w.pick(Form2::Incorrect, QStringLiteral("Bells.wav"));
        // Picking on the Incorrect side sets the shared integer to 88 and leaves the Correct
        // side's picked flag at 0.
        QCOMPARE(HINFO1::ScratchInteger, 88);
        QCOMPARE(HINFO1::CorrectFilePicked, 0);
        QCOMPARE(w->fileLabel(Form2::Incorrect)->text(), QStringLiteral("Bells.wav"));
        QTest::mouseClick(w->testButton(Form2::Incorrect), Qt::LeftButton);
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Bells.wav")});
        env.sound->events.clear();
        // The Correct side keeps its saved "10", described as Beep.
        env.dialogs->expectMessage(question("Beep", "Bells.wav"), QStringLiteral("Sound Settings"), 36, AnswerYes);
        w.save();
        // Save plays the Correct sound, then the Incorrect one.
        QCOMPARE(env.sound->events, (QStringList{QStringLiteral("beep"), QStringLiteral("play:Bells.wav")}));
        QCOMPARE(records(), (QStringList{"10", "Bells.wav", "No"}));
        QVERIFY(w.closed());
        // The shared integer is back to 0 once the dialog closes.
        QCOMPARE(HINFO1::ScratchInteger, 0);
    }

    void checkBoxWritesAtOnce()
    {
        TestEnvironment env;
        stageSounds(env);
        saveSettings(QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("No"));
        Window w;
        QTest::mouseClick(w->checkBox(), Qt::LeftButton);
        // A real click writes "Yes" to the third record and the global at once, without Save.
        QCOMPARE(records(), (QStringList{"10", "99", "Yes"}));
        QCOMPARE(HINFO1::OpeningClosingSounds, QStringLiteral("Yes"));
        w.choose(Form2::Correct, Form2::OptionNone);
        // Escape discards the option change, but the check box's record, already written, stays.
        QTest::keyClick(w.w, Qt::Key_Escape);
        QVERIFY(w.closed());
        QCOMPARE(records(), (QStringList{"10", "99", "Yes"}));
        QCOMPARE(HINFO1::CorrectSound, QStringLiteral("10"));
        QCOMPARE(HINFO1::CorrectSoundWork, QString());
        // Neither choosing None nor Escape plays anything.
        QVERIFY(env.sound->events.isEmpty());
    }

    // Names the 20-byte Windows-1252 record cannot hold are refused at Save; the window stays open.
    void fileNameTheRecordCannotHold_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("accepted");
        const QString tooLong = QStringLiteral("Sound file names can be at most 18 characters long.");
        const QString notWestern = QStringLiteral("Sound file names can use only Western European letters.");
        // "Fanfare-longest.wav" has 19 characters and is refused; "Fanfare-longer.wav" has 18 and
        // is accepted.
        QTest::newRow("19 characters") << "Fanfare-longest.wav" << tooLong << "Fanfare-longer.wav";
        // Japanese characters are not in Windows-1252, but é and € are, so "Café €.wav" is
        // accepted.
        QTest::newRow("Japanese") << QStringLiteral("\u65E5\u672C\u8A9E.wav") << notWestern
                                  << QStringLiteral("Caf\u00E9 \u20AC.wav");
        // A character outside the basic plane takes two UTF-16 code units and has no Windows-1252
        // form.
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F514.wav") << notWestern << "Bell.wav";
    }
    void fileNameTheRecordCannotHold()
    {
        QFETCH(QString, refused);
        QFETCH(QString, problem);
        QFETCH(QString, accepted);
        TestEnvironment env;
        stageSounds(env);
        touch(env.contentDir(), refused);
        touch(env.contentDir(), accepted);
        saveSettings(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
        Window w;
        w.choose(Form2::Correct, Form2::OptionSelect);
        w.pick(Form2::Correct, refused);
        // The reason is followed by the request to rename; no answer is set for this message.
        env.dialogs->expectMessage(problem + QStringLiteral("\rPlease rename the file or choose another one."),
                                   QStringLiteral("Sound Settings"), 48);
        w.save();
        QVERIFY(!w.closed());
        // A refused Save plays nothing and writes no record.
        QVERIFY(env.sound->events.isEmpty());
        QCOMPARE(records(), (QStringList{"99", "99", "No"}));

        // The Select option is still chosen, so picking the accepted name is enough.
        w.pick(Form2::Correct, accepted);
        env.dialogs->expectMessage(question(accepted, "None"), QStringLiteral("Sound Settings"), 36, AnswerYes);
        w.save();
        QVERIFY(w.closed());
        QCOMPARE(records(), (QStringList{accepted, "99", "No"}));
    }

    void fileListsTheWaveFilesOfBothFolders()
    {
        TestEnvironment env;
        // "3.wa4", "notes.txt" and the folder named "folder.wav" must not be listed, and
        // "Chime.wav" must appear only once.
        touch(env.contentDir(), QStringLiteral("Chime.wav"));
        touch(env.contentDir(), QStringLiteral("Bells.WAV"));
        touch(env.contentDir(), QStringLiteral("3.wa4"));
        touch(env.contentDir(), QStringLiteral("notes.txt"));
        touch(env.programDir(), QStringLiteral("chime.wav"));
        touch(env.programDir(), QStringLiteral("mine.wav"));
        QDir(env.programDir()).mkdir(QStringLiteral("folder.wav"));
        Window w;
        for (Form2::Kind kind : {Form2::Correct, Form2::Incorrect}) {
            QStringList shown;
            for (int i = 0; i < w->fileList(kind)->count(); ++i)
                shown << w->fileList(kind)->item(i)->text();
            // Both lists are identical. "chime.wav" from the program folder appears and
            // "Chime.wav" from the content folder does not.
            QCOMPARE(shown, (QStringList{"Bells.WAV", "chime.wav", "mine.wav"}));
        }
    }

    void helpPopupAndMenus()
    {
        TestEnvironment env;
        Window w;
        auto *help = w->findChild<QAction *>(QStringLiteral("mH"));
        QVERIFY(help);
        help->trigger();
        QCOMPARE(env.help->topics, QList<int>{1010});
        QStringList items;
        for (QAction *a : w->optionsMenu()->actions())
            items << a->text();
        // "&&" shows a literal ampersand; a single "&" marks the mnemonic letter.
        QCOMPARE(items, (QStringList{"Save &New Settings && Exit", "E&xit Without Saving"}));
        // The second item, Exit Without Saving, closes the dialog.
        w->optionsMenu()->actions().at(1)->trigger();
        QVERIFY(w.closed());
    }

    // Opened from an activity: the activity's own ScratchInteger is the same afterwards, and the
    // sound routines follow the saved settings alone again.
    void activityKeepsItsScratchInteger()
    {
        TestEnvironment env;
        stageSounds(env);
        saveSettings(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
        RunningProgram program;
        Startfrm *main = program.main;
        // Button 8 opens the activity registered as "Form6"; the wait below continues until it is
        // visible.
        main->OpenWindowOfButton(8);
        ActivityWindow *activity = nullptr;
        QTRY_VERIFY((activity = qobject_cast<ActivityWindow *>(WindowRegistry::find(QStringLiteral("Form6"))))
                    && activity->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(activity));
        runPostedEvents();
        // The activity's own value, which must survive the dialog.
        HINFO1::ScratchInteger = 7;
        int inside = -1;
        // The callback gets the modal dialog opened by the toolbar action and closes it with
        // Escape.
        whenModal([&](QWidget *modal) {
            auto *form = qobject_cast<Form2 *>(modal);
            QVERIFY(form);
            // The dialog starts with the shared integer at 0, not the activity's 7.
            inside = HINFO1::ScratchInteger;
            form->option(Form2::Incorrect, Form2::OptionSelect)->click();
            QListWidget *list = form->fileList(Form2::Incorrect);
            // Clicking the first listed file on the Incorrect side sets the shared integer to 88.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QCOMPARE(HINFO1::ScratchInteger, 88);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The toolbar action returns only after the modal dialog has closed.
        activity->toolbar()->button(QStringLiteral("17"))->trigger();
        QCOMPARE(inside, 0);
        // The activity's 7 is restored after the dialog set the value to 0 and then 88.
        QCOMPARE(HINFO1::ScratchInteger, 7);
        QCOMPARE(HINFO1::IncorrectSoundWork, QString());
        // Escape wrote nothing, so the records are as saved before the test.
        QCOMPARE(records(), (QStringList{"99", "99", "No"}));
        // Deletes every registered window and unbinds the catalogue, so the next test starts with
        // no windows.
        for (QWidget *w : WindowRegistry::loaded())
            delete w;
        WindowCatalogue::unbindAll();
    }
};

QTEST_MAIN(TestSoundInformation)
#include "tst_sound_information.moc"
