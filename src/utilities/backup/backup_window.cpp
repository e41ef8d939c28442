/*
 * Builds and runs the backup window: a panel with an instruction label, drive and folder lists, a
 * run button, a status line and a progress bar. Depending on HINFO1::BackupMode it either makes
 * backup disks or restores from them. Load reads the set code, year, mode and background from
 * HINFO1 and fills the texts; after that the lists follow the user, and CheckTargetFolder keeps
 * the run button and menu item off while no set was requested or the chosen folder is the program
 * folder. RunCommand hands the folder to BackupDisks, whose routines call back into the window's
 * status, progress, question and folder methods. running_ turns away closing, list changes and a
 * second run while a routine works.
 */
#include "utilities/backup/backup_window.h"

#include "platform/colors.h"
#include "platform/widgets/drive_list.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/folder_list.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "platform/widgets/progress_bar.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/back_color.h"
#include "shared/main_window.h"
#include "shared/control_factory.h"
#include "shared/hinfo1.h"
#include "shared/program_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr double kPlacementOffset = 415;
// Twips rectangle of the "Path:" label; showPath places Label5 just to its right from these
// numbers.
constexpr TwipsRect kLabel4{150, 4740, 555, 255};
constexpr double kLabel5Gap = 30;

// The window's hidden reference colour: the system's button face.
constexpr quint32 kReferenceColor = Colors::kButtonFace;


// Links resolved and a trailing "/" ignored; a path that is not there is compared as written.
QString canonical(const QString &path)
{
    // canonicalFilePath is empty for a missing path; the fallback still makes the path absolute
    // and removes "." and ".." so both sides of CheckTargetFolder compare in like forms.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : c;
}

// The instruction as the original's label shows it: CR-only line breaks as lines, "&" before a
// letter as that letter underlined ("&&" is an ampersand).
QString labelHtml(const QString &text)
{
    // Blanks kept as they are ("program.  To").
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    // Example: "&Make" CR "B&&C" becomes "<u>M</u>ake<br>B&amp;C" inside the span.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone "&" at the very end has no letter after it and falls to the last branch, which
        // escapes it as text.
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            html += next == QLatin1Char('&') ? QStringLiteral("&amp;")
                                             : QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
        } else if (c == QLatin1Char('\r')) {
            html += QStringLiteral("<br>");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html + QStringLiteral("</span>");
}

// Codes 30 and 31 both give the To Do list, 32 and 33 a planner year; any other code gives no set,
// and showCommands then keeps the run commands off.
std::optional<BackupSet> requestedSet(int setCode, int year)
{
    switch (setCode) {
    case 30:
    case 31:
        return BackupSet::toDoList();
    case 32:
    case 33:
        return BackupSet::plannerYear(year);
    default:
        return std::nullopt;
    }
}

} // namespace

// Load needs every control already made, since it places, colours and fills them.
Backup1::Backup1(QWidget *parent) : DialogFrame(parent)
{
    setObjectName(QStringLiteral("Backup1"));
    setFont(Fonts::sans(8.25));
    buildControls();
    Load();
}

