#include "shared/activity_window.h"
#include "shared/access_keys.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/picture_file.h"
#include "platform/widgets/popup_controls.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "platform/widgets/stretched_picture.h"
#include "platform/twips.h"
#include "core/vb.h"
#include "platform/window_pages.h"
#include "platform/window_placement.h"
#include "shared/hinfo1.h"
#include "shared/help_topics.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/main_window.h"
#include "shared/print_preview_panel.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>

namespace {

constexpr int kToolbarHeightPx = 40; // 600 twips

bool isPicture(const TaggedValue &v)
{
    return v.kind() == TaggedValue::Kind::Text && v.toText().left(2).toUpper() == QLatin1String("WP");
}

// Esc pressed with a pop-up open (a drop-down's list) is the pop-up's alone. A drop-down list
// closes itself already while the shortcuts are asked whether the key is theirs, so the window's
// Esc shortcut, asked next, would leave the window as well. Claiming the key for the pop-up
// first keeps the shortcut out of it; the pop-up closes as it would anyway.
class PopupKeepsEscape : public QObject {
public:
    using QObject::QObject;
    static void install()
    {
        static QPointer<PopupKeepsEscape> filter;
        if (!filter && qApp) {
            filter = new PopupKeepsEscape(qApp);
            qApp->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()
            && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Cancel))
            e->accept();
        return false;
    }
};

WindowRow rowOf(const QString &name)
{
    const WindowRow *row = WindowCatalogue::find(name);
    return row ? *row : WindowRow{"", nullptr, WindowKind::Activity, 0, false, false, {}, {}};
}

} // namespace

ActivityWindow::ActivityWindow(const QString &name, QWidget *parent) : ActivityWindow(rowOf(name), parent)
{
    setObjectName(name);
}

ActivityWindow::ActivityWindow(const WindowRow &row, QWidget *parent)
    : ProgramWindow(parent), row_(row), controls_(nullptr, {})
{
    // A fixed single border: no maximise button. Set here only: every window has this border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QString::fromLatin1(row.name));
    setUpFrame();
}

void ActivityWindow::setUpFrame()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // The background picture lies under everything, at the window's top-left corner.
    Image1 = new StretchedPicture(client_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->hide();
    Image1->lower();

    mO = ControlFactory::menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    popupControls_ = new PopupControls(this);
    AccessKeys::install(this);

    // The toolbar sits at the top of the client area, as every window measures from there.
    Toolbar1 = new MainToolbar(MainToolbarButtons(), client_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    connect(Toolbar1, &MainToolbar::buttonClicked, this, &ActivityWindow::MainToolbarClick);
    connect(Toolbar1, &MainToolbar::Change, this, [this] { Toolbar1->SaveToolbar(); });
    layOutToolbar();

    vsElasticLight1 = new ElasticScaler(this);
    vsElasticLight1->setDesignSize(QSize(Twips::toPx(12000), Twips::toPx(9000)));
    vsElasticLight1->exclude(Toolbar1);
    vsElasticLight1->exclude(Image1);
    vsElasticLight1->exclude(menuBar());
    controls_ = ControlFactory(vsElasticLight1, [this](QWidget *w) { AddPopupControl(w); });

    // Esc goes through the window's Esc steps to its Exit button: one shortcut for the whole
    // window. F1 is the program window's (HelpKeyPressed).
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &ActivityWindow::EscapePressed);
    PopupKeepsEscape::install();
}

ActivityWindow::~ActivityWindow() = default;

void ActivityWindow::layOutToolbar()
{
    Toolbar1->setGeometry(0, 0, client_->width(), kToolbarHeightPx);
    Toolbar1->raise();
}

// ---------------------------------------------------------------------------------------------
// Load

QList<int> ActivityWindow::ownButtons() const
{
    QList<int> own;
    if (const CatalogueButton *b = row_.currentButton())
        own << b->index;
    if (!row_.opensFamilyNames)
        own << 16;
    if (row_.kind == WindowKind::Zivu)
        own << 17;
    return own;
}

