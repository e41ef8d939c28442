// Alt and a letter in a window where several controls carry the same underlined letter: the
// menu-bar title wins, a shared letter moves the focus, a disabled or hidden control is passed
// over. Played on the bare frame with the clashes the built windows have.
#include "fakes.h"
#include "probe_window.h"
#include "window_helpers.h"
#include "platform/widgets/panel3d.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

struct Clashes : WindowFixture {
    ProbeWindow *w = nullptr;
    QMenu *edit = nullptr;
    QStringList pressed;

    Clashes()
    {
        useProbes();
        w = qobject_cast<ProbeWindow *>(open(8));
        if (!w)
            return;
        edit = w->menuBar()->addMenu(QStringLiteral("&Edit"));
        edit->addAction(QStringLiteral("&Copy"));
        // As in Thoughts, the print preview and the hall of fame.
        const QList<std::pair<const char *, bool>> buttons{
            {"S&earch", true},      {"C&opy Current Page", true}, {"&Page Setup", true}, {"&Print", true},
            {"&D. Opt.", true},    {"&Delete All Entries", true}, {"&Next", false},      {"&New", true},
            {"&Hidden", true},     {"&Help", true},              {"&Go", true}};
        int x = 0;
        for (const auto &[caption, enabled] : buttons) {
            auto *b = new QPushButton(QString::fromLatin1(caption), w->panel());
            b->setObjectName(QString(QString::fromLatin1(caption)).remove(QLatin1Char('&')));
            b->setGeometry(x % 400, 10 + (x / 400) * 30, 95, 25);
            x += 100;
            b->setEnabled(enabled);
            b->setVisible(b->objectName() != QLatin1String("Hidden"));
            QObject::connect(b, &QPushButton::clicked, w, [this, b] { pressed.append(b->objectName()); });
        }
        w->exitButton()->setFocus();
    }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    void alt(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier); }
};

} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void clashes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("optionsEnabled");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("focusPerPress");
        QTest::newRow("menu title before a button") << int(Qt::Key_E) << true << QString() << QStringList{};
        QTest::newRow("disabled menu passed over") << int(Qt::Key_O) << false << QStringLiteral("Copy Current Page")
                                                   << QStringList{};
        QTest::newRow("two buttons share P") << int(Qt::Key_P) << true << QString()
                                             << QStringList{"Page Setup", "Print", "Page Setup"};
        QTest::newRow("two buttons share D") << int(Qt::Key_D) << true << QString()
                                             << QStringList{"D. Opt.", "Delete All Entries", "D. Opt."};
        QTest::newRow("disabled button passed over") << int(Qt::Key_N) << true << QStringLiteral("New")
                                                     << QStringList{};
        QTest::newRow("hidden button passed over") << int(Qt::Key_H) << true << QStringLiteral("Help")
                                                   << QStringList{};
        QTest::newRow("a letter of one button") << int(Qt::Key_G) << true << QStringLiteral("Go")
                                                << QStringList{};
    }
    void clashes()
    {
        QFETCH(int, key);
        QFETCH(bool, optionsEnabled);
        QFETCH(QString, pressed);
        QFETCH(QStringList, focusPerPress);
        TestEnvironment env;
        Clashes c;
        QVERIFY(c.w);
        c.w->optionsMenu()->menuAction()->setEnabled(optionsEnabled);
        if (focusPerPress.isEmpty() && pressed.isEmpty()) {
            // The Edit menu opens and Search is not pressed.
            c.alt(key);
            QTRY_VERIFY(c.edit->isVisible());
            QVERIFY(c.pressed.isEmpty());
            QTest::keyClick(c.edit, Qt::Key_Escape);
            QTRY_VERIFY(!c.edit->isVisible());
            return;
        }
        if (!pressed.isEmpty()) {
            c.alt(key);
            QTRY_COMPARE(c.pressed.join(QLatin1Char(',')), pressed);
            QVERIFY(!c.w->menuBar()->activeAction());
            return;
        }
        for (const QString &focus : focusPerPress) {
            c.alt(key);
            QCOMPARE(c.focused(), focus);
            QVERIFY(!c.w->menuBar()->activeAction());
        }
        QVERIFY(c.pressed.isEmpty());
        // Enter presses the one the letter moved to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(c.pressed, QStringList{focusPerPress.last()});
    }

    // A title opened by its letter shows its menu as the keyboard opens one: the first item stands
    // ready, and a submenu there opens only when asked (Right or Enter).
    void titleOpensItsMenuOnly()
    {
        TestEnvironment env;
        Clashes c;
        QVERIFY(c.w);
        QMenu *tools = c.w->menuBar()->addMenu(QStringLiteral("&Tools"));
        QMenu *subjects = tools->addMenu(QStringLiteral("&Subjects"));
        subjects->addAction(QStringLiteral("&Any"));
        tools->addAction(QStringLiteral("&Check"));
        auto *tryButton = new QPushButton(QStringLiteral("&Try"), c.w->panel());
        tryButton->setGeometry(10, 200, 95, 25);
        tryButton->show();
        c.alt(Qt::Key_T);
        QTRY_VERIFY(tools->isVisible());
        QCOMPARE(tools->activeAction(), subjects->menuAction());
        QTest::qWait(50);
        QVERIFY(!subjects->isVisible());
        QTest::keyClick(tools, Qt::Key_Right);
        QTRY_VERIFY(subjects->isVisible());
        QVERIFY(c.pressed.isEmpty());
    }

    // A menu-bar command without items (the games' "&Help") runs at once, as it does when no
    // button shares its letter, instead of standing highlighted in the bar.
    void titleWithoutItemsRuns()
    {
        TestEnvironment env;
        Clashes c;
        QVERIFY(c.w);
        QAction *zoom = c.w->menuBar()->addAction(QStringLiteral("&Zoom"));
        int runs = 0;
        QObject::connect(zoom, &QAction::triggered, c.w, [&runs] { ++runs; });
        auto *zap = new QPushButton(QStringLiteral("&Zap"), c.w->panel());
        zap->setGeometry(10, 200, 95, 25);
        zap->show();
        c.alt(Qt::Key_Z);
        QCOMPARE(runs, 1);
        QVERIFY(!c.w->menuBar()->activeAction());
        QVERIFY(c.pressed.isEmpty() && !zap->hasFocus());
    }

    // What a control types never carries the rule's letter: Alt+E in a text box opens the menu.
    void lettersNeverTyped()
    {
        TestEnvironment env;
        Clashes c;
        QVERIFY(c.w);
        auto *box = new QLineEdit(c.w->panel());
        box->setGeometry(10, 200, 100, 25);
        box->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        c.alt(Qt::Key_E);
        QTRY_VERIFY(c.edit->isVisible());
        QCOMPARE(box->text(), QString());
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_access_keys.moc"
