// Every text box whose text goes into an 8-bit file shows what the file will hold: a typed or
// composed character the file lacks is refused, a pasted one shows at once as "?", and the To Do
// boxes refuse the double quote as well (a pasted one becomes an apostrophe). A pasted control
// character shows as a blank, but for the line breaks of the one multi-line box, and a box's
// limit counts the characters the file will hold. Text that reaches a box or a cell another way
// (a Change All carried on, a correction, a list read back) shows as the file then saves it.
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "core/cp1252.h"
#include "plus/calendar/calendar_month.h"
#include "plus/planner/planner_window.h"
#include "plus/todo/todo_window.h"
#include "platform/grid/flex_grid.h"
#include "shared/activity_window.h"
#include "shell/family_names.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Program : WindowFixture {
    // A dialog a row opened itself, closed with the row.
    std::unique_ptr<QWidget> dialog;
};

// Opens the box's window and gives the box the focus; the box, or null.
using Reach = std::function<QWidget *(Program &, TestEnvironment &)>;

QWidget *focused(QWidget *box)
{
    if (!box)
        return nullptr;
    box->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([box] { return box->hasFocus(); }) ? box : nullptr;
}

Reach inWindow(int button, const char *box)
{
    return [button, box](Program &p, TestEnvironment &) {
        ActivityWindow *w = p.open(button);
        return w ? focused(childNamed(w, box)) : nullptr;
    };
}

// Each character as a key of its own, surrogate pairs whole, to the control with the focus.
void typeKeys(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString key = text.mid(i, length);
        i += length - 1;
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(focus, &release);
    }
}

void compose(const QString &commit)
{
    QInputMethodEvent composed;
    composed.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusWidget(), &composed);
}

void paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

QString shown()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return line->text();
    // An editable list keeps the focus itself and passes the keys to its text box.
    if (auto *list = qobject_cast<QComboBox *>(focus); list && list->lineEdit())
        return list->lineEdit()->text();
    // What the document holds: its plain text would show a no-break space as a blank.
    if (auto *edit = qobject_cast<QTextEdit *>(focus))
        return edit->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    return QStringLiteral("<no box has the focus>");
}

void selectAll()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        line->selectAll();
    else if (auto *list = qobject_cast<QComboBox *>(focus); list && list->lineEdit())
        list->lineEdit()->selectAll();
    else if (auto *edit = qobject_cast<QTextEdit *>(focus))
        edit->selectAll();
}

// What a way into a box or cell leaves shown, and the file a Save then writes.
struct Outcome {
    QString shown;
    QByteArray saved;
};
using Path = std::function<Outcome(Program &, TestEnvironment &, const QString &text)>;

const QString kSpellEnded = QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");

ToDo1 *openToDo(Program &p, const QList<std::pair<int, QString>> &items)
{
    auto *w = p.open<ToDo1>(13);
    if (w) {
        for (const auto &[row, item] : items)
            w->grid()->setTextAt(row, 1, item);
    }
    return w;
}

Outcome savedToDo(ToDo1 *w, TestEnvironment &env, int row)
{
    if (!w)
        return {};
    // A button taking the focus offers Save once the list has changed.
    auto *save = childNamed<QPushButton>(w, "Command1_5");
    childNamed(w, "Text1_0")->setFocus(Qt::TabFocusReason);
    childNamed(w, "Command1_0")->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([save] { return save->isEnabled(); }))
        return {};
    save->click();
    return {w->grid()->textAt(row, 1), ReadTestFile(env.programFile(QStringLiteral("TODOActv.FIL")))};
}

// The first word of row 1 is changed; with Change All the later rows take it, and the Cancel of
// the word after it leaves row 2 as the replay wrote it.
Path toDoSpelling(int action, int row)
{
    return [action, row](Program &p, TestEnvironment &env, const QString &text) {
        ToDo1 *w = openToDo(p, {{1, QStringLiteral("Qwzkv Xqzzy one")}, {2, QStringLiteral("Qwzkv two")}});
        env.spellUi->expect(QStringLiteral("Qwzkv"), action, text);
        env.spellUi->expect(QStringLiteral("Xqzzy"), SpellCancel);
        env.dialogs->expectMessage(kSpellEnded, QStringLiteral("Spelling Check"), IconInformation);
        if (w)
            childNamed<QAction>(w, "mOSpell")->trigger();
        return savedToDo(w, env, row);
    };
}

} // namespace

