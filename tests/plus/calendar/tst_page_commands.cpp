// The Calendar Maker's preview commands: the zoom button and print.
#include "fakes.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/printing/print_preview.h"
#include "plus/calendar/month_page.h"
#include "plus/calendar/page_commands.h"
#include "shared/control_factory.h"
#include "shared/hinfo1.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using CalendarPage::IsEnlarged;
using CalendarPage::KeepPreviewPlace;
using CalendarPage::ToggleZoom;

namespace {

// Builds a shown window whose controls get fixed twip rectangles through the factory, so tests can
// read positions back in twips; the preview's left of 3600 and width of 6990 are the normal place
// the zoom must return to.
struct Window {
    QWidget window;
    ElasticScaler scaler{&window};
    ControlFactory make{&scaler, {}};
    CalendarPreviewControls c;

    Window()
    {
        window.resize(800, 600);
        auto *panel = make.make<QWidget>(&window, QStringLiteral("Panel3D1"), {0, 0, 10830, 7335});
        c.Panel3D1 = panel;
        c.vp = make.make<PrintPreview>(panel, QStringLiteral("vp"), {3600, 600, 6990, 6495});
        // The zoom button starts as Enlarge; ToggleZoom flips its text to Normal and back, which
        // tells the two states apart.
        auto *zoom = make.make<QPushButton>(panel, QStringLiteral("SSCommand1"), {3700, 130, 1000, 300});
        zoom->setText(QStringLiteral("Enlarge"));
        c.SSCommand1 = zoom;
        c.SSCommand2 = make.make<QPushButton>(panel, QStringLiteral("SSCommand2"), {4800, 130, 1000, 300});
        c.MonthView1 = make.make<QWidget>(panel, QStringLiteral("MonthView1"), {100, 600, 3300, 3000});
        c.Combo1 = make.make<QComboBox>(panel, QStringLiteral("Combo1"), {100, 75, 3300, 315});
        // Without showing the window every child reports isHidden, so the checks that the month
        // view and combo are hidden while enlarged could not fail.
        window.show();
    }
};

} // namespace

class TestPageCommands : public QObject {
    Q_OBJECT
private slots:
    void zoomGoesBackToTheKeptPlace()
    {
        TestEnvironment env;
        Window w;
        // Records the preview's current left and width in HINFO1 as its normal place.
        KeepPreviewPlace(w.c, w.make);
        QCOMPARE(HINFO1::PreviewLeft, 3600);
        QCOMPARE(HINFO1::PreviewWidth, 6990);
        QVERIFY(!IsEnlarged(w.c));

        ToggleZoom(w.c, w.make);
        QVERIFY(IsEnlarged(w.c));
        QCOMPARE(w.c.SSCommand1->text(), QStringLiteral("Normal"));
        // Enlarged, the preview spans the panel less its margins: left 90 and width 10830 - 190 =
        // 10640, with its top kept at 600.
        const TwipsRect big = w.make.twips(w.c.vp);
        QCOMPARE(big.left, 90.0);
        QCOMPARE(big.width, 10830.0 - 190);
        QCOMPARE(big.top, 600.0);
        QCOMPARE(w.c.vp->zoom(), int(PrintPreview::FitWidth));
        QVERIFY(w.c.MonthView1->isHidden());
        QVERIFY(w.c.Combo1->isHidden());
        // The buttons stay above the widened preview.
        const QObjectList order = w.c.Panel3D1->children();
        // Later siblings draw on top, so both buttons must come after the preview in the panel's
        // child list.
        QVERIFY(order.indexOf(w.c.SSCommand2) > order.indexOf(w.c.vp));
        QVERIFY(order.indexOf(w.c.SSCommand1) > order.indexOf(w.c.vp));

        // An activation while enlarged keeps the normal place.
        KeepPreviewPlace(w.c, w.make);
        // Still 6990, not the enlarged 10640: keeping the place while enlarged leaves the stored
        // place alone.
        QCOMPARE(HINFO1::PreviewWidth, 6990);

        ToggleZoom(w.c, w.make);
        QVERIFY(!IsEnlarged(w.c));
        QCOMPARE(w.c.SSCommand1->text(), QStringLiteral("Enlarge"));
        const TwipsRect normal = w.make.twips(w.c.vp);
        // Restoring reads the stored place back, so the preview returns to 3600 and 6990.
        QCOMPARE(normal.left, 3600.0);
        QCOMPARE(normal.width, 6990.0);
        QCOMPARE(w.c.vp->zoom(), int(PrintPreview::WholePage));
        QVERIFY(!w.c.MonthView1->isHidden());
        QVERIFY(!w.c.Combo1->isHidden());
        QCOMPARE(w.c.Panel3D1->children().last(), w.c.Combo1);
    }

    void print()
    {
        TestEnvironment env;
        Window w;
        CalendarMonth m;
        m.SelectedDate = QDate(2026, 3, 14);
        // A one-page month drawn into the preview's own document is what PrintPage sends.
        DrawMonthPage(m, w.c.vp->document(), nullptr);

        // The fake printer records each job; a single one-page job through the print dialog is
        // expected.
        QCOMPARE(CalendarPage::PrintPage(*w.c.vp).status, PrintOutcome::Printed);
        QCOMPARE(env.printing->printed.size(), 1);
        QCOMPARE(env.printing->printed[0].pages.size(), 1);
        QCOMPARE(env.printing->printed[0].route, PrintRoute::Dialog);
    }
};

QTEST_MAIN(TestPageCommands)
#include "tst_page_commands.moc"
