#include "shell/startfrm.h"

#include "platform/colors.h"
#include "platform/english_dates.h"
#include "platform/fonts.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/planner_year_file.h"
#include "shared/setting_records.h"
#include "shared/sound_routines.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/splash.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

const QString kColorPrompt = QStringLiteral(
    "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
    "No = Current System Default Color will be selected.");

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

void Startfrm::buildMenus()
{
    auto add = [this](QMenu *menu, const char *name, const char *caption,
                      std::function<void()> command = {}) {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        items_.insert(a->objectName(), a);
        if (command)
            connect(a, &QAction::triggered, this, command);
        return a;
    };
    auto separator = [this](QMenu *menu, const char *name) {
        QAction *a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        items_.insert(a->objectName(), a);
    };
    auto menu = [this](const char *name, const char *caption) {
        QMenu *m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        items_.insert(m->objectName(), m->menuAction());
        return m;
    };

    mO = menu("mO", "&Options");
    add(mO, "mOBack", "&Background Color", [this] { BackgroundColorCommand(); });
    separator(mO, "mO11");
    add(mO, "mOColor", "&Panel Color for All Activities and Functions", [this] { PanelColorCommand(); });
    separator(mO, "mO14");
    mOP = mO->addMenu(QStringLiteral("&Program Display"));
    mOP->setObjectName(QStringLiteral("mOP"));
    mOP->menuAction()->setObjectName(QStringLiteral("mOP"));
    items_.insert(QStringLiteral("mOP"), mOP->menuAction());
    // The tick is the display mode's, not the click's: a click must not tick the item before
    // the command has looked at it.
    auto displayItem = [&](const char *name, const char *caption, void (Startfrm::*command)()) {
        QAction *a = add(mOP, name, caption);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, command](bool checked) {
            a->setChecked(!checked);
            (this->*command)();
        });
    };
    displayItem("mOPF", "&Full Screen Display", &Startfrm::FullScreenDisplay);
    displayItem("mOPS", "&Smaller Screen Display", &Startfrm::SmallerScreenDisplay);
    separator(mO, "mO5");
    add(mO, "mORC", "&Customize Toolbar", [this] { CustomizeToolbar(); });
    add(mO, "mORB", "&Remove Toolbar", [this] { RemoveToolbar(); });
    add(mO, "mORD", "&Restore Toolbar", [this] { RestoreToolbar(); })->setVisible(false);
    separator(mO, "mO1");
    add(mO, "mOE", "E&xit", [this] { ExitCommand(); });
    // The ticks follow the display mode each time the menus open; neither clears the other.
    connect(mO, &QMenu::aboutToShow, this, [this] { YieldEvents(); updateDisplayTicks(); });
    connect(mOP, &QMenu::aboutToShow, this, [this] { updateDisplayTicks(); });

    QMenu *mA = menu("mA", "&Activities");
    add(mA, "mAC", "&Crossword Puzzles");
    add(mA, "mAQ", "&Famous Quotes");
    add(mA, "mAH", "&Hangman");
    add(mA, "mAK", "&Knowledge Tic-Tac-Toe");
    add(mA, "mAG1", "Matching Game Level &1");
    add(mA, "mAG2", "Matching Game Level &2");
    add(mA, "mAW", "&Word Scrambler");

    QMenu *mT = menu("mT", "&Zivu");
    add(mT, "mTB", "&Birthyear Information");
    separator(mT, "mO6");
    add(mT, "mTG", "&General Thoughts");
    add(mT, "mTH", "&Humorous Thoughts");
    separator(mT, "mO7");
    add(mT, "mTP", "&The Daily Planner");
    add(mT, "mTMaker", "To &Do List");
    separator(mT, "mO8");
    add(mT, "mTDate", "Date F&unction");
    separator(mT, "mO12");
    add(mT, "mTCal", "&Calendar Maker");

    // The windows' items open them as their toolbar buttons do.
    for (const WindowRow &row : WindowCatalogue::rows())
        for (const CatalogueButton &b : row.buttons)
            if (QAction *a = items_.value(QString::fromLatin1(b.menuItem)))
                connect(a, &QAction::triggered, this, [this, index = b.index] { OpenWindowOfButton(index); });

    QMenu *mU = menu("mU", "&Utilities");
    add(mU, "mUBC", "&Background Color", [this] { BackgroundColorCommand(); });
    add(mU, "mUF", "&Family Names Entry", [this] { FamilyNamesEntry(); });
    add(mU, "mUSd", "&Sound Information", [this] { SoundInformation(); });

    QMenu *mH = menu("mH", "&Help");
    add(mH, "mHI", "&Program Overview", [this] { ProgramOverview(); });
    separator(mH, "mH1");
    add(mH, "mHA", "&About Kestrova", [this] { ShowAbout(); });
    separator(mH, "mO10");
    add(mH, "mHWeb", "Visit the Kestrova &Web Site", [this] { OpenWebSite(); });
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

