// The activity-window frame and window switching, through probe windows (the frame alone) and the
// real main window: the road of one request, placement by display mode, centring, the toolbar in
// windows, the Options pop-up, the panel colour and the hand-overs.
#include "app/register_windows.h"
#include "event_helpers.h"
#include "fakes.h"
#include "probe_window.h"
#include "window_helpers.h"
#include "window_manager.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "shared/activity_window.h"
#include "shared/dialog_frame.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QDialog>

namespace {

// The program with every activity and Zivu window a probe: the frame and nothing else.
struct Program : WindowFixture {
    // Calls useProbes in the constructor, so it comes before every open made through this fixture.
    // Each test builds its own Program after its TestEnvironment and after any setting it writes
    // first.
    Program() { useProbes(); }
    // Narrows the base result with qobject_cast. It therefore returns null when no window opens or
    // the window is not a ProbeWindow, which is why tests QVERIFY the pointer before using it.
    ProbeWindow *open(int button) { return qobject_cast<ProbeWindow *>(WindowFixture::open(button)); }
    ProbeWindow *visibleWindow() const { return qobject_cast<ProbeWindow *>(WindowFixture::visibleWindow()); }
};

// Counts the times a window is shown.
struct ShowCounter : QObject {
    // The filter is installed at construction, so only Show events that arrive after the counter
    // is built are counted. roadOfOneRequest builds it just before triggering the switch.
    explicit ShowCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The comparison adds 1 for a Show and 0 for anything else. Returning false lets every
        // event go on to the widget, so counting never changes how the window behaves.
        shows += e->type() == QEvent::Show;
        return false;
    }
    int shows = 0;
};

// A window whose Exit the user cancels.
struct StubbornWindow : ProbeWindow {
    // With cancelsExit set, an exit request is turned down. cancelledExitClearsTheSwitchCode
    // relies on this: the window stays visible after toolbar button 4 and the switch code is still
    // reset to 0.
    StubbornWindow() : ProbeWindow(probeRow()) { cancelsExit = true; }
};

// One of the steps during which a window or dialog may close: `script` readies the fakes for it,
// with `inside` to run while it is under way; `run` takes it and tells its answer ("gone" when
// the window went meanwhile).
struct FrameStep {
    // `inside` is an empty function when the step must run undisturbed.
    // stepsTellWhetherTheWindowSurvived passes a closer only when closedInside is true, and each
    // script must accept both cases.
    std::function<void(TestEnvironment &, const std::function<void()> &inside)> script;
    std::function<QString(WindowSteps &)> run;
};

// A message box of the shared module, answered with OK.
FrameStep sharedBox(const QString &text, const QString &title, int style, std::function<bool(WindowSteps &)> show)
{
    // Captures by value, so text, title and style stay valid after sharedBox returns. `inside`
    // goes to expectMessage, so the window is closed while the box is up.
    return {[=](TestEnvironment &env, const std::function<void()> &inside) {
                env.dialogs->expectMessage(text, title, style, AnswerOk, inside);
            },
            [show](WindowSteps &w) { return show(w) ? QStringLiteral("shown") : QStringLiteral("gone"); }};
}

// A dialog that puts its answer in an optional: `expect` scripts the fake's answer, `text` tells it.
template <class T>
FrameStep chooser(std::function<void(FakeDialogs &)> expect, std::function<bool(WindowSteps &, std::optional<T> *)> choose,
                  std::function<QString(const T &)> text)
{
    // The answer is scripted first. `inside` is then hung on whileChoosing, so a closing asked for
    // happens during the dialog, not before or after it.
    return {[=](TestEnvironment &env, const std::function<void()> &inside) {
                expect(*env.dialogs);
                env.dialogs->whileChoosing = inside;
            },
            [=](WindowSteps &w) {
                // Gives three outcomes. `choose` returning false means the window went, giving
                // "gone". True with an empty optional gives "cancelled". Otherwise the value is
                // formatted: expectColor(0xFF) comes back as "255".
                std::optional<T> chosen;
                if (!choose(w, &chosen))
                    return QStringLiteral("gone");
                return chosen ? text(*chosen) : QStringLiteral("cancelled");
            }};
}

} // namespace

// Registers FrameStep with the meta-type system. addColumn<FrameStep> and QFETCH in the
// data-driven test need this to store and fetch it.
Q_DECLARE_METATYPE(FrameStep)

