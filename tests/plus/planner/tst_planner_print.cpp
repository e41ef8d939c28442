// The Daily Planner's print commands: the day in one or two columns, the month, the print
// options, the guide lines record, help and Esc while the preview shows.
#include "planner_fixture.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"
#include "shared/print_preview_panel.h"
#include "platform/printing/print_document.h"
#include "platform/printing/print_preview.h"
#include "shared/setting_records.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {


void storeTimeOnly(int slot)
{
    DayBoxes boxes;
    // The slot is 1-based, so slot 4 fills times[3]. Only a time is stored, no text, which is
    // still enough for the print tests to have something to print.
    boxes.times[slot - 1] = QStringLiteral("4:00 PM");
    // QVERIFY returns from this helper on failure, not from the calling test, though the failure
    // is still recorded.
    QVERIFY(WritePlannerDay(2026, PlannerDayKey(3, 14), FillDayRecord(boxes)));
}

} // namespace

class TestPlannerPrint : public QObject {
    Q_OBJECT
private slots:
    void printsTheDayInOneOrTwoColumns()
    {
        TestEnvironment env;
        storeTimeOnly(4);
        Planner p;
        QVERIFY(p.openPlanner());
        p.button("Command7")->click();
        QVERIFY(p.w->previewPanel()->isVisible());
        // The day preview opens in layout 2 with the one-column option checked. The grid lines box
        // is hidden for the day.
        QCOMPARE(p.w->printLayout(), 2);
        QCOMPARE(p.caption("Panel3D80_0"), QStringLiteral(" Times New Roman"));
        QCOMPARE(p.caption("Panel3D80_1"), QStringLiteral(" 10"));
        QVERIFY(!p.menusEnabled());
        QVERIFY(p.find<QRadioButton>(QStringLiteral("Option83_0"))->isChecked());
        QVERIFY(!p.find<QCheckBox>(QStringLiteral("Check83"))->isVisible());
        // F1 while the preview shows records exactly one help request.
        QTest::keyClick(p.w, Qt::Key_F1);
        QCOMPARE(env.help->topics, QList<int>{1014});
        p.find<QRadioButton>(QStringLiteral("Option83_1"))->click();
        QCOMPARE(p.w->printLayout(), 22);
        // Auto Size keeps the two-column layout chosen just before.
        p.find<QPushButton>(QStringLiteral("SSCommand2"))->click();
        QCOMPARE(p.w->printLayout(), 22);
        // Esc: the enlarged preview back to normal, then the preview closed, then Exit.
        p.find<QPushButton>(QStringLiteral("SSCommand1"))->click();
        // From here, each Esc undoes one step: the enlarged preview shrinks back, then the preview
        // closes, then the planner itself closes.
        QVERIFY(p.w->previewPanel()->isEnlarged());
        QTest::keyClick(p.w, Qt::Key_Escape);
        QVERIFY(!p.w->previewPanel()->isEnlarged() && p.w->previewPanel()->isVisible());
        QTest::keyClick(p.w, Qt::Key_Escape);
        QTRY_VERIFY(!p.w->previewPanel()->isVisible());
        QTRY_VERIFY(p.menusEnabled());
        QTest::keyClick(p.w, Qt::Key_Escape);
        // p.w is checked with isNull, so it goes null once the window has been deleted. The last
        // Esc therefore destroyed the planner window.
        QTRY_VERIFY(p.w.isNull());
    }

    // The first time box gives the print font its start: its "MS Sans Serif" 8.25, not bold,
    // prints in the regular face of "Times New Roman", whatever face another window left.
    void printFontStartsFromTheTimeBoxFace()
    {
        TestEnvironment env;
        storeTimeOnly(4);
        // Bold and italic are set beforehand as if another window had left them; opening each
        // preview must clear both.
        HINFO1::PrintFontBold = true;
        HINFO1::PrintFontItalic = true;
        Planner p;
        QVERIFY(p.openPlanner());
        // The same checks run for the day preview and then for the month preview, which opens from
        // the month view.
        for (const bool month : {false, true}) {
            if (month) {
                p.button("Command4")->click();
                p.action("mOP")->trigger();
            } else {
                p.button("Command7")->click();
            }
            QVERIFY(p.w->previewPanel()->isVisible());
            QVERIFY(!HINFO1::PrintFontBold.toBool() && !HINFO1::PrintFontItalic.toBool());
            QCOMPARE(p.caption("Panel3D80_0"), QStringLiteral(" Times New Roman"));
            const QFont sample = p.panel("Panel3d82")->font();
            QVERIFY(!sample.bold() && !sample.italic());
            int texts = 0;
            // Every text item on page 1 is checked, and at least four are required so that the
            // check cannot pass on an empty page.
            for (const PrintItem &item : p.w->previewPanel()->preview()->document().page(1).items) {
                if (item.kind != PrintItem::Text)
                    continue;
                ++texts;
                QVERIFY2(!item.font.bold && !item.font.italic, qPrintable(item.text));
            }
            QVERIFY(texts > 3);
            // This button closes the preview, and the menus come back before the next pass.
            p.find<QPushButton>(QStringLiteral("SSCommand80_2"))->click();
            QTRY_VERIFY(p.menusEnabled());
        }
    }