void Startfrm::buildNotice()
{
    // The notice keeps its size whatever the main window's: a factory without a scaler places it.
    ControlFactory make;
    SSPanel2 = make.panel(central_, QStringLiteral("SSPanel2"), {180, 300, 2850, 1560}, ControlFactory::NoPopup);
    SSPanel2->hide();

    const QFont plain = Fonts::sans(8.25);
    auto label = [&](const char *name, double l, double t, double w, double h, Qt::Alignment a) {
        QLabel *lab =
            make.label(SSPanel2, QString::fromLatin1(name), QString(), {l, t, w, h}, plain, ControlFactory::NoPopup);
        lab->setAlignment(a | Qt::AlignTop);
        lab->setWordWrap(true);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        return lab;
    };
    Label2 = label("Label2", 210, 400, 2595, 270, Qt::AlignLeft);
    Label4 = label("Label4", 1930, 400, 730, 363, Qt::AlignRight);
    Label3 = label("Label3", 195, 660, 2505, 465, Qt::AlignHCenter);
    Label3->setText(QStringLiteral(
        "Today you have an appointment or activity listed in The Daily Planner."));
    // Label5 lies over the whole panel only to take the right button for the Options pop-up.
    Label5 = label("Label5", 60, 150, 3015, 1425, Qt::AlignLeft);
    Label5->lower();
    auto button = [&](const char *name, const char *caption, double l) {
        return make.button(SSPanel2, QString::fromLatin1(name), QString::fromUtf8(caption), {l, 1100, 1000, 345}, plain,
                           ControlFactory::NoPopup);
    };
    Command2 = button("Command2", "&View", 300);
    Command3 = button("Command3", "&Close", 1545);
    // The message wraps to more lines than its 465 twips hold: the buttons, and the panel with
    // them, move down so that no line hides behind them.
    const int textBottom = Label3->y() + Label3->heightForWidth(Label3->width());
    const int shift = qMax(0, textBottom + ControlFactory::pixelsOf(60) - Command2->y());
    const auto twips = [](int px) { return ControlFactory::twipsOf(px); };
    make.resize(Label3, twips(Label3->width()), twips(textBottom - Label3->y()));
    for (QWidget *b : {Command2, Command3})
        make.move(b, twips(b->x()), twips(b->y() + shift));
    for (QWidget *w : {static_cast<QWidget *>(SSPanel2), static_cast<QWidget *>(Label5)})
        make.resize(w, twips(w->width()), twips(w->height() + shift));
    connect(Command2, &QPushButton::clicked, this, &Startfrm::ViewAppointment);
    connect(Command3, &QPushButton::clicked, this, &Startfrm::CloseAppointment);
    for (QWidget *w : {static_cast<QWidget *>(SSPanel2), static_cast<QWidget *>(Label5),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Command2),
                       static_cast<QWidget *>(Command3)})
        w->installEventFilter(this);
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
        resize(ControlFactory::pixelsOf(12000), ControlFactory::pixelsOf(9000));
        move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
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
    QPalette pal = central_->palette();
    pal.setColor(QPalette::Window, Colors::toQColor(quint32(HINFO1::BackgroundValue.toInt())));
    central_->setPalette(pal);
}

