// The To Do window's export panel and its clipboard copy, driven as the user drives them.
#include "plus/todo/todo_window.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/widgets/drive_list.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/folder_list.h"
#include "platform/widgets/panel3d.h"
#include "shared/print_preview_panel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalBlocker>
#include <QTest>

namespace {

// Expected title of every export error box; expectMessage must see the same text, title and icon
// that the window shows.
const QString kExportError = QStringLiteral("Export Error");
const QString kBadName = QStringLiteral("File Name is Missing or Incorrect");
// The lines of this message are split by lone carriage returns, and the expected text has to match
// them exactly.
const QString kDenied = QStringLiteral("Permission to create file Denied!\rFile may be in use by another program!\r"
                                       "Close other program and try exporting again");
const QString kDone = QStringLiteral("Export Completed to selected location!");

// Opens the To Do window and finds the export panel's controls by object name. The window is held
// in a QPointer, so a test can check that it was deleted, for example after a close inside a
// message callback.
struct Export : WindowFixture {
    QPointer<ToDo1> w;

    bool openList()
    {
        w = qobject_cast<ToDo1 *>(open(13));
        return w;
    }
    // findChild searches every descendant of the window by object name and returns null when none
    // matches.
    template <class T = QWidget>
    T *child(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    QLineEdit *name() const { return child<QLineEdit>("Text3"); }
    // The folder the export writes into. After a folder change it ends with a slash; after a file
    // click it is the file list's folder as reported, with no slash.
    QString path() const { return child<QLabel>("Label24")->text(); }
    FolderList *folders() const { return child<FolderList>("Dir1"); }
    // The panel is opened through the menu action, as a user opens it. QVERIFY can be used here
    // only because the helper returns void.
    void showPanel()
    {
        child<QAction>("mUExcel")->trigger();
        QVERIFY(w->exportPanel()->isVisible());
    }
    // The export button, the first control after the name box in the Tab order that
    // panelByKeyboard checks.
    void exportClick() { child<QPushButton>("SSCommand3")->click(); }
};

// Builds the exact bytes of an exported file: a header row, then always 500 data rows, with a
// blank row for each row firstRows does not supply. With no rows given, the file is the 36-byte
// header plus 500 × 5 bytes, 2536 bytes in all.
QByteArray exportedBytes(const QList<QByteArray> &firstRows)
{
    // Every row, the header included, begins with a tab, which leaves the first column empty, and
    // ends with CR LF.
    QByteArray bytes = "\tTo Do Item\tTo Do Date\tActual Date\r\n";
    for (int r = 0; r < 500; ++r)
        bytes += r < firstRows.size() ? firstRows.at(r) : QByteArray("\t\t\t\r\n");
    return bytes;
}

} // namespace

class TestToDoExport : public QObject {
    Q_OBJECT
private slots:
    // The panel by the keyboard alone: Tab runs through its own controls only, in the order they
    // are read, while it covers the list.
    void panelByKeyboard()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        t.w->grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        // QApplication::focusWidget() is null while no window is active, so the window is
        // activated and the test waits for it before the focus checks.
        t.w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.w->window()));
        t.showPanel();
        // Showing the panel puts the focus in the file-name box.
        QCOMPARE(QApplication::focusWidget(), t.name());
        QStringList chain;
        // Six Tabs visit the five other panel controls and come back to Text3. This proves the
        // chain wraps inside the panel and never reaches the list it covers.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(chain, (QStringList{"SSCommand3", "SSCommand4", "Drive1", "Dir1", "File1", "Text3"}));
        // Esc on the open drive list closes the list alone.
        auto *drives = t.child<DriveList>("Drive1");
        drives->setFocus();
        // Alt+Down opens the drive list's popup. Esc then goes to that popup's view, not to the
        // window.
        QTest::keyClick(drives, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(drives->view()->isVisible());
        QTest::keyClick(drives->view(), Qt::Key_Escape);
        QVERIFY(!drives->view()->isVisible() && t.w->exportPanel()->isVisible());
        // The focus goes back to the name box, so the next Esc reaches the panel instead of the
        // closed drive list.
        t.name()->setFocus();
        // Neither the access key of a covered button nor a click reaches the list underneath.
        QVERIFY(!t.child<QPushButton>("Command1_0")->isEnabled() && !t.w->grid()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t.w->exportPanel()->isVisible());
        // Closing the panel enables these again, but it does not enable Command1_1.
        QVERIFY(t.child<QPushButton>("Command1_0")->isEnabled() && t.w->grid()->isEnabled());
        QVERIFY(!t.child<QPushButton>("Command1_1")->isEnabled());

        // Files made since the panel was built are listed when it shows again; the arrow keys
        // choose a file's name, the focus coming into the list does not.
        for (const char *file : {"a.xls", "b.xls"})
            QVERIFY(WriteTestFile(env.programFile(QLatin1String(file)), "x"));
        t.showPanel();
        auto *files = t.child<FileList>("File1");
        QCOMPARE(files->count(), 2);
        // Backtab from the name box lands on File1, the control before it in the chain checked
        // above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), files);
        // The focus entering the list leaves the default name in place. Only moving the current
        // item changes it.
        QCOMPARE(t.name()->text(), QStringLiteral("ToDoList.xls"));
        QTest::keyClick(files, Qt::Key_Down);
        QVERIFY(files->currentItem());
        QCOMPARE(t.name()->text(), files->currentItem()->text());
    }

    void exportWithTheDefaults()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        // Column 1 is the item, column 2 the to-do date, column 3 the actual date. Row 2 has no
        // to-do date, so its exported line has two tabs together.
        t.w->grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        t.w->grid()->setTextAt(1, 2, QStringLiteral("3/20/2026"));
        t.w->grid()->setTextAt(2, 1, QStringLiteral("Caf\u00e9"));
        t.w->grid()->setTextAt(2, 3, QStringLiteral("3/21/2026"));
        t.showPanel();
        QCOMPARE(t.name()->text(), QStringLiteral("ToDoList.xls"));
        // Before a folder is chosen, the path is the program folder with a slash added.
        QCOMPARE(t.path(), env.programDir() + u'/');
        QCOMPARE(t.child<QLabel>("Label100")->text(),
                 QStringLiteral("A non-formatted Spreadsheet File (tab-delimited text file) will be saved in the "
                                "program folder:  \n\n")
                     + env.programDir() + u'/');
        // Each expected message is queued before the click that shows it, because the box is shown
        // while exportClick runs.
        env.dialogs->expectMessage(kDone, QStringLiteral("Export Function"), IconInformation);
        t.exportClick();
        // The é is expected as the single byte 0xE9, its Latin-1 code, not as the two bytes of
        // UTF-8.
        QCOMPARE(ReadTestFile(env.programFile(QStringLiteral("ToDoList.xls"))),
                 exportedBytes({"\tDentist\t3/20/2026\t\r\n", "\tCaf\xe9\t\t3/21/2026\r\n"}));
        // A successful export leaves the panel open, and its file list is refreshed to show the
        // new file.
        QVERIFY(t.w->exportPanel()->isVisible());
        QCOMPARE(t.child<QListWidget>("File1")->item(0)->text(), QStringLiteral("ToDoList.xls"));
        // Exporting does not count as a change to the grid.
        QCOMPARE(ToDo1::vars().GridChanged, 0);
        // Esc closes the panel before the window.
        QTest::keyClick(t.w, Qt::Key_Escape);
        // The check on t.w shows that the window still exists, so this Esc closed only the panel.
        QVERIFY(!t.w->exportPanel()->isVisible() && t.w);
    }

    // Opened over the print preview, the export panel is what Esc closes; the preview stays.
    void escapeClosesThePanelOverThePreview()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        t.w->grid()->setTextAt(1, 1, QStringLiteral("Dentist"));
        // Command1_4 opens the print preview. It appears after the click has returned, so its
        // visibility is polled.
        t.child<QPushButton>("Command1_4")->click();
        PrintPreviewPanel *preview = t.w->previewPanel();
        QTRY_VERIFY(preview->isVisible());
        t.showPanel();
        // The first Esc closes only the panel on top. The second one closes the preview, and the
        // window stays open.
        QTest::keyClick(t.w, Qt::Key_Escape);
        QVERIFY(!t.w->exportPanel()->isVisible());
        QVERIFY(preview->isVisible());
        QTest::keyClick(t.w, Qt::Key_Escape);
        QVERIFY(!preview->isVisible());
        QVERIFY(t.w && t.w->isVisible());
    }

    void badNamesWriteNothing()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        // A listing of the program folder taken before the bad names are tried, so that any file
        // they created would show as a difference.
        const QStringList before = QDir(env.programDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Each bad name gets its own expected error box. The cases are a wrong extension, an empty
        // name, a trailing space, a parent-folder path, a subfolder path and blanks only.
        for (const char *bad : {"list.txt", "", "a.xls ", "../x.xls", "sub/x.xls", "   "}) {
            env.dialogs->expectMessage(kBadName, kExportError, IconStop);
            t.name()->setText(QLatin1String(bad));
            t.exportClick();
        }
        QCOMPARE(QDir(env.programDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Checks that the "../" name did not write into the parent folder, which the listing above
        // does not cover.
        QVERIFY(!QFile::exists(QDir(env.programDir()).filePath(QStringLiteral("../x.xls"))));
        env.dialogs->expectMessage(kDone, QStringLiteral("Export Function"), IconInformation);
        // A leading space and a mixed-case extension are accepted, while a trailing space is not.
        // The file is created without the space, keeping the case as typed.
        t.name()->setText(QStringLiteral(" a.Xls"));
        t.exportClick();
        QVERIFY(QFile::exists(env.programFile(QStringLiteral("a.Xls"))));
    }

    void aFileThatCannotBeMade()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        // A folder with the default file's name makes creating the file fail, which must give the
        // denied message rather than a crash.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("ToDoList.xls")));
        env.dialogs->expectMessage(kDenied, kExportError, IconStop);
        t.exportClick();
        QVERIFY(QFileInfo(env.programFile(QStringLiteral("ToDoList.xls"))).isDir());
        {
            // The block scope ends full before the file is read back. The export must report
            // kDenied while full exists, and afterwards full.xls may exist but must hold no more
            // than 100 bytes.
            NoRoomBeyond full(100);
            env.dialogs->expectMessage(kDenied, kExportError, IconStop);
            t.name()->setText(QStringLiteral("full.xls"));
            t.exportClick();
        }
        // A failed export leaves the panel open, so the user can pick another name or place.
        QVERIFY(t.w->exportPanel()->isVisible());
        QVERIFY(ReadTestFile(env.programFile(QStringLiteral("full.xls"))).size() <= 100);
    }

    void anExistingFileIsReplacedAndTheFolderComesBack()
    {
        TestEnvironment env;
        QTemporaryDir elsewhere;
        const QString old = QDir(elsewhere.path()).filePath(QStringLiteral("old.xls"));
        // The old file is 40000 bytes, far more than the 2536-byte export. Any leftover tail would
        // make the comparison after the export fail.
        QVERIFY(WriteTestFile(old, QByteArray(40000, 'x')));
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        // Choosing a folder in the folder list updates the path label, and the file list then
        // shows the one file there.
        QVERIFY(t.folders()->setPath(elsewhere.path()));
        QCOMPARE(t.path(), elsewhere.path() + u'/');
        auto *files = t.child<FileList>("File1");
        QCOMPARE(files->count(), 1);
        // The click goes to the centre of item 0's rectangle in the viewport, as a mouse click
        // would. It copies the file's name into the name box.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
        QCOMPARE(t.name()->text(), QStringLiteral("old.xls"));
        // The path is then the folder as the file list reports it, with no slash added.
        QCOMPARE(files->folder(), elsewhere.path());
        QCOMPARE(t.path(), files->folder());
        env.dialogs->expectMessage(kDone, QStringLiteral("Export Function"), IconInformation);
        t.exportClick();
        QCOMPARE(ReadTestFile(old), exportedBytes({}));

        // Closed and shown again: the program folder, whatever the lists still show.
        t.child<QPushButton>("SSCommand4")->click();
        QVERIFY(!t.w->exportPanel()->isVisible());
        t.showPanel();
        QCOMPARE(t.folders()->path(), elsewhere.path());
        QCOMPARE(t.path(), env.programDir() + u'/');
        env.dialogs->expectMessage(kDone, QStringLiteral("Export Function"), IconInformation);
        t.exportClick();
        QVERIFY(QFile::exists(env.programFile(QStringLiteral("ToDoList.xls"))));
    }

    // A drive that is not there takes the lists back to the program folder's volume, also one the
    // system does not offer; when that fails too they stay as they are.
    void aVanishedVolume_data()
    {
        // One row where falling back to the program folder's volume works, and one where that
        // fallback fails as well.
        QTest::addColumn<bool>("programFails");
        QTest::newRow("back on the program folder's volume") << false;
        QTest::newRow("the program folder's volume fails too") << true;
    }
    void aVanishedVolume()
    {
        QFETCH(bool, programFails);
        TestEnvironment env;
        QTemporaryDir home;
        const auto volumes = FakeVolumes::installWithMissingVolume(programFails ? QString() : home.path());
        // The program folder's volume is left out of what the system offers, so the fallback has
        // to work without it.
        if (!programFails)
            volumes->unoffered = {env.programDir()};
        // Where the drive list must end up: the program folder when the fallback works, or the
        // fake's home volume when it fails.
        const QString fallback = programFails ? volumes->home : env.programDir();
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        const QString before = t.folders()->path();
        const QString box = QStringLiteral("Device/Drive is Unavailable!"), title = QStringLiteral("Device/Drive Error");
        env.dialogs->expectMessage(box, title, IconStop);
        // When the fallback fails, a second unavailable-drive box is shown for it.
        if (programFails)
            env.dialogs->expectMessage(box, title, IconStop);
        auto *drives = t.child<DriveList>("Drive1");
        drives->setCurrentIndex(drives->findData(QStringLiteral("/no-such-volume-a")));
        // The number of boxes shown proves that one message is given per failed volume and no
        // more.
        QCOMPARE(env.dialogs->shown.size(), programFails ? 2 : 1);
        QCOMPARE(drives->drive(), fallback);
        // When the fallback also fails, the folder list keeps the path it had.
        QCOMPARE(t.folders()->path(), programFails ? before : env.programDir());
    }

    // The window closed while the vanished volume is reported: no fall-back.
    void closedWhileAVanishedVolumeIsReported()
    {
        TestEnvironment env;
        QTemporaryDir home;
        auto volumes = std::make_shared<FakeVolumes>();
        volumes->home = home.path();
        // Only two volumes, the home one and one labelled STICK that does not exist.
        volumes->list = {{volumes->home, {}}, {QStringLiteral("/no-such-volume-a"), QStringLiteral("STICK")}};
        DriveList::setProvider(volumes);
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        env.dialogs->expectMessage(QStringLiteral("Device/Drive is Unavailable!"), QStringLiteral("Device/Drive Error"),
                                   IconStop, AnswerOk, [&t] {
                                       t.w->closeWindow();
                                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                   });
        // The volume is chosen as the list reports it, not through the combo box that goes too.
        auto *drives = t.child<DriveList>("Drive1");
        {
            // Signals are blocked so that changing the index does not start the handling. The
            // change is then reported only through the emit of changed() below.
            const QSignalBlocker quiet(drives);
            drives->setCurrentIndex(1);
        }
        emit drives->changed();
        // Only one box is shown, so no fallback was tried after the window was deleted.
        QCOMPARE(env.dialogs->shown.size(), 1);
        QVERIFY(t.w.isNull());
    }

    // A folder that can no longer be listed: "Device Unavailable!  ", then the lists go back to the
    // program folder's volume, unless the window closed while the message showed.
    void aFolderThatVanished_data()
    {
        QTest::addColumn<bool>("closedMeanwhile");
        QTest::newRow("back on the program folder's volume") << false;
        QTest::newRow("closed while the message shows") << true;
    }
    void aFolderThatVanished()
    {
        QFETCH(bool, closedMeanwhile);
        TestEnvironment env;
        QTemporaryDir home, stick;
        auto volumes = std::make_shared<FakeVolumes>();
        volumes->home = home.path();
        // The program folder is offered as a volume of its own, so that falling back to it can
        // succeed.
        volumes->list = {{home.path(), {}}, {stick.path(), QStringLiteral("STICK")}, {env.programDir(), {}}};
        DriveList::setProvider(volumes);
        Export t;
        QVERIFY(t.openList());
        t.showPanel();
        const QString gone = QDir(stick.path()).filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        // Moving the folder list into the folder on STICK also moves the drive list there.
        QVERIFY(t.folders()->setPath(gone));
        auto *drives = t.child<DriveList>("Drive1");
        QCOMPARE(drives->drive(), stick.path());
        // The folder is removed only after it was chosen. The next change signal then makes the
        // lists read a folder that no longer exists.
        QVERIFY(QDir(gone).removeRecursively());
        env.dialogs->expectMessage(QStringLiteral("Device Unavailable!  "), QStringLiteral("Device Status"), IconWarning,
                                   AnswerOk, [&t, closedMeanwhile] {
                                       if (!closedMeanwhile)
                                           return;
                                       t.w->closeWindow();
                                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                   });
        emit t.folders()->changed();
        QCOMPARE(env.dialogs->shown.size(), 1);
        // Once the window is gone, nothing more is checked, because the fixture's controls were
        // deleted with it.
        if (closedMeanwhile) {
            QVERIFY(t.w.isNull());
            return;
        }
        QCOMPARE(drives->drive(), env.programDir());
        QCOMPARE(t.folders()->path(), env.programDir());
        QCOMPARE(t.path(), env.programDir() + u'/');
    }

    void copyTheListToTheClipboard()
    {
        TestEnvironment env;
        Export t;
        QVERIFY(t.openList());
        FlexGrid *grid = t.w->grid();
        // Rows 1, 3 and 7 have items, while row 2 has only a to-do date. Row 3's item has spaces
        // around it.
        grid->setTextAt(1, 1, QStringLiteral("Dentist"));
        grid->setTextAt(1, 2, QStringLiteral("3/20/2026"));
        grid->setTextAt(2, 2, QStringLiteral("3/22/2026"));
        grid->setTextAt(3, 1, QStringLiteral(" Taxes "));
        grid->setTextAt(7, 1, QStringLiteral("Car"));
        grid->setTextAt(7, 3, QStringLiteral("3/25/2026"));
        env.dialogs->expectMessage(QStringLiteral("Data has been copied to the Windows Clipboard."),
                                   QStringLiteral("Copy Option"), IconInformation);
        t.child<QAction>("mECopy")->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        // The first three lines keep their CR LF; the lone CRs have become LF.
        QCOMPARE(text.count(u'\r'), 3);
        QCOMPARE(text.count(QStringLiteral("\r\n")), 3);
        // After the CRs are removed, splitting on LF gives 8 parts: three header lines, the column
        // heading, the three item rows and an empty part after the last newline. Row 2, which has
        // no item, and the empty rows are not copied.
        const QStringList lines = QString(text).remove(u'\r').split(u'\n');
        QCOMPARE(lines.size(), 8);
        // The date line uses the same day that the grid tests expect in a date cell.
        QCOMPARE(lines.mid(0, 3), (QStringList{"To Do List", "Date: Saturday, March 14, 2026", ""}));
        // The heading line starts with 11 spaces before the first column's title.
        QVERIFY(lines.at(3).startsWith(QString(11, u' ') + QStringLiteral("To Do Item")));
        const QStringList starts{"Dentist ", "Taxes ", "Car "};
        // The items are padded with spaces. Taxes comes out with its leading space gone.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines.at(4 + i).startsWith(starts.at(i)), qPrintable(lines.at(4 + i)));
        // Dates follow a tab. The Car row ends with a tab after its actual date, with nothing in
        // the to-do date column.
        QVERIFY(lines.at(4).contains(QStringLiteral("\t3/20/2026")) && lines.at(6).endsWith(QStringLiteral("\t3/25/2026\t")));
        QCOMPARE(lines.at(7), QString());
    }
};

QTEST_MAIN(TestToDoExport)
#include "tst_todo_export.moc"