void ActivityWindow::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    const CatalogueButton *button = row_.currentButton();
    if (button && button->codeClearedByWindow)
        HINFO1::SwitchCode = 0;
    if (!row_.buttons.isEmpty())
        setWindowTitle(row_.caption());
    // The design first, as the window's table gives it; the display mode then scales it.
    buildDesign();

    const FrameValues values = frameValues();
    PlaceActivityWindow();
    YieldEvents();
    ApplyBackgroundLoad();
    YieldEvents();
    DisableOwnButtons(ownButtons());
    ApplyToolbarStates();
    if (!values.colorsOnActivate) {
        LoadPanelColor(panelColorValues());
        LoadColorRecords();
    }
    afterLoad();
    if (!values.keepsPrintFontEffects) {
        HINFO1::PrintFontUnderline = false;
        HINFO1::PrintFontStrikethru = false;
    }
}

void ActivityWindow::buildDesign()
{
    buildControls();
    vsElasticLight1->captureAll();
}

namespace {

QMap<QString, std::function<ActivityWindow *()>> &warmUps()
{
    static QMap<QString, std::function<ActivityWindow *()>> byName;
    return byName;
}

} // namespace

void ActivityWindow::warmUpAhead(const QString &name, std::function<ActivityWindow *()> make)
{
    warmUps().insert(name, std::move(make));
}

void ActivityWindow::runWarmUps()
{
    for (const auto &make : std::exchange(warmUps(), {})) {
        const std::unique_ptr<ActivityWindow> w(make());
        w->buildDesign();
        w->PlaceActivityWindow();
        // Drawn at the size it opens at, so the fonts the scaler gives it are the ones loaded.
        (void)w->grab();
    }
}

void ActivityWindow::showEvent(QShowEvent *e)
{
    Load();
    ProgramWindow::showEvent(e);
}