void Startfrm::storeMainSize()
{
    // The size the user sees. Hidden, the window may be handed back its restored place (openbox
    // does, for a maximised one): the dialogs opened meanwhile still centre on the shown size.
    if (!isVisible() || isMinimized())
        return;
    HINFO1::MainWidth = toTwips(frameGeometry().width());
    HINFO1::MainHeight = toTwips(frameGeometry().height());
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

void Startfrm::placeNotice()
{
    // The notice sits 300 twips below the toolbar, or below the top of the client area when the
    // toolbar is hidden; the client widget already starts below the toolbar.
    ControlFactory().move(SSPanel2, 180, 300);
}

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
// Commands

void Startfrm::updateDisplayTicks()
{
    if (HINFO1::DisplayMode == 9)
        items_.value(QStringLiteral("mOPS"))->setChecked(true);
    else
        items_.value(QStringLiteral("mOPF"))->setChecked(true);
}

void Startfrm::setButtons2to20(bool enabled)
{
    for (int i = 2; i <= 20; ++i)
        Toolbar1->setButtonEnabled(QString::number(i), enabled);
}

void Startfrm::BackgroundColorCommand()
{
    setButtons2to20(false);
    const int answer = Services::dialogs().messageBox(kColorPrompt, StyleYesNoCancel | IconInformation, QStringLiteral("Background Color"));
    HINFO1::ScratchNumber = answer;
    if (answer == AnswerCancel) {
        HINFO1::ScratchNumber = 0;
        setButtons2to20(true);
        return;
    }
    if (answer == AnswerYes) {
        const quint32 current = quint32(HINFO1::BackgroundValue.toInt());
        const std::optional<quint32> chosen = Services::dialogs().chooseColor(current);
        if (!chosen) {
            setButtons2to20(true);
            return;
        }
        HINFO1::BackgroundValue = qint32(*chosen);
        applyBackground();
        UsesDefaultColor = 0;
        SaveBackgroundSetting();
    } else {
        HINFO1::BackgroundValue = qint32(defaultBackgroundColor());
        applyBackground();
        UsesDefaultColor = 1;
        SaveBackgroundSetting();
        HINFO1::BackgroundValue = qint32(defaultBackgroundColor());
    }
    setButtons2to20(true);
    UsesDefaultColor = 0;
}

void Startfrm::SaveBackgroundSetting()
{
    if (UsesDefaultColor == 1)
        HINFO1::BackgroundValue = QStringLiteral("Def");
    HINFO1::ReportFailedSave(WriteTaggedSetting(Settings::BackgroundSetting, HINFO1::BackgroundValue), windowTitle());
}

void Startfrm::PanelColorCommand()
{
    const int answer = Services::dialogs().messageBox(kColorPrompt, StyleYesNoCancel | IconInformation, QStringLiteral("Panel Color"));
    HINFO1::ScratchNumber = answer;
    if (answer == AnswerCancel) {
        HINFO1::ScratchNumber = 0;
        return;
    }
    if (answer == AnswerYes) {
        const std::optional<quint32> chosen = Services::dialogs().chooseColor(SSPanel1Color);
        if (!chosen)
            return;
        SSPanel1Color = *chosen;
        UsesDefaultColor = 0;
    } else {
        SSPanel1Color = defaultBackgroundColor();
        UsesDefaultColor = 1;
    }
    const QString setting = UsesDefaultColor == 1 ? QStringLiteral("Default") : Colors::toText(SSPanel1Color);
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::ActivityPanelColorSetting, setting), windowTitle());
    UsesDefaultColor = 0;
}

void Startfrm::FullScreenDisplay()
{
    ChangeDisplay(QStringLiteral("mOPF"), QStringLiteral("mOPS"), QStringLiteral("No"));
}

void Startfrm::SmallerScreenDisplay()
{
    ChangeDisplay(QStringLiteral("mOPS"), QStringLiteral("mOPF"), QStringLiteral("Yes"));
}

// The ticked item is the mode in use: choosing it again changes and writes nothing.
void Startfrm::ChangeDisplay(const QString &chosenItem, const QString &otherItem, const QString &setting)
{
    QAction *chosen = items_.value(chosenItem);
    if (chosen->isChecked())
        return;
    items_.value(otherItem)->setChecked(false);
    chosen->setChecked(true);
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::DisplayModeSetting, setting), windowTitle());
    inDisplayChange_ = true;
    StartupSequence();
    inDisplayChange_ = false;
    if (isVisible())
        requestActivation();
}

void Startfrm::CustomizeToolbar()
{
    Toolbar1->Customize();
}

void Startfrm::RemoveToolbar()
{
    items_.value(QStringLiteral("mORD"))->setVisible(true);
    items_.value(QStringLiteral("mORB"))->setVisible(false);
    items_.value(QStringLiteral("mORC"))->setVisible(false);
    Toolbar1->hide();
    placeNotice();
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::TopToolbarSetting, QStringLiteral("OFF")), windowTitle());
    HINFO1::TopToolbarState = 99;
}

