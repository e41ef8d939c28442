// The main window's menus and the commands they and the toolbar give.
#include "shell/startfrm.h"

#include "platform/colors.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/services.h"
#include "shared/control_factory.h"
#include "shared/help_key.h"
#include "shared/hinfo1.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/main_window.h"
#include "shared/setting_records.h"
#include "shared/sound_routines.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenuBar>

namespace {

// Both colour commands show this prompt and act on its Yes, No and Cancel answers.
const QString kColorPrompt =
    QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
                   "No = Current System Default Color will be selected.");

} // namespace

// The commands look up actions by object name through items_ (mORB, mORD, mORC, mOPF, mOPS), so
// every action, separator and menu action made here is registered there under that name.
void Startfrm::buildMenus()
{
    // The command is optional. The display items pass none and connect their own handler, so the
    // tick can be corrected before the command runs.
    auto add = [this](QMenu *menu, const char *name, const char *caption, std::function<void()> command = {}) {
        QAction *a =
            ControlFactory::item(menu, QString::fromLatin1(name), QString::fromUtf8(caption), std::move(command));
        items_.insert(a->objectName(), a);
        return a;
    };
    auto separator = [this](QMenu *menu, const char *name) {
        QAction *a = ControlFactory::separator(menu, QString::fromLatin1(name));
        items_.insert(a->objectName(), a);
    };
    auto menu = [this](const char *name, const char *caption) {
        QMenu *m = ControlFactory::menu(menuBar(), QString::fromLatin1(name), QString::fromUtf8(caption));
        // The menu's own action is registered too, so a whole menu can be found by name like any
        // item.
        items_.insert(m->objectName(), m->menuAction());
        return m;
    };

    mO = menu("mO", "&Options");
    add(mO, "mOBack", "&Background Color", [this] { BackgroundColorCommand(); });
    separator(mO, "mO11");
    add(mO, "mOColor", "&Panel Color for All Activities and Functions", [this] { PanelColorCommand(); });
    separator(mO, "mO14");
    // The Program Display submenu sits inside Options rather than on the menu bar, so it is made
    // directly instead of through the menu helper. Its action is still registered.
    mOP = ControlFactory::menu(mO, QStringLiteral("mOP"), QStringLiteral("&Program Display"));
    items_.insert(QStringLiteral("mOP"), mOP->menuAction());
    // The tick is the display mode's, not the click's: a click must not tick the item before
    // the command has looked at it.
    auto displayItem = [&](const char *name, const char *caption, void (Startfrm::*command)()) {
        QAction *a = add(mOP, name, caption);
        a->setCheckable(true);
        // Qt has already flipped a checkable action's tick by the time triggered fires. Setting it
        // back to !checked restores the tick to the mode in use. For example, clicking the ticked
        // Full Screen item unticks it (checked false), this re-ticks it, and ChangeDisplay then
        // returns at once.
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
    connect(mO, &QMenu::aboutToShow, this, [this] {
        // Pending events are handled before the ticks are read, so a mode change still being
        // processed is reflected.
        YieldEvents();
        updateDisplayTicks();
    });
    connect(mOP, &QMenu::aboutToShow, this, [this] { updateDisplayTicks(); });

    // The windows' items open them as their toolbar buttons do, in the order of the buttons.
    QMenu *mA = menu("mA", "&Activities");
    QMenu *mT = menu("mT", "&Zivu");
    // Each catalogue button gets one menu item. Buttons whose window is of kind Zivu go to the
    // Zivu menu and all others go to Activities, with a separator first where the button names
    // one.
    for (const CatalogueButton *b : WindowCatalogue::buttons()) {
        QMenu *windows = WindowCatalogue::ofButton(b->index)->kind == WindowKind::Zivu ? mT : mA;
        if (b->separatorAbove)
            separator(windows, b->separatorAbove);
        // The index is captured by value, so each item opens its own button's window.
        add(windows, b->menuItem, b->menuCaption, [this, index = b->index] { OpenWindowOfButton(index); });
    }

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

// ---------------------------------------------------------------------------------------------
// Commands

void Startfrm::updateDisplayTicks()
{
    // Only one tick is ever set here and the other is left as it is. Clearing the other item is
    // left to ChangeDisplay.
    if (HINFO1::DisplayMode == 9)
        items_.value(QStringLiteral("mOPS"))->setChecked(true);
    else
        items_.value(QStringLiteral("mOPF"))->setChecked(true);
}

void Startfrm::setButtonsButMainMenu(bool enabled)
{
    // Key "1" (the main menu button) is skipped, so it keeps whatever state it already has.
    for (const QString &key : Toolbar1->designedKeys())
        if (key != QLatin1String("1"))
            Toolbar1->setButtonEnabled(key, enabled);
}

void Startfrm::BackgroundColorCommand()
{
    // The other toolbar buttons stay disabled while the dialogs are up. Every return path below
    // enables them again.
    setButtonsButMainMenu(false);
    const int answer = Services::dialogs().messageBox(kColorPrompt, StyleYesNoCancel | IconInformation,
                                                      QStringLiteral("Background Color"));
    // ScratchNumber holds the answer, and is reset to 0 when the user cancels.
    HINFO1::ScratchNumber = answer;
    if (answer == AnswerCancel) {
        HINFO1::ScratchNumber = 0;
        setButtonsButMainMenu(true);
        return;
    }
    if (answer == AnswerYes) {
        // The chooser opens on the current background colour.
        const quint32 current = quint32(HINFO1::BackgroundValue.toInt());
        const std::optional<quint32> chosen = Services::dialogs().chooseColor(current);
        // A cancelled chooser leaves the colour as it was and saves nothing.
        if (!chosen) {
            setButtonsButMainMenu(true);
            return;
        }
        HINFO1::BackgroundValue = qint32(*chosen);
        applyBackground();
        UsesDefaultColor = 0;
        SaveBackgroundSetting();
    } else {
        HINFO1::BackgroundValue = qint32(defaultBackgroundColor());
        applyBackground();
        // With UsesDefaultColor at 1, SaveBackgroundSetting stores the text "Def" in
        // BackgroundValue.
        UsesDefaultColor = 1;
        SaveBackgroundSetting();
        // The number is put back after the save because applyBackground ignores values that are
        // not numbers, and BackgroundValue still holds "Def" at this point.
        HINFO1::BackgroundValue = qint32(defaultBackgroundColor());
    }
    setButtonsButMainMenu(true);
    // The flag only lasts for this command.
    UsesDefaultColor = 0;
}

void Startfrm::SaveBackgroundSetting()
{
    // LoadBackgroundAndToolbar turns the stored "Def" back into the default colour at the next
    // start.
    if (UsesDefaultColor == 1)
        HINFO1::BackgroundValue = QStringLiteral("Def");
    HINFO1::ReportFailedSave(WriteTaggedSetting(Settings::BackgroundSetting, HINFO1::BackgroundValue), windowTitle());
}

void Startfrm::PanelColorCommand()
{
    // Unlike the background command, this one leaves the toolbar enabled and changes only
    // SSPanel1Color and its setting.
    const int answer =
        Services::dialogs().messageBox(kColorPrompt, StyleYesNoCancel | IconInformation, QStringLiteral("Panel Color"));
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
    // The default is stored as "Default" rather than as a colour, so it is written differently
    // from a chosen colour.
    const QString setting = UsesDefaultColor == 1 ? QStringLiteral("Default") : Colors::toText(SSPanel1Color);
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::ActivityPanelColorSetting, setting), windowTitle());
    UsesDefaultColor = 0;
}

