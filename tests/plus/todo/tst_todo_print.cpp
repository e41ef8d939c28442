// The To Do window's print preview panel: its controls' places, its colours, the range option,
// the print font chosen again at every Print, Auto Size and the guide lines it shares with the
// Thoughts window.
#include "plus/todo/todo_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/panel3d.h"
#include "platform/printing/print_preview.h"
#include "shared/activity_window.h"
#include "shared/control_factory.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct ToDo : WindowFixture {
    QPointer<ToDo1> w;

    bool openList()
    {
        w = qobject_cast<ToDo1 *>(open(13));
        return w;
    }
    FlexGrid *grid() const { return w->grid(); }
    PrintPreviewPanel *panel() const { return w->previewPanel(); }
    PrintDocument &doc() const { return panel()->preview()->document(); }
    // A button of the preview panel.
    QPushButton *button(const QString &name) const { return panel()->findChild<QPushButton *>(name); }
    // Clicks the panel button SSCommand80_<index>. For example, command(0) clicks SSCommand80_0,
    // where the font test's choice is expected.
    void command(int index) const { button(QStringLiteral("SSCommand80_%1").arg(index))->click(); }
    void print() const { w->findChild<QPushButton *>(QStringLiteral("Command1_4"))->click(); }
    void worksheet() const { w->findChild<QAction *>(QStringLiteral("mOW"))->trigger(); }
    // Returns the caption of Panel3D80_<index>. The tests expect a leading space, such as " Arial"
    // from box 0 and " 10" from box 1.
    QString box(int index) const
    {
        return panel()->findChild<Panel3D *>(QStringLiteral("Panel3D80_%1").arg(index))->caption();
    }
    // Scans pages 1 to pageCount for a Text item equal to the item padded with spaces to 25
    // characters. "Dentist" matches only a run of those 7 letters plus 18 spaces. leftJustified
    // does not cut a longer item.
    bool printed(const QString &item) const
    {
        for (int p = 1; p <= doc().pageCount(); ++p)
            for (const PrintItem &run : doc().page(p).items)
                if (run.kind == PrintItem::Text && run.text == item.leftJustified(25, u' '))
                    return true;
        return false;
    }
};

} // namespace

