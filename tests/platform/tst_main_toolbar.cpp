// The main toolbar: buttons found by key wherever they stand, the user's layout kept and
// restored, the customise dialog.
#include "fakes.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/main_toolbar_buttons.h"
#include "platform/widgets/toolbar_customize_dialog.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOptionToolBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QStringList designed()
{
    QStringList keys;
    for (int i = 1; i <= 20; ++i)
        keys << QString::number(i);
    return keys;
}

void writeRawLayout(const QString &value)
{
    QFile f(MainToolbar::settingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[General]\nToolbar1=" + value.toUtf8() + "\n");
}

void selectKey(QListWidget *list, const QString &key)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toString() == key) {
            list->setCurrentRow(i);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no item with key ") + key));
}

QStringList keysIn(QListWidget *list)
{
    QStringList keys;
    for (int i = 0; i < list->count(); ++i)
        keys << list->item(i)->data(Qt::UserRole).toString();
    return keys;
}

// The bar with what the style itself draws for it, as the toolbar's own painting would.
class BarBesideItsStyle : public MainToolbar {
public:
    using MainToolbar::MainToolbar;
    QImage styleDrawing() const
    {
        QStyleOptionToolBar option;
        initStyleOption(&option);
        QImage image(size(), QImage::Format_RGB32);
        image.fill(palette().window().color());
        QPainter painter(&image);
        style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
        return image;
    }
};

} // namespace

class TestMainToolbar : public QObject {
    Q_OBJECT
private slots:
    // A button hovered when its window went away (or another window came under the pointer) got
    // no leave: it must not come back looking hovered.
    void noHoverLeftWhenTheWindowChanges()
    {
        TestEnvironment env;
        QWidget window;
        auto *bar = new MainToolbar(MainToolbarButtons(), &window);
        window.resize(900, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCursor::setPos(window.mapToGlobal(QPoint(450, 150)));
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(bar->button(QStringLiteral("4"))));
        QVERIFY(button);
        const auto hovered = [&] { return button->testAttribute(Qt::WA_UnderMouse); };
        button->setAttribute(Qt::WA_UnderMouse);
        window.hide();
        QVERIFY(!hovered());
        button->setAttribute(Qt::WA_UnderMouse);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(bar, &change);
        QVERIFY(!hovered());
        // A message box closing over the window: the window is activated again, and the bar hears
        // of it only through the activation its window passes down.
        button->setAttribute(Qt::WA_UnderMouse);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        QVERIFY(!hovered());
    }

    // A main window's bar, drawn once and copied after, looks as the style draws it, and follows
    // its window's colour and width.
    void mainWindowBarLooksAsTheStyleDrawsIt()
    {
        TestEnvironment env;
        QMainWindow window;
        auto *bar = new BarBesideItsStyle(MainToolbarButtons(), &window);
        window.addToolBar(Qt::TopToolBarArea, bar);
        window.resize(1100, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Right of the last button only the bar itself shows.
        const auto barAlone = [&](const QImage &image) {
            const QWidget *last = bar->widgetForAction(bar->button(QStringLiteral("20")));
            const int from = last->geometry().right() + 1;
            return image.convertToFormat(QImage::Format_RGB32).copy(from, 0, bar->width() - from, bar->height());
        };
        const auto check = [&] {
            const QImage shown = barAlone(bar->grab().toImage());
            QVERIFY(!shown.isNull());
            QCOMPARE(shown, barAlone(bar->styleDrawing()));
        };
        check();
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, QColor(40, 60, 90));
        window.setPalette(dark);
        check();
        window.resize(1200, 300);
        QTRY_COMPARE(bar->width(), 1200);
        check();
    }

