// Automatic resizing: controls keep their proportions to the window, and go back to their
// design when it is switched off.
#include "fakes.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window of 12000 by 9000 twips with a panel holding a label and a button, a list beside it.
struct Fixture {
    QWidget window;
    Panel3D *panel;
    QLabel *label;
    QPushButton *button;
    QListWidget *list;
    MainToolbar *toolbar;

    Fixture()
    {
        window.resize(Twips::toPx(12000), Twips::toPx(9000));
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(8.25);
        window.setFont(f);
        toolbar = new MainToolbar({{QStringLiteral("1"), QStringLiteral("One"), QIcon()}}, &window);
        panel = new Panel3D(&window);
        Twips::place(panel, 780, 720, 6000, 4500);
        label = new QLabel(QStringLiteral("Across"), panel);
        Twips::place(label, 150, 150, 3000, 450);
        QFont big(QStringLiteral("MS Sans Serif"));
        big.setPointSizeF(12);
        big.setBold(true);
        label->setFont(big);
        button = new QPushButton(QStringLiteral("&Start"), panel);
        Twips::place(button, 3150, 150, 1500, 450); // touches the label's right edge
        list = new QListWidget(&window);
        Twips::place(list, 7000, 720, 3000, 4500);
        // A hidden window gets its resize events only when shown.
        window.show();
    }
};

QRect times(const QRect &r, double k)
{
    return QRect(qRound(r.x() * k), qRound(r.y() * k), qRound(r.width() * k), qRound(r.height() * k));
}

} // namespace

class TestElasticScaler : public QObject {
    Q_OBJECT
private slots:
    void scalesWithTheWindowAndGoesBackWhenOff()
    {
        Fixture fx;
        ElasticScaler scaler(&fx.window);
        const QRect panel0 = fx.panel->geometry(), label0 = fx.label->geometry(),
                    list0 = fx.list->geometry(), bar0 = fx.toolbar->geometry();
        const QFont windowFont = fx.window.font();
        scaler.setEnabled(true);
        QCOMPARE(scaler.designSize(), QSize(800, 600));
        QVERIFY(scaler.isCaptured(fx.button));
        QVERIFY(!scaler.isCaptured(fx.toolbar));

        fx.window.resize(1200, 900);
        QCOMPARE(fx.panel->geometry(), times(panel0, 1.5));
        QCOMPARE(fx.label->geometry(), times(label0, 1.5));
        QCOMPARE(fx.list->geometry(), times(list0, 1.5));
        QCOMPARE(fx.label->geometry().right() + 1, fx.button->geometry().left());
        QCOMPARE(fx.label->font().pointSizeF(), 18.0);
        QVERIFY(fx.label->font().bold());
        QCOMPARE(fx.button->font().pointSizeF(), 8.25 * 1.5); // inherited font scales too
        QCOMPARE(fx.toolbar->height(), bar0.height());         // the toolbar places itself

        // Width and height scale apart; the font follows the smaller ratio.
        fx.window.resize(1600, 600);
        QCOMPARE(fx.panel->geometry(), QRect(panel0.x() * 2, panel0.y(), panel0.width() * 2,
                                             panel0.height()));
        QCOMPARE(fx.label->font().pointSizeF(), 12.0);

        scaler.setEnabled(false);
        QCOMPARE(fx.panel->geometry(), panel0);
        QCOMPARE(fx.label->geometry(), label0);
        QCOMPARE(fx.label->font().pointSizeF(), 12.0);
        QCOMPARE(fx.button->font(), windowFont);
        QVERIFY(!fx.button->testAttribute(Qt::WA_SetFont)); // inherits again
        fx.window.resize(1200, 900);
        QCOMPARE(fx.panel->geometry(), panel0); // off: resizes change nothing
    }

    // Switched on while the window is already large (the window was maximised before).
    void switchedOnAfterTheWindowGrew()
    {
        Fixture fx;
        ElasticScaler scaler(&fx.window);
        scaler.setDesignSize(QSize(800, 600));
        const QRect panel0 = fx.panel->geometry();
        fx.window.resize(1200, 900);
        QCOMPARE(fx.panel->geometry(), panel0);
        scaler.setEnabled(true);
        QCOMPARE(fx.panel->geometry(), times(panel0, 1.5));
    }

    void codeMovesAreKeptInProportion()
    {
        Fixture fx;
        ElasticScaler scaler(&fx.window);
        scaler.setEnabled(true);
        fx.window.resize(1200, 900);

        // Code centres the panel in the window as it stands (scaled coordinates).
        fx.panel->move(300, 150);
        QFont f = fx.label->font();
        f.setPointSizeF(21);
        fx.label->setFont(f);
        fx.window.resize(1600, 1200);
        QCOMPARE(fx.panel->pos(), QPoint(400, 200));
        QCOMPARE(fx.label->font().pointSizeF(), 28.0);

        // A control laid out in design pixels after the capture.
        auto *cell = new QLabel(QStringLiteral("A"), fx.panel);
        scaler.setDesignGeometry(cell, QRectF(10, 20, 30, 40));
        QCOMPARE(cell->geometry(), QRect(20, 40, 60, 80));
        fx.window.resize(800, 600);
        QCOMPARE(cell->geometry(), QRect(10, 20, 30, 40));
        QCOMPARE(fx.panel->pos(), QPoint(200, 100));

        // A control added later and captured where it stands.
        fx.window.resize(1600, 1200);
        auto *late = new QLabel(fx.panel);
        late->setGeometry(100, 100, 100, 50);
        scaler.capture(late);
        QCOMPARE(scaler.designGeometry(late), QRectF(50, 50, 50, 25));
        QCOMPARE(late->geometry(), QRect(100, 100, 100, 50));
        delete late; // forgotten, no dangling entry
        fx.window.resize(1000, 750);
        QCOMPARE(scaler.designGeometry(cell), QRectF(10, 20, 30, 40));
    }

    void leavesSelfArrangingControlsAlone()
    {
        QWidget window;
        window.resize(400, 300);
        auto *boxed = new QWidget(&window);
        boxed->setGeometry(10, 10, 200, 100);
        auto *layout = new QVBoxLayout(boxed);
        auto *inLayout = new QPushButton(QStringLiteral("x"), boxed);
        layout->addWidget(inLayout);
        auto *mine = new QLabel(&window);
        mine->setGeometry(250, 10, 100, 20);
        auto *list = new QListWidget(&window);
        list->setGeometry(10, 150, 200, 100);

        window.show();
        ElasticScaler scaler(&window);
        scaler.exclude(mine);
        scaler.setEnabled(true);
        QVERIFY(scaler.isCaptured(boxed));
        QVERIFY(scaler.isCaptured(list));
        QVERIFY(!scaler.isCaptured(inLayout));
        QVERIFY(!scaler.isCaptured(list->viewport()));
        QVERIFY(!scaler.isCaptured(mine));
        window.resize(800, 600);
        QCOMPARE(boxed->geometry(), QRect(20, 20, 400, 200));
        QCOMPARE(mine->geometry(), QRect(250, 10, 100, 20));
    }
};

QTEST_MAIN(TestElasticScaler)
#include "tst_elastic_scaler.moc"
