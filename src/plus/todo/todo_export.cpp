// The To Do window's export panel and its clipboard copy.

#include "plus/todo/todo_copy.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_window.h"

#include "platform/clipboard_text.h"
#include "platform/widgets/drive_list.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/folder_list.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/widgets/panel_focus.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "core/vb.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;

// The text before the folder in Label100. ShowExportPanel and ExportFolderChange both add two line
// breaks and the folder after it. The static string is built on the first call only.
const QString &explanation()
{
    static const QString text = QStringLiteral(
        "A non-formatted Spreadsheet File (tab-delimited text file) will be saved in the program folder:  ");
    return text;
}


} // namespace

void ToDo1::buildExportPanel()
{
    ControlFactory &make = controls();
    const QFont face = font();
    // Every caption is a translucent label on SSPanel2. When right is true it is aligned right and
    // top; otherwise alignment is left to the caller.
    auto caption = [&](const QString &name, const QString &text, const TwipsRect &r, bool right) {
        QLabel *label = make.label(SSPanel2, name, text, r, face, NoPopup);
        label->setAttribute(Qt::WA_TranslucentBackground);
        if (right)
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return label;
    };
    caption(QStringLiteral("Label21"), QStringLiteral("Path:"), {360, 240, 405, 240}, false)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // ExportGrid reads this label's text back as the target folder, so plain text keeps the path
    // shown literally.
    Label24 = caption(QStringLiteral("Label24"), QString(), {915, 240, 9500, 240}, false);
    Label24->setTextFormat(Qt::PlainText);
    // The right-aligned captions end at the lists' left edge.
    caption(ControlFactory::indexed(QStringLiteral("Label22"), 2), QStringLiteral("Drives:"), {120, 645, 735, 240}, true);
    caption(ControlFactory::indexed(QStringLiteral("Label22"), 1), QStringLiteral("Folders:"), {180, 1035, 675, 240}, true);
    caption(ControlFactory::indexed(QStringLiteral("Label22"), 0), QStringLiteral("File:"), {225, 3045, 630, 240}, true);
    Drive1 = make.make<DriveList>(SSPanel2, QStringLiteral("Drive1"), {915, 615, 3500, 315}, NoPopup);
    Dir1 = make.make<FolderList>(SSPanel2, QStringLiteral("Dir1"), {915, 1035, 3500, 1890}, NoPopup);
    File1 = make.make<FileList>(SSPanel2, QStringLiteral("File1"), {915, 3045, 3500, 2820}, NoPopup);
    File1->setPattern(QStringLiteral("*.xls"));
    for (QWidget *w : {static_cast<QWidget *>(Drive1), static_cast<QWidget *>(Dir1), static_cast<QWidget *>(File1)})
        w->setFont(face);
    Label100 = caption(QStringLiteral("Label100"), QString(), {5295, 900, 4800, 1095}, false);
    Label101 = caption(QStringLiteral("Label101"), QString(), {5295, 2400, 4800, 615}, false);
    for (QLabel *label : {Label100, Label101}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Text3 = make.make<QLineEdit>(SSPanel2, QStringLiteral("Text3"), {5300, 2640, 3375, 375}, NoPopup);
    Text3->setFont(Fonts::sans(9.75));
    Label102 = make.label(SSPanel2, QStringLiteral("Label102"), QString(), {5295, 3195, 4080, 1335},
                          Fonts::sans(8.25, true), NoPopup);
    Label102->setAttribute(Qt::WA_TranslucentBackground);
    Label102->setWordWrap(true);
    Label102->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSCommand3 = make.button(SSPanel2, QStringLiteral("SSCommand3"), QStringLiteral("Export File to Selected Folder"),
                             {5500, 4900, 2900, 405}, face);
    SSCommand4 = make.button(SSPanel2, QStringLiteral("SSCommand4"), QStringLiteral("Close"), {5500, 5600, 2900, 405}, face);

    // The lists start on the program folder and keep what the user shows them while the window
    // is open; a drive that fails takes them back to the program folder's volume.
    Drive1->setFallbackFolder(ProgramFolder::programDir());
    Drive1->setDrive(ProgramFolder::programDir());
    Dir1->setPath(ProgramFolder::programDir());
    // Takes Dir1's path rather than the program folder directly, so the file list shows whatever
    // folder Dir1 settled on.
    File1->setFolder(Dir1->path());
    connect(Drive1, &DriveList::changed, this, [this] { ExportDriveChange(); });
    connect(Dir1, &FolderList::changed, this, [this] { ExportFolderChange(); });
    connect(File1, &FileList::clicked, this, [this](const QString &name) { ExportFileClick(name); });
    // A file chosen with the arrow keys is taken as a click on it is; the focus coming into the
    // list chooses nothing.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem *item = File1->currentItem();
        // The item must be selected and the list focused: a selection made while focus is
        // elsewhere is not taken as a choice.
        if (item && item->isSelected() && File1->hasFocus())
            ExportFileClick(item->text());
    });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { ExportGrid(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { CloseExportPanel(); });
}