void ActivityWindow::PlaceActivityWindow()
{
    vsElasticLight1->setEnabled(HINFO1::DisplayMode != 9);
    // The placement decides the size and the window takes no other, so a window manager offers no
    // maximise or restore that would change it. Full screen fixes the maximised main window's size.
    if (HINFO1::DisplayMode != 0) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // Frame on frame, at the main window's corner: the smaller display's windows have one
        // size, and the window manager may give this fixed-size window other borders than the
        // main window's.
        const QSize whole(Twips::toPx(12000), Twips::toPx(9000));
        const QRect main = MainWindow::mainWindowFrame();
        const QPoint corner = main.isEmpty() ? WindowPlacement::expectedFrame(this).topLeft() : main.topLeft();
        WindowPlacement::setFrame(this, QRect(corner, whole), true);
    } else {
        WindowPlacement::releaseFrame(this);
        if (const QRect main = MainWindow::mainWindowGeometry(); !main.isEmpty() && !isVisible())
            setGeometry(main);
        setFixedSize(size());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void ActivityWindow::ApplyBackgroundLoad()
{
    if (const QRect main = MainWindow::mainWindowGeometry(); !main.isEmpty())
        Image1->setGeometry(0, 0, main.width(), main.height());
    const TaggedValue &bg = HINFO1::BackgroundValue;
    if (isPicture(bg)) {
        // Only a picture name the program knows; anything else is a missing picture.
        const QString path = ProgramFolder::findForRead(ProgramFolder::backgroundPictureFile(bg.toText()));
        if (!path.isEmpty())
            Image1->setPicture(readPixmap(path));
        return;
    }
    if (bg.isNumber())
        SetBackColor(client_, quint32(bg.toInt()));
    Image1->hide();
}

void ActivityWindow::ApplyBackgroundActivate()
{
    if (const QRect main = MainWindow::mainWindowGeometry(); !main.isEmpty())
        Image1->setGeometry(0, 0, qMax(main.width(), width()), qMax(main.height(), height()));
    if (!yieldEvents())
        return;
    if (isPicture(HINFO1::BackgroundValue)) {
        Image1->lower();
        Image1->show();
    }
}

void ActivityWindow::DisableOwnButtons(const QList<int> &indexes)
{
    for (int i : indexes)
        Toolbar1->setButtonEnabled(QString::number(i), false);
}

void ActivityWindow::ApplyToolbarStates()
{
    if (HINFO1::TopToolbarState == 99)
        Toolbar1->hide();
}

void ActivityWindow::RestoreMainToolbar()
{
    Toolbar1->Refresh();
    Toolbar1->RestoreToolbar();
}

// ---------------------------------------------------------------------------------------------
// Activate

void ActivityWindow::Activate()
{
    const FrameValues values = frameValues();
    if (values.restoresOnActivate)
        RestoreMainToolbar();
    CentreContentPanel(contentPanel(), values.bottomReserve, values.leftOffset);
    if (values.colorsOnActivate) {
        LoadColorRecords();
        LoadPanelColor(panelColorValues());
    }
    layOutOnActivate();
    ApplyBackgroundActivate();
    if (isClosing())
        return;
    if (QWidget *panel = contentPanel())
        panel->show();
    afterActivate();
    HINFO1::ShowDefaultPointer();
}

ActivityWindow::PanelPlace ActivityWindow::CentredPanelPlace(float mainWidth, float mainHeight,
                                                             float panelWidth, float panelHeight,
                                                             bool toolbarVisible, float toolbarTop,
                                                             float toolbarHeight, float bottomReserve,
                                                             float leftOffset)
{
    PanelPlace place{0, 0, 0};
    if (toolbarVisible) {
        place.s = ((mainHeight - panelHeight) - bottomReserve / 2.0f) / 2.0f;
        place.top = (place.s - toolbarHeight) / 2.0f + toolbarTop + toolbarHeight + 130.0f;
    } else {
        place.top = mainHeight / 2.0f - panelHeight / 2.0f - 330.0f;
    }
    place.left = mainWidth / 2.0f - panelWidth / 2.0f - leftOffset;
    return place;
}

void ActivityWindow::CentreContentPanel(QWidget *panel, double bottomReserve, double leftOffset)
{
    if (!panel)
        return;
    const QRect main = MainWindow::mainWindowFrame();
    const QRect mainRect = main.isEmpty() ? frameGeometry() : main;
    // In full screen the scaler keeps the panel in proportion: centre its design rectangle on
    // the design size, else centre what is on screen.
    const bool scaled = vsElasticLight1->isEnabled() && vsElasticLight1->isCaptured(panel);
    const TwipsRect panelTwips = scaled
                                     ? controls_.twips(panel)
                                     : TwipsRect{0, 0, Twips::fromPx(panel->width()), Twips::fromPx(panel->height())};
    const QSize mainPx = scaled ? vsElasticLight1->designSize() : mainRect.size();
    const bool toolbarShown = Toolbar1->isVisibleTo(this);
    const PanelPlace place =
        CentredPanelPlace(float(Twips::fromPx(mainPx.width())), float(Twips::fromPx(mainPx.height())),
                          float(panelTwips.width), float(panelTwips.height), toolbarShown, float(Toolbar1->topTwips()),
                          float(Toolbar1->heightTwips()), float(bottomReserve), float(leftOffset));
    if (toolbarShown)
        HINFO1::PositionText = QString::number(double(place.s));
    if (scaled)
        controls_.move(panel, place.left, place.top);
    else
        panel->move(Twips::toPx(place.left), Twips::toPx(place.top));
}

// ---------------------------------------------------------------------------------------------
// Unload

namespace {

// Deletes a closed window once the window shown in its place is painted on screen. Deleted first,
// its teardown (its picture handed back to the X server, which waits for the server, and its
// controls) came between the main window's return and its paint: a few milliseconds of it.
class DeleteOnceShown : public QObject {
public:
    DeleteOnceShown(QWidget *closed, QWidget *shown) : QObject(closed), closed_(closed), shown_(shown)
    {
        closed->setAttribute(Qt::WA_DeleteOnClose, false);
        shown->installEventFilter(this);
        if (QWindow *native = shown->windowHandle())
            native->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { closed_->deleteLater(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == shown_ ? event->type() == QEvent::Hide : event->type() == QEvent::Expose) {
            // Once the event in hand has been handled: a window it mapped has painted.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!shown_ || !shown_->isVisible() || shown_->testAttribute(Qt::WA_Mapped))
                        closed_->deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *closed_;
    QPointer<QWidget> shown_;
};

} // namespace

void ActivityWindow::ReturnToMainWindow()
{
    QWidget *main = MainWindow::mainWindow();
    if (!main)
        return;
    MainWindow::moveMainWindowTo(WindowPlacement::frameInPlace(this).topLeft());
    // A switch to another window opens it from the hidden main window: shown in between, the
    // main window would only flash up (mapped and painted, then maximised) and hide again.
    auto *hub = qobject_cast<ProgramWindow *>(main);
    if (hub && WindowCatalogue::button(HINFO1::SwitchCode) && !main->isVisible()) {
        hub->requestActivation(true);
        return;
    }
    // A window manager gives a maximised window that hides its restored size back (openbox does)
    // and maximises it again as it shows: painted in between at the restored size, the window
    // would take two new pictures in place of the one it keeps.
    if (const QRect shown = MainWindow::keptGeometry(); shown.isValid() && main->isMaximized())
        WindowPages::paintOnlyAt(main, shown.size());
    main->show();
    // Closed in the middle of one of its steps, the window goes at once, as the step's caller
    // expects of a closed window.
    if (!stepBlocking())
        new DeleteOnceShown(this, main);
    // Coming back is an activation of the main window: it serves a pending switch request.
    if (auto *pw = qobject_cast<ProgramWindow *>(main)) {
        pw->raise();
        pw->activateWindow();
        pw->requestActivation();
    }
}

bool ActivityWindow::confirmClose()
{
    return confirmExitOrStay(ExitRoute::CloseBox);
}

void ActivityWindow::Unload()
{
    beforeUnload();
    ColorsChanged = 0;
    ReturnToMainWindow();
}

// ---------------------------------------------------------------------------------------------
// Pop-up menu, help, Esc

void ActivityWindow::ShowOptionsPopup(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void ActivityWindow::AddPopupControl(QWidget *control)
{
    popupControls_->add(control, mO);
}

void ActivityWindow::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a release over the window itself (its background) counts; a release that an
    // unlisted control passed up does not.
    const QPoint inClient = client_->mapFrom(this, e->position().toPoint());
    QWidget *under = client_->childAt(inClient);
    if (client_->rect().contains(inClient) && (!under || under == Image1))
        ShowOptionsPopup(e->button(), e->globalPosition().toPoint());
    ProgramWindow::mouseReleaseEvent(e);
}

void ActivityWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter that no control and no handler of the window took presses the focused button (one an
    // access key moved the focus to, say); buttons of a main window do not take it themselves.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (button && button->window() == this && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    ProgramWindow::keyPressEvent(e);
}

// F1 shows the window's help topic as it stands: a panel may have its own.
void ActivityWindow::HelpKeyPressed()
{
    ShowHelpTopic(helpTopic());
}

void ActivityWindow::ShowHelpTopic(int topic)
{
    Services::help().showTopic(topic, this);
}

void ActivityWindow::CloseOnEscape(QPushButton *exitButton)
{
    escapeButton_ = exitButton;
}

QPushButton *ActivityWindow::escapeButton() const
{
    return escapeButton_;
}

void ActivityWindow::setPrintPreviewPanel(PrintPreviewPanel *panel)
{
    previewPanel_ = panel;
}

int ActivityWindow::helpTopic() const
{
    return previewPanel_ && previewPanel_->isVisible() ? PrintPreviewHelpTopic : row_.helpTopic;
}

void ActivityWindow::EscapePressed()
{
    if (isClosing())
        return;
    const bool stepFirst = frameValues().escapeStepBeforePreview;
    if (stepFirst && escapeStep())
        return;
    // The preview lies over everything else the window shows.
    if (previewPanel_ && previewPanel_->isVisible()) {
        previewPanel_->EscapeKey();
        return;
    }
    if (!stepFirst && escapeStep())
        return;
    if (escapeButton_ && escapeButton_->isEnabled() && escapeButton_->isVisible())
        escapeButton_->animateClick();
}

void ActivityWindow::previewKeys()
{
    previewsKeys_ = true;
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool ActivityWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A control polished inside a watched one is watched too; polished last, its filter runs
    // first, before those its maker gave it. Windows of their own (menus, dialogs) are not.
    if (previewsKeys_ && event->type() == QEvent::ChildPolished) {
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && !child->isWindow())
            child->installEventFilter(this);
    }
    // A window on its way out handles nothing more of its controls (their focus and hide events
    // as they go).
    if (isClosing())
        return false;
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason
        && focusAtLeaving_ && focusAtLeaving_ != watched && isAncestorOf(focusAtLeaving_)) {
        // Placed while the window was away: the control it left had no LostFocus yet.
        QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
        const QPointer<QWidget> left = std::exchange(focusAtLeaving_, nullptr);
        filterEvent(left, &lost);
        if (isClosing())
            return false;
    }
    return filterEvent(watched, event);
}

ActivityWindow::FocusMove ActivityWindow::focusMove(const QObject *watched, const QEvent *event) const
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return FocusMove::None;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        return type == QEvent::FocusIn ? FocusMove::Got : FocusMove::Lost;
    return type == QEvent::FocusIn && reason == Qt::ActiveWindowFocusReason && watched != focusAtLeaving_
               ? FocusMove::Got
               : FocusMove::None;
}

void ActivityWindow::resizeEvent(QResizeEvent *e)
{
    ProgramWindow::resizeEvent(e);
    layOutToolbar();
    runResizeSteps();
}

void ActivityWindow::runResizeSteps()
{
    if (loaded_ && !restoringToolbar_ && !isClosing()) {
        restoringToolbar_ = true;
        RestoreMainToolbar();
        if (!yieldEvents())
            return;
        restoringToolbar_ = false;
    }
    if (!isClosing())
        afterResize();
}

void ActivityWindow::changeEvent(QEvent *e)
{
    ProgramWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
        if (!isActiveWindow())
            focusAtLeaving_ = focusWidget();
        // Hiding the main window as soon as this window has become the active one.
        else if (!isClosing())
            MainWindow::HideMainWindow();
    }
    // Back from minimised, a window of fixed size gets no resize, where the original platform
    // sent one: its Resize steps run all the same.
    if (e->type() == QEvent::WindowStateChange && !isMinimized()
        && (static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowMinimized))
        runResizeSteps();
}