    void nothingToPrintLeavesTheMenus()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        // A fresh environment stores nothing for the day, so Print shows this message and opens no
        // preview.
        env.dialogs->expectMessage(QStringLiteral("There are currently No Entries to Print!"), QStringLiteral("Print"), 64);
        p.action("mOP")->trigger();
        QVERIFY(!p.w->previewPanel()->isVisible());
        QVERIFY(p.menusEnabled());
    }

    void printsTheMonthWithItsGridLinesOption()
    {
        TestEnvironment env;
        storeTimeOnly(4);
        Planner p;
        QVERIFY(p.openPlanner());
        p.button("Command4")->click();
        p.action("mOP")->trigger();
        QVERIFY(p.w->previewPanel()->isVisible());
        // The month prints in layout 0 at size 14, with the grid lines box shown and checked and
        // the column option hidden.
        QCOMPARE(p.w->printLayout(), 0);
        QCOMPARE(p.caption("Panel3D80_1"), QStringLiteral(" 14"));
        auto *gridLines = p.find<QCheckBox>(QStringLiteral("Check83"));
        QVERIFY(gridLines->isVisible() && gridLines->isChecked());
        QVERIFY(!p.find<QRadioButton>(QStringLiteral("Option83_0"))->isVisible());
        gridLines->click();
        QVERIFY(!gridLines->isChecked());
        // Turning grid lines off does not change the layout number.
        QCOMPARE(p.w->printLayout(), 0);
        // Cancel gives the menus back; the month view is still there.
        p.find<QPushButton>(QStringLiteral("SSCommand80_2"))->click();
        QTRY_VERIFY(p.menusEnabled());
        QVERIFY(p.find<Panel3D>(QStringLiteral("SSPanel3"))->isVisible());
    }

    // On a Letter page Auto Size fits the month's 76 "n" and the day's 114 across the whole
    // width, in the regular face the time boxes give the print font: the margins go to 0.
    void autoSizeFitsTheReferenceOnLetter()
    {
        TestEnvironment env;
        storeTimeOnly(4);
        Planner p;
        QVERIFY(p.openPlanner());
        p.button("Command7")->click();
        // The same reference is read again after the month preview opens, so both previews draw
        // into this one document.
        PrintDocument &doc = p.w->previewPanel()->preview()->document();
        // 12240 twips is the width of a Letter page, 8.5 inches at 1440 twips per inch.
        QCOMPARE(doc.pageWidth(), 12240.0);
        p.find<QPushButton>(QStringLiteral("SSCommand2"))->click();
        QVERIFY(!HINFO1::PrintFontBold.toBool());
        QCOMPARE(p.caption("Panel3D80_1"), QStringLiteral(" 10"));
        QCOMPARE(p.w->printLayout(), 2);
        QCOMPARE(doc.marginLeft() + doc.marginRight() + doc.marginTop() + doc.marginBottom(), 0.0);
        p.find<QPushButton>(QStringLiteral("SSCommand80_2"))->click();
        QTRY_VERIFY(p.menusEnabled());

        p.button("Command4")->click();
        p.action("mOP")->trigger();
        QCOMPARE(p.w->printLayout(), 0);
        p.find<QPushButton>(QStringLiteral("SSCommand2"))->click();
        // For the month, Auto Size reaches 16, up from the 14 the preview started with.
        QCOMPARE(p.caption("Panel3D80_1"), QStringLiteral(" 16"));
        QCOMPARE(doc.marginLeft() + doc.marginRight() + doc.marginTop() + doc.marginBottom(), 0.0);
        // Esc closes the preview that lies over the month view, not the month view under it.
        QTest::keyClick(p.w, Qt::Key_Escape);
        // Only the preview closes; the month view under it stays visible.
        QTRY_VERIFY(!p.w->previewPanel()->isVisible());
        QVERIFY(p.find<QWidget>(QStringLiteral("SSPanel3"))->isVisible());
    }

    void guideLinesAreKeptInTheirOwnRecord()
    {
        TestEnvironment env;
        storeTimeOnly(4);
        {
            Planner p;
            QVERIFY(p.openPlanner());
            p.button("Command7")->click();
            // The guide line choice is made in the day preview; closing the window stores it.
            p.find<QRadioButton>(QStringLiteral("Option82_1"))->click();
            p.w->close();
            QTRY_VERIFY(p.w.isNull());
        }
        QCOMPARE(ReadTextSetting(Settings::PlannerGuideLinesSetting), QStringLiteral("1"));
        // The shared guide lines setting stays unset or empty, so the choice went only to the
        // planner's own record.
        QCOMPARE(ReadTextSetting(Settings::GuideLinesSetting).value_or(QString()), QString());
        QFile file(env.programFile(QStringLiteral("GColor3.Fil")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The color file is captured after the first close so that the reopen below can be shown
        // not to rewrite it.
        const QByteArray before = file.readAll();
        file.close();
        Planner p;
        QVERIFY(p.openPlanner());
        // Reopening restores the choice from the planner's record.
        QVERIFY(p.find<QRadioButton>(QStringLiteral("Option82_1"))->isChecked());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_MAIN(TestPlannerPrint)
#include "tst_planner_print.moc"