    void designedButtons()
    {
        TestEnvironment env;
        MainToolbar bar(MainToolbarButtons());
        QCOMPARE(bar.shownKeys(), designed());
        QCOMPARE(bar.iconSize(), QSize(32, 32));
        QCOMPARE(bar.toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(bar.button("1")->toolTip(), QStringLiteral("Main Menu"));
        QCOMPARE(bar.button("17")->toolTip(), QStringLiteral("Sound Information"));
        QCOMPARE(bar.button("20")->toolTip(), QStringLiteral("Exit"));
        QVERIFY(!bar.button("20")->icon().isNull());
        QCOMPARE(bar.button("21"), nullptr);
        bar.setButtonEnabled("21", false); // unknown key: nothing happens
        QVERIFY(!bar.isButtonEnabled("21"));
    }

    // A customised layout never disables or clicks the wrong button.
    void keysFollowButtonsWhereverTheyStand()
    {
        TestEnvironment env;
        QWidget window;
        window.resize(800, 600);
        MainToolbar bar(MainToolbarButtons(), &window);
        QStringList reversed = designed();
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY(bar.setShownKeys(reversed));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bar.setButtonEnabled("2", false);
        for (const QString &key : designed()) {
            QWidget *tool = bar.widgetForAction(bar.button(key));
            QVERIFY(tool);
            QCOMPARE(tool->isEnabled(), key != "2");
        }

        QSignalSpy clicks(&bar, &MainToolbar::buttonClicked);
        QTest::mouseClick(bar.widgetForAction(bar.button("5")), Qt::LeftButton);
        QTest::mouseClick(bar.widgetForAction(bar.button("2")), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 5);

        // A button that is not shown keeps its state and comes back with it.
        QVERIFY(bar.setShownKeys({"1", "3"}));
        QVERIFY(!bar.isButtonEnabled("2"));
        QVERIFY(bar.setShownKeys(designed()));
        QVERIFY(!bar.widgetForAction(bar.button("2"))->isEnabled());

        // Outside a main window the toolbar keeps to the top edge at the window's width.
        window.resize(1000, 700);
        QCOMPARE(bar.geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(bar.width(), 1000);
        QCOMPARE(bar.topTwips(), 0);
        QCOMPARE(bar.heightTwips(), 600); // snug around the 32-pixel icons
    }

    void savedLayoutReachesEveryNewInstance()
    {
        TestEnvironment env;
        const QStringList layout{"20", "4", "2", "19", "1"};
        {
            MainToolbar bar(MainToolbarButtons());
            QVERIFY(!bar.RestoreToolbar()); // nothing saved yet: as designed
            QCOMPARE(bar.shownKeys(), designed());
            QVERIFY(bar.applyUserLayout(layout));
            bar.SaveToolbar();
        }
        MainToolbar other(MainToolbarButtons());
        other.setButtonEnabled("4", false);
        QSignalSpy changes(&other, &MainToolbar::Change);
        QVERIFY(other.RestoreToolbar());
        QCOMPARE(other.shownKeys(), layout);
        QVERIFY(!other.isButtonEnabled("4"));
        QCOMPARE(changes.count(), 0); // restoring is not a user change

        // An emptied toolbar is a layout too.
        other.setShownKeys({});
        other.SaveToolbar();
        MainToolbar third(MainToolbarButtons());
        QVERIFY(third.RestoreToolbar());
        QVERIFY(third.shownKeys().isEmpty());
    }

    void badSavedLayoutIsIgnored_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QStringList>("expected");
        const QStringList start{"3", "2", "1"};
        QTest::newRow("unknown key") << "\"1,2,99\"" << false << start;
        QTest::newRow("repeated key") << "\"1,2,1\"" << false << start;
        QTest::newRow("words") << "hello world" << false << start;
        QTest::newRow("wrong separator") << "\"1;2\"" << false << start;
        QTest::newRow("binary") << "@ByteArray(\\0\\x1\\x2)" << false << start;
        QTest::newRow("point") << "@Point(1 2)" << false << start;
        QTest::newRow("written as a list") << "5, 6, 7" << true << QStringList{"5", "6", "7"};
        QTest::newRow("one key") << "9" << true << QStringList{"9"};
        // A file far larger than any layout is not read at all, however it starts.
        QTest::newRow("huge") << "\"1,2\"\n" + QString(2 << 20, QLatin1Char('#')) << false << start;
        QTest::newRow("huge list") << QStringLiteral("1,").repeated(1 << 20) << false << start;
    }
    void badSavedLayoutIsIgnored()
    {
        QFETCH(QString, raw);
        QFETCH(bool, applied);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        writeRawLayout(raw);
        MainToolbar bar(MainToolbarButtons());
        bar.setShownKeys({"3", "2", "1"});
        QCOMPARE(bar.RestoreToolbar(), applied);
        QCOMPARE(bar.shownKeys(), expected);
    }

    void customiseDialogEditsTheToolbar()
    {
        TestEnvironment env;
        MainToolbar bar(MainToolbarButtons());
        QSignalSpy changes(&bar, &MainToolbar::Change);
        ToolbarCustomizeDialog dialog(&bar);
        auto click = [&dialog](const char *name) {
            auto *b = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };

        selectKey(dialog.shownList(), "3");
        click("removeButton");
        selectKey(dialog.shownList(), "7");
        click("removeButton");
        QCOMPARE(keysIn(dialog.availableList()), (QStringList{"3", "7"}));
        QVERIFY(!bar.shownKeys().contains("3"));

        // Added before the selected shown button.
        selectKey(dialog.availableList(), "7");
        selectKey(dialog.shownList(), "1");
        click("addButton");
        QCOMPARE(bar.shownKeys().mid(0, 3), (QStringList{"7", "1", "2"}));

        selectKey(dialog.shownList(), "2");
        click("upButton");
        click("upButton");
        QCOMPARE(bar.shownKeys().mid(0, 3), (QStringList{"2", "7", "1"}));
        QVERIFY(!dialog.findChild<QPushButton *>("upButton")->isEnabled()); // already first
        click("downButton");
        QCOMPARE(bar.shownKeys().mid(0, 3), (QStringList{"7", "2", "1"}));
        QCOMPARE(keysIn(dialog.shownList()), bar.shownKeys());
        QCOMPARE(changes.count(), 6);

        click("resetButton");
        QCOMPARE(bar.shownKeys(), designed());
        QVERIFY(keysIn(dialog.availableList()).isEmpty());
        QCOMPARE(changes.count(), 7);
        click("resetButton"); // no change, no signal
        QCOMPARE(changes.count(), 7);
    }

    // Alt+V enters the available list and Alt+A adds from it, even when the list holds one
    // button that arrow keys cannot select.
    void keyboardAloneAddsAButton()
    {
        TestEnvironment env;
        MainToolbar bar(MainToolbarButtons());
        bar.applyUserLayout(designed().mid(1));
        ToolbarCustomizeDialog dialog(&bar);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.availableList());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(bar.shownKeys(), designed().mid(1) << QStringLiteral("1")); // an access key clicks late
    }

