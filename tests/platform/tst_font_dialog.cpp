// The font dialog: its faces, styles, sizes within the range, effects and colours.
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QTest>

// Checks the font dialog through its named child widgets: face, style and size lists, size text,
// colour box, effect boxes, sample and problem labels.
class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. The face checks below rely on these substitutions being
    // registered.
    void initTestCase() { Fonts::registerSubstitutions(); }

    void offersTheClassicFacesAndTheRange()
    {
        QFont initial(QStringLiteral("MS Sans Serif"));
        initial.setPointSizeF(18);
        initial.setBold(true);
        // The flags select the screen-font dialog, and 4 and 72 bound the size list. Colour
        // QBColor(0) is shown as Black.
        FontDialog dialog({initial, Colors::QBColor(0)}, {8451, 4, 72, true});
        auto *faces = dialog.findChild<QListWidget *>(QStringLiteral("faces"));
        QVERIFY(!faces->findItems(QStringLiteral("MS Sans Serif"), Qt::MatchExactly).isEmpty());
        QVERIFY(!faces->findItems(QStringLiteral("Times New Roman"), Qt::MatchExactly).isEmpty());
        QCOMPARE(faces->currentItem()->text(), QStringLiteral("MS Sans Serif"));
        // A bold initial font selects the Bold style.
        QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("styles"))->currentItem()->text(), QStringLiteral("Bold"));
        auto *sizes = dialog.findChild<QListWidget *>(QStringLiteral("sizes"));
        QCOMPARE(sizes->item(0)->text(), QStringLiteral("4"));
        QCOMPARE(sizes->item(sizes->count() - 1)->text(), QStringLiteral("72"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("color"))->currentText(), QStringLiteral("Black"));
    }

    void aClassicFaceIsNamedByTheFaceItIsDrawnIn()
    {
        const QFont classic = Fonts::serif(21.75, true);
        // Keeps the size and the bold weight while swapping the classic name for the installed
        // family that actually draws it.
        const QFont installed = Fonts::installedFace(classic);
        QVERIFY2(QFontDatabase::hasFamily(installed.family()), qPrintable(installed.family()));
        QCOMPARE(QFontInfo(installed).family(), QFontInfo(classic).family());
        QCOMPARE(installed.pointSizeF(), 21.75);
        QVERIFY(installed.bold());
        QFont other(QStringLiteral("No Such Face"));
        // A face that matches nothing comes back under its own name.
        QCOMPARE(Fonts::installedFace(other).family(), QStringLiteral("No Such Face"));
    }

    void refusesSizesOutsideTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("3") << "3" << false;
        QTest::newRow("73") << "73" << false;
        // Between the bounds, 13.5 is accepted and 13.25 is refused.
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
        // Default options, yet the rows expect the same 4 to 72 bounds.
        FontDialog dialog({QFont(QStringLiteral("Arial")), 0}, {});
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("sizeText"))->setText(typed);
        // Accepting checks the typed size. When the size is refused, the dialog stays visible and
        // the problem label is filled in. When it is accepted, the label stays empty.
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("problem"))->text().isEmpty(), accepted);
        if (accepted)
            QCOMPARE(dialog.choice().font.pointSizeF(), typed.toDouble());
    }

    // Each name gives its own colour and its own swatch, and a colour given in shows its name, in the
    // printer-font (8450) and the screen-font (8451) dialogs alike.
    void everyColourNameGivesItsColour_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        const std::pair<const char *, QColor> colours[16] = {
            {"Black", QColor(0, 0, 0)},        {"Maroon", QColor(128, 0, 0)},   {"Green", QColor(0, 128, 0)},
            {"Olive", QColor(128, 128, 0)},    {"Navy", QColor(0, 0, 128)},     {"Purple", QColor(128, 0, 128)},
            {"Teal", QColor(0, 128, 128)},     {"Silver", QColor(192, 192, 192)}, {"Gray", QColor(128, 128, 128)},
            {"Red", QColor(255, 0, 0)},        {"Lime", QColor(0, 255, 0)},     {"Yellow", QColor(255, 255, 0)},
            {"Blue", QColor(0, 0, 255)},       {"Fuchsia", QColor(255, 0, 255)}, {"Aqua", QColor(0, 255, 255)},
            {"White", QColor(255, 255, 255)}};
        // Each of the 16 names is run in both dialogs, giving 32 rows.
        for (int flags : {8450, 8451})
            for (const auto &[name, colour] : colours)
                QTest::addRow("%d %s", flags, name) << flags << QString::fromLatin1(name) << colour;
    }
    void everyColourNameGivesItsColour()
    {
        QFETCH(int, flags);
        QFETCH(QString, name);
        QFETCH(QColor, expected);
        FontDialog dialog({QFont(QStringLiteral("Arial")), 0}, {flags, 4, 72, true});
        auto *color = dialog.findChild<QComboBox *>(QStringLiteral("color"));
        QCOMPARE(color->count(), 16);
        const int index = color->findText(name);
        QVERIFY(index >= 0);
        color->setCurrentIndex(index);
        QCOMPARE(Colors::toQColor(dialog.choice().color), expected);
        // Samples the centre of a 16 by 12 rendering of the swatch icon.
        QCOMPARE(color->itemIcon(index).pixmap(16, 12).toImage().pixelColor(8, 6), expected);

        // Builds the dialog's colour value from the expected channels. A new dialog given that
        // value must select the same name.
        const quint32 bgr = Colors::RGB(expected.red(), expected.green(), expected.blue());
        FontDialog given({QFont(QStringLiteral("Arial")), bgr}, {flags, 4, 72, true});
        QCOMPARE(given.findChild<QComboBox *>(QStringLiteral("color"))->currentText(), name);
    }

    // Window text, a system colour, is shown and given back as the palette's black, by its name.
    void aSystemColourGoesByTheNameOfItsColour()
    {
        FontDialog dialog({QFont(QStringLiteral("Arial")), Colors::kWindowText}, {8450, 4, 72, true});
        auto *color = dialog.findChild<QComboBox *>(QStringLiteral("color"));
        QCOMPARE(color->currentText(), QStringLiteral("Black"));
        QCOMPARE(color->count(), 16);
        // The system colour comes back as the palette's black value.
        QCOMPARE(dialog.choice().color, Colors::QBColor(0));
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
        // Style row 3 gives both bold and italic, as the check below expects.
        dialog.findChild<QListWidget *>(QStringLiteral("styles"))->setCurrentRow(3);
        color->setCurrentIndex(color->findText(QStringLiteral("Red")));
        const FontChoice c = dialog.choice();
        QVERIFY(c.font.underline() && c.font.strikeOut() && c.font.bold() && c.font.italic());
        // Choosing Red gives QBColor(12).
        QCOMPARE(c.color, Colors::QBColor(12));
        // The sample label previews the underline at once.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("sample"))->font().underline(), true);
        // Cancel gives nothing back.
        dialog.show();
        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestFontDialog)
#include "tst_font_dialog.moc"