class TestEightBitBoxes : public QObject {
    Q_OBJECT
private slots:
    void typedRefusedPastedHeld_data()
    {
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<bool>("noDoubleQuote");
        QTest::addColumn<int>("limit"); // 0: none
        QTest::newRow("planner time box") << inWindow(12, "Text1_0") << false << 8;
        QTest::newRow("planner entry box") << inWindow(12, "Text2_5") << false << 45;
        QTest::newRow("to do entry box") << inWindow(13, "Text1_0") << true << 25;
        QTest::newRow("to do name list") << Reach([](Program &p, TestEnvironment &) -> QWidget * {
            ActivityWindow *w = p.open(13);
            return w ? focused(childNamed<QComboBox>(w, "Combo1")->lineEdit()) : nullptr;
        }) << true << 0;
        // The cell editor opens with the first key the cell takes.
        QTest::newRow("to do cell editor") << Reach([](Program &p, TestEnvironment &) -> QWidget * {
            ActivityWindow *w = p.open(13);
            auto *grid = w ? childNamed<FlexGrid>(w, "VSGd1") : nullptr;
            if (!grid)
                return nullptr;
            const QPoint cell = grid->viewport()->mapFromGlobal(grid->cellScreenRect(3, 1).center());
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            return grid->editMode() == FlexGrid::EditOnTyping ? focused(grid) : nullptr;
        }) << true << 25;
        QTest::newRow("calendar page line") << inWindow(15, "Text1_3") << false << CalendarMonth::MaxLineLength;
        QTest::newRow("birthyear text") << Reach([](Program &p, TestEnvironment &env) -> QWidget * {
            QByteArray texts;
            for (int n = 1; n <= 126; ++n)
                texts += QByteArray(1100, ' ');
            if (!WriteTestFile(env.programFile(QStringLiteral("Bhday1.FIL")), texts))
                return nullptr;
            ActivityWindow *w = p.open(9);
            if (!w)
                return nullptr;
            auto *year = childNamed<QComboBox>(w, "Combo1");
            year->lineEdit()->setText(QStringLiteral("1950"));
            QTest::keyClick(year, Qt::Key_Return);
            childNamed<QPushButton>(w, "Command6")->click();
            childNamed<QPushButton>(w, "Command2")->click();
            return focused(childNamed(w, "Text1"));
        }) << false << 500;
        QTest::newRow("family name") << Reach([](Program &p, TestEnvironment &) -> QWidget * {
            p.dialog = std::make_unique<Form12>();
            p.dialog->show();
            p.dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(p.dialog.get()))
                return nullptr;
            return focused(childNamed(p.dialog.get(), "Text1_4"));
        }) << false << 8;
    }
    void typedRefusedPastedHeld()
    {
        QFETCH(Reach, reach);
        QFETCH(bool, noDoubleQuote);
        QFETCH(int, limit);
        TestEnvironment env;
        Program p;
        QVERIFY(reach(p, env));
        const QString quote = noDoubleQuote ? QString() : QStringLiteral("\"");
        // Typed: only what the file holds goes in; the rest changes nothing at all.
        typeKeys(QStringLiteral("日Z\"ë本😀Ω"));
        QCOMPARE(shown(), QStringLiteral("Z") + quote + QStringLiteral("ë"));
        // Composed text is typed text.
        compose(QStringLiteral("日"));
        compose(QStringLiteral("ñ本"));
        QCOMPARE(shown(), QStringLiteral("Z") + quote + QStringLiteral("ëñ"));
        // Pasted: what the file will hold, one "?" a character.
        paste(QStringLiteral("Łó\"😀"));
        const QString expected = QStringLiteral("Z") + quote + QStringLiteral("ëñ?ó")
                                 + (noDoubleQuote ? QStringLiteral("'") : QStringLiteral("\"")) + QStringLiteral("?");
        QCOMPARE(shown(), expected);
        QVERIFY(Cp1252::canEncode(shown()));

        // A control character pasted is a blank, so nothing after a zero is lost when the file is
        // read again; the no-break space stays itself.
        selectAll();
        paste(QStringLiteral("N") + QChar(0) + QStringLiteral("b\tc") + QChar(0xA0) + QChar(0x1B));
        QCOMPARE(shown(), QStringLiteral("N b c") + QChar(0xA0) + QStringLiteral(" "));
        // So is every C1 control, though the 8-bit set gives most of their numbers a character.
        selectAll();
        QString c1;
        for (char16_t u = 0x80; u <= 0x9F; ++u)
            c1 += QChar(u);
        paste(c1);
        QCOMPARE(shown(), QString(limit > 0 ? std::min<int>(limit, c1.size()) : c1.size(), u' '));
        // A line break shows on a line of its own only in the multi-line box.
        selectAll();
        paste(QStringLiteral("x\r\ny") + QChar(0x7F));
        const bool multiLine = qobject_cast<QTextEdit *>(QApplication::focusWidget());
        QCOMPARE(shown(), multiLine ? QStringLiteral("x\ny ") : QStringLiteral("x  y "));

        // The limit counts what the file will hold: an emoji is one "?", and what follows it fits.
        if (limit == 0)
            return;
        selectAll();
        paste(QString(limit - 2, u'x'));
        paste(QStringLiteral("😀yz"));
        QCOMPARE(shown(), QString(limit - 2, u'x') + QStringLiteral("?y"));
    }

    void whatShowsIsSaved_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("text"); // the correction or what is pasted
        QTest::addColumn<QString>("shown");
        const Path laterRow = toDoSpelling(SpellChangeAll, 2);
        QTest::newRow("to do Change All, later row, tab") << laterRow << QStringLiteral("A\tB") << QStringLiteral("A b two");
        QTest::newRow("to do Change All, later row, quote") << laterRow << QStringLiteral("A\"B") << QStringLiteral("A'b two");
        QTest::newRow("to do Change All, later row, Omega") << laterRow << QStringLiteral("Ωmega") << QStringLiteral("?mega two");
        QTest::newRow("to do Change All, row in hand") << toDoSpelling(SpellChangeAll, 1) << QStringLiteral("A\t\"Ωmega")
                                                        << QStringLiteral("A '?mega Xqzzy one");
        QTest::newRow("to do Change, row in hand") << toDoSpelling(SpellChange, 1) << QStringLiteral("A\t\"Ωmega")
                                                    << QStringLiteral("A '?mega Xqzzy one");
        QTest::newRow("planner Change All, later box")
            << Path([](Program &p, TestEnvironment &env, const QString &text) -> Outcome {
                   auto *w = qobject_cast<Zcalandar1 *>(p.open(12));
                   if (!w)
                       return {};
                   DayBoxes boxes;
                   boxes.entries[0] = QStringLiteral("Qwzkv one");
                   boxes.entries[1] = QStringLiteral("Qwzkv two");
                   w->setBoxes(boxes);
                   env.spellUi->expect(QStringLiteral("Qwzkv"), SpellChangeAll, text);
                   env.dialogs->expectMessage(kSpellEnded, QStringLiteral("Spelling Check"), IconInformation);
                   childNamed<QAction>(w, "mOSpell")->trigger();
                   childNamed<QPushButton>(w, "Command1")->click();
                   const QStringList years = QDir(env.programDir()).entryList({QStringLiteral("*.Cal")});
                   return {childNamed<QLineEdit>(w, "Text2_1")->text(),
                           years.size() == 1 ? ReadTestFile(env.programFile(years.first())) : QByteArray()};
               })
            << QStringLiteral("A\tB \"Ωmega") << QStringLiteral("A b \"?mega two");
        QTest::newRow("to do cell paste") << Path([](Program &p, TestEnvironment &env, const QString &text) -> Outcome {
            ToDo1 *w = openToDo(p, {});
            if (!w)
                return {};
            FlexGrid *grid = w->grid();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->viewport()->mapFromGlobal(grid->cellScreenRect(3, 1).center()));
            if (!focused(grid))
                return {};
            typeKeys(QStringLiteral("Z"));
            paste(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return savedToDo(w, env, 3);
        }) << QStringLiteral("A\t\"Ωmega") << QStringLiteral("ZA '?mega");
        // A list an earlier save left with a tab in an item, saved again after an edit elsewhere.
        QTest::newRow("to do list read back") << Path([](Program &p, TestEnvironment &env, const QString &text) -> Outcome {
            QByteArray list;
            for (int i = 0; i < 1500; ++i)
                list += i == 0 ? "\"" + Cp1252::encode(text) + "\"\r\n" : QByteArray("\"\"\r\n");
            if (!WriteTestFile(env.programFile(QStringLiteral("TODOActv.FIL")), list))
                return {};
            ToDo1 *w = openToDo(p, {{2, QStringLiteral("Call")}});
            ToDo1::vars().GridChanged = 1;
            return savedToDo(w, env, 1);
        }) << QStringLiteral("A\tb two") << QStringLiteral("A b two");
    }
    void whatShowsIsSaved()
    {
        QFETCH(Path, path);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TestEnvironment env;
        Program p;
        const Outcome outcome = path(p, env, text);
        QVERIFY(env.spellUi->allUsed());
        QCOMPARE(outcome.shown, shown);
        QVERIFY2(outcome.saved.contains(Cp1252::encode(shown)), outcome.saved.left(300).constData());
    }
};

QTEST_MAIN(TestEightBitBoxes)
#include "tst_eight_bit_boxes.moc"
