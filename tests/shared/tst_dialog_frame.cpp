// The frame of the program's modal dialogs: controls made and moved in twips through the control
// factory, the Options pop-up over the controls made with it, and whether a dialog survived a
// blocking step.
#include "shared/dialog_frame.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestDialogFrame : public QObject {
    Q_OBJECT
private slots:
    void controlsInTwipsOpenThePopupMenu()
    {
        DialogFrame d;
        d.setSizeTwips(6000, 4500);
        auto *menu = new QMenu(&d);
        menu->addAction(QStringLiteral("Exit"));
        ControlFactory &make = d.controls();
        // Made before the dialog has a pop-up menu: nothing to open.
        QPushButton *early = make.button(d.client(), QStringLiteral("Early"), QStringLiteral("Early"),
                                         {150, 1500, 1500, 450}, d.font());
        d.setPopupMenu(menu);
        QPushButton *listed = make.button(d.client(), QStringLiteral("Listed"), QStringLiteral("Listed"),
                                          {150, 300, 1500, 450}, d.font());
        QPushButton *unlisted = make.button(d.client(), QStringLiteral("Unlisted"), QStringLiteral("Unlisted"),
                                            {1800, 300, 1500, 450}, d.font(), ControlFactory::NoPopup);
        QCOMPARE(listed->geometry(), QRect(10, 20, 100, 30));
        make.move(unlisted, 2250, 750);
        QCOMPARE(unlisted->geometry(), QRect(150, 50, 100, 30));
        make.resize(unlisted, 3000, 600);
        QCOMPARE(unlisted->geometry(), QRect(150, 50, 200, 40));
        QCOMPARE(make.twips(unlisted).left, 2250.0);

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseRelease(listed, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        menu->hide();
        for (QPushButton *b : {unlisted, early}) {
            QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 5));
            QVERIFY2(!menu->isVisible(), qPrintable(b->objectName()));
        }
    }

    void blockingStepsReportWhetherTheDialogSurvived()
    {
        QPointer<DialogFrame> d = new DialogFrame;
        d->show();
        QVERIFY(d->survives([] {}));
        QVERIFY(d->yieldEvents());
        // Closed during the step: gone for the caller, even before it is destroyed.
        QVERIFY(!d->survives([&] { d->reject(); }));
        QVERIFY(d);
        delete d;

        auto *e = new DialogFrame;
        e->show();
        QVERIFY(!e->survives([e] { delete e; }));
    }
};

QTEST_MAIN(TestDialogFrame)
#include "tst_dialog_frame.moc"
