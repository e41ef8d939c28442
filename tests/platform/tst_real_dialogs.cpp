// The real dialogs of the Services seam, shown offscreen and answered through their widgets.
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/real_services.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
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

    // The save-file dialog starts in the folder on the name given and answers with the path;
    // Cancel answers nothing.
    void saveFileDialog()
    {
        QTemporaryDir dir;
        QtDialogs dialogs;
        QString shownFolder;
        QStringList shownFiles;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            shownFolder = dialog->directory().absolutePath();
            shownFiles = dialog->selectedFiles();
            static_cast<QDialog *>(dialog)->accept();
        });
        const QString expected = QDir(dir.path()).filePath(QStringLiteral("ToDoList.xls"));
        const std::optional<QString> chosen = dialogs.chooseSaveFile(
            QStringLiteral("Export"), dir.path(), QStringLiteral("ToDoList.xls"), QStringLiteral("Spreadsheet Files (*.xls)"));
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(shownFiles, QStringList{expected});
        QCOMPARE(chosen.value_or(QString()), expected);

        whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        QVERIFY(!dialogs.chooseSaveFile(QStringLiteral("Export"), dir.path(), QStringLiteral("x.xls"), QString()));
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

    // A short text never makes a box narrower than its title as a title bar shows it: bold,
    // beside the window's icon and three buttons.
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
