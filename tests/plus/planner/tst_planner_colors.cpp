// The Daily Planner's colours (text colour, the month grid's background through the selector,
// the colour question and its save) and the hand-over to the backup window.
#include "planner_fixture.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/printing/print_preview.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_catalogue.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString kColorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
const QString kColorTitle = QStringLiteral("Color Changes");

void exitWith(Planner &p, TestEnvironment &env, int colorAnswer)
{
    // The answer is queued before the click, since Command2 raises the colour question at once;
    // the wait then holds until p.w is null, so the window is gone when this returns.
    env.dialogs->expectMessage(kColorQuestion, kColorTitle, 36, colorAnswer);
    p.button("Command2")->click();
    QTRY_VERIFY(p.w.isNull());
}

// An empty optional means the record was never written; the tests read record 21 for the text
// colour and record 33 for the grid background choice.
std::optional<QString> record(int n)
{
    return ReadTextSetting(SettingsFile::GColor2, n);
}

// Backup1 as the planner sees it: records what it was handed, may act, and closes at once.
struct ScriptedBackup {
    QList<QList<double>> seen;
    std::function<void()> act;

    void install()
    {
        // The factory captures this, so the ScriptedBackup must outlive every Backup1 window made
        // while it is bound.
        WindowCatalogue::bindFactory(QStringLiteral("Backup1"), [this] {
            auto *dialog = new QDialog;
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Each opening appends the three values the planner set before showing it; in these
            // tests the third is the year of the picked day, e.g. 2025 after picking 2 June 2025.
            seen.append({double(HINFO1::BackupMode), double(HINFO1::BackupSetCode), HINFO1::ScratchNumber});
            // The zero-delay timer runs once the planner has the dialog and control is back in the
            // event loop; with the dialog as context, the call is dropped if the dialog goes
            // first.
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (act)
                    act();
                // Both globals are cleared before accept(), so whatever reacts to the close finds
                // them at zero, not at the values recorded above.
                HINFO1::BackupMode = 0;
                HINFO1::BackupSetCode = 0;
                dialog->accept();
            });
            return dialog;
        });
    }
};

void store(QDate date, const QString &text)
{
    // Writes the text into entry 1 of that day's stored record, leaving the planner's own boxes
    // untouched.
    storeDay(date, {{1, text}});
}

} // namespace