// ---------------------------------------------------------------------------------------------
// Main toolbar

void ActivityWindow::MainToolbarClick(int index)
{
    HINFO1::SwitchCode = index;
    // Main Menu, Exit and the buttons of the windows leave this one.
    if (index == 1 || index == 20 || WindowCatalogue::button(index))
        (void)LeaveWindow(ExitRoute::Toolbar);
    else if (index == 16)
        FamilyNamesCommand();
    else if (index == 17)
        ShowSoundWindow();
    else if (index == 18)
        MainWindow::OpenWebSite();
    else if (index == 19)
        HelpCommand();
}

// ---------------------------------------------------------------------------------------------
// The way out

void ActivityWindow::ExitCommand()
{
    (void)LeaveWindow(ExitRoute::Command);
}

bool ActivityWindow::confirmExitOrStay(ExitRoute route)
{
    emit exitAsked(route);
    bool leave = false;
    if (!survives([&] { leave = confirmExit(route); }))
        return false;
    // A window that stays asks for no window afterwards (a later plain close opens nothing).
    if (!leave)
        HINFO1::SwitchCode = 0;
    return leave;
}

bool ActivityWindow::LeaveWindow(ExitRoute route)
{
    if (isClosing() || !confirmExitOrStay(route))
        return false;
    closeConfirmed();
    close();
    return true;
}