void Startfrm::RestoreToolbar()
{
    HINFO1::TopToolbarState = 0;
    items_.value(QStringLiteral("mORD"))->setVisible(false);
    items_.value(QStringLiteral("mORB"))->setVisible(true);
    Toolbar1->RestoreToolbar();
    YieldEvents();
    Toolbar1->show();
    GotFocus();
    YieldEvents();
    items_.value(QStringLiteral("mORC"))->setVisible(true);
    placeNotice();
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::TopToolbarSetting, QString()), windowTitle());
    HINFO1::TopToolbarState = 0;
}

void Startfrm::ProgramOverview()
{
    Services::help().showTopic(WindowCatalogue::helpTopic(objectName()), this);
}

void Startfrm::ShowAbout()
{
    runModalWindow(QStringLiteral("About1"));
}

void Startfrm::OpenWebSite()
{
    HINFO1::ShowDefaultPointer();
    Services::web().open(QUrl(QStringLiteral("https://www.kestrova.example/")));
}

void Startfrm::ExitCommand()
{
    const bool sounds = HINFO1::OpeningClosingSounds == QLatin1String("Yes");
    if (sounds)
        PlayClosingSound();
    const int answer = Services::dialogs().messageBox(QStringLiteral("Do you wish to Exit Kestrova?"),
                                                      StyleYesNoCancel | IconQuestion, QStringLiteral("Exit"));
    HINFO1::ScratchNumber = answer;
    if (answer == AnswerYes) {
        ProgramWindow::EndProgram();
        return;
    }
    HINFO1::ScratchNumber = 0;
    if (sounds)
        PlayOpeningSound();
    YieldEvents();
}

void Startfrm::runModalWindow(const QString &name)
{
    auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(name));
    if (!dialog)
        return;
    runModal(dialog);
}

void Startfrm::FamilyNamesEntry()
{
    setButtons2to20(false);
    runModalWindow(QStringLiteral("Form12"));
    setButtons2to20(true);
}

void Startfrm::SoundInformation()
{
    setButtons2to20(false);
    runModalWindow(QStringLiteral("Form2"));
    setButtons2to20(true);
}

void Startfrm::OpenWindowOfButton(int index)
{
    const WindowRow *row = WindowCatalogue::ofButton(index);
    const CatalogueButton *button = WindowCatalogue::button(index);
    if (!row || !button)
        return;
    if (button->handOver)
        *button->handOver = button->handOverValue;
    // Opening the planner takes the appointment notice away.
    if (QLatin1String(row->name) == QLatin1String("Zcalandar1"))
        SSPanel2->hide();
    if (row->busyWhileOpening)
        HINFO1::ShowBusyPointer();
    WindowRegistry::show(QString::fromLatin1(row->name));
}

void Startfrm::ToolbarClick(int index)
{
    if (WindowCatalogue::button(index))
        OpenWindowOfButton(index);
    else if (index == 16)
        FamilyNamesEntry();
    else if (index == 17)
        SoundInformation();
    else if (index == 18)
        OpenWebSite();
    else if (index == 19)
        ProgramOverview();
    else if (index == 20)
        ExitCommand();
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

// ---------------------------------------------------------------------------------------------
// Appointment notice

void Startfrm::CheckTodaysAppointment()
{
    if (AppointmentChecked == 1)
        return;
    AppointmentChecked = 1;
    const QDate today = Services::clock().today();
    Label2->setText(EnglishDates::format(today, QStringLiteral("mmmm d, yyyy")));
    TodayKey = PlannerDayKey(today);
    const std::optional<PlannerDayRecord> record = ReadPlannerDay(today.year(), TodayKey);
    if (!record || !record->isSaved())
        return;
    NoticePending = 0;
    for (int slot = 1; slot <= PlannerDayRecord::Slots; ++slot) {
        if (!record->entry(slot).isEmpty()) {
            NoticePending = 1;
            break;
        }
    }
}

void Startfrm::ViewAppointment()
{
    OpenWindowOfButton(WindowCatalogue::buttonOf(QStringLiteral("Zcalandar1")));
    SSPanel2->hide();
}

void Startfrm::CloseAppointment()
{
    SSPanel2->hide();
}

void Startfrm::ClockTick()
{
    Label4->setText(EnglishDates::clockTime(Services::clock().now().time()));
}