class TestToDoPrint : public QObject {
    Q_OBJECT
private slots:
    // Converts each control's place to twips through the window's scaler and compares it with the
    // table. Every mismatch is gathered, so one failure lists all wrong controls at once.
    void placesInTwips()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        ControlFactory make{t.w->scaler(), {}};
        // Both command buttons' top depends on HINFO1::DisplayMode: 30 twips in mode 0, otherwise
        // 115.
        const double small = HINFO1::DisplayMode == 0 ? 30 : 115;
        const struct {
            const char *name;
            TwipsRect place;
        } places[] = {
            {"SSPanel80", {60, 60, 10715, 7215}},
            {"VSPrinter1", {3600, 90, 7035, 7080}},
            {"SSCommand2", {8600, small, 795, 201}},
            {"SSCommand1", {9600, small, 750, 201}},
            {"SSFrame80_0", {195, 101, 3240, 647}},
            {"SSOption81", {300, 290, 2730, 258}},
            {"SSFrame80_2", {195, 817, 3240, 876}},
            {"SSCheck81", {300, 231, 2820, 322}},
            {"SSCheck80", {300, 494, 2475, 322}},
            {"SSFrame80_1", {195, 1778, 3240, 1127}},
            // Wider than designed, so the captions show whole in the faces installed here.
            {"SSOption82_0", {300, 249, 2850, 279}},
            {"SSOption82_1", {300, 478, 2850, 279}},
            {"Label80_2", {105, 822, 1005, 194}},
            {"Panel3D80_2", {1140, 781, 2010, 288}},
            {"Label80_1", {60, 3030, 1005, 194}},
            {"Panel3D80_0", {1090, 2995, 2325, 288}},
            {"Label80_0", {90, 3380, 810, 194}},
            {"Panel3D80_1", {930, 3348, 585, 288}},
            {"Frame3", {195, 3650, 3240, 1002}},
            {"Panel3d82", {330, 230, 2490, 676}},
            {"Line1", {30, 29, 15, 603}},
            {"Line2", {30, 29, 2415, 15}},
            {"SSCommand80_0", {565, 4730, 2425, 390}},
            {"SSCommand80_1", {565, 5175, 2425, 390}},
            {"SSCommand80_3", {565, 5645, 2425, 360}},
            {"SSCommand80_4", {565, 6100, 2430, 390}},
            {"SSCommand80_2", {565, 6600, 2425, 400}},
        };
        QStringList wrong;
        // findChild searches only children, so the panel itself, SSPanel80, has to be matched by
        // its own object name.
        for (const auto &[name, place] : places) {
            // Other panels of the window have controls of the same names.
            QWidget *c = t.panel()->objectName() == QLatin1String(name)
                ? t.panel()
                : t.panel()->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(c, name);
            const TwipsRect r = make.twips(c);
            // Each side is rounded before comparing, so scaling fractions such as 3599.6 still
            // count as 3600.
            const auto got = std::tuple{std::lround(r.left), std::lround(r.top), std::lround(r.width), std::lround(r.height)};
            if (got != std::tuple{std::lround(place.left), std::lround(place.top), std::lround(place.width),
                                  std::lround(place.height)})
                wrong << QStringLiteral("%1 at %2, %3; %4 by %5")
                             .arg(QLatin1String(name))
                             .arg(std::get<0>(got))
                             .arg(std::get<1>(got))
                             .arg(std::get<2>(got))
                             .arg(std::get<3>(got));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // Line1 sits inside Panel3d82, so its place of 30, 29 is measured from that panel, not
        // from the preview panel.
        QCOMPARE(t.panel()->findChild<QWidget *>(QStringLiteral("Line1"))->parentWidget()->objectName(),
                 QStringLiteral("Panel3d82"));

        // Enlarged over the options column at 60, the panel's width less 145; Normal puts it back.
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        // An item in row 1 gives Print something to preview.
        t.print();
        PrintPreview *vp = t.panel()->preview();
        // First click: left 60, width 10715 less 145 = 10570, top 90 and height 7080 unchanged,
        // with FitWidth zoom. The second click below restores 3600 and 7035 and WholePage.
        t.button(QStringLiteral("SSCommand1"))->click();
        TwipsRect r = make.twips(vp);
        QCOMPARE(QList<long>({std::lround(r.left), std::lround(r.top), std::lround(r.width), std::lround(r.height)}),
                 QList<long>({60, 90, 10570, 7080}));
        QCOMPARE(vp->zoom(), int(PrintPreview::FitWidth));
        t.button(QStringLiteral("SSCommand1"))->click();
        r = make.twips(vp);
        QCOMPARE(QList<long>({std::lround(r.left), std::lround(r.width)}), QList<long>({3600, 7035}));
        QCOMPARE(vp->zoom(), int(PrintPreview::WholePage));
    }

