// Every window of the catalogue opened through the main window by each of its toolbar buttons:
// the frame's shared behaviour holds whatever the window's own content is: the toolbar, help,
// Esc, every way out through confirmExit, the panel colour for all activities and the window's
// own colour records, loaded and saved all or none.
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "shared/activity_window.h"
#include "shared/help_topics.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

bool enabled(ActivityWindow *w, int index)
{
    return w->toolbar()->isButtonEnabled(QString::number(index));
}

// One row per window: each of its toolbar buttons.
void addButtonRows()
{
    QTest::addColumn<int>("button");
    for (const WindowRow &row : WindowCatalogue::rows())
        for (const CatalogueButton &b : row.buttons)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(b.index).arg(QLatin1String(row.name)))) << b.index;
}

QString windowName(int button)
{
    return QString::fromLatin1(WindowCatalogue::ofButton(button)->name);
}

// The Options menu's Exit, whatever its access key.
QAction *exitItem(ActivityWindow *w)
{
    for (QAction *a : w->optionsMenu()->actions())
        if (a->text().remove(QLatin1Char('&')) == QLatin1String("Exit"))
            return a;
    return nullptr;
}

// The panels the colour for all activities goes to, as each window's design lists them, and the
// colour they take when the setting is no colour (on the panels named last, when only those).
// Kept here, apart from the windows, so a window that names the wrong panels or colour fails.
struct PanelColourTargets {
    QStringList panels;
    quint32 fallback = 0xC0C0C0u;
    QStringList fallbackPanels;
};

// By window name; every window a toolbar button opens has its entry.
const QHash<QString, PanelColourTargets> &panelColourTargets()
{
    static const QHash<QString, PanelColourTargets> parts{
        {"Form25", {{"SSPanel1"}, 0xC0C0C0u, {}}},
        {"Form44", {{"SSPanel1"}, 0x8000u, {}}},
        {"Hangman", {{"Panel3D1", "SSPanel17", "SSPanel1", "SSPanel4", "SSPanel7", "SSPanel18"}, 0xC0C0C0u, {}}},
        {"Form9", {{"Panel3D1", "SSPanel5"}, 0x808000u, {}}},
        {"Form3", {{"Panel3D1", "SSPanel1", "Panel3D10", "Panel3D18"}, 0x808000u, {}}},
        {"Form6", {{"Panel3D4", "SSPanel1"}, 0x808000u, {"Panel3D4"}}},
        {"Form11", {{"SSPanel1"}, 0xC0C0C0u, {}}},
        {"Calendar", {{"Panel3D1"}, 0xC0C0C0u, {}}},
        {"Zcalandar1", {{"Panel3D1", "SSPanel1", "SSPanel3", "SSPanel4", "SSPanel5", "SSPanel6", "SSPanel80"}, 0xC0C0C0u, {}}},
        {"DateF", {{"Panel3D1"}, 0xFFFF00u, {}}},
        {"Bday", {{"Panel3D1", "Panel3D2"}, 0xC0C0C0u, {}}},
        {"ToDo1", {{"Panel3D1", "SSPanel80", "SSPanel2"}, 0xC0C0C0u, {}}},
    };
    return parts;
}

