// A text box that keeps its selection shown while it has no focus.
#include "platform/widgets/selection_kept_line_edit.h"

#include <QTest>

class TestSelectionKeptLineEdit : public QObject {
    Q_OBJECT
private slots:
    void selectionOutlivesFocusAndActivation()
    {
        QWidget window;
        auto *box = new SelectionKeptLineEdit(QStringLiteral("call the dentist"), &window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        QWidget elsewhere;
        window.show();
        elsewhere.show();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Selected from its end back to its start, as a drag to the left does.
        box->setSelection(9, -4);

        other->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("the "));
        QCOMPARE(box->cursorPosition(), 5);

        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        QCoreApplication::processEvents();
        QCOMPARE(box->selectedText(), QStringLiteral("the "));

        // Typing into it replaces the selection as ever.
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("a "));
        QCOMPARE(box->text(), QStringLiteral("call a dentist"));
    }
};

QTEST_MAIN(TestSelectionKeptLineEdit)
#include "tst_selection_kept_line_edit.moc"
