// The Thoughts window's display font, panel colours, their records and the prompt on Exit, and
// Copy.
#include "plus/thoughts/thoughts_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Expected when the font colour chosen equals the panel colour, as white on the white general
// panel.
const QString kConflict = QStringLiteral("Color selected will cause both the\rPanel and Font color to be the same.\r"
                                         "This would make the words disappear.");
// Asked by each panel-colour item. In these tests, Yes opens the colour dialog, No sets the system
// default colour, and Cancel changes nothing.
const QString kPanelColor = QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection "
                                           "Panel will appear.\rNo = Current System Default Color will be selected.");
// The general window's exit prompt covers font and colours, while the humorous one (next line)
// covers panel colours only.
const QString kGeneralPrompt = QStringLiteral("Save changes made to Panel and or Display Font or Color?");
const QString kHumorousPrompt = QStringLiteral("Save changes made to Panel Colors?");

// The general file holds one item whose stars become line breaks ("One\rTwo\rThree"). The humorous
// file holds one set-up and punch-line pair. Both files are closed when the QFile objects go out
// of scope.
void writeThoughts(TestEnvironment &env)
{
    QFile general(env.programFile(QStringLiteral("Thought1.Fil")));
    QVERIFY(general.open(QIODevice::WriteOnly));
    general.write("\"One*Two*Three\"\r\n");
    QFile humorous(env.programFile(QStringLiteral("Thought2.Fil")));
    QVERIFY(humorous.open(QIODevice::WriteOnly));
    humorous.write("\"Set-up\",\"Punch\"\r\n");
}