void Startfrm::FullScreenDisplay()
{
    // "No" is written for full screen because StartupSequence treats a setting starting "Yes" as
    // the smaller display (mode 9).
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
    // The chosen item's tick mirrors the current mode, so a ticked item means there is nothing to
    // change.
    if (chosen->isChecked())
        return;
    items_.value(otherItem)->setChecked(false);
    chosen->setChecked(true);
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::DisplayModeSetting, setting), windowTitle());
    // StartupSequence changes the window state. The flag makes displayModeResize ignore those
    // changes instead of switching the mode again. On this rerun the splash and the appointment
    // check are skipped, because SplashShown is 99 and AppointmentChecked is 1.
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
    // Restore replaces Remove in the menu, and Customize is hidden along with the toolbar.
    items_.value(QStringLiteral("mORD"))->setVisible(true);
    items_.value(QStringLiteral("mORB"))->setVisible(false);
    items_.value(QStringLiteral("mORC"))->setVisible(false);
    Toolbar1->hide();
    placeNotice();
    // "OFF" is the value LoadBackgroundAndToolbar checks at the next start to keep the toolbar
    // hidden.
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::TopToolbarSetting, QStringLiteral("OFF")), windowTitle());
    // State 99 makes showToolbarFromLayout hide the toolbar again on later activations.
    HINFO1::TopToolbarState = 99;
}

