// The program's fixed dialogs: Sound Information, Family Names Entry, the backup window, About, the
// message and the input boxes. Each is a dialog of a fixed size without the window manager's title
// bar, which would keep its minimise and maximise buttons: its own strip carries the title and a
// close box that closes it, and its controls stand below the strip.
#include "fakes.h"
#include "event_helpers.h"
#include "platform/widgets/own_title_bar.h"
#include "platform/real_services.h"
#include "shared/hinfo1.h"
#include "shell/about.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "utilities/backup/backup_window.h"

#include <QDialog>
#include <QPointer>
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
        const std::function<QDialog *()> make[] = {[] { return new Form2; }, [] { return new Form12; },
                                                   [] { return new Backup1; }, [] { return new About1; }};
        QPointer<QDialog> d = make[which]();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        runPostedEvents();
        checkFixed(d, true);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(OwnTitleBar::of(d)->closeBox(), Qt::LeftButton);
        QTRY_VERIFY(!d || !d->isVisible());
        delete d.data();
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
