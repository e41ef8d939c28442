// The windows' menus show their separators as the windows list them: a separator at the top of a
// menu and two that stand together (the items between them hidden) are each drawn as a line.
#include "fakes.h"
#include "window_helpers.h"
#include "shared/activity_window.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

namespace {

// The names of what a menu draws, top to bottom ("-" for a separator without a name).
QStringList shownItems(QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->actions())
        if (!menu->actionGeometry(a).isEmpty())
            names << (a->objectName().isEmpty() ? QStringLiteral("-") : a->objectName());
    return names;
}

// Every menu of the window's menu bar, with the menus inside them.
QList<QMenu *> menusOf(QWidget *w)
{
    QList<QMenu *> menus;
    QMenuBar *bar = w->findChild<QMenuBar *>();
    if (!bar)
        return menus;
    QList<QAction *> pending = bar->actions();
    while (!pending.isEmpty())
        if (QMenu *m = pending.takeFirst()->menu()) {
            menus << m;
            pending << m->actions();
        }
    return menus;
}

} // namespace

class TestMenuSeparators : public QObject {
    Q_OBJECT
private slots:
    void optionsMenusAsListed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("shown");
        // Hidden: "&Background Picture" and "Panel P&icture" between mO10 and mO5.
        QTest::newRow("Word Scrambler") << 8
                                        << "mOF mO10 mO5 mOPl mOPO mOL mO1 mOChk mOT mO4 mOHD mOV mO3 mOS mO2 mOSO mO7 "
                                           "mOExit";
        // Hidden: the same two items above mO1.
        QTest::newRow("Tic-Tac-Toe") << 5 << "mO1 mOQ1 mO2 mOQ2 mO3 mOT mO4 mOS mO5 mOSO mO6 mOExit";
    }
    void optionsMenusAsListed()
    {
        QFETCH(int, button);
        QFETCH(QString, shown);
        TestEnvironment env;
        WindowFixture p;
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("mO"));
        QCOMPARE(shownItems(menu).join(QLatin1Char(' ')), shown);
        // Each draws its line inside the menu's frame.
        const QImage picture = menu->grab().toImage();
        const int x = picture.width() / 2;
        for (QAction *a : menu->actions()) {
            const QRect r = menu->actionGeometry(a);
            if (!a->isSeparator() || r.isEmpty())
                continue;
            // Beside the line, near the frame, the row shows the menu's panel.
            bool line = false;
            for (int y = std::max(r.top(), 1); y <= std::min(r.bottom(), picture.height() - 2); ++y)
                line = line || picture.pixelColor(x, y) != picture.pixelColor(2, y);
            QVERIFY2(line, qPrintable(a->objectName()));
        }
    }

    // In every window, each separator its menus hold and show is drawn.
    void everySeparatorIsDrawn_data()
    {
        addWindowButtonRows();
    }
    void everySeparatorIsDrawn()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WindowFixture p;
        QWidget *w = button ? static_cast<QWidget *>(p.open(button)) : p.main.data();
        QVERIFY(w);
        for (QMenu *menu : menusOf(w))
            for (QAction *a : menu->actions())
                if (a->isSeparator() && a->isVisible())
                    QVERIFY2(!menu->actionGeometry(a).isEmpty(), qPrintable(menu->title() + QStringLiteral(": ")
                                                                             + shownItems(menu).join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestMenuSeparators)
#include "tst_menu_separators.moc"