void Startfrm::RestoreToolbar()
{
    // The state is set before GotFocus, so showToolbarFromLayout takes its state-0 path: it
    // restores the layout and shows Customize.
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
    // An empty setting rather than "OFF" means the toolbar is shown at the next start.
    HINFO1::ReportFailedSave(WriteTextSetting(Settings::TopToolbarSetting, QString()), windowTitle());
    HINFO1::TopToolbarState = 0;
}

void Startfrm::ProgramOverview()
{
    HelpKey::showWindowTopic(this);
}

void Startfrm::ShowAbout()
{
    runModalWindow(QStringLiteral("About1"));
}

void Startfrm::OpenWebSite()
{
    HINFO1::ShowDefaultPointer();
    MainWindow::OpenWebSite();
}

void Startfrm::ExitCommand()
{
    // Whether sounds are on is read once, so the closing and reopening sounds match.
    const bool sounds = HINFO1::OpeningClosingSounds == QLatin1String("Yes");
    if (sounds)
        PlayClosingSound();
    const int answer = Services::dialogs().messageBox(QStringLiteral("Do you wish to Exit Kestrova?"),
                                                      StyleYesNoCancel | IconQuestion, QStringLiteral("Exit"));
    HINFO1::ScratchNumber = answer;
    // Only Yes ends the program. No and Cancel replay the opening sound and stay.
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
    // A name the registry does not load as a QDialog does nothing.
    auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(name));
    if (!dialog)
        return;
    runModal(dialog);
}

void Startfrm::FamilyNamesEntry()
{
    // The other buttons stay disabled until the modal window returns.
    setButtonsButMainMenu(false);
    runModalWindow(QStringLiteral("Form12"));
    setButtonsButMainMenu(true);
}

void Startfrm::SoundInformation()
{
    setButtonsButMainMenu(false);
    runModalWindow(QStringLiteral("Form2"));
    setButtonsButMainMenu(true);
}

void Startfrm::OpenWindowOfButton(int index)
{
    const WindowRow *row = WindowCatalogue::ofButton(index);
    const CatalogueButton *button = WindowCatalogue::button(index);
    // Both the window row and the button are needed. An index missing from either is ignored.
    if (!row || !button)
        return;
    // The button's hand-over value is written to its target before the window opens.
    if (button->handOver)
        *button->handOver = button->handOverValue;
    // Opening the planner takes the appointment notice away.
    if (QLatin1String(row->name) == QLatin1String("Zcalandar1"))
        SSPanel2->hide();
    // The busy pointer is shown only for windows marked busyWhileOpening.
    if (row->busyWhileOpening)
        HINFO1::ShowBusyPointer();
    WindowRegistry::show(QString::fromLatin1(row->name));
}

void Startfrm::ToolbarClick(int index)
{
    // Catalogue buttons are checked first, so the fixed commands at 16 to 20 are reached only when
    // the catalogue has no button at that index. Any other index does nothing.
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