    void colours_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<quint32>("panel");
        // A stored record of "255" must reach the panel as 255. With no record the panel takes
        // 12632256.
        QTest::newRow("a colour") << QStringLiteral("255") << quint32(255);
        QTest::newRow("none") << QString() << quint32(12632256);
    }
    void colours()
    {
        QFETCH(QString, record);
        QFETCH(quint32, panel);
        TestEnvironment env;
        // The "none" row writes nothing, so the window meets an absent setting rather than an
        // empty one.
        if (!record.isEmpty())
            QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, record));
        ToDo t;
        QVERIFY(t.openList());
        PrintPreviewPanel *p = t.panel();
        // The panel, its frames, options and check boxes, and the preview round the page take
        // the window's panel colour; the sample keeps the button face.
        QCOMPARE(p->backColor(), panel);
        QCOMPARE(p->preview()->surroundColor(), panel);
        for (const char *name : {"SSFrame80_0", "SSFrame80_1", "SSFrame80_2", "Frame3", "SSOption81", "SSOption82_0",
                                 "SSOption82_1", "SSCheck80", "SSCheck81"})
            QVERIFY2(ActivityWindow::BackColor(p->findChild<QWidget *>(QLatin1String(name))) == panel, name);
        QCOMPARE(p->findChild<Panel3D *>(QStringLiteral("Panel3d82"))->backColor(), Colors::kButtonFace);
    }

    // Rows typed after Print stay out of the document until the range option is clicked, which
    // builds the document again.
    void theRangeOptionBuildsAgain()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.print();
        // Waits up to QTRY's timeout, so the document may be filled after print() returns.
        QTRY_VERIFY(t.printed(QStringLiteral("Dentist")));
        t.grid()->setTextAt(2, 1, QStringLiteral("Groceries"));
        // Editing the grid alone does not refresh the built document.
        QVERIFY(!t.printed(QStringLiteral("Groceries")));
        auto *range = t.panel()->findChild<QRadioButton *>(QStringLiteral("SSOption81"));
        QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(8, range->height() / 2));
        // Checked straight after the click, so the rebuild finishes before the click returns.
        QVERIFY(t.printed(QStringLiteral("Groceries")));
        QVERIFY(range->isChecked());
    }

    void everyPrintChoosesTheFontAgain()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.print();
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(10);
        arial.setBold(true);
        arial.setItalic(true);
        // The fake font dialog answers Arial 10, bold and italic, for the next font choice.
        env.dialogs->expectFont(FontChoice{arial, 0});
        t.command(0);
        QCOMPARE(t.box(0), QStringLiteral(" Arial"));
        QCOMPARE(t.box(1), QStringLiteral(" 10"));
        t.command(2);
        // Print again resets the boxes to Times New Roman 14 and clears bold and italic, whatever
        // was chosen before.
        t.print();
        QCOMPARE(t.box(0), QStringLiteral(" Times New Roman"));
        QCOMPARE(t.box(1), QStringLiteral(" 14"));
        QVERIFY(!HINFO1::PrintFontBold.toBool() && !HINFO1::PrintFontItalic.toBool());
        // Confirms the expected font choice was consumed.
        QVERIFY(env.dialogs->allUsed());
        // The worksheet refreshes the two boxes only: the sample keeps the list's font.
        const auto *sample = t.panel()->findChild<Panel3D *>(QStringLiteral("Panel3d82"));
        const QFont listSample = sample->font();
        // The list's sample shows the print size of 14 points.
        QCOMPARE(listSample.pointSizeF(), 14.0);
        t.command(2);
        t.worksheet();
        // The worksheet's print size is 18, but only the two boxes take it.
        QCOMPARE(t.box(1), QStringLiteral(" 18"));
        QCOMPARE(sample->font(), listSample);
    }

    void autoSizeOnALetterPage()
    {
        TestEnvironment env;
        ToDo t;
        QVERIFY(t.openList());
        t.grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.print();
        // 12240 twips is 8.5 inches at 1440 twips an inch.
        QCOMPARE(t.doc().pageWidth(), 12240.0);
        // Auto Size on the list gives 16 and zeroes the left and top margins. On the worksheet it
        // gives 19 and zeroes the right and bottom margins.
        t.button(QStringLiteral("SSCommand2"))->click();
        QCOMPARE(t.box(1), QStringLiteral(" 16"));
        QCOMPARE(t.doc().marginLeft(), 0.0);
        QCOMPARE(t.doc().marginTop(), 0.0);
        t.command(2);
        t.worksheet();
        t.button(QStringLiteral("SSCommand2"))->click();
        QCOMPARE(t.box(1), QStringLiteral(" 19"));
        QCOMPARE(t.doc().marginRight(), 0.0);
        QCOMPARE(t.doc().marginBottom(), 0.0);
    }

    void guideLinesAreSharedWithThoughts()
    {
        TestEnvironment env;
        {
            ToDo t;
            QVERIFY(t.openList());
            t.worksheet();
            auto *on = t.panel()->findChild<QRadioButton *>(QStringLiteral("SSOption82_1"));
            QVERIFY(!on->isChecked() && !t.panel()->preview()->guideLines());
            on->click();
            QVERIFY(t.panel()->preview()->guideLines());
            // value_or turns an absent setting into an empty string, which fails the compare.
            // trimmed accepts surrounding blanks around "1".
            QCOMPARE(ReadTextSetting(Settings::GuideLinesSetting).value_or(QString()).trimmed(), QStringLiteral("1"));
        }
        QFile f(env.programFile(QStringLiteral("Thought1.Fil")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Gives the Thoughts window one line in its file to load.
        f.write("\"Be kind*to yourself*today.\"\r\n");
        f.close();
        WindowFixture thoughts;
        ActivityWindow *w = thoughts.open(10);
        QVERIFY(w);
        // Guide lines are on here only through the setting written by the To Do panel.
        QVERIFY(w->findChild<PrintPreviewPanel *>()->preview()->guideLines());
    }
};

QTEST_MAIN(TestToDoPrint)
#include "tst_todo_print.moc"
