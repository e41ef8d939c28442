// The main window: its start-up, its activation and its place on the screen.
#include "shell/startfrm.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/window_placement.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/back_color.h"
#include "shared/hinfo1.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/setting_records.h"
#include "shared/sound_routines.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/splash.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

// Whole twips of a pixel size; sizes that do not fit 16 bits are still kept (32-bit store).
qint32 toTwips(int px)
{
    return qint32(ControlFactory::twipsOf(px));
}

} // namespace

Startfrm::Startfrm(QWidget *parent) : ProgramWindow(parent)
{
    setObjectName(QStringLiteral("Startfrm"));
    setFont(Fonts::sans(8.25, true));

    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("StartfrmClient"));
    central_->setAutoFillBackground(true);
    setCentralWidget(central_);
    SSPanel1Color = defaultBackgroundColor();

    buildMenus();
    buildToolbar();
    buildNotice();

    // The clock ticks for the whole run, whether the notice is shown or not.
    Timer2 = startClock(QStringLiteral("Timer2"));
    connect(this, &ProgramWindow::clockTick, this, &Startfrm::ClockTick);

    StartupSequence();
}

Startfrm::~Startfrm() = default;

quint32 Startfrm::defaultBackgroundColor()
{
    return Colors::kButtonFace;
}

QAction *Startfrm::menuItem(const QString &name) const
{
    return items_.value(name);
}

QWidget *Startfrm::noticePanel() const
{
    return SSPanel2;
}

void Startfrm::buildToolbar()
{
    Toolbar1 = new MainToolbar(MainToolbarButtons(), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    Toolbar1->setButtonEnabled(QStringLiteral("1"), false);
    connect(Toolbar1, &MainToolbar::buttonClicked, this, &Startfrm::ToolbarClick);
    // The user's layout is kept after every change and restored in every window.
    connect(Toolbar1, &MainToolbar::Change, this, [this] { Toolbar1->SaveToolbar(); });
}

// ---------------------------------------------------------------------------------------------
// Start-up and activation

void Startfrm::StartupSequence()
{
    inStartup_ = true;
    HINFO1::ShowBusyPointer();
    Toolbar1->setButtonEnabled(QStringLiteral("1"), false);
    YieldEvents();
    QDir::setCurrent(ProgramFolder::programDir());

    // The mode is set before the window state, so the resize the change causes sees it.
    const QString mode = ReadTextSetting(Settings::DisplayModeSetting).value_or(QString());
    if (mode.left(3) == QLatin1String("Yes")) {
        HINFO1::DisplayMode = 9;
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    } else {
        HINFO1::DisplayMode = 0;
        // Full screen takes the screen's size, whatever the smaller display held it at.
        WindowPlacement::releaseFrame(this);
        // A sensible size to come back to when the user restores the window.
        if (!isVisible())
            resize(ControlFactory::pixelsOf(12000), ControlFactory::pixelsOf(9000));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    Toolbar1->setButtonEnabled(QStringLiteral("1"), false);
    YieldEvents();
    CheckScreenSize();
    storeMainSize();
    LoadBackgroundAndToolbar();

    if (HINFO1::SplashShown == 0) {
        Splash1::runOnce();
        YieldEvents();
        HINFO1::SplashShown = 99;
    }

    HINFO1::CorrectSound = ReadTextSetting(Settings::CorrectSoundSetting).value_or(HINFO1::CorrectSound);
    HINFO1::IncorrectSound = ReadTextSetting(Settings::IncorrectSoundSetting).value_or(HINFO1::IncorrectSound);
    HINFO1::OpeningClosingSounds =
        ReadTextSetting(Settings::OpeningClosingSoundsSetting).value_or(HINFO1::OpeningClosingSounds);

    SSPanel2->setBackColor(defaultBackgroundColor());
    CheckTodaysAppointment();
    LoadedMark = -556;
    inStartup_ = false;
}

void Startfrm::CheckScreenSize()
{
    const QSize screen = Services::screen().size();
    const double screenW = ControlFactory::twipsOf(screen.width());
    const double screenH = ControlFactory::twipsOf(screen.height());
    if (screenW < 9945 || screenH < 7590) {
        Splash1::stepAside([] {
            Services::dialogs().messageBox(
                QStringLiteral("Monitor Resolution Settings (Screen Area) and Program Size requirements "
                               "are at least 800 by 600 or Higher.\rIf you do not set your screen "
                               "resolution to this setting or higher this program will not function "
                               "properly!"),
                IconInformation, QStringLiteral("Program Display Option"));
        });
        FullScreenDisplay();
    } else if (HINFO1::DisplayMode == 9) {
        // The window as a whole, title bar and borders included, centred by its frame. Its size is
        // its only one (minimum and maximum alike), not just a border a drag cannot move: the
        // windows' designs fit no other size. Window managers then do not maximise it, so full
        // screen is reached through Program Display; restoring the full-screen window from its
        // title bar still comes here.
        const QSize whole(ControlFactory::pixelsOf(12000), ControlFactory::pixelsOf(9000));
        WindowPlacement::setFrame(this, WindowPlacement::centredOn(whole, QRect(QPoint(), screen)), true);
    }
}

void Startfrm::LoadBackgroundAndToolbar()
{
    const std::optional<TaggedValue> read = ReadTaggedSetting(Settings::BackgroundSetting);
    const TaggedValue stored = read.value_or(HINFO1::BackgroundValue);
    if (stored.isEmpty())
        HINFO1::BackgroundValue = qint32(0xFF0000);
    else if (stored.kind() == TaggedValue::Kind::Text && Vb::RTrim(stored.toText()) == QLatin1String("Def"))
        HINFO1::BackgroundValue = qint32(defaultBackgroundColor());
    else
        HINFO1::BackgroundValue = stored;
    applyBackground();

    if (Vb::RTrim(ReadTextSetting(Settings::TopToolbarSetting).value_or(QString())) == QLatin1String("OFF")) {
        Toolbar1->hide();
        HINFO1::TopToolbarState = 99;
        items_.value(QStringLiteral("mORB"))->setVisible(false);
        items_.value(QStringLiteral("mORD"))->setVisible(true);
    } else {
        items_.value(QStringLiteral("mORB"))->setVisible(true);
        items_.value(QStringLiteral("mORD"))->setVisible(false);
        HINFO1::TopToolbarState = 0;
    }
}

void Startfrm::applyBackground()
{
    // A value that is no number leaves the colour as it was.
    if (!HINFO1::BackgroundValue.isNumber())
        return;
    SetWidgetBackColor(central_, quint32(HINFO1::BackgroundValue.toInt()));
}

void Startfrm::storeMainSize()
{
    // The size the user sees. Hidden, the window may be handed back its restored place (openbox
    // does, for a maximised one): the dialogs opened meanwhile still centre on the shown size.
    if (!isVisible() || isMinimized())
        return;
    const QSize shown = WindowPlacement::expectedFrame(this).size();
    HINFO1::MainWidth = toTwips(shown.width());
    HINFO1::MainHeight = toTwips(shown.height());
}

bool Startfrm::otherWindowVisible() const
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [this](QWidget *w) { return w != this && w->isVisible(); });
}