QByteArray bytesOf(SettingsFile file)
{
    QFile f(ProgramFolder::findForRead(QString::fromLatin1(SettingsFileTable[size_t(file)].name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString stored(const ColorRecord &r)
{
    return ReadTextSetting(r.setting).value_or(QStringLiteral("<unreadable>"));
}

// Another value of the same kind: another colour or size, the other truth value; a name stays.
QString otherValue(const QString &text)
{
    bool number = false;
    const qlonglong n = text.toLongLong(&number);
    if (number)
        return QString::number(n ^ 1);
    if (text == QLatin1String("True"))
        return QStringLiteral("False");
    if (text == QLatin1String("False"))
        return QStringLiteral("True");
    return text;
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
                // A button's window is one the main window's Activities or Zivu menu lists.
                QVERIFY2(row.kind == WindowKind::Activity || row.kind == WindowKind::Zivu, row.name);
                QVERIFY2(b.caption && b.toolTip && b.menuItem && b.menuCaption, row.name);
            }
        }
        // The toolbar has each button once: a window's button never takes Main Menu's or one
        // of the program's own commands (16 to 20), and shows its row's tool tip.
        const QList<ToolbarButtonDesign> toolbar = MainToolbarButtons();
        QSet<QString> keys;
        for (const ToolbarButtonDesign &b : toolbar) {
            QVERIFY2(!keys.contains(b.key), qPrintable(b.key));
            keys.insert(b.key);
            if (const CatalogueButton *window = WindowCatalogue::button(b.key.toInt()))
                QCOMPARE(b.toolTip, QLatin1String(window->toolTip));
        }
        QCOMPARE(keys.size(), buttons.size() + 6);
        // Every row has its window's class once the program has bound them.
        registerAllWindows();
        for (const WindowRow &row : WindowCatalogue::rows())
            QVERIFY2(row.factory, row.name);
        WindowCatalogue::unbindAll();
        // Every topic has its help page.
        const QDir help(qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/help"));
        for (const HelpTopic &topic : HelpTopicTable())
            QVERIFY2(QFileInfo::exists(help.filePath(QStringLiteral("%1.html").arg(topic.number))),
                     qPrintable(topic.window));
    }

    void everyWindowSharesTheFrame_data() { addButtonRows(); }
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

        // Help shows the window's topic, from the toolbar and from the menu bar.
        w->toolbar()->button(QStringLiteral("19"))->trigger();
        w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QCOMPARE(env.help->topics, (QList<int>{row.helpTopic, row.helpTopic}));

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

    // The Exit command, a switch by the toolbar and the close box all ask the window first.
    void everyWayOutAsksFirst_data() { addButtonRows(); }
    void everyWayOutAsksFirst()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WindowFixture p;
        const QString name = windowName(button);
        const int other = button == 2 ? 3 : 2;
        const QList<std::pair<ExitRoute, std::function<void(ActivityWindow *)>>> ways{
            {ExitRoute::Command, [](ActivityWindow *w) { exitItem(w)->trigger(); }},
            {ExitRoute::Toolbar, [other](ActivityWindow *w) { w->toolbar()->button(QString::number(other))->trigger(); }},
            {ExitRoute::CloseBox, [](ActivityWindow *w) { w->close(); }},
        };
        for (const auto &[route, leave] : ways) {
            ActivityWindow *w = p.open(button);
            QVERIFY(w);
            QList<int> asked;
            connect(w, &ActivityWindow::exitAsked, this, [&asked](ExitRoute r) { asked << int(r); });
            leave(w);
            QTRY_VERIFY(!WindowRegistry::find(name));
            QCOMPARE(asked, QList<int>{int(route)});
            // The switch opens the other window; the others give the main window back.
            if (route == ExitRoute::Toolbar) {
                QTRY_VERIFY(p.visibleWindow());
                QCOMPARE(p.visibleWindow()->objectName(), windowName(other));
                p.visibleWindow()->close();
            }
            QTRY_VERIFY(p.main->isVisible());
        }
    }

    // The colour for all activities goes to the panels the window's design names: "Default" is
    // the system button face, a number its colour, anything else the window's fallback.
    void panelColourForAllActivities_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("setting");
        for (const WindowRow &row : WindowCatalogue::rows()) {
            if (row.buttons.isEmpty())
                continue;
            for (const char *setting : {"", "Default", "255", "default"})
                QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(QLatin1String(row.name), QLatin1String(setting))))
                    << row.buttons.first().index << QString::fromLatin1(setting);
        }
    }
    void panelColourForAllActivities()
    {
        QFETCH(int, button);
        QFETCH(QString, setting);
        TestEnvironment env;
        if (!setting.isEmpty())
            WriteTextSetting(Settings::ActivityPanelColorSetting, setting);
        WindowFixture p;
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        QVERIFY2(panelColourTargets().contains(w->objectName()), "no panels listed for the window");
        const PanelColourTargets part = panelColourTargets().value(w->objectName());
        QStringList declared;
        for (QWidget *panel : w->panelColorValues().targets)
            declared << panel->objectName();
        QCOMPARE(declared, part.panels);
        QStringList panels = part.panels;
        quint32 colour = part.fallback;
        if (setting == QLatin1String("Default")) {
            colour = Colors::kButtonFace;
        } else if (setting == QLatin1String("255")) {
            colour = 0xFFu;
        } else if (!part.fallbackPanels.isEmpty()) {
            panels = part.fallbackPanels;
        }
        for (const QString &panel : panels)
            QVERIFY2(ActivityWindow::BackColor(w->findChild<QWidget *>(panel)) == colour, qPrintable(panel));
    }

    // A window's own colour records: what it saves comes back at the next opening and is saved
    // again as it was; a save that cannot be written writes none of them, says so under the
    // window's title and keeps the window open with its colours changed.
    void colourRecordsLoadAndSaveAllOrNone_data() { addButtonRows(); }
    void colourRecordsLoadAndSaveAllOrNone()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WindowFixture p;
        const QString name = windowName(button);
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        const ColorRecords declared = w->colorRecords();
        if (declared.records.isEmpty())
            QSKIP("The window keeps no colours of its own.");
        QVERIFY(!declared.question.isEmpty());
        const SettingsFile file = declared.records.first().setting.file;
        for (const ColorRecord &r : declared.records)
            QCOMPARE(r.setting.file, file);
        // The question offers Yes and No only: Esc leaves it on show.
        const auto leaveSaving = [&](ActivityWindow *window) {
            window->ColorsChanged = 1;
            env.dialogs->expectMessage(declared.question, QStringLiteral("Color Changes"), 36, DismissBox);
            env.dialogs->expectMessage(declared.question, QStringLiteral("Color Changes"), 36, AnswerYes);
            exitItem(window)->trigger();
        };

        leaveSaving(w);
        QTRY_VERIFY(!WindowRegistry::find(name));
        QList<std::pair<ColorRecord, QString>> written;
        for (const ColorRecord &r : declared.records) {
            if (!r.save || !r.save())
                continue;
            QVERIFY2(!stored(r).isEmpty(), qPrintable(QString::number(r.setting.record)));
            // The arrangement of Thoughts sets its display size at every activation.
            const bool loadsBack = r.load && r.setting.record != Settings::ThoughtsFontSizeSetting.record;
            if (loadsBack)
                written.append({r, otherValue(stored(r))});
        }
        for (const auto &[r, value] : written)
            QVERIFY(WriteTextSetting(r.setting, value));

        w = p.open(button);
        leaveSaving(w);
        QTRY_VERIFY(!WindowRegistry::find(name));
        for (const auto &[r, value] : written)
            QVERIFY2(stored(r) == value, qPrintable(QString::number(r.setting.record)));

        w = p.open(button);
        const QByteArray before = bytesOf(file);
        {
            NoRoomBeyond noRoom(0);
            w->ColorsChanged = 1;
            env.dialogs->expectMessage(declared.question, QStringLiteral("Color Changes"), 36, AnswerYes);
            env.dialogs->expectMessage(
                FileNotSavedText(QString::fromLatin1(SettingsFileTable[size_t(file)].name), NoRoomBeyond::reason()),
                w->windowTitle(), IconStop);
            HINFO1::SwitchCode = 7;
            exitItem(w)->trigger();
            QVERIFY(w->isVisible());
        }
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(HINFO1::SwitchCode, 0);
        QCOMPARE(w->ColorsChanged, 1);
        env.dialogs->expectMessage(declared.question, QStringLiteral("Color Changes"), 36, AnswerYes);
        exitItem(w)->trigger();
        QTRY_VERIFY(!WindowRegistry::find(name));
    }
};

QTEST_MAIN(TestWindowCatalogue)
#include "tst_window_catalogue.moc"
