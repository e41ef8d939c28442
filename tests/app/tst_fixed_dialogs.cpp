// The program's fixed dialogs: Sound Information, Family Names Entry, the backup window, About, the
// message and the input boxes. Each is a dialog of a fixed size without the window manager's title
// bar, which would keep its minimise and maximise buttons: its own strip carries the title and a
// close box that closes it, and its controls stand below the strip.
#include "fakes.h"
#include "event_helpers.h"
#include "window_helpers.h"
#include "core/settings_store.h"
#include "platform/colors.h"
#include "platform/twips.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/own_title_bar.h"
#include "platform/real_services.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shell/about.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"
#include "utilities/backup/backup_window.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// What makes a dialog look and act fixed: its flags, its size, its strip and the close box.
void checkFixed(QWidget *d, bool closeBox)
{
    QCOMPARE(d->windowType(), Qt::Dialog);
    QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(d->minimumSize(), d->size());
    QCOMPARE(d->maximumSize(), d->size());
    OwnTitleBar *bar = OwnTitleBar::of(d);
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->geometry(), QRect(1, 1, d->width() - 2, bar->stripHeight()));
    // Nothing of the dialog's own lies under the strip.
    for (QWidget *child : d->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != bar && child->isVisible())
            QVERIFY2(child->y() >= bar->geometry().bottom() + 1, qPrintable(child->objectName()));
    QCOMPARE(bar->closeBox() != nullptr, closeBox);
    if (closeBox) {
        QVERIFY(bar->closeBox()->isVisible());
        QCOMPARE(bar->closeBox()->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace

class TestFixedDialogs : public QObject {
    Q_OBJECT
private slots:
    void programDialogs_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("mode");
        const char *names[] = {"Sound Information", "Family Names Entry", "Backup", "About"};
        for (int i = 0; i < 4; ++i)
            for (int mode : {0, 9})
                QTest::addRow("%s, %s", names[i], mode ? "smaller display" : "full screen") << i << mode;
    }
    void programDialogs()
    {
        QFETCH(int, which);
        QFETCH(int, mode);
        TestEnvironment env;
        HINFO1::DisplayMode = mode;
        HINFO1::MainWidth = mode ? 12000 : 19200;
        HINFO1::MainHeight = mode ? 9000 : 14700;
        HINFO1::BackupMode = 0;
        HINFO1::BackupSetCode = 30;
        const std::function<DialogFrame *()> make[] = {[] { return new Form2; }, [] { return new Form12; },
                                                       [] { return new Backup1; }, [] { return new About1; }};
        QPointer<DialogFrame> d = make[which]();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        runPostedEvents();
        checkFixed(d, true);
        if (QTest::currentTestFailed())
            return;
        // Sound Information and Family Names filled as laid out: in the smaller display, where the
        // controls keep their design places, the client area is the design; in full screen the
        // whole window, title strip included, is its share of the main window, and the controls
        // scale to it.
        const QSizeF shares[] = {{0.4, 0.8}, {0.44, 0.67}};
        if (which < 2 && mode == 9)
            QCOMPARE(d->client()->size(), d->scaler()->designSize());
        else if (which < 2)
            QCOMPARE(d->size(), QSize(Twips::toPx(shares[which].width() * HINFO1::MainWidth),
                                      Twips::toPx(shares[which].height() * HINFO1::MainHeight)));
        QCOMPARE(d->scaler()->isEnabled(), mode == 0 || which == 3);
        QTest::mouseClick(OwnTitleBar::of(d)->closeBox(), Qt::LeftButton);
        QTRY_VERIFY(!d || !d->isVisible());
        delete d.data();
    }

    // Boxes and dialogs stand with their frame's centre on the main window's, the dialogs lower by
    // their own offsets, in both display modes, whichever of the program's windows is active.
    void centredOnTheMainWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("command"); // the main window's menu item; none: a message box; "font": the font dialog
        QTest::addColumn<int>("offset");      // twips
        for (int mode : {0, 9}) {
            const char *display = mode ? "smaller display" : "full screen";
            QTest::addRow("message box, %s", display) << mode << QString() << 0;
            QTest::addRow("Sound Information, %s", display) << mode << QStringLiteral("mUSd") << 200;
            QTest::addRow("Family Names Entry, %s", display) << mode << QStringLiteral("mUF") << 300;
            QTest::addRow("About, %s", display) << mode << QStringLiteral("mHA") << 100;
            QTest::addRow("font dialog, %s", display) << mode << QStringLiteral("font") << 0;
        }
    }
    void centredOnTheMainWindow()
    {
        QFETCH(int, mode);
        QFETCH(QString, command);
        QFETCH(int, offset);
        TestEnvironment env;
        if (mode == 9)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        RunningProgram program;
        QCOMPARE(HINFO1::DisplayMode, mode);
        // Where the boxes have room all round: the main window centres on the fake screen's size.
        const QRect screen = program.main->screen()->availableGeometry();
        program.main->move(screen.topLeft());
        QWidget active;
        active.setGeometry(QRect(screen.bottomRight() - QPoint(300, 250), QSize(250, 200)));
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        QRect seen;
        whenModal([&](QWidget *modal) {
            seen = modal->frameGeometry();
            qobject_cast<QDialog *>(modal)->done(0);
        });
        if (command.isEmpty())
            QtDialogs().messageBox(QStringLiteral("Save changes/entries before next action?"), StyleYesNo + IconQuestion,
                                   QStringLiteral("Daily Planner"));
        else if (command == QLatin1String("font"))
            QtDialogs().chooseFont({QFont(QStringLiteral("Times New Roman")), Colors::kWindowText}, {8450, 4, 72, true});
        else
            program.main->menuItem(command)->trigger();
        const QRect main = program.main->frameGeometry();
        const QString at = QStringLiteral("%1,%2 on %3,%4").arg(seen.center().x()).arg(seen.center().y())
                               .arg(main.center().x()).arg(main.center().y());
        QVERIFY2(qAbs(seen.center().x() - main.center().x()) <= 1, qPrintable(at));
        QVERIFY2(qAbs(seen.center().y() - main.center().y() - Twips::toPx(offset)) <= 1, qPrintable(at));
    }

    void messageAndInputBoxes_data()
    {
        QTest::addColumn<int>("style"); // -1: an input box
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("OK") << int(StyleOk + IconInformation) << true;
        QTest::newRow("Yes/No/Cancel") << int(StyleYesNoCancel + IconQuestion) << true;
        QTest::newRow("Yes/No") << int(StyleYesNo + IconQuestion) << false;
        QTest::newRow("input box") << -1 << true;
    }
    void messageAndInputBoxes()
    {
        QFETCH(int, style);
        QFETCH(bool, closeBox);
        QtDialogs dialogs;
        bool checked = false;
        whenModal([&](QWidget *modal) {
            checkFixed(modal, closeBox);
            checked = !QTest::currentTestFailed();
            if (closeBox && checked)
                QTest::mouseClick(OwnTitleBar::of(modal)->closeBox(), Qt::LeftButton);
            else
                qobject_cast<QDialog *>(modal)->done(0);
        });
        if (style < 0)
            QVERIFY(!dialogs.inputBox(QStringLiteral("Enter your name"), QStringLiteral("Hall of Fame"), QString()));
        else
            dialogs.messageBox(QStringLiteral("Save Settings?"), style, QStringLiteral("Sound Settings"));
        QVERIFY(checked);
    }
};

QTEST_MAIN(TestFixedDialogs)
#include "tst_fixed_dialogs.moc"
