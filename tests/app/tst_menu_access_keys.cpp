// Every window, in each state that puts other controls in view, with its menu bar: Alt and the
// underlined letter of each menu title opens that menu (a title without items runs), whatever
// button, frame or label in view carries the same letter. A new clash fails here.
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "activities/quotes/quotes_window.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "utilities/backup/backup_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

void trigger(QWidget *w, const char *action)
{
    if (auto *a = childNamed<QAction>(w, action))
        a->trigger();
}

void click(QWidget *w, const char *button)
{
    if (auto *b = childNamed<QPushButton>(w, button))
        b->click();
}

// A state of a window: the toolbar button that opens it (0: a dialog `make` builds), and the
// user's steps into the state.
struct State {
    const char *name;
    int button;
    std::function<void(QWidget *, TestEnvironment &)> enter;
    std::function<QWidget *()> make;
};

void writeBirthyearTexts(TestEnvironment &env)
{
    QByteArray texts;
    for (int n = 1; n <= 126; ++n)
        texts += QByteArray("S").leftJustified(500, ' ') + QByteArray("L").leftJustified(600, ' ');
    QVERIFY(WriteTestFile(env.programFile(QStringLiteral("Bhday1.FIL")), texts));
}

void readBirthyear(QWidget *w, TestEnvironment &env)
{
    writeBirthyearTexts(env);
    auto *year = childNamed<QComboBox>(w, "Combo1");
    year->lineEdit()->setText(QStringLiteral("1950"));
    QTest::keyClick(year, Qt::Key_Return);
}

QList<State> states()
{
    QList<State> list;
    // Every window as it opens.
    for (const WindowRow &row : WindowCatalogue::rows())
        for (const CatalogueButton &b : row.buttons)
            list.append({b.caption, b.index, {}, {}});
    list.append({"Daily Planner: a day typed in", 12,
                 [](QWidget *w, TestEnvironment &) {
                     auto *entry = childNamed<QLineEdit>(w, "Text2_0");
                     entry->setFocus();
                     QTest::keyClicks(entry, QStringLiteral("Piano lesson"));
                 },
                 {}});
    list.append({"Daily Planner: month view", 12, [](QWidget *w, TestEnvironment &) { trigger(w, "mOV"); }, {}});
    list.append({"Daily Planner: month view and selector", 12,
                 [](QWidget *w, TestEnvironment &) {
                     trigger(w, "mOV");
                     trigger(w, "mOGrid");
                 },
                 {}});
    list.append({"Daily Planner: calendar options", 12, [](QWidget *w, TestEnvironment &) { trigger(w, "mOCal"); }, {}});
    list.append({"To Do List: export", 13, [](QWidget *w, TestEnvironment &) { trigger(w, "mUExcel"); }, {}});
    list.append({"To Do List: selector", 13, [](QWidget *w, TestEnvironment &) { trigger(w, "mOBC"); }, {}});
    list.append({"Birthyear: edit panel", 9,
                 [](QWidget *w, TestEnvironment &env) {
                     readBirthyear(w, env);
                     click(w, "Command6");
                     click(w, "Command2");
                 },
                 {}});
    list.append({"Birthyear: chart and selector", 9,
                 [](QWidget *w, TestEnvironment &env) {
                     readBirthyear(w, env);
                     click(w, "Command1");
                     trigger(w, "mOBC");
                 },
                 {}});
    list.append({"General Thoughts: search", 10, [](QWidget *w, TestEnvironment &) { click(w, "Command4"); }, {}});
    list.append({"Famous Quotes: report", 3, [](QWidget *w, TestEnvironment &) { trigger(w, "mORep"); }, {}});
    list.append({"Famous Quotes: display options", 3,
                 [](QWidget *w, TestEnvironment &) { qobject_cast<Form44 *>(w)->OpenDisplayOptions(); }, {}});
    list.append({"Famous Quotes: word entry", 3, [](QWidget *w, TestEnvironment &) { trigger(w, "mOOpt3All"); }, {}});
    list.append({"Sound Information", 0, {}, [] { return static_cast<QWidget *>(new Form2); }});
    list.append({"Family Names Entry", 0, {}, [] { return static_cast<QWidget *>(new Form12); }});
    list.append({"Backup", 0, {},
                 [] {
                     HINFO1::BackupMode = 0;
                     HINFO1::BackupSetCode = 30;
                     return static_cast<QWidget *>(new Backup1);
                 }});
    return list;
}

int letterOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : int(mnemonic[0].key());
}

} // namespace

class TestMenuAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void everyTitleOpensItsMenu_data()
    {
        QTest::addColumn<int>("state");
        const QList<State> all = states();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }
    void everyTitleOpensItsMenu()
    {
        QFETCH(int, state);
        const State s = states().at(state);
        TestEnvironment env;
        WindowFixture p;
        QPointer<QWidget> w;
        if (s.make) {
            w = s.make();
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w));
        } else {
            w = p.open(s.button);
            QVERIFY(w);
        }
        if (s.enter)
            s.enter(w, env);
        runPostedEvents();
        QVERIFY(env.dialogs->allUsed());
        auto *bar = w->findChild<QMenuBar *>();
        QVERIFY(bar && bar->isVisible());

        int tried = 0;
        for (QAction *title : bar->actions()) {
            const int key = letterOf(title->text());
            if (!title->isVisible() || !title->isEnabled() || !key)
                continue;
            ++tried;
            const QString what = title->text() + QStringLiteral(" in ") + QString::fromLatin1(s.name);
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
            const QString typed = qobject_cast<QLineEdit *>(focus) ? qobject_cast<QLineEdit *>(focus)->text() : QString();
            int runs = 0;
            const QMetaObject::Connection counting = connect(title, &QAction::triggered, this, [&runs] { ++runs; });
            QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
            disconnect(counting);
            if (QMenu *menu = title->menu()) {
                QTRY_VERIFY2(menu->isVisible(), qPrintable(what));
                QTest::keyClick(menu, Qt::Key_Escape);
                QTRY_VERIFY2(!menu->isVisible(), qPrintable(what));
                // Esc leaves the menu bar standing ready; a second one leaves the bar alone.
                if (bar->activeAction())
                    QTest::keyClick(bar, Qt::Key_Escape);
            } else {
                QVERIFY2(runs == 1, qPrintable(what));
                env.help->topics.clear();
            }
            QVERIFY2(w && w->isVisible(), qPrintable(what));
            if (auto *box = qobject_cast<QLineEdit *>(focus))
                QVERIFY2(box->text() == typed, qPrintable(what));
        }
        QVERIFY(tried > 0);
        if (s.make)
            delete w.data();
    }
};

QTEST_MAIN(TestMenuAccessKeys)
#include "tst_menu_access_keys.moc"
