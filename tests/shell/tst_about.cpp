// The About window: its size and text in both display modes, the background picture and its
// built-in stand-in, the code box behind F9, the web-site link, and opening from the main window.
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/about.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Writes an 8 by 8 dark green JPEG under the given name. QVERIFY fails only this helper, so the
// calling test goes on after a failed save.
void writePicture(const QString &dir, const QString &name)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(QDir(dir).filePath(name), "JPG"));
}

// The text the Software Information box must receive, with its lines separated by carriage returns
// rather than newlines.
const QString kSoftwareInformation = QStringLiteral(
    "This Software was Written\rby The Kestrova Team\rDOS Version : 1990 - 1994.\r"
    "Windows Version: 1995 - 2013.\rLast Update - 01/30/2013");

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsTheDisplayMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("badgeShare");
        // Main window sizes are in twips. "points" is the expected product-text size, and
        // badgeShare is the fraction of the content width at which the badge starts.
        QTest::newRow("smaller display") << 9 << 12000 << 9000 << 10 << 0.52;
        QTest::newRow("full screen") << 0 << 19200 << 14700 << 12 << 0.6;
        // 8100 is below the 9000 threshold checked below, so in this row the product text has to
        // shrink below 12 points.
        QTest::newRow("full screen, small monitor") << 0 << 12000 << 8100 << 12 << 0.6;
    }
    void layoutFollowsTheDisplayMode()
    {
        QFETCH(int, mode);
        QFETCH(int, mainWidth);
        QFETCH(int, mainHeight);
        QFETCH(int, points);
        QFETCH(double, badgeShare);
        TestEnvironment env;
        HINFO1::DisplayMode = mode;
        HINFO1::MainWidth = mainWidth;
        HINFO1::MainHeight = mainHeight;
        QPointer<About1> w = new About1;
        QCOMPARE(w->windowTitle(), QStringLiteral("About Kestrova"));
        // Half the main window, as the user sees both: title strip and border included.
        QCOMPARE(w->size(), QSize(Twips::toPx(mainWidth / 2.0), Twips::toPx(mainHeight / 2.0)));
        QVERIFY(w->scaler()->isEnabled());
        // Only a monitor too small for the text makes it smaller.
        if (mainHeight >= 9000)
            QCOMPARE(w->productLabel()->font().pointSize(), points);
        else
            QVERIFY(w->productLabel()->font().pointSizeF() < points);
        // The label shows newlines, while ProductText keeps carriage returns.
        QCOMPARE(w->productLabel()->text(),
                 QStringLiteral("Kestrova\nVersion 6.0\n\n(c) The Kestrova Team\nFree software for home and school"));
        QCOMPARE(About1::ProductText(),
                 QStringLiteral("Kestrova\rVersion 6.0\r\r(c) The Kestrova Team\rFree software for home and school"));
        // The badge position goes through twips. With a content width of W px, the expected x is
        // toPx(0.6 × fromPx(W)) in full screen and 0.52 of it in the smaller display.
        QCOMPARE(w->badge()->x(), Twips::toPx(badgeShare * Twips::fromPx(w->contentsRect().width())));

        // Everything stands whole inside its panel, and nothing covers the product text.
        QWidget *panel = w->findChild<Panel3D *>(QStringLiteral("SSPanel1"));
        QVERIFY(panel);
        // Each named child must lie wholly inside SSPanel1, and none but the product label itself
        // may overlap the product label.
        for (const char *name : {"Label1", "Image3", "Label4", "Label5", "Command1", "Image1"}) {
            auto *c = panel->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(panel->rect().contains(c->geometry()), name);
            if (c != w->productLabel() && c->objectName() != QLatin1String("Image2"))
                QVERIFY2(!c->geometry().intersects(w->productLabel()->geometry()), name);
        }
        QVERIFY(!w->badge()->geometry().intersects(w->okButton()->geometry()));
        auto *site = panel->findChild<QLabel *>(QStringLiteral("Label5"));
        QCOMPARE(site->text(), QStringLiteral("www.kestrova.example"));
        // The site address must fit its label's width without clipping and end left of the OK
        // button.
        QVERIFY(site->fontMetrics().horizontalAdvance(site->text()) <= site->width());
        QVERIFY(site->geometry().right() < w->okButton()->x());
        delete w;
    }

    void backgroundPicture_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("pictureFile");
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("WP2 shipped") << "" << "WP2.jpg" << false;
        QTest::newRow("WP2 missing") << "" << "" << true;
        QTest::newRow("WP2 in other case") << "" << "wp2.JPG" << false;
        QTest::newRow("picture value") << "WP7" << "WP7.jpg" << false;
        QTest::newRow("picture value, file missing") << "WP7" << "WP2.jpg" << true;
        QTest::newRow("value with a path") << "WP../../etc/x" << "" << true;
    }
    void backgroundPicture()
    {
        QFETCH(QString, background);
        QFETCH(QString, pictureFile);
        QFETCH(bool, builtIn);
        TestEnvironment env;
        if (!pictureFile.isEmpty())
            writePicture(env.contentDir(), pictureFile);
        if (!background.isEmpty())
            HINFO1::BackgroundValue = TaggedValue(background);
        About1 w;
        QCOMPARE(w.showsBuiltInBackground(), builtIn);
        QVERIFY(!w.background()->pixmap().isNull() || builtIn);
    }

    // Only "WP1" to "WP16", in any case, name a picture; any other value shows "WP2.jpg".
    void pictureValues_data() { addPictureValueRows(); }
    void pictureValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, file);
        TestEnvironment env;
        writePictures(env.contentDir());
        HINFO1::BackgroundValue = TaggedValue(value);
        About1 w;
        // Each written picture is told apart by its width. An empty file column means the value
        // should fall back to WP2.jpg.
        QCOMPARE(w.background()->pixmap().width(), pictureWidth(file.isEmpty() ? QStringLiteral("WP2.jpg") : file));
    }

    void codeBox_data()
    {
        // An empty optional stands for Cancel, while an empty QString stands for OK on a blank
        // box. The code matches in any case, but a trailing blank does not match.
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<bool>("shown");
        QTest::newRow("planket") << std::optional<QString>(QStringLiteral("planket")) << true;
        QTest::newRow("PlAnKeT") << std::optional<QString>(QStringLiteral("PlAnKeT")) << true;
        QTest::newRow("grovil") << std::optional<QString>(QStringLiteral("grovil")) << true;
        QTest::newRow("with a blank") << std::optional<QString>(QStringLiteral("planket ")) << false;
        QTest::newRow("other") << std::optional<QString>(QStringLiteral("plank")) << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false;
        QTest::newRow("cancel") << std::optional<QString>() << false;
    }
    void codeBox()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(bool, shown);
        TestEnvironment env;
        About1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        env.dialogs->expectInput(typed);
        if (shown)
            env.dialogs->expectMessage(kSoftwareInformation, QStringLiteral("Software Information"), 64);
        // F9 on the OK button asks for the code at the place (2800, 1800). The message follows
        // only for an accepted code, and the About window stays open either way.
        QTest::keyClick(w.okButton(), Qt::Key_F9);
        QCOMPARE(env.dialogs->inputPrompts, QStringList{QStringLiteral("Enter Code Now")});
        QCOMPARE(env.dialogs->inputPlaces, QList<std::optional<QPoint>>{QPoint(2800, 1800)});
        QCOMPARE(env.dialogs->shown.size(), shown ? 1 : 0);
        QVERIFY(w.isVisible());
    }

    void linkPopupAndClosing()
    {
        TestEnvironment env;
        About1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *site = w.findChild<QLabel *>(QStringLiteral("Label5"));
        QTest::mouseClick(site, Qt::LeftButton);
        // Clicking the site label asks the fake web service to open the site's https address once.
        QCOMPARE(env.web->opened, QList<QUrl>{QUrl(QStringLiteral("https://www.kestrova.example/"))});
        QCOMPARE(w.optionsMenu()->actions().size(), 1);
        QCOMPARE(w.optionsMenu()->actions().first()->text(), QStringLiteral("OK"));

        // Return and Escape each close a fresh window. QPointer turns null once it is deleted, and
        // QTRY_VERIFY waits for that deferred deletion.
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            QPointer<About1> d = new About1;
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::keyClick(d, Qt::Key(key));
            QTRY_VERIFY(!d);
        }
        QPointer<About1> d = new About1;
        d->show();
        d->optionsMenu()->actions().first()->trigger();
        // The window's deletion after OK is deferred, so posted DeferredDelete events are flushed
        // to make the QPointer null at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!d);
    }

    void openedByTheMainWindow()
    {
        TestEnvironment env;
        RunningProgram program;
        Startfrm *main = program.main;
        QRect seen;
        QString title;
        // The hook runs when the modal About window shows. It records its title and frame
        // geometry, then closes it with Escape so the menu trigger can return.
        whenModal([&](QWidget *modal) {
            title = modal->windowTitle();
            seen = modal->frameGeometry();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        main->menuItem(QStringLiteral("mHA"))->trigger();
        QCOMPARE(title, QStringLiteral("About Kestrova"));
        // Centred on the main window, 100 twips lower.
        const QPoint centre = main->frameGeometry().topLeft()
            + QPoint(Twips::toPx(HINFO1::MainWidth / 2.0), Twips::toPx(HINFO1::MainHeight / 2.0));
        // A tolerance of one pixel allows for rounding in the twips-to-pixel conversion.
        QVERIFY2(qAbs(seen.center().x() - centre.x()) <= 1, qPrintable(QStringLiteral("%1 %2").arg(seen.center().x()).arg(centre.x())));
        // The vertical centre must sit 100 twips, converted to pixels, below the main window's
        // centre.
        QVERIFY(qAbs(seen.center().y() - centre.y() - Twips::toPx(100)) <= 1);
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("About1")));
        // Deletes every window still loaded and undoes the catalogue bindings, so no window or
        // binding is left over for later tests.
        for (QWidget *w : WindowRegistry::loaded())
            delete w;
        WindowCatalogue::unbindAll();
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