class TestActivityWindow : public QObject {
    Q_OBJECT
private slots:
    void roadOfOneRequest()
    {
        TestEnvironment env;
        Program p;
        // Button 8 opens the window whose objectName is "Form6". Once it is open, the main window
        // is hidden (checked below).
        ProbeWindow *scrambler = p.open(8);
        QVERIFY(scrambler);
        QCOMPARE(scrambler->objectName(), QStringLiteral("Form6"));
        scrambler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scrambler));
        QVERIFY(!p.main->isVisible());
        QVERIFY(!scrambler->toolbar()->isButtonEnabled(QStringLiteral("8")));
        QVERIFY(!scrambler->toolbar()->isButtonEnabled(QStringLiteral("16")));

        QStringList captions;
        // Collects every caption the hidden main window takes. This shows it passed through
        // "Hangman" while serving the request without being shown.
        connect(p.main, &QWidget::windowTitleChanged, this, [&](const QString &t) { captions << t; });
        // The leaving window's position is recorded before the switch. The main window is expected
        // to take it over (checked with p.main->pos() below).
        const QPoint corner = scrambler->pos();
        ShowCounter mainShown(p.main);
        // Toolbar button 4 of the open window asks for another activity. The request goes through
        // the hidden main window, which opens Hangman, and Form6 is gone from the registry
        // afterwards.
        scrambler->toolbar()->button(QStringLiteral("4"))->trigger();
        QWidget *hangman = nullptr;
        QTRY_VERIFY((hangman = WindowRegistry::find(QStringLiteral("Hangman"))) && hangman->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(hangman));
        // Lets queued deletions and shows finish, so the show count and the registry lookups below
        // see the final state.
        runPostedEvents();
        // The main window serves the request hidden: it never flashes up between the two.
        QCOMPARE(mainShown.shows, 0);
        QVERIFY(!WindowRegistry::find(QStringLiteral("Form6")));
        QVERIFY(captions.contains(QStringLiteral("Hangman")));
        QCOMPARE(p.main->pos(), corner);
        // The switch code the request used is back to 0 once it has been served.
        QCOMPARE(HINFO1::SwitchCode, 0);
    }

    // Shown again, the main window shows all of itself as it now stands: what its picture held when
    // it hid is painted over, the background it took meanwhile included.
    void mainWindowShownAgainIsPaintedWhole()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *scrambler = p.open(8);
        QVERIFY(scrambler);
        QVERIFY(!p.main->isVisible());
        // The background value changes while the main window is hidden. Its backing store still
        // holds the old picture, so only a full repaint on showing brings the new colour in.
        HINFO1::BackgroundValue = qint32(0x00FF00);
        scrambler->close();
        QTRY_VERIFY(p.main->isVisible());
        // Reads the backing store's contents only when its paint device is a QImage. Otherwise it
        // yields a null image, and the equality with the grabbed drawing below cannot hold.
        const auto picture = [&] {
            const auto *image = dynamic_cast<const QImage *>(p.main->backingStore()->paintDevice());
            return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
        };
        const auto drawn = [&] { return p.main->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        // Samples mid-width, two pixels above the bottom edge, where the new background should
        // show. 0x00FF00 is expected as QColor(0, 255, 0).
        QTRY_VERIFY(drawn().pixelColor(p.main->width() / 2, p.main->height() - 2) == QColor(0, 255, 0));
        QTRY_VERIFY(picture() == drawn());
    }

    // Hidden, a maximised main window may be handed back its restored size by the window manager
    // (openbox does, and maximises it again as it shows): it is painted only once maximised again,
    // never first at the restored size, and then once, not its bars at the top a second time. The
    // window left goes after that paint, not before: its teardown waits for the X server.
    void mainWindowComesBackPaintedOnlyMaximised()
    {
        TestEnvironment env;
        Program p;
        // The main window starts maximised. `shown` records that maximised geometry, against which
        // the later paint sizes are compared.
        QVERIFY(p.main->isMaximized());
        const QRect shown = p.main->geometry();
        ProbeWindow *scrambler = p.open(8);
        scrambler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scrambler));
        QVERIFY(!p.main->isVisible());
        // While hidden, the main window is handed a half-size geometry offset by 40,30. The
        // maximised flag is then put back, as a window manager that restores and re-maximises
        // would leave it.
        p.main->setGeometry(shown.x() + 40, shown.y() + 30, shown.width() / 2, shown.height() / 2);
        p.main->setWindowState(p.main->windowState() | Qt::WindowMaximized);
        struct PaintedSizes : QObject {
            QList<QSize> sizes;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    sizes << static_cast<QWidget *>(o)->size();
                return false;
            }
        } painted;
        // Records the size of the main window at each Paint it receives. The filter never swallows
        // the paint.
        p.main->installEventFilter(&painted);
        QPointer<ProbeWindow> left(scrambler);
        qsizetype paintsWhenLeftWent = -1;
        // Notes how many paints had happened when the left window was destroyed. 1 is expected, so
        // the teardown comes only after the single maximised paint.
        connect(scrambler, &QObject::destroyed, this, [&] { paintsWhenLeftWent = painted.sizes.size(); });
        scrambler->close();
        QTRY_VERIFY(p.main->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(p.main));
        runPostedEvents();
        // Shown and exposed at the restored size, the window has not been painted yet. QPointer
        // `left` confirms the old window still exists at this point.
        QVERIFY(painted.sizes.isEmpty());
        QVERIFY(left);
        // The window manager maximises it.
        p.main->resize(shown.size());
        QTRY_VERIFY(!painted.sizes.isEmpty());
        runPostedEvents();
        QCOMPARE(painted.sizes, QList<QSize>{shown.size()});
        QTRY_VERIFY(!left);
        QCOMPARE(paintsWhenLeftWent, 1);
    }

    void escapeMovesToTheLatestButton()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(5);
        QVERIFY(w);
        // The OK button is placed on the client. CloseOnEscape(ok) hands Esc to it: one Esc gives
        // one click and the window stays open.
        auto *ok = new QPushButton(QStringLiteral("OK"), w->client());
        ok->show();
        int clicks = 0;
        connect(ok, &QPushButton::clicked, this, [&] { ++clicks; });
        // A window that hands Esc to a panel's button keeps one Esc, not two that cancel out.
        w->CloseOnEscape(ok);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_COMPARE(clicks, 1);
        QVERIFY(w->isVisible());
        // Pointing Esc at the Exit button instead makes the next Esc close the window. The OK
        // click count must stay at 1, so the earlier target no longer answers.
        w->CloseOnEscape(w->exitButton());
        QPointer<ProbeWindow> guard(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
        QCOMPARE(clicks, 1);
    }

    // Esc with a drop-down list open closes the list only; the next Esc leaves the window.
    void escapeClosesAnOpenListFirst_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("editable");
        QTest::newRow("drop-down") << QString() << false;
        // The stylesheet property combobox-popup: 0 makes the list open under the box instead of
        // as a pop-up over the current item. This covers both kinds of list.
        QTest::newRow("list under its box") << QStringLiteral("QComboBox { combobox-popup: 0; }") << false;
        QTest::newRow("editable") << QString() << true;
    }

    void escapeClosesAnOpenListFirst()
    {
        QFETCH(QString, styleSheet);
        QFETCH(bool, editable);
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(5);
        QVERIFY(w);
        auto *combo = new QComboBox(w->client());
        combo->setEditable(editable);
        combo->setStyleSheet(styleSheet);
        combo->addItems({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March")});
        combo->show();
        combo->setFocus();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPointer<ProbeWindow> guard(w);
        int exitPresses = 0;
        // Counts presses of the Exit button. This proves the first Esc, spent on the open list,
        // never reached the window's way out.
        connect(w->exitButton(), &QPushButton::pressed, this, [&] { ++exitPresses; });

        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The key goes to the focus widget, which is the open list's view. Sending it to the
        // window would bypass the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        runPostedEvents();
        QCOMPARE(exitPresses, 0);
        QVERIFY(guard && w->isVisible());

        // (The offscreen platform leaves a closed list's pop-up as the active window.)
        w->activateWindow();
        // Esc is sent only once the window is active again. Otherwise the key would not reach the
        // window's own Esc handling.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(combo, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
    }

    void mainMenuAndStayingButtons()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(5);
        QVERIFY(w);
        // The modal dialogs of buttons 16 and 17 close as soon as they are shown.
        for (const char *name : {"Form12", "Form2"}) {
            // Replaces the catalogue's Form12 and Form2 with dialogs that reject themselves from a
            // zero timer, so their modal run ends at once. WA_DeleteOnClose frees each one after
            // it closes.
            WindowCatalogue::bindFactory(QString::fromLatin1(name), [] {
                auto *d = new QDialog;
                d->setAttribute(Qt::WA_DeleteOnClose);
                QTimer::singleShot(0, d, &QDialog::reject);
                return d;
            });
        }
        // Buttons 16 to 19 are pressed through MainToolbarClick, each time with the switch code
        // cleared first. After each one the window is still loaded and the switch code holds that
        // button's index.
        for (int index : {16, 17, 18, 19}) {
            HINFO1::SwitchCode = 0;
            w->MainToolbarClick(index);
            runPostedEvents();
            QVERIFY(WindowRegistry::find(QStringLiteral("Form9")));
            QCOMPARE(HINFO1::SwitchCode, index);
        }
        // Over the four presses, the help fake received exactly topic 2008 and the web fake opened
        // exactly one page.
        QCOMPARE(env.help->topics, QList<int>{2008});
        QCOMPARE(env.web->opened.size(), 1);
        // A later close by its own Exit opens nothing and clears the code.
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form9")));
        QVERIFY(QTest::qWaitForWindowActive(p.main));
        runPostedEvents();
        QCOMPARE(p.main->windowTitle(), QStringLiteral("Kestrova"));
        QCOMPARE(HINFO1::SwitchCode, 0);
        QVERIFY(!p.visibleWindow());

        // Toolbar button 1 from window 9 and button 20 from window 14 each leave with no activity
        // window visible. After the first, the main window shows its own caption again.
        w = p.open(9);
        w->toolbar()->button(QStringLiteral("1"))->trigger();
        QTRY_VERIFY(!p.visibleWindow());
        QCOMPARE(p.main->windowTitle(), QStringLiteral("Kestrova"));

        w = p.open(14);
        w->toolbar()->button(QStringLiteral("20"))->trigger();
        QTRY_VERIFY(!p.visibleWindow());
    }

    void placementByDisplayMode()
    {
        TestEnvironment env;
        // Written before Program is built, so the program starts in this display mode. Placement
        // then gives a fixed 800x600 frame rather than a maximised window.
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        ProbeWindow *w = p.open(3);
        // Waits up to ten seconds for the window to be placed. placeReport supplies the failure
        // message when it never is.
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(w), placeReport(w).constData(), 10000);
        QCOMPARE(frameOnScreen(w), QRect(240, 212, 800, 600));
        QVERIFY(!w->isMaximized());
        // In this mode the scaler is off. In full-screen mode (below) the window is maximised and
        // the scaler is on.
        QVERIFY(!w->scaler()->isEnabled());
        // The placement decides the size in both modes: no maximise button, no other size.
        const auto sizeIsFixed = [](QWidget *window) {
            return !(window->windowFlags() & Qt::WindowMaximizeButtonHint)
                && window->minimumSize() == window->size() && window->maximumSize() == window->size();
        };
        QVERIFY(sizeIsFixed(w));
        w->close();
        QTRY_VERIFY(!p.visibleWindow());

        // Switching to full-screen display sets DisplayMode to 0. The next window opened then
        // takes the main window's geometry exactly.
        p.main->FullScreenDisplay();
        QTRY_COMPARE(HINFO1::DisplayMode, 0);
        w = p.open(3);
        QVERIFY(w->isMaximized());
        QVERIFY(w->scaler()->isEnabled());
        QCOMPARE(w->geometry(), p.main->geometry());
        QVERIFY(sizeIsFixed(w));
    }

    void warmUpDrawsTheDesignOffScreenAndLeavesNoTrace()
    {
        TestEnvironment env;
        Program p;
        // Gives the switch code and the underline flag known values before the warm-up. Afterwards
        // they must read the same, so the warm-up may not leave them changed.
        HINFO1::SwitchCode = 8;
        HINFO1::PrintFontUnderline = true;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        // Snapshot of the top-level widgets before the warm-up. The set after it must be equal, so
        // every window the warm-up built is gone again.
        const QSet<QWidget *> before(windows.cbegin(), windows.cend());
        struct Watch : QObject {
            int paints = 0;
            int shows = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // Counts only events of widgets whose window is named "ProbeWindow", i.e. the
                // warmed-up one. Shows count only for the window itself, not for its children.
                if (o->isWidgetType() && static_cast<QWidget *>(o)->window()->objectName() == QLatin1String("ProbeWindow")) {
                    paints += e->type() == QEvent::Paint;
                    shows += e->type() == QEvent::Show && static_cast<QWidget *>(o)->isWindow();
                }
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        // warmUpAhead registers a factory under a name; runWarmUps builds the window and paints
        // it. Some paints must happen, with no Show at all: the design is drawn off screen.
        ActivityWindow::warmUpAhead(QStringLiteral("ProbeWindow"), [] {
            auto *w = new ProbeWindow(probeRow());
            w->setObjectName(QStringLiteral("ProbeWindow"));
            return w;
        });
        ActivityWindow::runWarmUps();
        QVERIFY(watch.paints > 0);
        QCOMPARE(watch.shows, 0);
        // Nothing of it is left, and nothing it could have changed has changed.
        const QList<QWidget *> after = QApplication::topLevelWidgets();
        QCOMPARE(QSet<QWidget *>(after.cbegin(), after.cend()), before);
        QVERIFY(!WindowRegistry::find(QStringLiteral("ProbeWindow")));
        QCOMPARE(HINFO1::SwitchCode, 8);
        QCOMPARE(HINFO1::PrintFontUnderline, TaggedValue(true));
        // The warm-ups run once.
        const int paints = watch.paints;
        // A second runWarmUps adds no paints, so each registered warm-up runs only once.
        ActivityWindow::runWarmUps();
        QCOMPARE(watch.paints, paints);
        qApp->removeEventFilter(&watch);
    }

    void centringWorkedExample()
    {
        // The two calls differ only in the boolean. With it true, the scale, top and left are
        // pinned; with it false, only the top is checked, 502.5 instead of 814.375.
        const auto shown = ActivityWindow::CentredPanelPlace(12000, 9000, 10825, 7335, true, 0, 600, 255, 30);
        QCOMPARE(shown.s, 768.75f);
        QCOMPARE(shown.top, 814.375f);
        QCOMPARE(shown.left, 557.5f);
        const auto hidden = ActivityWindow::CentredPanelPlace(12000, 9000, 10825, 7335, false, 0, 600, 255, 30);
        QCOMPARE(hidden.top, 502.5f);
    }

    void removedToolbarAndCustomLayout()
    {
        TestEnvironment env;
        {
            // The inner block destroys this Program before the second one is built with the
            // toolbar turned off.
            Program p;
            // Builds a user layout by dropping key "7" and reversing the order. A window opened
            // afterwards shows the same keys in the same order, so the layout reaches activity
            // windows.
            QStringList keys = p.main->toolbar()->shownKeys();
            keys.removeAll(QStringLiteral("7"));
            std::reverse(keys.begin(), keys.end());
            p.main->toolbar()->applyUserLayout(keys);
            ProbeWindow *w = p.open(3);
            QCOMPARE(w->toolbar()->shownKeys(), keys);
        }
        WriteTextSetting(Settings::TopToolbarSetting, QStringLiteral("OFF"));
        Program p;
        ProbeWindow *w = p.open(3);
        QVERIFY(w->toolbar()->isHidden());
    }

    void panelColor_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("color");
        // Rows: nothing stored falls back to 0xC0C0C0; "Default" gives the button-face colour;
        // "255" is read as a number; lowercase "default" and "blue" match neither and fall back to
        // 0xC0C0C0.
        QTest::newRow("never written") << QString() << 0xC0C0C0u;
        QTest::newRow("Default") << "Default" << Colors::kButtonFace;
        QTest::newRow("red") << "255" << 0xFFu;
        QTest::newRow("other case") << "default" << 0xC0C0C0u;
        QTest::newRow("not a number") << "blue" << 0xC0C0C0u;
    }
    void panelColor()
    {
        QFETCH(QString, stored);
        QFETCH(quint32, color);
        TestEnvironment env;
        // An empty row value means nothing is written at all, which is a different case from
        // storing an empty string.
        if (!stored.isEmpty())
            WriteTextSetting(Settings::ActivityPanelColorSetting, stored);
        Program p;
        ProbeWindow *w = p.open(13);
        QCOMPARE(w->panel()->backColor(), color);
    }

    // A value beginning "WP" asks for a picture; only "WP1" to "WP16", in any case, name one.
    void backgroundPictureValues_data() { addPictureValueRows(); }
    void backgroundPictureValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, file);
        TestEnvironment env;
        // The picture files are written into the content folder before the program starts, so a
        // value naming a picture has a file to load.
        writePictures(env.contentDir());
        Program p;
        // Set directly because start-up has already read the stored value. The window opened next
        // takes this value.
        HINFO1::BackgroundValue = TaggedValue(value); // start-up has read the stored colour
        ProbeWindow *w = p.open(3);
        QVERIFY(w->backgroundImage()->isVisible());
        // A value that names no picture still shows the image control, only with a null pixmap.
        if (file.isEmpty())
            QVERIFY(w->backgroundImage()->pixmap().isNull());
        else
            QCOMPARE(w->backgroundImage()->pixmap().width(), pictureWidth(file));
    }

    void chooseAndSavePanelColors()
    {
        TestEnvironment env;
        StubbornWindow w;
        auto *panel = new Panel3D(w.client());
        int usesDefault = 0;
        // The command covers one panel with the button-face default and a usesDefault counter. Its
        // conflict test returns true only for 0x00FFFF, so that colour is refused.
        const PanelColorCommand command{{panel}, Colors::kButtonFace, &usesDefault,
                                        [](quint32 color, bool) { return color == 0x00FFFF; }};
        // A window that keeps no colours has nothing to ask.
        w.ColorsChanged = 1;
        // With no records the window keeps no colours, so AskSaveColors succeeds without any
        // dialog even though ColorsChanged is 1.
        QVERIFY(w.AskSaveColors());
        QVERIFY(env.dialogs->shown.isEmpty());
        w.ColorsChanged = 0;
        // One panel record, stored in GColor2 slot 12. It has the button-face default and 0xC0C0C0
        // as its other colour, and shares the usesDefault counter with the command.
        w.records = {ColorQuestion::PanelColors,
                     {ColorRecord::panel({SettingsFile::GColor2, 12}, panel, Colors::kButtonFace, 0xC0C0C0, &usesDefault)},
                     {}};
        const QString prompt = QStringLiteral(
            "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
            "No = Current System Default Color will be selected.");
        const QString question = QStringLiteral("Save changes made to Panel Colors?");

        // Cancel on the first question ends the choice with false.
        env.dialogs->expectMessage(prompt, QStringLiteral("Panel Color"), 67, AnswerCancel);
        QVERIFY(!w.ChoosePanelColor(command));
        // Yes then leads to the colour dialog. 0x00FFFF conflicts, so the conflict box follows,
        // the choice fails and ColorsChanged stays 0.
        env.dialogs->expectMessage(prompt, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x00FFFF);
        env.dialogs->expectMessage(QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
                                   QStringLiteral("Color Conflict"), 16);
        QVERIFY(!w.ChoosePanelColor(command));
        QCOMPARE(w.ColorsChanged, 0);

        // No selects the system default. usesDefault becomes 1, the panel takes the button-face
        // colour and ColorsChanged becomes 1.
        env.dialogs->expectMessage(prompt, QStringLiteral("Panel Color"), 67, AnswerNo);
        QVERIFY(w.ChoosePanelColor(command));
        QCOMPARE(w.ColorsChanged, 1);
        QCOMPARE(usesDefault, 1);
        QCOMPARE(panel->backColor(), Colors::kButtonFace);
        // Answering Yes to the save question writes "Default" into slot 12.
        env.dialogs->expectMessage(question, QStringLiteral("Color Changes"), 36, AnswerYes);
        QVERIFY(w.AskSaveColors());
        QCOMPARE(ReadTextSetting(SettingsFile::GColor2, 12).value_or(QString()), QStringLiteral("Default"));

        // Yes with 0x123456 clears usesDefault. Answering No to saving leaves "Default" on disk,
        // yet the change stays pending: the next Yes writes the number.
        env.dialogs->expectMessage(prompt, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x123456);
        QVERIFY(w.ChoosePanelColor(command));
        QCOMPARE(usesDefault, 0);
        env.dialogs->expectMessage(question, QStringLiteral("Color Changes"), 36, AnswerNo);
        QVERIFY(w.AskSaveColors());
        QCOMPARE(ReadTextSetting(SettingsFile::GColor2, 12).value_or(QString()), QStringLiteral("Default"));
        env.dialogs->expectMessage(question, QStringLiteral("Color Changes"), 36, AnswerYes);
        QVERIFY(w.AskSaveColors());
        QCOMPARE(ReadTextSetting(SettingsFile::GColor2, 12).value_or(QString()), QString::number(0x123456));
    }

    void optionsPopupOnRightRelease()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(8);
        QMenu *menu = w->optionsMenu();
        // A point five pixels inside the client's bottom-left corner, mapped into window
        // coordinates, that lies on no control.
        const QPoint background = w->client()->mapTo(w, QPoint(5, w->client()->height() - 5));
        // A left release there does nothing; only a right release opens the Options menu.
        QTest::mouseRelease(w, Qt::LeftButton, {}, background);
        QVERIFY(!menu->isVisible());
        QTest::mouseRelease(w, Qt::RightButton, {}, background);
        QVERIFY(menu->isVisible());
        menu->hide();
        // A listed control opens it; an unlisted one does not pass the release on.
        QTest::mouseRelease(w->panel(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        menu->hide();
        auto *exitButton = w->findChild<QPushButton *>(QStringLiteral("Command1"));
        QTest::mouseRelease(exitButton, Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(!menu->isVisible());
    }

    void handOvers()
    {
        TestEnvironment env;
        Program p;
        // Windows 7 and 6 are the two matching-game levels, which differ in caption. Each window's
        // disabled toolbar buttons are checked as shown.
        ProbeWindow *w = p.open(7);
        QCOMPARE(w->windowTitle(), QStringLiteral("Matching Game - Level 2"));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("7")));
        w->close();
        QTRY_VERIFY(!p.visibleWindow());
        w = p.open(6);
        QCOMPARE(w->windowTitle(), QStringLiteral("Matching Game - Level 1"));
        QCOMPARE(HINFO1::SwitchCode, 0);
        w->close();
        QTRY_VERIFY(!p.visibleWindow());
        w = p.open(11);
        QCOMPARE(w->windowTitle(), QStringLiteral("Humorous Thoughts"));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("17")));
    }

    // Every way out asks the window's own questions, then the colour question; the close box
    // asks that only where the window says so, and closes even when the colours could not be
    // written.
    void colourQuestionOnTheWayOut_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("onCloseBox");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Exit") << int(ExitRoute::Command) << false << true;
        QTest::newRow("toolbar") << int(ExitRoute::Toolbar) << false << true;
        QTest::newRow("close box") << int(ExitRoute::CloseBox) << false << false;
        QTest::newRow("close box, asked there") << int(ExitRoute::CloseBox) << true << true;
    }
    void colourQuestionOnTheWayOut()
    {
        QFETCH(int, route);
        QFETCH(bool, onCloseBox);
        QFETCH(bool, asked);
        TestEnvironment env;
        // Built directly, not through Program. The QPointer shows whether the window was deleted
        // after closing.
        QPointer<ProbeWindow> w = new ProbeWindow(probeRow());
        auto *panel = new Panel3D(w->client());
        w->records = {ColorQuestion::PanelColors,
                      {ColorRecord::panel({SettingsFile::GColor2, 12}, panel, Colors::kButtonFace, 0xC0C0C0, nullptr)},
                      {}};
        // colorsOnCloseBox decides whether the close box also asks the colour question. The third
        // row leaves it false and expects no question.
        w->frame.colorsOnCloseBox = onCloseBox;
        w->show();
        w->ColorsChanged = 1;
        // While this object lives, writes fail; the expected failure box carries
        // NoRoomBeyond::reason(). The argument 0 is passed as it stands.
        NoRoomBeyond noRoom(0);
        // When asked: the save question answered Yes, then the failed-save box titled with the
        // window's caption.
        if (asked) {
            env.dialogs->expectMessage(QStringLiteral("Save changes made to Panel Colors?"),
                                       QStringLiteral("Color Changes"), StyleYesNo | IconQuestion, AnswerYes);
            env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("GColor2.Fil"), NoRoomBeyond::reason()),
                                       w->windowTitle(), IconStop);
        }
        const auto way = ExitRoute(route);
        if (way == ExitRoute::Command)
            w->ExitCommand();
        else if (way == ExitRoute::Toolbar)
            w->MainToolbarClick(4);
        else
            w->close();
        QVERIFY(env.dialogs->allUsed());
        // exitRoutes records exactly one route, the one taken, so no way out runs through another.
        QCOMPARE(w->exitRoutes, QList<ExitRoute>{way});
        // A failed write keeps the window open, except on the close box.
        if (way == ExitRoute::CloseBox) {
            QTRY_VERIFY(!w);
        } else {
            QVERIFY(w->isVisible());
            QCOMPARE(HINFO1::SwitchCode, 0);
            delete w;
        }
    }

    // Once the window is closing, its filter is asked about nothing more, and its controls'
    // signals connected through whileOpen run nothing.
    void aClosingWindowFiltersNothing()
    {
        TestEnvironment env;
        QPointer<ProbeWindow> w = new ProbeWindow(probeRow());
        w->show();
        // Sends a StatusTip event to the Exit button and returns how many times the window's
        // filter counted. It is 1 while open and expected to be 0 during unloading.
        const auto askedAboutATip = [&w] {
            const int before = w->filteredEvents;
            QEvent tip(QEvent::StatusTip);
            QApplication::sendEvent(w->exitButton(), &tip);
            return w->filteredEvents - before;
        };
        QCOMPARE(askedAboutATip(), 1);
        int handled = 0;
        // whileOpen wraps the handler. Called while open, it runs; called from whileUnloading, it
        // must not, so `handled` stays at 1.
        const std::function<void()> handler = w->whileOpen([&handled] { ++handled; });
        handler();
        QCOMPARE(handled, 1);
        int whileClosing = -1;
        w->whileUnloading = [&] {
            whileClosing = askedAboutATip();
            handler();
        };
        w->close();
        QTRY_VERIFY(!w);
        QCOMPARE(whileClosing, 0);
        QCOMPARE(handled, 1);
    }

    // From the start of its closing a window is no longer the registry's loaded one, so the next
    // opening builds it afresh; the program's end still finds it until it is gone.
    void aClosingWindowIsNoLongerLoaded()
    {
        TestEnvironment env;
        Program p;
        QPointer<ProbeWindow> w = p.open(8);
        QVERIFY(w);
        const QString name = w->objectName();
        // While open, the registry finds this very window under its objectName.
        QCOMPARE(WindowRegistry::find(name), w.data());
        bool found = true;
        bool listed = false;
        // Checked during unloading: find no longer returns the window, so the next opening builds
        // a new one, while loaded() still lists it.
        w->whileUnloading = [&] {
            found = WindowRegistry::find(name);
            listed = WindowRegistry::loaded().contains(w.data());
        };
        w->close();
        QTRY_VERIFY(!w);
        QVERIFY(!found);
        QVERIFY(listed);
    }

    void cancelledExitClearsTheSwitchCode()
    {
        TestEnvironment env;
        StubbornWindow w;
        w.show();
        // Toolbar button 4 asks the window to exit. StubbornWindow cancels, so it stays visible
        // and the switch code is cleared anyway.
        w.MainToolbarClick(4);
        QVERIFY(w.isVisible());
        QCOMPARE(HINFO1::SwitchCode, 0);
    }

    // The planner and the To Do List hand a backup over: the catalogue's Backup1 is shown modally
    // with the codes, and the window goes on once it has closed.
    void handOverToBackup()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(13);
        FakeBackup backup;
        // Runs while the backup runs. The check that a modal widget is active shows Backup1 was
        // shown modally.
        backup.setStep([&] { QVERIFY(QApplication::activeModalWidget()); });
        int activations = 0;
        connect(w, &ProgramWindow::activated, this, [&] { ++activations; });
        // Mode 99, set code 33 and scratch number 2026 arrive unchanged in the one hand-over
        // recorded. BackupSetCode is reset to 0 afterwards.
        QVERIFY(w->HandOverToBackup(99, 33, 2026));
        QCOMPARE(backup.handOvers().size(), 1);
        QCOMPARE(backup.handOvers().first().mode, 99);
        QCOMPARE(backup.handOvers().first().setCode, 33);
        QCOMPARE(backup.handOvers().first().scratchNumber, 2026.0);
        QCOMPARE(HINFO1::BackupSetCode, 0);
        // Closing it activates the window again, as any of the program's dialogs does.
        QTRY_COMPARE(activations, 1);
    }

    void soundWindowKeepsScratchInteger()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *w = p.open(3);
        int seenInside = -1;
        // Replaces Form2 with a dialog that records ScratchInteger and overwrites it with 88.
        // Expecting 0 inside and 19 after shows the window cleared the value for the dialog and
        // restored it.
        WindowCatalogue::bindFactory(QStringLiteral("Form2"), [&] {
            auto *d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            QTimer::singleShot(0, d, [&, d] {
                seenInside = HINFO1::ScratchInteger;
                HINFO1::ScratchInteger = 88;
                d->reject();
            });
            return d;
        });
        HINFO1::ScratchInteger = 19;
        w->toolbar()->button(QStringLiteral("17"))->trigger();
        QCOMPARE(seenInside, 0);
        QCOMPARE(HINFO1::ScratchInteger, 19);
        // After the dialog the window that opened it, registered as Form44, is still loaded.
        QVERIFY(WindowRegistry::find(QStringLiteral("Form44")));
    }

    // Every frame call that shows a dialog, waits, yields or plays tells whether the window
    // survived it, in an activity window and in a dialog alike: the answer when it did, "gone"
    // when the window was closed from inside, and nothing of it is touched afterwards.
    void stepsTellWhetherTheWindowSurvived_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<FrameStep>("step");
        QTest::addColumn<QString>("answer");
        // The failed-save box text is built from this result: the file name, then a carriage
        // return, then the reason ("No room").
        const WriteResult failed{WriteResult::Failed, QStringLiteral("GColor2.Fil"), QStringLiteral("No room")};
        const QList<std::tuple<const char *, FrameStep, QString>> steps{
            {"message box",
             {[](TestEnvironment &env, const std::function<void()> &inside) {
                  env.dialogs->expectMessage(QStringLiteral("Sure?"), QStringLiteral("Probe"), StyleYesNo, AnswerNo, inside);
              },
              [](WindowSteps &w) {
                  // `ask` gives an empty optional when the window went, and otherwise the answer
                  // number, which the row compares as text.
                  const std::optional<int> answer = w.ask(QStringLiteral("Sure?"), StyleYesNo, QStringLiteral("Probe"));
                  return answer ? QString::number(*answer) : QStringLiteral("gone");
              }},
             QStringLiteral("7")},
            {"input box",
             chooser<QString>([](FakeDialogs &d) { d.expectInput(QStringLiteral("Ann")); },
                              [](WindowSteps &w, std::optional<QString> *answer) {
                                  return w.inputBox(QStringLiteral("Name?"), QStringLiteral("Probe"), QString(), answer);
                              },
                              [](const QString &t) { return t; }),
             QStringLiteral("Ann")},
            {"colour dialog",
             chooser<quint32>([](FakeDialogs &d) { d.expectColor(0xFF); },
                              [](WindowSteps &w, std::optional<quint32> *chosen) { return w.chooseColor(0, chosen); },
                              [](const quint32 &c) { return QString::number(c); }),
             QStringLiteral("255")},
            {"font dialog, cancelled",
             chooser<FontChoice>([](FakeDialogs &d) { d.expectFont(std::nullopt); },
                                 [](WindowSteps &w, std::optional<FontChoice> *chosen) { return w.chooseFont({}, {}, chosen); },
                                 [](const FontChoice &f) { return f.font.family(); }),
             QStringLiteral("cancelled")},
            {"folder dialog",
             chooser<QString>([](FakeDialogs &d) { d.expectFolder(QStringLiteral("/media/stick")); },
                              [](WindowSteps &w, std::optional<QString> *chosen) {
                                  return w.chooseFolder(QStringLiteral("Backup"), QStringLiteral("/"), chosen);
                              },
                              [](const QString &t) { return t; }),
             QStringLiteral("/media/stick")},
            {"colour conflict",
             sharedBox(QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
                       QStringLiteral("Color Conflict"), IconStop, [](WindowSteps &w) { return w.showColorConflict(); }),
             QStringLiteral("shown")},
            {"loading error",
             sharedBox(QStringLiteral("The files used by this activity cannot be loaded.  Either files are missing or "
                                      "corrupted.  Please re-install the program."),
                       QStringLiteral("Loading Error"), IconStop, [](WindowSteps &w) { return w.showLoadingError(); }),
             QStringLiteral("shown")},
            {"all displayed",
             sharedBox(QStringLiteral("All Words have been displayed!\rProgram will begin randomly selecting \rfrom "
                                      "all Words again."),
                       QStringLiteral("Activity Information"), IconInformation,
                       [](WindowSteps &w) { return w.showAllDisplayed(QStringLiteral("Words")); }),
             QStringLiteral("shown")},
            {"failed save",
             sharedBox(QStringLiteral("The file GColor2.Fil could not be saved.\rNo room"), QStringLiteral("Probe"), IconStop,
                       [failed](WindowSteps &w) { return w.reportFailedSave(failed, QStringLiteral("Probe")); }),
             QStringLiteral("shown")},
            {"file not read",
             sharedBox(QStringLiteral("The file 1999.Cal could not be read.\rDenied"),
                       QStringLiteral("Probe"), IconStop,
                       [](WindowSteps &w) {
                           return w.reportFileFailure(QStringLiteral("1999.Cal"), QStringLiteral("read"),
                                                      QStringLiteral("Denied"), QStringLiteral("Probe"));
                       }),
             QStringLiteral("shown")},
            {"wait",
             {[](TestEnvironment &env, const std::function<void()> &inside) { env.clock->whileSleeping = inside; },
              [](WindowSteps &w) { return w.waitSeconds(1) ? QStringLiteral("waited") : QStringLiteral("gone"); }},
             QStringLiteral("waited")},
            {"answer sound",
             {[](TestEnvironment &env, const std::function<void()> &inside) {
                  // Writes a four-byte file so the sound named in CorrectSound exists for
                  // playAnswerSound.
                  QFile wave(env.programFile(QStringLiteral("Right.wav")));
                  QVERIFY(wave.open(QIODevice::WriteOnly) && wave.write("RIFF") == 4);
                  HINFO1::CorrectSound = QStringLiteral("Right.wav");
                  env.sound->whilePlaying = inside;
              },
              [](WindowSteps &w) { return w.playAnswerSound(true) ? QStringLiteral("played") : QStringLiteral("gone"); }},
             QStringLiteral("played")},
            {"yield",
             {[](TestEnvironment &, const std::function<void()> &inside) {
                  // Yielding has no fake to hook into, so a zero timer runs `inside` while events
                  // are processed. It is queued only when a closer was given.
                  if (inside)
                      QTimer::singleShot(0, inside);
              },
              [](WindowSteps &w) { return w.yieldEvents() ? QStringLiteral("yielded") : QStringLiteral("gone"); }},
             QStringLiteral("yielded")},
        };
        // Every step is added twice, for a window and for a dialog, with row names such as
        // "dialog, wait".
        for (const bool dialog : {false, true})
            for (const auto &[name, step, answer] : steps)
                QTest::addRow("%s, %s", dialog ? "dialog" : "window", name) << dialog << step << answer;
    }
    void stepsTellWhetherTheWindowSurvived()
    {
        QFETCH(bool, dialog);
        QFETCH(FrameStep, step);
        QFETCH(QString, answer);
        // Each row runs both cases, left open and closed from inside, each with a fresh
        // environment and a fresh window.
        for (const bool closedInside : {false, true}) {
            TestEnvironment env;
            QWidget *window = nullptr;
            WindowSteps *steps = nullptr;
            // DialogFrame and ProbeWindow are each both a QWidget and a WindowSteps. The two
            // pointers refer to the same object, one for showing and one for the steps.
            if (dialog) {
                auto *d = new DialogFrame;
                window = d;
                steps = d;
            } else {
                auto *w = new ProbeWindow(probeRow());
                window = w;
                steps = w;
            }
            QPointer<QWidget> alive(window);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            std::function<void()> inside;
            if (closedInside)
                inside = [alive] {
                    if (alive)
                        alive->close();
                };
            step.script(env, inside);
            QCOMPARE(step.run(*steps), closedInside ? QStringLiteral("gone") : answer);
            QVERIFY(env.dialogs->allUsed());
            // A survived window must still be visible; the test closes it itself. In both cases
            // the wait below requires it to be deleted.
            if (!closedInside) {
                QVERIFY(window->isVisible());
                window->close();
            }
            QTRY_VERIFY(!alive);
        }
    }

    // The way out in stages: the close box asks (again after a Cancel), a second close while the
    // question is open waits for its answer, the window's own Exit asks once, and the program's
    // end in the middle of a question leaves the window to the program's quitting, without its
    // closing steps and gone for every step it takes.
    void closeStages_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("unloads");
        QTest::newRow("close box") << false << QString() << 1 << 1;
        QTest::newRow("Exit") << true << QString() << 1 << 1;
        QTest::newRow("close box after a Cancel") << false << "cancel" << 2 << 1;
        QTest::newRow("Exit after a Cancel") << true << "cancel" << 2 << 1;
        QTest::newRow("a second close") << false << "close" << 1 << 1;
        QTest::newRow("the program's end") << false << "end" << 1 << 0;
    }
    void closeStages()
    {
        QFETCH(bool, byExit);
        QFETCH(QString, meanwhile);
        QFETCH(int, questions);
        QFETCH(int, unloads);
        TestEnvironment env;
        bool ended = false;
        // The handler records the program's end instead of quitting, so the test can go on after
        // EndProgram.
        ProgramWindow::setProgramEndHandler([&] { ended = true; });
        QPointer<ProbeWindow> w = new ProbeWindow(probeRow());
        w->show();
        int asked = 0;
        int unloaded = 0;
        w->whileUnloading = [&] { ++unloaded; };
        // Counts each question asked while closing. Only the first one acts (a second close or the
        // program's end), so a later question cannot repeat the action.
        w->whileAsking = [&] {
            if (++asked > 1)
                return;
            if (meanwhile == QLatin1String("close"))
                w->close();
            else if (meanwhile == QLatin1String("end"))
                ProgramWindow::EndProgram();
        };
        const auto leave = [&] {
            if (byExit)
                w->ExitCommand();
            else
                w->close();
        };
        // In the "cancel" rows the first attempt is turned down and the window stays visible. The
        // second attempt then asks again, giving two questions.
        if (meanwhile == QLatin1String("cancel")) {
            w->cancelsExit = true;
            leave();
            QVERIFY(w->isVisible());
            w->cancelsExit = false;
        }
        leave();
        // On the program's end the window outlives the close. Its steps answer "gone" (yieldEvents
        // is false), no unloading runs, and the test deletes it.
        if (meanwhile == QLatin1String("end")) {
            QVERIFY(w && !w->yieldEvents());
            delete w;
        }
        QTRY_VERIFY(!w);
        // Clears the handler before the local `ended` it captures by reference goes out of scope.
        ProgramWindow::setProgramEndHandler({});
        QCOMPARE(asked, questions);
        QCOMPARE(unloaded, unloads);
        QCOMPARE(ended, meanwhile == QLatin1String("end"));
    }

    // Before a wait or a blocking sound the screen catches up with what is queued for it: a menu
    // that has just closed over the window must not stay drawn there while the window waits. The
    // zero timer stands for the window system's expose that repaints under the closed menu.
    void waitsAndSoundsLetTheScreenCatchUpFirst()
    {
        TestEnvironment env;
        StubbornWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A four-byte file is enough for the sound fake to find the answer sound.
        QFile wave(env.programFile(QStringLiteral("Right.wav")));
        QVERIFY(wave.open(QIODevice::WriteOnly) && wave.write("RIFF") == 4);
        wave.close();
        HINFO1::CorrectSound = QStringLiteral("Right.wav");

        int queued = 0;
        // Each call counts one queued screen update, which a zero timer takes back when it runs.
        auto queueForTheScreen = [&] {
            ++queued;
            QTimer::singleShot(0, &w, [&] { --queued; });
        };
        QList<int> queuedWhileBlocked;
        // Both hooks record the queue count at the moment the wait or the sound blocks.
        env.clock->whileSleeping = [&] { queuedWhileBlocked << queued; };
        env.sound->whilePlaying = [&] { queuedWhileBlocked << queued; };

        queueForTheScreen();
        QVERIFY(w.waitSeconds(1));
        queueForTheScreen();
        QVERIFY(w.playAnswerSound(true));
        QVERIFY(!queuedWhileBlocked.isEmpty());
        // Every recorded count is 0: the queued timers had run before each block started.
        QCOMPARE(queuedWhileBlocked, QList<int>(queuedWhileBlocked.size(), 0));
    }
};

QTEST_MAIN(TestActivityWindow)
#include "tst_activity_window.moc"
