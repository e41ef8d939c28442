// Every window of the catalogue, real or stand-in, opened through the main window by each of its
// toolbar buttons: the frame's shared behaviour holds whatever the window's own content is.
#include "fakes.h"
#include "window_helpers.h"
#include "platform/main_toolbar.h"
#include "shared/activity_window.h"
#include "shared/help_topics.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

bool enabled(ActivityWindow *w, int index)
{
    return w->toolbar()->isButtonEnabled(QString::number(index));
}

} // namespace

class TestWindowCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsAreWhole()
    {
        QSet<int> buttons;
        QSet<QString> names;
        for (const WindowRow &row : WindowCatalogue::rows()) {
            QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
            names.insert(QLatin1String(row.name));
            for (const CatalogueButton &b : row.buttons) {
                QVERIFY2(!buttons.contains(b.index), row.name);
                buttons.insert(b.index);
                QCOMPARE(WindowCatalogue::ofButton(b.index), &row);
            }
        }
        // Buttons 2 to 15 each open one window; the others open none.
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(buttons.contains(i), i >= 2 && i <= 15);
        // Every topic has its help page.
        const QDir help(qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/help"));
        for (const HelpTopic &topic : HelpTopicTable())
            QVERIFY2(QFileInfo::exists(help.filePath(QStringLiteral("%1.html").arg(topic.number))),
                     qPrintable(topic.window));
    }

    void everyWindowSharesTheFrame_data()
    {
        QTest::addColumn<int>("button");
        for (const WindowRow &row : WindowCatalogue::rows())
            for (const CatalogueButton &b : row.buttons)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(b.index).arg(QLatin1String(row.name)))) << b.index;
    }
    void everyWindowSharesTheFrame()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WindowFixture p;
        const WindowRow &row = *WindowCatalogue::ofButton(button);
        const QString name = QString::fromLatin1(row.name);
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), QString::fromLatin1(WindowCatalogue::button(button)->caption));
        QTRY_VERIFY(!p.main->isVisible());

        // Its own button, Family Names Entry and Sound Information.
        QVERIFY(!enabled(w, button));
        QCOMPARE(enabled(w, 16), row.opensFamilyNames);
        QCOMPARE(enabled(w, 17), row.kind == WindowKind::Activity);
        for (int other : row.buttonIndexes())
            if (other != button)
                QVERIFY(enabled(w, other));

        // Help shows the window's topic.
        w->toolbar()->button(QStringLiteral("19"))->trigger();
        QCOMPARE(env.help->topics, QList<int>{row.helpTopic});

        // The right button over the background opens the Options menu.
        const QPoint background = w->client()->mapTo(w, QPoint(3, w->client()->height() - 3));
        QTest::mouseRelease(w, Qt::RightButton, {}, background);
        QTRY_VERIFY(w->optionsMenu()->isVisible());
        w->optionsMenu()->hide();

        // Esc closes it, and the main window comes back opening nothing else.
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!WindowRegistry::find(name));
        QTRY_VERIFY(p.main->isVisible());
        QVERIFY(!p.visibleWindow());
        QCOMPARE(p.main->windowTitle(), QStringLiteral("Kestrova"));
        if (name == QLatin1String("Form3"))
            QCOMPARE(HINFO1::MatchingLevel, 0);
    }
};

QTEST_MAIN(TestWindowCatalogue)
#include "tst_window_catalogue.moc"