    // A layout that cannot be kept applies for the run, is reported once while customising, and
    // leaves the saved layout as it was.
    void layoutThatCannotBeSavedIsReportedOnce()
    {
        TestEnvironment env;
        QWidget window;
        MainToolbar bar(MainToolbarButtons(), &window);
        QObject::connect(&bar, &MainToolbar::Change, &bar, [&bar] { bar.SaveToolbar(); });
        bar.applyUserLayout({"3", "2", "1"});
        QFile file(MainToolbar::settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        NoRoomBeyond full(0);
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("Toolbar1.ini"), NoRoomBeyond::reason()),
                                   QStringLiteral("Customize Toolbar"), 48);
        window.show();
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ToolbarCustomizeDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (const char *key : {"1", "2"}) {
                selectKey(dialog->shownList(), key);
                dialog->removeSelected();
            }
            dialog->accept();
        });
        bar.Customize();
        QCOMPARE(bar.shownKeys(), QStringList{"3"});
        QCOMPARE(env.dialogs->shown.size(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void customizeIsModal()
    {
        TestEnvironment env;
        QWidget window;
        MainToolbar bar(MainToolbarButtons(), &window);
        window.show();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ToolbarCustomizeDialog *>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog)
                return;
            selectKey(dialog->shownList(), "1");
            dialog->removeSelected();
            dialog->accept();
        });
        bar.Customize();
        QVERIFY(seen);
        QCOMPARE(bar.shownKeys().first(), QStringLiteral("2"));
    }

    void defaultPlaceIsTheUserSettings()
    {
        MainToolbar::setSettingsFile(QString());
        const QString path = MainToolbar::settingsFile();
        QVERIFY2(path.contains(QLatin1String("Mobrel/User1")), qPrintable(path));
    }
};

QTEST_MAIN(TestMainToolbar)
#include "tst_main_toolbar.moc"