// Label24 returns to the program folder each time while Dir1 and File1 keep their last folder.
// Until the user picks a folder or a file, the export goes to the program folder.
void ToDo1::ShowExportPanel()
{
    HideMonthView();
    Text3->setText(QStringLiteral("ToDoList.xls"));
    const QString folder = withSlash(ProgramFolder::programDir());
    Label24->setText(folder);
    // The label is resized to fit the new path, which can be wider than before.
    Label24->adjustSize();
    // What changed on disk since the panel last showed is listed.
    Dir1->refresh();
    File1->refresh();
    SSPanel2->show();
    SSPanel2->raise();
    ShutOutExportCovered(true);
    Label100->setText(explanation() + QStringLiteral("\n\n") + folder);
    Label101->setText(QStringLiteral("With the following name:"));
    Label102->setText(QStringLiteral("Note: If File already exists it will be replaced with this file!"));
    Text3->setFocus();
}

void ToDo1::CloseExportPanel()
{
    ShutOutExportCovered(false);
    HidePanel(SSPanel2, VSGd1);
}

// Only widgets that are visible, enabled and overlap the panel are disabled and recorded, so
// reopening re-enables just those. A second call with true skips them because they are already
// disabled. QPointer lets a widget deleted in between be skipped.
void ToDo1::ShutOutExportCovered(bool shut)
{
    // The controls under the panel take neither Tab, access keys nor clicks while it covers them.
    if (!shut) {
        for (const QPointer<QWidget> &w : std::as_const(exportCovered_))
            if (w)
                w->setEnabled(true);
        exportCovered_.clear();
        return;
    }
    for (QObject *o : Panel3D1->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == SSPanel2 || w->isHidden() || !w->isEnabled() || !SSPanel2->geometry().intersects(w->geometry()))
            continue;
        exportCovered_.append(w);
        w->setEnabled(false);
    }
}

void ToDo1::ExportDriveChange()
{
    if (Dir1->setPath(Drive1->drive()))
        return; // the folder change follows
    // A dismissed message stops here; an answered one returns the lists to the fallback drive.
    if (!ask(QStringLiteral("Device/Drive is Unavailable!"), IconStop, QStringLiteral("Device/Drive Error")))
        return;
    ExportDriveFallBack();
}

void ToDo1::ExportDriveFallBack()
{
    // Back to the program folder's volume, once: when that fails too the lists stay as they are.
    if (exportFallingBack_)
        return;
    // setDrive can start ExportDriveChange again. If that drive fails too, the nested
    // ExportDriveFallBack returns at once on this flag, so only one attempt is made.
    exportFallingBack_ = true;
    Drive1->setDrive(Drive1->fallbackDrive());
    exportFallingBack_ = false;
}

void ToDo1::ExportFolderChange()
{
    // The drive list follows the folder without starting a drive change of its own.
    Drive1->followDrive(Dir1->path());
    // Unlike a file click, the folder is shown with a trailing slash.
    const QString folder = withSlash(Dir1->path());
    Label24->setText(folder);
    Label24->adjustSize();
    if (!File1->setFolder(folder)) {
        if (ask(QStringLiteral("Device Unavailable!  "), IconWarning, QStringLiteral("Device Status")))
            ExportDriveFallBack();
        return;
    }
    // Label100 names the new folder only once the file list has read it.
    Label100->setText(explanation() + QStringLiteral("\n\n") + folder);
}

void ToDo1::ExportFileClick(const QString &name)
{
    // Unlike a folder change, a file click shows the folder without a slash added.
    Label24->setText(File1->folder());
    Label24->adjustSize();
    Text3->setText(Vb::Trim(name));
}

void ToDo1::ExportGrid()
{
    // A missing or invalid name is refused before any path is built.
    if (!IsExportFileName(Text3->text())) {
        (void)ask(QStringLiteral("File Name is Missing or Incorrect"), IconStop, QStringLiteral("Export Error"));
        return;
    }
    const QString path = QDir(Vb::Trim(Label24->text())).filePath(Vb::Trim(Text3->text()));
    if (!VSGd1->saveToFile(path, true)) {
        (void)ask(QStringLiteral("Permission to create file Denied!\rFile may be in use by another "
                                 "program!\rClose other program and try exporting again"),
                  IconStop, QStringLiteral("Export Error"));
        return;
    }
    // Refreshed so the newly written file appears in the list.
    File1->refresh();
    (void)ask(QStringLiteral("Export Completed to selected location!"), IconInformation,
              QStringLiteral("Export Function"));
}

void ToDo1::CopyListToClipboard()
{
    HideMonthView();
    // The printer's font decides the text width; Times New Roman is used when the printing service
    // names none.
    const QString fontName = Services::printing().fontName().value_or(QStringLiteral("Times New Roman"));
    const ToDoCopyText copy = ListCopyText(ToDoGridRows::read(*VSGd1), Label7->text(), PrinterTextWidth(fontName));
    ClipboardText::put(copy.text);
    (void)ask(QStringLiteral("Data has been copied to the Windows Clipboard."), IconInformation,
              QStringLiteral("Copy Option"));
}
