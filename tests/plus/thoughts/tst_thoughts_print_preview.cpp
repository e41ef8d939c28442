// The Thoughts window's print preview panel: opening it from a thought, the printer font, Auto
// Size, page setup, the zoom and Esc, the guide lines, copying the page, printing and help.
#include "plus/thoughts/thoughts_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/panel3d.h"
#include "platform/printing/print_preview.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QApplication>

namespace {

struct Preview : WindowFixture {
    QPointer<Form11> w;

    bool openWithThought(TestEnvironment &env)
    {
        QFile f(env.programFile(QStringLiteral("Thought1.Fil")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("\"Be kind*to yourself*today.\"\r\n");
        f.close();
        w = qobject_cast<Form11 *>(open(10));
        if (!w)
            return false;
        w->StartOrNext();
        return true;
    }
    PrintPreviewPanel *panel() const { return w->previewPanel(); }
    PrintDocument &doc() const { return panel()->preview()->document(); }
    QPushButton *button(const QString &name) const { return w->findChild<QPushButton *>(name); }
    void command(int index) const { button(QStringLiteral("SSCommand80_%1").arg(index))->click(); }
    QString box(int index) const { return w->findChild<Panel3D *>(QStringLiteral("Panel3D80_%1").arg(index))->caption(); }
    QRectF previewTwips() const
    {
        const QRectF r = w->scaler()->designGeometry(panel()->preview());
        return QRectF(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
    }
    bool menusEnabled() const
    {
        return w->optionsMenu()->menuAction()->isEnabled()
            && w->findChild<QMenu *>(QStringLiteral("mEdit"))->menuAction()->isEnabled();
    }
    void print() const { w->findChild<QPushButton *>(QStringLiteral("Command2"))->click(); }
};

} // namespace

class TestThoughtsPrintPreview : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheThought()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        p.print();
        QVERIFY(p.panel()->isVisible());
        QCOMPARE(p.box(0), QStringLiteral(" Times New Roman"));
        QCOMPARE(p.box(1), QStringLiteral(" 24"));
        QCOMPARE(p.box(2), QStringLiteral(" Portrait"));
        auto *sample = p.w->findChild<Panel3D *>(QStringLiteral("Panel3d82"));
        QCOMPARE(sample->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(sample->font().bold());
        // The sample stands in a whole box: a line along each of its four edges.
        QWidget *frame = sample->parentWidget();
        QRect box;
        for (QFrame *line : frame->findChildren<QFrame *>(QRegularExpression(QStringLiteral("^Line\\d$"))))
            box |= line->geometry();
        const QImage shot = frame->grab().toImage();
        // Dark somewhere across a line's thickness, which the display's scale may make 2 pixels.
        const auto dark = [&shot](QRect across) {
            across &= shot.rect();
            for (int y = across.top(); y <= across.bottom(); ++y)
                for (int x = across.left(); x <= across.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY2(dark({x, box.top(), 1, 3}) && dark({x, box.bottom() - 2, 1, 3}), qPrintable(QString::number(x)));
        for (int y = box.top(); y <= box.bottom(); ++y)
            QVERIFY2(dark({box.left(), y, 3, 1}) && dark({box.right() - 2, y, 3, 1}), qPrintable(QString::number(y)));
        QVERIFY(!p.menusEnabled());
        QVERIFY(p.button(QStringLiteral("SSCommand80_2"))->hasFocus());
        // The thought as printed, in the print font.
        const PrintPage &page = p.doc().page(1);
        QCOMPARE(page.items.size(), 3);
        QCOMPARE(page.items.first().font.name, QStringLiteral("Times New Roman"));
        QVERIFY(page.items.first().font.bold);
        // Help shows the preview's topic while it shows.
        QTest::keyClick(p.w, Qt::Key_F1);
        p.w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        // The right button offers no Options pop-up meanwhile.
        p.w->ShowOptionsPopup(Qt::RightButton, p.w->mapToGlobal(QPoint(5, 60)));
        QTRY_VERIFY(!p.w->optionsMenu()->isVisible());
        p.command(2);
        QVERIFY(!p.panel()->isVisible() && p.menusEnabled());
        p.w->activateWindow(); // back from the pop-up
        QTRY_COMPARE(QGuiApplication::focusWindow(), p.w->windowHandle());
        QTest::keyClick(p.w, Qt::Key_F1);
        QCOMPARE(env.help->topics, (QList<int>{1014, 1014, 2007}));
    }

    void printerFontNames()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        env.dialogs->expectFont(FontChoice{QFont(QStringLiteral("DejaVu Sans")), 0});
        p.w->ChooseDisplayFont();
        env.printing->refuseFont(QStringLiteral("DejaVu Sans"));
        p.print();
        QCOMPARE(p.box(0), QStringLiteral(" Times New Roman"));
        p.command(2);
        env.printing->refuseFont(QStringLiteral("Times New Roman"));
        p.print();
        QCOMPARE(p.box(0), QStringLiteral(" Courier"));
    }

    void autoSizeAndPageSetup()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        // A regular display font prints regular.
        QFont regular(QStringLiteral("MS Sans Serif"));
        regular.setPointSizeF(18);
        env.dialogs->expectFont(FontChoice{regular, 0});
        p.w->ChooseDisplayFont();
        p.print();
        p.button(QStringLiteral("SSCommand2"))->click();
        QCOMPARE(p.doc().marginLeft(), 0.0);
        QCOMPARE(p.doc().marginRight(), 0.0);
        QCOMPARE(p.doc().marginTop(), 0.0);
        QCOMPARE(p.doc().marginBottom(), 0.0);
        QCOMPARE(p.box(1), QStringLiteral(" 29"));
        QCOMPARE(p.doc().page(1).items.first().font.size, 29.0);

        // A cancelled font dialog changes nothing; a chosen font keeps the margins at 0.
        env.dialogs->expectFont(std::nullopt);
        p.command(0);
        QCOMPARE(env.dialogs->fontOptions.last().flags, 8450);
        QCOMPARE(p.box(1), QStringLiteral(" 29"));
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(20);
        env.dialogs->expectFont(FontChoice{arial, 0x0000FF});
        p.command(0);
        QCOMPARE(p.box(0), QStringLiteral(" Arial"));
        QCOMPARE(p.box(1), QStringLiteral(" 20"));
        QCOMPARE(p.doc().marginLeft(), 0.0);
        QCOMPARE(p.doc().page(1).items.first().color, QColor(Qt::red));

        // Landscape, then a cancelled page setup that keeps it and rebuilds the page.
        PageLayout landscape = p.doc().layout();
        landscape.orientation = PageOrientation::Landscape;
        env.printing->expectPageSetup(landscape);
        p.command(1);
        QCOMPARE(p.box(2), QStringLiteral(" Landscape"));
        QCOMPARE(p.doc().pageWidth(), 15840.0);
        env.printing->expectPageSetup(std::nullopt);
        p.command(1);
        QCOMPARE(p.box(2), QStringLiteral(" Landscape"));
        QCOMPARE(p.doc().pageCount(), 1);
        p.command(2);
        // Auto Size on the landscape page, from the display font again.
        p.print();
        p.button(QStringLiteral("SSCommand2"))->click();
        QCOMPARE(p.box(1), QStringLiteral(" 37"));
    }

    void zoomAndEscape()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        p.print();
        QPushButton *zoom = p.button(QStringLiteral("SSCommand1"));
        zoom->click();
        QCOMPARE(zoom->text(), QStringLiteral("Normal"));
        QCOMPARE(p.previewTwips().left(), 60.0);
        QCOMPARE(p.previewTwips().width(), 10625.0);
        QCOMPARE(p.panel()->preview()->zoom(), 4);
        zoom->click();
        QCOMPARE(p.previewTwips().left(), 3555.0);
        QCOMPARE(p.previewTwips().width(), 7130.0);
        zoom->click();
        QTest::keyClick(p.w, Qt::Key_Escape);
        QCOMPARE(zoom->text(), QStringLiteral("Enlarge"));
        QCOMPARE(p.previewTwips().left(), 3555.0);
        QVERIFY(p.panel()->isVisible());
        QTest::keyClick(p.w, Qt::Key_Escape);
        QVERIFY(!p.panel()->isVisible() && p.menusEnabled());
        QVERIFY(p.w->isVisible());

        // Once the search panel has been opened and closed, Esc runs Exit at once.
        p.w->ToggleSearchPanel();
        p.w->CloseSearchPanel();
        p.print();
        QTest::keyClick(p.w, Qt::Key_Escape);
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form11")));
    }

