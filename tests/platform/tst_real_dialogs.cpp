// The real dialogs of the Services seam, shown offscreen and answered through their widgets.
#include "event_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/own_title_bar.h"
#include "platform/real_services.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestRealDialogs : public QObject {
    Q_OBJECT
private slots:
    // The colour dialog starts on the colour a number shows: a system colour resolves first.
    void colourDialogStartsOnTheShownColour_data()
    {
        QTest::addColumn<quint32>("initial");
        QTest::newRow("button face") << Colors::kButtonFace;
        QTest::newRow("blue") << 0xFF0000u;
    }
    void colourDialogStartsOnTheShownColour()
    {
        QFETCH(quint32, initial);
        QtDialogs dialogs;
        QColor shown;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            QVERIFY(dialog);
            shown = dialog->currentColor();
            dialog->accept();
        });
        const std::optional<quint32> chosen = dialogs.chooseColor(initial);
        QCOMPARE(shown, Colors::toQColor(initial));
        QVERIFY(chosen);
        QCOMPARE(Colors::toQColor(*chosen), Colors::toQColor(initial));
    }

    // A long prompt wraps: the box stays a box, not a strip across the screen.
    void inputBoxWrapsALongPrompt()
    {
        QtDialogs dialogs;
        const QString prompt = QStringLiteral("A prompt of many words that goes on and on, ").repeated(6);
        int width = 0;
        QString shown;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            width = dialog->width();
            shown = dialog->findChild<QLabel *>()->text();
            dialog->setTextValue(QStringLiteral("42"));
            dialog->accept();
        });
        const std::optional<QString> answer = dialogs.inputBox(prompt, QStringLiteral("Title"), QStringLiteral("0"));
        QCOMPARE(shown, prompt);
        QVERIFY2(width < 700, qPrintable(QString::number(width)));
        QCOMPARE(answer.value_or(QString()), QStringLiteral("42"));
    }

    // A short text never makes a box narrower than its title as its title strip shows it: bold,
    // beside the close box.
    void messageBoxIsAsWideAsItsTitle()
    {
        QtDialogs dialogs;
        const QString title = QStringLiteral("Save and Exit Command");
        int width = 0;
        QFont bold;
        whenModal([&](QWidget *modal) {
            width = modal->width();
            bold = modal->font();
            bold.setBold(true);
            modal->close();
        });
        dialogs.messageBox(QStringLiteral("Saved."), StyleOk, title);
        QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(title) + 100);
    }

    // A system-modal box stays above every window, another program's included; the others do not.
    void onlyASystemModalBoxStaysOnTop()
    {
        QtDialogs dialogs;
        for (int style : {int(StyleOk | IconStop), int(StyleOk | IconStop | SystemModal)}) {
            bool onTop = false;
            whenModal([&](QWidget *modal) {
                onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                modal->close();
            });
            dialogs.messageBox(QStringLiteral("Kestrova is already running for this data folder."), style,
                               QStringLiteral("Kestrova"));
            QCOMPARE(onTop, bool(style & SystemModal));
        }
    }

    // Esc and the title strip's close box answer Cancel where the box has one, OK on a lone OK. A
    // box of Yes and No has no close box, and both leave it on show until a button answers it.
    void dismissingAnswersOnlyWithCancelOrALoneOk_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<int>("answer"); // 0: the box stays
        for (bool escape : {true, false}) {
            const char *how = escape ? "Esc" : "close box";
            QTest::addRow("OK, %s", how) << int(StyleOk) << escape << int(AnswerOk);
            QTest::addRow("OK/Cancel, %s", how) << int(StyleOkCancel) << escape << int(AnswerCancel);
            QTest::addRow("Yes/No/Cancel, %s", how) << int(StyleYesNoCancel + IconQuestion) << escape << int(AnswerCancel);
            QTest::addRow("Yes/No, %s", how) << int(StyleYesNo + IconQuestion) << escape << 0;
            QTest::addRow("Yes/No, No the default, %s", how) << int(StyleYesNo + DefaultSecond) << escape << 0;
        }
    }
    void dismissingAnswersOnlyWithCancelOrALoneOk()
    {
        QFETCH(int, style);
        QFETCH(bool, byEscape);
        QFETCH(int, answer);
        QtDialogs dialogs;
        bool stayed = false;
        bool closeButton = true;
        whenModal([&](QWidget *modal) {
            closeButton = OwnTitleBar::of(modal) && OwnTitleBar::of(modal)->closeBox();
            if (byEscape)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
            QCoreApplication::processEvents();
            stayed = modal->isVisible();
            if (stayed) {
                for (QPushButton *b : modal->findChildren<QPushButton *>())
                    if (b->text() == QLatin1String("&Yes"))
                        b->click();
            }
        });
        const int got = dialogs.messageBox(QStringLiteral("Save changes/entries before next action?"), style,
                                           QStringLiteral("Daily Planner"));
        QCOMPARE(stayed, answer == 0);
        QCOMPARE(closeButton, answer != 0);
        QCOMPARE(got, answer ? answer : int(AnswerYes));
    }

    // An input box given a place stands there, in twips from the screen's corner.
    void inputBoxTakesItsPlace()
    {
        QtDialogs dialogs;
        QPoint shownAt;
        whenModal([&](QWidget *modal) {
            shownAt = modal->pos();
            modal->close();
        });
        QVERIFY(!dialogs.inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), QString(),
                                  QPoint(2800, 1800)));
        QCOMPARE(shownAt, QPoint(187, 120));
    }
};

QTEST_MAIN(TestRealDialogs)
#include "tst_real_dialogs.moc"