QFont font(const QString &family, double size, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Gives "?" when the record is absent, so a missing record compares unequal to any expected value.
QString record(SettingRecord r)
{
    return ReadTextSetting(r).value_or(QStringLiteral("?")).trimmed();
}

struct ThoughtsDisplay : WindowFixture {
    // A QPointer becomes null once the window is destroyed, which lets failedSaveWritesNothing
    // check that the window survived.
    QPointer<Form11> w;
    // Button 10 opens the general kind and button 11 the humorous kind, as the prompts and panels
    // in these tests show.
    bool openKind(int button)
    {
        w = qobject_cast<Form11 *>(open(button));
        return w;
    }
    Panel3D *panel(const char *name) const { return w->findChild<Panel3D *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // Exit through the menu, and wait for the main window.
    void exit()
    {
        // Waits until no Form11 is registered and the main window is visible again. Any prompt
        // must already be queued with the dialogs fake.
        action("mOEx")->trigger();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form11")));
        QTRY_VERIFY(main->isVisible());
    }
};

} // namespace

class TestThoughtsDisplay : public QObject {
    Q_OBJECT
private slots:
    // With no records, the defaults are a white general panel, a black label, bold 18-point MS
    // Sans Serif and a print colour of 0. The humorous kind uses 0x80FFFF for both panels and
    // QBColor(9) for the lower text.
    void firstRun()
    {
        TestEnvironment env;
        writeThoughts(env);
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        QCOMPARE(d.panel("Panel3D2")->backColor(), 0xFFFFFFu);
        QCOMPARE(d.w->labelColor(), 0u);
        QCOMPARE(d.w->displayFont().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(d.w->displayFont().bold() && !d.w->displayFont().italic());
        QCOMPARE(d.w->displayFont().pointSizeF(), 18.0);
        QCOMPARE(HINFO1::PrintColor.toInt(), 0);
        d.exit(); // nothing changed: no prompt
        QVERIFY(d.openKind(11));
        QCOMPARE(d.panel("Panel3D2")->backColor(), 0x80FFFFu);
        QCOMPARE(d.panel("Panel3D4")->backColor(), 0x80FFFFu);
        QCOMPARE(d.panel("Panel3D4")->foreColor(), Colors::QBColor(9));
    }

    void fontConflictAndCancel()
    {
        TestEnvironment env;
        writeThoughts(env);
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        // White text on the white panel conflicts: it beeps, shows the message, and keeps the old
        // font.
        env.dialogs->expectFont(FontChoice{font("Arial", 20), 0xFFFFFF});
        env.dialogs->expectMessage(kConflict, QStringLiteral("Color Conflict"), 16);
        d.action("mODD")->trigger();
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        QCOMPARE(d.w->displayFont().family(), QStringLiteral("MS Sans Serif"));
        // The dialog opened on the label's font and colour, with the display flags and sizes.
        QCOMPARE(env.dialogs->fontInitials.at(0).font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(env.dialogs->fontOptions.at(0).flags, 8451);
        QCOMPARE(env.dialogs->fontOptions.at(0).minSize, 4.0);
        QCOMPARE(env.dialogs->fontOptions.at(0).maxSize, 72.0);
        // Cancelled font and colour dialogs change nothing either.
        env.dialogs->expectFont(std::nullopt);
        d.action("mODD")->trigger();
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(std::nullopt);
        d.action("mOC")->trigger();
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerCancel);
        d.action("mOC")->trigger();
        // Still zero after these steps, which is why exit asks nothing.
        QCOMPARE(d.w->ColorsChanged, 0);
        d.exit(); // no prompt
    }

    void fontFitsOrShrinks()
    {
        TestEnvironment env;
        writeThoughts(env);
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        // Shows the single thought, so the label has text to fit.
        d.w->StartOrNext();
        env.dialogs->expectFont(FontChoice{font("Times New Roman", 20, false, true), 0x800000});
        d.action("mODD")->trigger();
        QCOMPARE(d.w->displayFont().pointSizeF(), 20.0);
        QCOMPARE(d.w->labelText(), QStringLiteral("One\rTwo\rThree"));
        const QRectF label = d.w->labelTwips();
        // The label must be centred in the 8494 by 4841 twip area, within 30 twips.
        QVERIFY(qAbs(label.center().x() - 8494 / 2.0) <= 30 && qAbs(label.center().y() - 4841 / 2.0) <= 30);
        // The font dialog's colour also becomes the print colour.
        QCOMPARE(HINFO1::PrintColor.toInt(), 0x800000);
        QCOMPARE(d.w->ColorsChanged, 1);

        env.dialogs->expectFont(FontChoice{font("Arial", 72, true), 0});
        env.dialogs->expectMessage(QStringLiteral("Selected font size is too large for thoughts to display properly."
                                                  "\rFont size will be reduced."),
                                   QStringLiteral("Font Size Reduction Routine"), 64);
        d.action("mODD")->trigger();
        const double size = d.w->displayFont().pointSizeF();
        // The reduced size is below 72 and a whole multiple of half a point.
        QVERIFY(size < 72 && std::fmod(size * 2, 1.0) == 0);
        // 27 wide capitals fit the area less 100 twips at this size, and not half a point larger.
        auto widthAt = [&](double points) {
            QFontMetricsF m(font("Arial", points, true));
            // Pixels are rounded up, 2 are added, and the sum is multiplied by 15 twips. For
            // example, 500.3 px gives (501 + 2) × 15 = 7545 twips, checked against 8494 − 100 =
            // 8394.
            return (std::ceil(m.horizontalAdvance(QString(27, QLatin1Char('N')))) + 2) * 15;
        };
        QVERIFY(widthAt(size) <= 8494 - 100);
        QVERIFY(widthAt(size + 0.5) > 8494 - 100);
    }

    void generalStyleSavedAndLoaded()
    {
        TestEnvironment env;
        writeThoughts(env);
        // The area loaded from "Default", saved after a font change, is written as its number.
        QVERIFY(WriteTextSetting(Settings::ThoughtsAreaColorSetting, QStringLiteral("Default")));
        QVERIFY(WriteTextSetting(Settings::ThoughtsFontNameSetting, QStringLiteral("MS Sans Serif")));
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        // "Default" loads as the system button-face colour.
        QCOMPARE(d.panel("Panel3D2")->backColor(), Colors::kButtonFace);
        env.dialogs->expectFont(FontChoice{font("Times New Roman", 13.5, false, true), 0x000080});
        d.action("mODD")->trigger();
        env.dialogs->expectMessage(kGeneralPrompt, QStringLiteral("Color Changes"), 36, AnswerYes);
        d.exit();
        QCOMPARE(record(Settings::ThoughtsAreaColorSetting), QStringLiteral("-2147483633"));
        QCOMPARE(record(Settings::ThoughtsTextColorSetting), QStringLiteral("128"));
        QCOMPARE(record(Settings::ThoughtsFontNameSetting), QStringLiteral("Times New Roman"));
        // A fractional size is written as "13.5", not rounded.
        QCOMPARE(record(Settings::ThoughtsFontSizeSetting), QStringLiteral("13.5"));
        QCOMPARE(record(Settings::ThoughtsFontBoldSetting), QStringLiteral("False"));
        QCOMPARE(record(Settings::ThoughtsFontItalicSetting), QStringLiteral("True"));

        QVERIFY(d.openKind(10));
        QCOMPARE(d.panel("Panel3D2")->backColor(), Colors::kButtonFace);
        QCOMPARE(d.w->labelColor(), 0x000080u);
        QCOMPARE(d.w->displayFont().family(), QStringLiteral("Times New Roman"));
        QVERIFY(!d.w->displayFont().bold() && d.w->displayFont().italic());
        QCOMPARE(d.w->displayFont().pointSizeF(), 18.0);

        // A face name of 19 characters is not written; No writes nothing at all.
        env.dialogs->expectFont(FontChoice{font("Nineteen Characters", 12), 0});
        d.action("mODD")->trigger();
        env.dialogs->expectMessage(kGeneralPrompt, QStringLiteral("Color Changes"), 36, AnswerYes);
        d.exit();
        // The name record keeps the earlier face while the size still becomes "12", so the rest of
        // the style is saved.
        QCOMPARE(record(Settings::ThoughtsFontNameSetting), QStringLiteral("Times New Roman"));
        QCOMPARE(record(Settings::ThoughtsFontSizeSetting), QStringLiteral("12"));
        QVERIFY(d.openKind(10));
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x00FF00);
        d.action("mOC")->trigger();
        QCOMPARE(d.panel("Panel3D2")->backColor(), 0x00FF00u);
        // No leaves every record as it was, as the unchanged area value shows.
        env.dialogs->expectMessage(kGeneralPrompt, QStringLiteral("Color Changes"), 36, AnswerNo);
        d.exit();
        QCOMPARE(record(Settings::ThoughtsAreaColorSetting), QStringLiteral("-2147483633"));
        // The close box asks nothing.
        QVERIFY(d.openKind(10));
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerNo);
        d.action("mOC")->trigger();
        // Choosing the system default through No still marks a change. Closing by the close box is
        // expected to show no prompt, since none is queued.
        QCOMPARE(d.w->ColorsChanged, 1);
        d.w->close();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form11")));
    }

    // A display style that cannot be saved is reported under the window's title, writes no record
    // at all and keeps the window open with its changes.
    void failedSaveWritesNothing()
    {
        TestEnvironment env;
        writeThoughts(env);
        QVERIFY(WriteTextSetting(Settings::ThoughtsAreaColorSetting, QStringLiteral("Default")));
        // The file's bytes are kept so they can be compared after the failed save.
        QFile file(env.programFile(QStringLiteral("GColor2.Fil")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x00FF00);
        d.action("mOC")->trigger();
        env.dialogs->expectFont(FontChoice{font("Times New Roman", 13.5), 0x000080});
        d.action("mODD")->trigger();
        // From here to the end of the test, NoRoomBeyond is set up with the file's current size.
        // Its reason text is what the expected not-saved message carries.
        NoRoomBeyond full(before.size());
        env.dialogs->expectMessage(kGeneralPrompt, QStringLiteral("Color Changes"), 36, AnswerYes);
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("GColor2.Fil"), NoRoomBeyond::reason()),
                                   QStringLiteral("General Thoughts"), IconStop);
        // The menu is triggered directly instead of through exit(), because the window is expected
        // to stay open.
        d.action("mOEx")->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must be byte for byte as before.
        QCOMPARE(file.readAll(), before);
        // The window stays with the changes still marked, as a cancelled Exit does.
        QVERIFY(d.w);
        QCOMPARE(d.w->ColorsChanged, 1);
    }

    void humorousPanelsKeepTheirOwnDefault()
    {
        TestEnvironment env;
        writeThoughts(env);
        // Points the program folders at the build's content folder along with the test's program
        // folder.
        ProgramFolder::setFolders(env.programDir(), QStringLiteral(KESTROVA_BUILD_CONTENT_DIR));
        ThoughtsDisplay d;
        QVERIFY(d.openKind(11));
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerNo);
        // No on the upper panel sets it to the system button-face colour, as checked below.
        d.action("mOUp")->trigger();
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x00FFFF);
        d.action("mOL")->trigger();
        // The colour dialog opens on the lower panel's current colour.
        QCOMPARE(env.dialogs->colorInitials, QList<quint32>{0x80FFFF});
        QCOMPARE(d.panel("Panel3D2")->backColor(), Colors::kButtonFace);
        QCOMPARE(d.panel("Panel3D4")->backColor(), 0x00FFFFu);
        // A lower-panel colour equal to its text colour is refused.
        env.dialogs->expectMessage(kPanelColor, QStringLiteral("Panel Color"), 67, AnswerYes);
        // QBColor(9) is the lower panel's text colour (see firstRun), so this choice conflicts.
        env.dialogs->expectColor(Colors::QBColor(9));
        env.dialogs->expectMessage(
            QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
            QStringLiteral("Color Conflict"), 16);
        d.action("mOL")->trigger();
        QCOMPARE(d.panel("Panel3D4")->backColor(), 0x00FFFFu);
        env.dialogs->expectMessage(kHumorousPrompt, QStringLiteral("Color Changes"), 36, AnswerYes);
        d.exit();
        // The upper panel at its system default is stored as "Default". The lower panel is stored
        // as its decimal value, 65535.
        QCOMPARE(record(Settings::HumorousUpperPanelColorSetting), QStringLiteral("Default"));
        QCOMPARE(record(Settings::HumorousLowerPanelColorSetting), QString::number(0x00FFFF));
        QVERIFY(d.openKind(11));
        QCOMPARE(d.panel("Panel3D4")->backColor(), 0x00FFFFu);
        QCOMPARE(d.panel("Panel3D2")->backColor(), Colors::kButtonFace);
    }

    void copyPutsTheLinesApart()
    {
        TestEnvironment env;
        writeThoughts(env);
        ThoughtsDisplay d;
        QVERIFY(d.openKind(10));
        d.w->StartOrNext();
        const QString copied = QStringLiteral("Thought has been copied to the Windows Clipboard.");
        env.dialogs->expectMessage(copied, QStringLiteral("Copy Option"), 64);
        d.action("mOCop")->trigger();
        // Both menu items copy the thought with each carriage return turned into a line feed. The
        // clipboard is cleared in between, so the second check shows the second item wrote its own
        // copy.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("One\nTwo\nThree"));
        QGuiApplication::clipboard()->clear();
        env.dialogs->expectMessage(copied, QStringLiteral("Copy Option"), 64);
        d.action("mOCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("One\nTwo\nThree"));
    }
};

QTEST_MAIN(TestThoughtsDisplay)
#include "tst_thoughts_display.moc"
