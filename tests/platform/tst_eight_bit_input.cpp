// The rule of the boxes that feed an 8-bit file, on a bare line edit: text arriving whole by any
// way a user has (the paste key, the box's own menu, a drop) goes in as the file will hold it and
// counts against the box's limit as the file will hold it; the keys that are no text keep working.
#include "platform/widgets/eight_bit_input.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

using Route = std::function<void(QLineEdit *, const QString &)>;

void pasteKey(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void menuPaste(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &click);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().startsWith(QStringLiteral("&Paste"));
    });
    QVERIFY(paste != actions.end());
    (*paste)->trigger();
    menu->close();
}

void drop(QLineEdit *box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint end(box->width() - 2, box->height() / 2);
    QDragEnterEvent entered(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &entered);
    QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
    QVERIFY(dropped.isAccepted());
}

} // namespace

class TestEightBitInput : public QObject {
    Q_OBJECT
private slots:
    void textArrivingWhole_data()
    {
        QTest::addColumn<Route>("route");
        QTest::newRow("paste key") << Route(pasteKey);
        QTest::newRow("the box's menu") << Route(menuPaste);
        QTest::newRow("drop") << Route(drop);
    }
    void textArrivingWhole()
    {
        QFETCH(Route, route);
        QWidget window;
        auto *box = new QLineEdit(&window);
        auto *next = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        box->setMaxLength(6);
        EightBitInput::apply(box, EightBitInput::NoDoubleQuote);
        box->setText(QStringLiteral("ab"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QSignalSpy edited(box, &QLineEdit::textEdited);

        // The emoji is one "?" of the six, the zero a blank, and the rest is cut at the limit.
        route(box, QStringLiteral("\"😀") + QChar(0) + QStringLiteral("cdef"));
        QCOMPARE(box->text(), QStringLiteral("ab'? c"));
        QCOMPARE(edited.size(), 1);

        // Tab, no text, still moves on.
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
    }
};

QTEST_MAIN(TestEightBitInput)
#include "tst_eight_bit_input.moc"