bool ActivityWindow::confirmExit(ExitRoute route)
{
    if (!askBeforeLeaving(route))
        return false;
    const bool closeBox = route == ExitRoute::CloseBox;
    if (closeBox && !frameValues().colorsOnCloseBox)
        return true;
    HINFO1::ScratchNumber = 0;
    const bool saved = ColorsChanged != 1 || AskSaveColors();
    HINFO1::ScratchNumber = 0;
    // The close box closes even when the colours could not be written (the window has said so).
    return saved || closeBox;
}

bool ActivityWindow::HandOverToBackup(int mode, int setCode, std::optional<double> scratchNumber)
{
    HINFO1::BackupMode = mode;
    HINFO1::BackupSetCode = setCode;
    if (scratchNumber)
        HINFO1::ScratchNumber = *scratchNumber;
    return survives([this] { openModal(QStringLiteral("Backup1")); });
}

void ActivityWindow::HelpCommand()
{
    ShowHelpTopic(helpTopic());
}

void ActivityWindow::FamilyNamesCommand()
{
    if (row_.opensFamilyNames)
        openModal(QStringLiteral("Form12"));
}

void ActivityWindow::ShowSoundWindow()
{
    const int saved = HINFO1::ScratchInteger;
    HINFO1::ScratchInteger = 0;
    openModal(QStringLiteral("Form2"));
    HINFO1::ScratchInteger = saved;
}

ControlFactory::MenuTailItems ActivityWindow::addMenuTail(ControlFactory::MenuTail tail)
{
    if (!tail.soundCommand)
        tail.soundCommand = [this] { ShowSoundWindow(); };
    if (!tail.exitCommand)
        tail.exitCommand = [this] { ExitCommand(); };
    if (!tail.helpCommand)
        tail.helpCommand = [this] { HelpCommand(); };
    return ControlFactory::menuTail(menuBar(), mO, tail);
}