void Backup1::buildControls()
{
    ControlFactory &controls = this->controls();
    const QFont font = Fonts::sans(8.25);
    const auto popup = [this](QWidget *w) { addPopupControl(w, mO); };

    mO = ControlFactory::menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    setPopupMenu(mO);
    // Both items run RunCommand, which picks the routine from HINFO1::BackupMode; Load hides the
    // item that does not apply.
    mOM = ControlFactory::item(mO, QStringLiteral("mOM"), QStringLiteral("&Make Backup Disk"), [this] { RunCommand(); });
    mOR = ControlFactory::item(mO, QStringLiteral("mOR"), QStringLiteral("&Restore Files from Disk"), [this] { RunCommand(); });
    const auto tail = ControlFactory::menuTail(
        menuBar(), mO, {.exitSeparator = "mO1", .exit = "mOE", .exitCommand = [this] { ExitCommand(); }});
    mOE = tail.exit;
    // Items and button start off; showCommands enables the button and the item requestItem picks
    // once a folder has been judged.
    mOM->setEnabled(false);
    mOR->setEnabled(false);
    // The menu bar's height, converted to twips, is taken off the design height, so the scaled
    // area is the client below the menu.
    setDesignSize(DesignWidth, DesignHeight - ControlFactory::twipsOf(menuBar()->sizeHint().height()));

    // Behind the panel, placed by Load; the window's own area opens the menu too.
    Image1 = new QLabel(client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // applyBackground shows it only when a picture background is found.
    Image1->hide();
    scaler()->exclude(Image1);
    popup(client());
    popup(Image1);
    Label6 = controls.label(client(), QStringLiteral("Label6"), QString(), {0, 0, 15, 15}, font, ControlFactory::NoPopup);
    Label6->hide();
    // Never seen: it only carries the reference colour that applyBackground falls back to and Load
    // copies onto both panels.
    SetWidgetBackColor(Label6, kReferenceColor);

    SSPanel1 = controls.panel(client(), QStringLiteral("SSPanel1"), {60, 60, 7005, 5805}, ControlFactory::NoPopup);
    SSPanel1->setBevelOuter(Panel3D::BevelRaised);
    SSPanel1->setBevelWidth(2);
    Label3 = controls.label(SSPanel1, QStringLiteral("Label3"), QString(), {0, 0, 7005, 90}, font);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    Label1 = controls.label(SSPanel1, QStringLiteral("Label1"), QString(), {150, 150, 6705, 1860}, font,
                            ControlFactory::NoPopup);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2[0] = controls.label(SSPanel1, ControlFactory::indexed(QStringLiteral("Label2"), 0), QStringLiteral("Drives:"),
                               {150, 2100, 2900, 240}, font, ControlFactory::NoPopup);
    Drive1 = controls.make<DriveList>(SSPanel1, QStringLiteral("Drive1"), {150, 2340, 2900, 330}, ControlFactory::NoPopup);
    Drive1->setFont(font);
    SSCommand2 = controls.button(SSPanel1, QStringLiteral("SSCommand2"), QStringLiteral("&Make Backup"),
                                 {150, 2910, 2900, 495}, font);
    SSCommand2->setEnabled(false);
    SSCommand1 = controls.button(SSPanel1, QStringLiteral("SSCommand1"), QStringLiteral("E&xit"), {150, 3525, 2900, 495}, font);
    Label2[1] = controls.label(SSPanel1, ControlFactory::indexed(QStringLiteral("Label2"), 1), QStringLiteral("Folders:"),
                               {3300, 2100, 3555, 240}, font, ControlFactory::NoPopup);
    Dir1 = controls.make<FolderList>(SSPanel1, QStringLiteral("Dir1"), {3300, 2340, 3555, 2280}, ControlFactory::NoPopup);
    Dir1->setFont(font);
    Label4 = controls.label(SSPanel1, QStringLiteral("Label4"), QStringLiteral("Path:"), kLabel4, font, ControlFactory::NoPopup);
    Label5 = controls.label(SSPanel1, QStringLiteral("Label5"), QString(), {0, 4740, 0, 255}, font, ControlFactory::NoPopup);
    // Plain text so a path holding "&" or "<" shows literally.
    Label5->setTextFormat(Qt::PlainText);
    SSPanel2 = controls.panel(SSPanel1, QStringLiteral("SSPanel2"), {150, 5085, 6705, 330}, ControlFactory::NoPopup);
    SSPanel2->setBevelOuter(Panel3D::BevelInset);
    SSPanel2->setBevelWidth(1);
    SSPanel2->setFont(font);
    SSPanel2->hide();
    ProgressBar1 = controls.make<ProgressBar>(SSPanel1, QStringLiteral("ProgressBar1"), {150, 5490, 6705, 225},
                                              ControlFactory::NoPopup);
    ProgressBar1->hide();
    // Lowered last so every control above sits over the background picture.
    Image1->lower();

    connect(SSCommand2, &QPushButton::clicked, this, [this] { RunCommand(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { ExitCommand(); });
}

void Backup1::Load()
{
    // 1: the resizer follows the display mode.
    scaler()->setEnabled(HINFO1::DisplayMode != 9);
    // 2, 3
    place();
    applyBackground();
    // The lists start on the program folder, as the program's current drive and folder; their
    // changes are the user's from here on.
    Drive1->setDrive(ProgramFolder::programDir());
    Dir1->setPath(ProgramFolder::programDir());
    // Connected only after both lists are set, so this first setting never runs DriveChange or
    // DirChange.
    connect(Drive1, &DriveList::changed, this, [this] { DriveChange(); });
    connect(Dir1, &FolderList::changed, this, [this] { DirChange(); });
    // 4
    showPath(Drive1->drive());
    // 5
    if (HINFO1::BackupSetCode == 32 || HINFO1::BackupSetCode == 33)
        PlannerYear = int(std::clamp(Vb::Round(HINFO1::ScratchNumber), -32768LL, 32767LL));
    // For codes 32 and 33 the year comes from ScratchNumber, rounded and held to the 16-bit range:
    // 2013.6 gives 2014, 1e9 gives 32767. Other codes leave PlannerYear unchanged, and the To Do
    // set ignores it.
    set_ = requestedSet(HINFO1::BackupSetCode, PlannerYear);
    // With no set the title is empty, and the texts below show a gap where the set's name goes.
    SetTitle = set_ ? set_->setTitle() : QString();
    // 6, 7
    if (HINFO1::BackupMode == 99) {
        setWindowTitle(QStringLiteral("Restore ") + SetTitle + QStringLiteral(" from Backup Media"));
        // Restore mode moves Label1 up 90 twips and makes it 90 taller for the longer caution
        // text.
        controls().place(Label1, {150, 60, 6705, 1950});
        Label1->setText(labelHtml(QStringLiteral("Restore ") + SetTitle + QStringLiteral(" from backup media to Kestrova Program.\r")
                              + QStringLiteral("CAUTION: RESTORE FUNCTION WILL FIRST ERASE ALL EXISTING ") + SetTitle.toUpper()
                              + QStringLiteral(" IN THE PROGRAM AND THEN RESTORE FILES.\r")
                              + QStringLiteral("To restore, first place backup disk in Drive a: or select backup files location, "
                                               "then select Drive and or folder from the Drive/Folders lists below, then Click "
                                               "&Restore ")
                              + SetTitle + QStringLiteral(" Button and follow directions as they appear.")));
        SSCommand2->setText(QStringLiteral("&Restore ") + SetTitle);
        // Only the matching item stays visible; requestItem tests the same mode, so enabling
        // always touches the visible one.
        mOM->setVisible(false);
    } else {
        setWindowTitle(QStringLiteral("Backup ") + SetTitle);
        Label1->setText(labelHtml(QStringLiteral("This utility allows you to make a backup disk(s) of the ") + SetTitle
                                  + QStringLiteral(" contained within this program.  To make the backup disk(s), first insert "
                                                   "a blank formatted disk in Drive a: or select location for backup, then "
                                                   "select Drive or location from the Drives and or Folders lists below, then "
                                                   "Click the &Make Backup Button and follow directions as they appear.")));
        mOR->setVisible(false);
    }
    // Set explicitly so the span, underline and line-break markup from labelHtml never shows as
    // literal text.
    Label1->setTextFormat(Qt::RichText);
    // 8
    SetWidgetBackColor(SSPanel1, WidgetBackColor(Label6));
    // Both panels take Label6's colour, so they keep the button face whatever background the
    // client area got.
    SetWidgetBackColor(SSPanel2, WidgetBackColor(Label6));
}

void Backup1::place()
{
    double width = DesignWidth, height = DesignHeight;
    // Only display mode 0 with a known main window size adapts; a main window 15000 twips wide
    // asks for 9000 twips, unless the design width is larger.
    if (HINFO1::DisplayMode == 0 && HINFO1::MainWidth > 0 && HINFO1::MainHeight > 0) {
        // Never below the design, so that no control is cut off under a small main window.
        width = qMax(DesignWidth, HINFO1::MainWidth * 0.6);
        height = qMax(DesignHeight, HINFO1::MainHeight * 0.712);
    }
    setSizeTwips(width, height);
    MainWindow::CentreOnMainWindow(this, kPlacementOffset);
    // The picture is left out of the scaling: a factory without the scaler puts it in place.
    ControlFactory().place(Image1, {60, 0, width - 215, height - 815});
}

void Backup1::applyBackground()
{
    // A number is used as the colour itself; text starting "WP" in any case names a picture;
    // "Default" or any text fromText does not take as a colour falls back to the reference.
    const quint32 reference = WidgetBackColor(Label6);
    const TaggedValue &value = HINFO1::BackgroundValue;
    if (value.isNumber()) {
        SetWidgetBackColor(client(), quint32(value.toInt()));
        return;
    }
    const QString text = Vb::RTrim(value.toText());
    if (text.left(2).toUpper() == QLatin1String("WP")) {
        // Only a picture the program knows; anything else shows none.
        const QString path = ProgramFolder::findForRead(ProgramFolder::backgroundPictureFile(text));
        if (!path.isEmpty()) {
            Image1->setPixmap(QPixmap(path));
            Image1->show();
        }
        return;
    }
    bool isColor = false;
    // For "Default" fromText is never called, so isColor stays false and the result is the
    // reference through the same test as an unknown name.
    const quint32 color = text == QLatin1String("Default") ? reference : Colors::fromText(text, &isColor);
    SetWidgetBackColor(client(), isColor ? color : reference);
}

void Backup1::Activate()
{
    // Placed again on each activation so the window follows the main window's current size; show
    // is skipped when yield returns false.
    place();
    if (!yield())
        return;
    show();
}

void Backup1::Unload()
{
    // Clears the mode and set code so a later open starts from no request, and sets the process's
    // current folder to the program folder.
    HINFO1::BackupMode = 0;
    HINFO1::BackupSetCode = 0;
    QDir::setCurrent(ProgramFolder::programDir());
}

void Backup1::done(int result)
{
    // The close box and Esc do nothing while a routine runs.
    if (running_)
        return;
    DialogFrame::done(result);
}

void Backup1::showPath(const QString &path)
{
    Label5->setText(withSlash(path));
    // Label5 starts at 150 + 555 + 30 = 735 twips and runs to 6855, giving a width of 6120.
    const TwipsRect r{kLabel4.left + kLabel4.width + kLabel5Gap, kLabel4.top, 0, kLabel4.height};
    controls().place(Label5, {r.left, r.top, 6855 - r.left, r.height});
}

QAction *Backup1::requestItem() const
{
    return HINFO1::BackupMode == 99 ? mOR : mOM;
}

void Backup1::showCommands()
{
    // All three must hold: a set was requested, the folder is not the program folder, and no
    // restore has finished in this window; after a finished restore the commands stay off until it
    // closes.
    const bool on = set_ && targetAllowed_ && !restoreRan_;
    SSCommand2->setEnabled(on);
    requestItem()->setEnabled(on);
}

void Backup1::CheckTargetFolder()
{
    // In canonical form, a link or a trailing slash to the program folder still counts as the
    // program folder.
    targetAllowed_ = canonical(Dir1->path()) != canonical(ProgramFolder::programDir());
    showCommands();
}

void Backup1::DriveChange()
{
    if (running_)
        return;
    // A false setPath is taken as the drive being unavailable.
    if (Dir1->setPath(Drive1->drive())) {
        CheckTargetFolder();
    } else {
        if (!ask(QStringLiteral("Device/Drive is Unavailable!"), StyleOk | IconStop,
                 QStringLiteral("Device/Drive Error")))
            return;
        // Back to the home folder's volume, once: when that fails too the lists stay as they are.
        if (!fallingBack_) {
            // Set before the switch: by the existing note, a failing fallback shows the box again
            // by re-entering here, and that inner call then skips the fallback.
            fallingBack_ = true;
            // The fallback's own failure shows the box again.
            if (!survives([this] { Drive1->setDrive(Drive1->fallbackDrive()); }))
                return;
            fallingBack_ = false;
        }
        // Whatever the fallback did, no target is allowed until a later folder change runs
        // CheckTargetFolder.
        targetAllowed_ = false;
        showCommands();
    }
    showPath(Dir1->path());
}

void Backup1::DirChange()
{
    if (running_)
        return;
    showPath(Dir1->path());
    CheckTargetFolder();
}

void Backup1::RunCommand()
{
    if (running_)
        return;
    // The folder the list shows now, never the program folder.
    CheckTargetFolder();
    // CheckTargetFolder has just refreshed the button, so its state is the full test of set,
    // folder and restore.
    if (!SSCommand2->isEnabled())
        return;
    // Fixed here for the run; during it, only setTargetFolder changes it.
    TargetFolder = withSlash(Dir1->path());
    if (HINFO1::BackupMode == 99)
        StartRestore();
    else
        StartBackup();
}

void Backup1::StartBackup()
{
    if (!set_)
        return;
    // Set before the question, so Esc, the close box and list changes are ignored while it is
    // open.
    running_ = true;
    const std::optional<int> answer =
        ask(QStringLiteral("This utility will first Delete all existing ") + set_->setWord()
                + QStringLiteral(" files\rlocated in Path: ") + Label5->text() + QStringLiteral("\r\rProceed?"),
            StyleYesNoCancel | IconQuestion | DefaultSecond, QStringLiteral("Delete Files"));
    // An empty answer returns at once, without clearing running_ or hiding anything.
    if (!answer)
        return;
    // No or Cancel skips the backup, but still waits a second and clears running_.
    if (*answer == AnswerYes) {
        setStatus(QStringLiteral("Deleting Old Files"));
        setStatusVisible(true);
        if (!yield())
            return;
        BackupOutcome outcome = BackupOutcome::WindowGone;
        // When survives returns false or the outcome is WindowGone, no status is set and running_
        // stays on.
        if (!survives([&] { outcome = BackupDisks(*set_, TargetFolder, *this).Backup(); })
            || outcome == BackupOutcome::WindowGone)
            return;
        switch (outcome) {
        case BackupOutcome::Complete: setStatus(QStringLiteral("Backup Complete")); break;
        case BackupOutcome::Terminated: setStatus(QStringLiteral("Backup Terminated by User")); break;
        case BackupOutcome::NothingToBackUp: setStatus(QStringLiteral("Nothing to Back Up")); break;
        case BackupOutcome::Failed: setStatus(QStringLiteral("Backup Failed")); break;
        case BackupOutcome::WindowGone: break;
        }
        // Cleared after every outcome that reaches here, so a later Load does not take the year
        // from it again.
        HINFO1::ScratchNumber = 0;
        HINFO1::ShowDefaultPointer();
    }
    // The one-second pause keeps the final status and progress in view before the bar hides; when
    // the wait returns false nothing more is touched.
    if (!waitSeconds(1))
        return;
    ProgressBar1->hide();
    running_ = false;
}

void Backup1::StartRestore()
{
    if (!set_)
        return;
    running_ = true;
    // Kept as a local so RunCompletionBar runs on the same object after Restore.
    BackupDisks disks(*set_, TargetFolder, *this);
    RestoreOutcome outcome = RestoreOutcome::WindowGone;
    if (!survives([&] { outcome = disks.Restore(); }) || outcome == RestoreOutcome::WindowGone)
        return;
    // Other outcomes besides WindowGone only clear running_, leaving the commands on for another
    // try.
    if (outcome == RestoreOutcome::Completed || outcome == RestoreOutcome::NotConfirmed) {
        // The closing steps, also after an answer other than Yes.
        if (set_->runsCompletionBar() && !disks.RunCompletionBar())
            return;
        HINFO1::ScratchNumber = 0;
        setStatus(QStringLiteral("Restoration Completed"));
        // From here showCommands keeps both commands off for the rest of this window's life.
        restoreRan_ = true;
        showCommands();
        HINFO1::ShowDefaultPointer();
        ProgressBar1->hide();
    }
    running_ = false;
}

void Backup1::ExitCommand()
{
    // Ignored while running, as done() ignores the close box.
    if (!running_)
        reject();
}

// ---------------------------------------------------------------- what the routines see

void Backup1::setStatus(const QString &text) { SSPanel2->setCaption(text); }
void Backup1::setStatusVisible(bool visible) { SSPanel2->setVisible(visible); }
void Backup1::setProgressMaximum(int maximum) { ProgressBar1->setRange(0, maximum); }
void Backup1::setProgressValue(int value) { ProgressBar1->setValue(value); }
void Backup1::setProgressVisible(bool visible) { ProgressBar1->setVisible(visible); }

void Backup1::setTargetFolder(const QString &folder)
{
    TargetFolder = folder;
    // The lists follow the disks to where the user found them, and the run button judges that
    // folder from now on.
    Drive1->setDrive(folder);
    Dir1->setPath(folder);
    showPath(Dir1->path());
    // Run after the lists moved, so the run button now judges the folder where the disks were
    // found.
    CheckTargetFolder();
}
QString Backup1::title() const { return windowTitle(); }

bool Backup1::yield()
{
    // Returns yieldEvents' result; the routines above stop, touching nothing more, when it is
    // false.
    return yieldEvents();
}

bool Backup1::waitSeconds(int seconds)
{
    return DialogFrame::waitSeconds(seconds);
}

std::optional<int> Backup1::ask(const QString &text, int style, const QString &title)
{
    return DialogFrame::ask(text, style, title);
}

bool Backup1::askFolder(const QString &title, const QString &start, std::optional<QString> *folder)
{
    // folder receives the choice; the returned bool is chooseFolder's own.
    return chooseFolder(title, start, folder);
}