class TestPlannerColors : public QObject {
    Q_OBJECT
private slots:
    // With no settings written, every colour comes from the planner's defaults.
    void firstRunColours()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        for (const char *name : {"Panel3D1", "SSPanel1", "SSPanel3", "SSPanel4", "SSPanel5", "SSPanel6"})
            QVERIFY2(p.find<Panel3D>(QLatin1String(name))->backColor() == 12632256u, name);
        QCOMPARE(p.w->textColor(), 0x80000008u);
        QCOMPARE(p.grid()->backColor(), 0x80000005u);
        // The selector shows the grid colour as a signed 32-bit number: 0x80000005 is 2147483653,
        // and 2147483653 - 4294967296 = -2147483643.
        QCOMPARE(p.w->selector()->value(), QStringLiteral("-2147483643"));
        // PrintColor follows the grid's text colour from the first load.
        QCOMPARE(HINFO1::PrintColor.toInt(), qint32(p.grid()->foreColor()));
    }

    // The print preview takes the panel colour too: round the page, its frames and options, and
    // its three value boxes; the sample takes its frame's.
    void printPreviewTakesThePanelColour()
    {
        TestEnvironment env;
        // The setting is written before the Planner opens, so its load reads 255.
        WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("255"));
        Planner p;
        QVERIFY(p.openPlanner());
        QCOMPARE(p.find<PrintPreview>(QStringLiteral("VSPrinter1"))->surroundColor(), 255u);
        for (const char *name : {"SSPanel80", "Panel3D80_0", "Panel3D80_1", "Panel3D80_2", "Panel3d82"})
            QVERIFY2(p.find<Panel3D>(QLatin1String(name))->backColor() == 255u, name);
        for (const char *name : {"Frame80_0", "Frame80_1", "Frame80_2", "Frame80_3", "Option81", "Option82_0",
                                 "Option82_1", "Option83_0", "Option83_1"})
            QVERIFY2(ActivityWindow::BackColor(p.find(QLatin1String(name))) == 255u, name);
    }

    void textColourIsSavedOnYesOnly()
    {
        TestEnvironment env;
        {
            Planner p;
            QVERIFY(p.openPlanner());
            // A cancelled dialog changes nothing.
            env.dialogs->expectColor(std::nullopt);
            p.action("mOTC")->trigger();
            QCOMPARE(p.w->ColorsChanged, 0);
            QCOMPARE(HINFO1::PrintColor.toInt(), qint32(p.grid()->foreColor()));
            // The boxes' own background is refused.
            env.dialogs->expectColor(0x80000005u);
            env.dialogs->expectMessage(
                QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
                QStringLiteral("Color Conflict"), 16);
            p.action("mOTC")->trigger();
            QCOMPARE(p.w->ColorsChanged, 0);
            env.dialogs->expectColor(255u);
            p.action("mOTC")->trigger();
            // The value 255 shows as red in the entry boxes' palette and becomes both the grid's
            // text colour and PrintColor.
            QCOMPARE(p.entry(3)->palette().color(QPalette::Text), QColor(Qt::red));
            QCOMPARE(p.grid()->foreColor(), 255u);
            QCOMPARE(HINFO1::PrintColor.toInt(), 255);
            // Answering No discards the change, so record 21 is still unset after the window
            // closes.
            exitWith(p, env, AnswerNo);
        }
        QCOMPARE(record(21).value_or(QString()), QString());
        {
            Planner p;
            QVERIFY(p.openPlanner());
            // The next opening is back on the default text colour because nothing was saved.
            QCOMPARE(p.w->textColor(), 0x80000008u);
            env.dialogs->expectColor(255u);
            p.action("mOTC")->trigger();
            exitWith(p, env, AnswerYes);
        }
        QCOMPARE(record(21), QStringLiteral("255"));
        // Saving a text colour writes record 21 only; record 33 stays unset.
        QCOMPARE(record(33).value_or(QString()), QString());
        Planner again;
        QVERIFY(again.openPlanner());
        QCOMPARE(again.grid()->foreColor(), 255u);
    }

    void gridBackgroundChoicesAreSavedOnlyWhenMadeInThisOpening()
    {
        TestEnvironment env;
        // Command4 shows the month view; mOGrid is on only there, so the selector is opened
        // through it.
        auto openSelector = [](Planner &p) {
            p.button("Command4")->click();
            QVERIFY(p.action("mOGrid")->isEnabled());
            p.action("mOGrid")->trigger();
            QVERIFY(p.w->selector()->isOpen());
        };
        {
            Planner p;
            QVERIFY(p.openPlanner());
            openSelector(p);
            // Taking the default counts as a colour change, which makes the exit ask the colour
            // question.
            p.w->selector()->useDefault();
            QCOMPARE(p.w->ColorsChanged, 1);
            p.button("Command5")->click();
            exitWith(p, env, AnswerYes);
        }
        // The choice made in this opening is saved as "Default".
        QCOMPARE(record(33), QStringLiteral("Default"));
        {
            // A picture chosen and answered No, then a text colour only: record 33 stays.
            Planner p;
            QVERIFY(p.openPlanner());
            openSelector(p);
            // Thumbnail 6 is counted from 0; the last block shows it saved as "WP7".
            p.w->selector()->previewThumbnail(6);
            p.w->selector()->useAbove();
            p.button("Command5")->click();
            // No drops the picture, so record 33 keeps "Default".
            exitWith(p, env, AnswerNo);
        }
        {
            Planner p;
            QVERIFY(p.openPlanner());
            env.dialogs->expectColor(0xFF0000u);
            p.action("mOTC")->trigger();
            // Yes saves here, but no background was chosen in this opening, so record 33 is not
            // rewritten.
            exitWith(p, env, AnswerYes);
        }
        QCOMPARE(record(33), QStringLiteral("Default"));
        {
            // Use Above with picture 7, then the selector again and Esc: the choice holds.
            Planner p;
            QVERIFY(p.openPlanner());
            openSelector(p);
            p.w->selector()->previewThumbnail(6);
            p.w->selector()->useAbove();
            // Reopening the selector and leaving by Esc closes it without undoing the Use Above
            // choice made before.
            p.action("mOGrid")->trigger();
            QTest::keyClick(p.w, Qt::Key_Escape);
            QVERIFY(!p.w->selector()->isOpen());
            QVERIFY(p.find<Panel3D>(QStringLiteral("SSPanel3"))->isVisible());
            p.button("Command5")->click();
            exitWith(p, env, AnswerYes);
        }
        QCOMPARE(record(33), QStringLiteral("WP7"));
    }

    void storedPictureValues()
    {
        TestEnvironment env;
        writePictures(env.programDir());
        // The value is stored in lower case, yet the wallpaper loaded has the width of WP7.jpg.
        QVERIFY(WriteTextSetting(Settings::PlannerGridBackgroundSetting, QStringLiteral("wp7")));
        {
            Planner p;
            QVERIFY(p.openPlanner());
            QCOMPARE(pictureWidth(QStringLiteral("WP7.jpg")), p.grid()->wallpaper().width());
            p.button("Command4")->click();
            p.action("mOGrid")->trigger();
            // All sixteen thumbnails are checked for being shown raised while the stored picture
            // is in use.
            for (int i = 0; i < 16; ++i)
                QVERIFY(!p.w->selector()->isThumbnailFlat(i));
            p.action("mOGrid")->trigger();
            p.w->close();
            QTRY_VERIFY(p.w.isNull());
        }
        // A number with no matching picture leaves the grid without a wallpaper.
        QVERIFY(WriteTextSetting(Settings::PlannerGridBackgroundSetting, QStringLiteral("WP99")));
        Planner p;
        QVERIFY(p.openPlanner());
        QVERIFY(!p.grid()->hasWallpaper());
    }

    // As Thoughts does: the message, then the window stays with its colours still to save.
    void failedColourSaveLeavesTheFileAndKeepsTheWindow()
    {
        TestEnvironment env;
        // Writing a text colour first makes GColor2.Fil exist, so its bytes can be compared after
        // the failed save.
        QVERIFY(WriteTextSetting(Settings::PlannerTextColorSetting, QStringLiteral("65280")));
        QFile file(env.programFile(QStringLiteral("GColor2.Fil")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        Planner p;
        QVERIFY(p.openPlanner());
        env.dialogs->expectColor(255u);
        p.action("mOTC")->trigger();
        {
            // While full is in scope the save fails, and the expected message ends with
            // NoRoomBeyond::reason().
            NoRoomBeyond full(0);
            env.dialogs->expectMessage(kColorQuestion, kColorTitle, 36, AnswerYes);
            env.dialogs->expectMessage(QStringLiteral("The file GColor2.Fil could not be saved.\r") + NoRoomBeyond::reason(),
                                       QStringLiteral("Daily Planner"), 16);
            p.button("Command2")->click();
            // After the failure the window stays open instead of closing.
            QVERIFY(!p.closed());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // The unsaved change is kept, so the next exit asks again and this time record 21 is
        // written.
        QCOMPARE(p.w->ColorsChanged, 1);
        QCOMPARE(p.w->textColor(), 255u);
        exitWith(p, env, AnswerYes);
        QCOMPARE(record(21), QStringLiteral("255"));
    }

    // The Load after a restore starts the background choice afresh, as every Load does: a later
    // text colour saved with Yes leaves record 33 as it was.
    void restoreDropsAnEarlierBackgroundChoice()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        // A background is chosen first so the test can show the restore's Load dropping it.
        p.button("Command4")->click();
        p.action("mOGrid")->trigger();
        p.w->selector()->useDefault();
        p.button("Command5")->click();
        ScriptedBackup backup;
        backup.install();
        p.action("mUR")->trigger();
        QCOMPARE(backup.seen.size(), 1);
        // After the restore the Load has reset ColorsChanged to 0, although the default background
        // was chosen before it.
        QCOMPARE(p.w->ColorsChanged, 0);
        env.dialogs->expectColor(255u);
        p.action("mOTC")->trigger();
        exitWith(p, env, AnswerYes);
        QCOMPARE(record(21), QStringLiteral("255"));
        // Only the text colour made after the restore is saved; the earlier background choice
        // leaves record 33 unset.
        QCOMPARE(record(33).value_or(QString()), QString());
    }

    void utilitiesOfferABackupOnlyOfAYearWithData()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        QMenu *utilities = p.w->findChild<QMenu *>(QStringLiteral("mU"));
        // The menu's aboutToShow handler sets its items, so it is emitted directly each time
        // instead of opening the menu.
        emit utilities->aboutToShow();
        // With nothing stored yet Backup is off, while Restore stays on.
        QVERIFY(!p.action("mUB")->isEnabled() && p.action("mUR")->isEnabled());
        store(QDate(2026, 3, 2), QStringLiteral("Saved"));
        // After a day is stored the same handler turns Backup on.
        emit utilities->aboutToShow();
        QVERIFY(p.action("mUB")->isEnabled());
    }

    void backupSavesFirstAndShowsTheStoredDayAfter()
    {
        TestEnvironment env;
        store(QDate(2025, 6, 1), QStringLiteral("Stored"));
        Planner p;
        QVERIFY(p.openPlanner());
        ScriptedBackup backup;
        backup.install();
        p.pick(QDate(2025, 6, 2));
        p.type(p.entry(0), QStringLiteral("Typed"));
        // Yes saves the typed day before Backup1 opens, which is why the stored day reads "Typed"
        // afterwards.
        env.dialogs->expectMessage(QStringLiteral("Save changes/entries before next action?"),
                                   QStringLiteral("Daily Planner"), 36, AnswerYes);
        p.action("mUB")->trigger();
        // ScratchNumber is 2025, the year of the picked day, not of the planner's opening date.
        QCOMPARE(backup.seen, (QList<QList<double>>{{0, 32, 2025}}));
        QCOMPARE(p.entry(0)->text(), QStringLiteral("Typed"));
        QCOMPARE(ReadPlannerDay(2025, PlannerDayKey(6, 2))->entry(1), QStringLiteral("Typed"));
        // The save before the backup leaves no entry marked as changed.
        QCOMPARE(p.w->entriesChanged(), 0);
    }

    void restoreAsksFirstAndLoadsAgain_data()
    {
        QTest::addColumn<bool>("rewrites");
        QTest::newRow("restored") << true;
        QTest::newRow("nothing done") << false;
    }
    void restoreAsksFirstAndLoadsAgain()
    {
        QFETCH(bool, rewrites);
        TestEnvironment env;
        store(QDate(2026, 3, 14), QStringLiteral("Before"));
        Planner p;
        QVERIFY(p.openPlanner());
        ScriptedBackup backup;
        if (rewrites)
            backup.act = [] { store(QDate(2026, 3, 14), QStringLiteral("Restored")); };
        backup.install();
        p.pick(QDate(2026, 3, 20));
        p.type(p.entry(0), QStringLiteral("Unsaved"));
        env.dialogs->expectMessage(QStringLiteral("Save changes/entries before next action?"),
                                   QStringLiteral("Daily Planner"), 36, AnswerNo);
        p.action("mUR")->trigger();
        QCOMPARE(backup.seen, (QList<QList<double>>{{99, 33, 2026}}));
        // The reload after the restore leaves the 20th behind and selects 14 March.
        QCOMPARE(p.calendar()->selectedDate(), QDate(2026, 3, 14));
        QCOMPARE(p.entry(0)->text(), rewrites ? QStringLiteral("Restored") : QStringLiteral("Before"));
        QCOMPARE(p.w->entriesChanged(), 0);
        QCOMPARE(p.find<QComboBox>(QStringLiteral("Combo1"))->count(), 31);
        QVERIFY(p.button("Command2")->isEnabled());
        // The 20th was never written because the question was answered No.
        QVERIFY(!ReadPlannerDay(2026, PlannerDayKey(3, 20))->isSaved());
    }
};

QTEST_MAIN(TestPlannerColors)
#include "tst_planner_colors.moc"