    void keyboardStaysOnThePanel()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        p.print();
        QVERIFY(p.button(QStringLiteral("SSCommand80_2"))->hasFocus());
        // Tab goes round the panel's own controls, never to a button hidden under it.
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && p.panel()->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : QString()));
        }
        // Nor do the access keys of Next and Exit under it, or Enter on an option, reach them:
        // a second draw of the one thought would show the end-of-cycle box the fake refuses.
        QTest::keyClick(p.w, Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(p.w, Qt::Key_X, Qt::AltModifier);
        p.w->findChild<QRadioButton *>(QStringLiteral("SSOption82_0"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(p.panel()->isVisible());
        QCOMPARE(p.w->table().ShownCount, 1);
        // Cancel gives them back.
        p.command(2);
        for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Panel3D1"})
            QVERIFY2(p.w->findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);

        // Printed from a search hit: Esc presses the search panel's Close under the preview,
        // and Next stays out of reach until the preview is cancelled.
        p.w->ToggleSearchPanel();
        p.w->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("kind"));
        p.w->SearchThoughtsStep();
        // The focus goes straight to Cancel, not through the search box on its way.
        p.button(QStringLiteral("Command2"))->setFocus();
        p.print();
        QCOMPARE(p.button(QStringLiteral("Command5"))->text(), QStringLiteral("&Next"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(p.panel()->isVisible());
        QCOMPARE(p.w->search().SearchActive, 0);
        QVERIFY(!p.button(QStringLiteral("Command1"))->isEnabled());
        p.command(2);
        QVERIFY(p.button(QStringLiteral("Command1"))->isEnabled());
        QVERIFY(p.w->findChild<QWidget *>(QStringLiteral("Panel3D3_4"))->isHidden());
    }

    // Tab runs down the panel's buttons as they stand, then on to the small buttons and the page.
    void tabFollowsTheLayout()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        p.print();
        p.button(QStringLiteral("SSCommand80_0"))->setFocus();
        const QStringList order{"SSCommand80_1", "SSCommand80_3", "SSCommand80_4", "SSCommand80_2",
                                "SSCommand2",    "SSCommand1",    "VSPrinter1"};
        for (const QString &name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        p.button(QStringLiteral("SSCommand80_2"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SSCommand80_4"));
    }

    void guideLines()
    {
        TestEnvironment env;
        {
            Preview p;
            QVERIFY(p.openWithThought(env));
            auto *off = p.w->findChild<QRadioButton *>(QStringLiteral("SSOption82_0"));
            auto *on = p.w->findChild<QRadioButton *>(QStringLiteral("SSOption82_1"));
            // An empty record selects "Do Not Display Guide Lines" and writes nothing.
            QVERIFY(off->isChecked());
            QCOMPARE(ReadTextSetting(Settings::GuideLinesSetting).value_or(QString()).trimmed(), QString());
            QCOMPARE(HINFO1::ScratchNumber, 0.0);
            p.print();
            {
                // No room: the guide lines show, and the window says the choice was not saved.
                const QString path = env.programFile(QStringLiteral("GColor3.Fil"));
                QFile file(path);
                const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                file.close();
                NoRoomBeyond full(before.size());
                env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("GColor3.Fil"), NoRoomBeyond::reason()),
                                           p.w->windowTitle(), IconStop);
                on->click();
                QVERIFY(p.panel()->preview()->guideLines());
                QVERIFY(!file.open(QIODevice::ReadOnly) || file.readAll() == before);
            }
            off->click();
            on->click();
            QVERIFY(p.panel()->preview()->guideLines());
            QCOMPARE(ReadTextSetting(Settings::GuideLinesSetting).value_or(QString()).trimmed(), QStringLiteral("1"));
        }
        // The next opening selects the stored option.
        Preview p;
        QVERIFY(p.openWithThought(env));
        auto *on = p.w->findChild<QRadioButton *>(QStringLiteral("SSOption82_1"));
        QVERIFY(on->isChecked());
        QVERIFY(p.panel()->preview()->guideLines());
        QCOMPARE(HINFO1::ScratchNumber, 0.0);
        // Tab reaches the group at the stored option, where a Space keeps it.
        p.print();
        auto *group = p.w->findChild<QWidget *>(QStringLiteral("SSFrame80_1"));
        for (int i = 0; i < 12 && !group->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), on);
    }

    void copyAndPrint()
    {
        TestEnvironment env;
        Preview p;
        QVERIFY(p.openWithThought(env));
        p.print();
        QGuiApplication::clipboard()->clear();
        env.dialogs->expectMessage(QStringLiteral("Current Page has been copied to the Windows Clipboard."),
                                   QStringLiteral("Copy Option"), 64);
        p.command(3);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QVERIFY(p.button(QStringLiteral("SSCommand80_2"))->hasFocus());
        p.command(4);
        QCOMPARE(env.printing->printed.size(), 1);
        QCOMPARE(env.printing->printed.first().pages.first().items.size(), 3);
    }
};

QTEST_MAIN(TestThoughtsPrintPreview)
#include "tst_thoughts_print_preview.moc"
