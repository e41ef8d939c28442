// The right-button pop-up shared by every window and dialog.
#include "platform/widgets/popup_controls.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class TestPopupControls : public QObject {
    Q_OBJECT
private slots:
    void rightReleaseOpensOnlyOverListedControls()
    {
        QWidget window;
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setGeometry(0, 0, 200, 200);
        auto *inner = new QPushButton(QStringLiteral("Inner"), panel);
        inner->setGeometry(10, 10, 80, 30);
        auto *list = new QListWidget(&window);
        list->setGeometry(210, 0, 180, 200);
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        list->setCurrentRow(0);
        QMenu menu;
        menu.addAction(QStringLiteral("Exit"));
        PopupControls popups;
        popups.add(panel, &menu);
        popups.add(list, &menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(150, 150));
        QVERIFY(!menu.isVisible());
        QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(150, 150));
        QVERIFY(menu.isVisible());
        menu.hide();

        // An unlisted inner control passes its release up to the panel: nothing opens.
        QTest::mouseRelease(inner, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!menu.isVisible());

        // The right button never selects in a list; its release opens the menu.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, second.center());
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, second.center());
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestPopupControls)
#include "tst_popup_controls.moc"
