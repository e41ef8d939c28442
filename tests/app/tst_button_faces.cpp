// Whatever colour the user gives the windows' background, no button, option, list box or scroll
// bar of any window takes it for its face or its edges: those keep their own colours.
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shell/startfrm.h"
#include "utilities/backup/backup_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

constexpr quint32 kBackground = 0x3C14DC; // a colour no control has by design

// Lists each button, combo box or scroll bar whose Button or Window palette colour is the chosen
// background, as "objectName/ClassName"; an empty list means every control kept its own colours.
QStringList controlsOnTheBackground(QWidget *w)
{
    const QColor background = Colors::toQColor(kBackground);
    QStringList found;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(c) && !qobject_cast<QComboBox *>(c) && !qobject_cast<QScrollBar *>(c))
            continue;
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
            if (c->palette().color(role) == background)
                found << c->objectName() + QLatin1Char('/') + QLatin1String(c->metaObject()->className());
    }
    // A control matching in both roles is listed twice, and two controls with the same name and
    // class give the same entry; removing duplicates keeps one of each.
    found.removeDuplicates();
    return found;
}

} // namespace

class TestButtonFaces : public QObject {
    Q_OBJECT
private slots:
    void noControlTakesTheBackground_data()
    {
        addWindowButtonRows();
        // With -1 the test makes the Backup1 window itself instead of opening a window from a
        // toolbar button.
        QTest::newRow("Backup") << -1;
    }
    void noControlTakesTheBackground()
    {
        QFETCH(int, button);
        TestEnvironment env;
        // Written before the fixture starts the program, so the windows are built with this
        // colour, which the comparison below confirms.
        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(qint32(kBackground))));
        WindowFixture p;
        QCOMPARE(HINFO1::BackgroundValue.toInt(), qint32(kBackground));
        QWidget *w = p.main;
        // Holds the Backup1 window until the test ends, so `w` stays valid through the checks.
        std::unique_ptr<Backup1> backup;
        if (button > 0) {
            w = p.open(button);
        } else if (button < 0) {
            HINFO1::BackupMode = 0;
            HINFO1::BackupSetCode = 30;
            backup = std::make_unique<Backup1>();
            backup->show();
            QVERIFY(QTest::qWaitForWindowExposed(backup.get()));
            w = backup.get();
        }
        QVERIFY(w);
        const auto coloured = [](QWidget *c) {
            return c->autoFillBackground() && c->palette().color(QPalette::Window) == Colors::toQColor(kBackground);
        };
        const QList<QWidget *> all = w->findChildren<QWidget *>();
        // At least one widget must paint the colour, or the test could pass only because the
        // background never reached the window.
        QVERIFY2(std::any_of(all.cbegin(), all.cend(), coloured), "the background is shown");
        QCOMPARE(controlsOnTheBackground(w), QStringList());
    }
};

QTEST_MAIN(TestButtonFaces)
#include "tst_button_faces.moc"