void Startfrm::Activate()
{
    const int code = HINFO1::SwitchCode;
    if (const CatalogueButton *button = WindowCatalogue::button(code)) {
        YieldEvents();
        if (!button->codeClearedByWindow)
            HINFO1::SwitchCode = 0;
        setWindowTitle(QString::fromLatin1(button->caption));
        OpenWindowOfButton(code);
        // A switch served while hidden that put no window up brings the hub back.
        if (!isVisible() && !otherWindowVisible()) {
            HINFO1::SwitchCode = 0;
            show();
            raise();
            activateWindow();
            requestActivation();
        }
        return;
    }

    HINFO1::SwitchCode = 0;
    setWindowTitle(WindowCatalogue::caption(objectName()));
    YieldEvents();
    applyBackground();
    storeMainSize();
    showToolbarFromLayout();
    placeNotice();
    if (NoticePending == 1) {
        NoticePending = 0;
        placeNotice();
        SSPanel2->show();
    }
    YieldEvents();
    HINFO1::ShowDefaultPointer();
    QDir::setCurrent(ProgramFolder::programDir());
    if (HINFO1::OpeningClosingSounds == QLatin1String("Yes") && LoadedMark == -556) {
        PlayOpeningSound();
        LoadedMark = 0;
    }
    // The form itself holds the focus after an activation: its got-focus handling follows.
    GotFocus();
}

void Startfrm::showToolbarFromLayout()
{
    QAction *customize = items_.value(QStringLiteral("mORC"));
    if (HINFO1::TopToolbarState == 0) {
        Toolbar1->RestoreToolbar();
        YieldEvents();
        customize->setVisible(true);
        YieldEvents();
        Toolbar1->show();
        YieldEvents();
    } else if (HINFO1::TopToolbarState == 99) {
        Toolbar1->hide();
        customize->setVisible(false);
    }
}

void Startfrm::GotFocus()
{
    showToolbarFromLayout();
}

// No repaint handling of its own: a window that came to the front whenever it was uncovered would
// take the screen from every program that uncovers it.
void Startfrm::changeEvent(QEvent *e)
{
    ProgramWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        displayModeResize();
    else if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        LoadedMark = 0; // lost focus
}

void Startfrm::resizeEvent(QResizeEvent *e)
{
    ProgramWindow::resizeEvent(e);
    if (isMinimized())
        return;
    storeMainSize();
    placeNotice();
}

void Startfrm::displayModeResize()
{
    // Restoring the maximised window from its title bar switches to the smaller display, and
    // maximising the smaller window switches to full screen.
    if (inStartup_ || inDisplayChange_ || isMinimized() || !isVisible())
        return;
    if (!isMaximized() && HINFO1::DisplayMode == 0)
        SmallerScreenDisplay();
    else if (isMaximized() && HINFO1::DisplayMode == 9)
        FullScreenDisplay();
    storeMainSize();
    placeNotice();
    YieldEvents();
    HINFO1::ShowDefaultPointer();
}

// ---------------------------------------------------------------------------------------------
// Pop-up menu

void Startfrm::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && central_->geometry().contains(e->position().toPoint()))
        mO->popup(e->globalPosition().toPoint());
    ProgramWindow::mouseReleaseEvent(e);
}

bool Startfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::RightButton) {
            mO->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return ProgramWindow::eventFilter(watched, event);
}
