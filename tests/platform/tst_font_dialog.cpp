// The font dialog: its faces, styles, sizes within the range, effects and colours.
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    void offersTheClassicFacesAndTheRange()
    {
        QFont initial(QStringLiteral("MS Sans Serif"));
        initial.setPointSizeF(18);
        initial.setBold(true);
        FontDialog dialog({initial, Colors::QBColor(0)}, {8451, 4, 72, true});
        auto *faces = dialog.findChild<QListWidget *>(QStringLiteral("faces"));
        QVERIFY(!faces->findItems(QStringLiteral("MS Sans Serif"), Qt::MatchExactly).isEmpty());
        QVERIFY(!faces->findItems(QStringLiteral("Times New Roman"), Qt::MatchExactly).isEmpty());
        QCOMPARE(faces->currentItem()->text(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("styles"))->currentItem()->text(), QStringLiteral("Bold"));
        auto *sizes = dialog.findChild<QListWidget *>(QStringLiteral("sizes"));
        QCOMPARE(sizes->item(0)->text(), QStringLiteral("4"));
        QCOMPARE(sizes->item(sizes->count() - 1)->text(), QStringLiteral("72"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("color"))->currentText(), QStringLiteral("Black"));
    }

    void refusesSizesOutsideTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("3") << "3" << false;
        QTest::newRow("73") << "73" << false;
        QTest::newRow("13.25") << "13.25" << false;
        QTest::newRow("text") << "big" << false;
        QTest::newRow("4") << "4" << true;
        QTest::newRow("13.5") << "13.5" << true;
        QTest::newRow("72") << "72" << true;
    }
    void refusesSizesOutsideTheRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        FontDialog dialog({QFont(QStringLiteral("Arial")), 0}, {});
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("sizeText"))->setText(typed);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("problem"))->text().isEmpty(), accepted);
        if (accepted)
            QCOMPARE(dialog.choice().font.pointSizeF(), typed.toDouble());
    }

    void effectsAndColours()
    {
        QFont initial(QStringLiteral("Times New Roman"));
        initial.setPointSizeF(12);
        // A colour outside the palette shows as Custom and comes back as it was.
        FontDialog dialog({initial, 0x123456}, {8450, 4, 72, true});
        auto *color = dialog.findChild<QComboBox *>(QStringLiteral("color"));
        QCOMPARE(color->currentText(), QStringLiteral("Custom"));
        QCOMPARE(dialog.choice().color, 0x123456u);
        dialog.findChild<QCheckBox *>(QStringLiteral("underline"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("strikeout"))->setChecked(true);
        dialog.findChild<QListWidget *>(QStringLiteral("styles"))->setCurrentRow(3);
        color->setCurrentIndex(color->findText(QStringLiteral("Red")));
        const FontChoice c = dialog.choice();
        QVERIFY(c.font.underline() && c.font.strikeOut() && c.font.bold() && c.font.italic());
        QCOMPARE(c.color, Colors::QBColor(12));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("sample"))->font().underline(), true);
        // Cancel gives nothing back.
        dialog.show();
        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestFontDialog)
#include "tst_font_dialog.moc"
