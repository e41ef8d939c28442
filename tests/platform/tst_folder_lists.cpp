// The drive, folder and file lists on injected volumes and temporary folder trees.
#include "fakes.h"
#include "platform/widgets/drive_list.h"
#include "platform/widgets/folder_list.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Collects the item texts in row order, so a whole list's contents can be checked with one
// comparison.
QStringList texts(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Creates an empty file. The file is closed when f goes out of scope at the end of the helper.
void makeFile(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// Drives the drive, folder and file lists through fake volumes and temporary folders, checking
// both their contents and when they emit their changed signals.
class TestFolderLists : public QObject {
    Q_OBJECT
private slots:
    void drivesFromInjectedVolumes()
    {
        TestEnvironment env;
        QTemporaryDir home, stick;
        // This path is never created, so it stands for a volume that is listed but cannot be read.
        const QString gone = stick.path() + QStringLiteral("-unreadable");
        auto volumes = std::make_shared<FakeVolumes>();
        // Each entry pairs a root with a label. An empty label adds nothing to the text, while
        // "STICK" is shown after two spaces in brackets (see the check on item 1).
        volumes->list = {{home.path(), {}}, {stick.path(), QStringLiteral("STICK")}, {gone, {}}};
        volumes->home = home.path();
        // The provider is set before the list is built, because the list already holds all three
        // volumes right after construction.
        DriveList::setProvider(volumes);

        DriveList drives;
        QCOMPARE(drives.count(), 3);
        QCOMPARE(drives.itemText(1), stick.path() + QStringLiteral("  [STICK]"));
        // With no choice made yet, the list falls back to the provider's home and selects it.
        QCOMPARE(drives.fallbackDrive(), home.path());
        QCOMPARE(drives.drive(), home.path());

        FolderList folders;
        QVERIFY(folders.setPath(drives.drive()));
        QSignalSpy driveChanged(&drives, &DriveList::changed);
        QSignalSpy folderChanged(&folders, &FolderList::changed);
        // The drive list accepts the unreadable root and emits once. The folder list then refuses
        // that path, keeps home and stays silent.
        QVERIFY(drives.setDrive(gone));
        QCOMPARE(driveChanged.count(), 1);
        QVERIFY(!folders.setPath(drives.drive()));
        QCOMPARE(folders.path(), home.path());
        QCOMPARE(folderChanged.count(), 0);

        // The user's choice counts once; choosing by code what is chosen counts not at all.
        drives.setFocus();
        // The order is home 0, stick 1, gone 2. From gone, Up moves to row 1, the stick, and
        // counts as one change.
        QTest::keyClick(&drives, Qt::Key_Up);
        QCOMPARE(drives.drive(), stick.path());
        QCOMPARE(driveChanged.count(), 2);
        // Selecting by code the drive that is already selected returns true but emits nothing.
        QVERIFY(drives.setDrive(stick.path()));
        QCOMPARE(driveChanged.count(), 2);
        // A folder chooses its volume; nothing holds a folder outside them.
        QVERIFY(drives.setDrive(home.path() + QStringLiteral("/sub")));
        QCOMPARE(drives.drive(), home.path());
        QCOMPARE(driveChanged.count(), 3);
        // "/" lies under no listed volume, so the call fails and home stays selected.
        QVERIFY(!drives.setDrive(QStringLiteral("/")));
        QCOMPARE(drives.drive(), home.path());
        // Following a folder elsewhere is no change; going back from there is one.
        QVERIFY(drives.followDrive(stick.path() + QStringLiteral("/sub")));
        QCOMPARE(drives.drive(), stick.path());
        QCOMPARE(driveChanged.count(), 3);
        QVERIFY(drives.setDrive(home.path()));
        QCOMPARE(driveChanged.count(), 4);
    }

    // The volume the list falls back to is listed, and chosen, also where the system offers it
    // not or offers none at all.
    void theFallbackVolumeIsAlwaysListed()
    {
        TestEnvironment env;
        QTemporaryDir home, stick, program;
        auto volumes = std::make_shared<FakeVolumes>();
        volumes->home = home.path();
        volumes->unoffered = {program.path()};
        DriveList::setProvider(volumes);
        // Reads the root stored with each item, not its display text, which may carry a label.
        const auto roots = [](const DriveList &list) {
            QStringList out;
            for (int i = 0; i < list.count(); ++i)
                out << list.itemData(i).toString();
            return out;
        };
        DriveList drives;
        // With no volumes offered, the home fallback is the only entry.
        QCOMPARE(roots(drives), QStringList{home.path()});
        // The fallback folder resolves to its volume's root. That root replaces home in the list
        // and becomes the selection, even though the provider does not offer it.
        drives.setFallbackFolder(program.path() + QStringLiteral("/sub"));
        QCOMPARE(roots(drives), QStringList{program.path()});
        QCOMPARE(drives.drive(), program.path());
        volumes->list = {{stick.path(), QStringLiteral("STICK")}};
        drives.refresh();
        // After a refresh, the fallback root stays first and stays selected, ahead of the newly
        // offered volume.
        QCOMPARE(roots(drives), (QStringList{program.path(), stick.path()}));
        QCOMPARE(drives.drive(), program.path());
    }

    void systemVolumes()
    {
        const SystemVolumes system;
        QStringList roots;
        for (const Volume &v : system.volumes())
            roots << v.root;
        // Uses the real provider: the root it gives for the home folder must be a prefix of that
        // folder.
        QVERIFY(QDir::homePath().startsWith(system.rootOf(QDir::homePath())));
        QVERIFY(!roots.contains(QStringLiteral("/proc")));
        QVERIFY(!roots.contains(QStringLiteral("/sys")));
    }

    void folderTree()
    {
        QTemporaryDir tmp;
        QDir top(tmp.path());
        // Mixed-case names and a hidden folder: the expected listing sorts without regard to case
        // and leaves out the dot folder.
        for (const char *name : {"cherry", "Banana", "apple", ".hidden"})
            QVERIFY(top.mkdir(QLatin1String(name)));
        makeFile(top.filePath(QStringLiteral("file.txt")));

        FolderList folders;
        folders.resize(300, 400);
        // Shown and exposed, so that item rectangles and mouse clicks hit drawn rows.
        folders.show();
        QVERIFY(QTest::qWaitForWindowExposed(&folders));
        QCOMPARE(folders.path(), QDir::currentPath());
        // A trailing slash is dropped from the stored path.
        QVERIFY(folders.setPath(tmp.path() + QStringLiteral("/")));
        QCOMPARE(folders.path(), tmp.path());
        const QStringList ancestors = tmp.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList children{"apple", "Banana", "cherry"};
        // For a temporary path such as /tmp/x, the rows are "/", "tmp", "x", then apple, Banana,
        // cherry. The file is not listed.
        QCOMPARE(texts(folders), QStringList(QStringLiteral("/")) + ancestors + children);
        QCOMPARE(folders.currentItem()->text(), ancestors.last());

        QSignalSpy changed(&folders, &FolderList::changed);
        QListWidgetItem *banana = folders.findItems(QStringLiteral("Banana"), Qt::MatchExactly).at(0);
        const QPoint at = folders.visualItemRect(banana).center();
        // As a mouse does it: a click, then the double-click.
        QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(changed.count(), 0);
        QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(folders.path(), top.filePath(QStringLiteral("Banana")));
        // Banana is empty, so the rows are "/", each ancestor and Banana itself.
        QCOMPARE(folders.count(), ancestors.size() + 2);

        // Enter on the parent goes back up.
        folders.setCurrentRow(int(ancestors.size()));
        QTest::keyClick(&folders, Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(folders.path(), tmp.path());

        // Setting paths by code adds no signal, whether it succeeds or fails: files and missing
        // names are refused, and the count stays at 2.
        QVERIFY(folders.setPath(tmp.path()));
        QVERIFY(!folders.setPath(top.filePath(QStringLiteral("file.txt"))));
        QVERIFY(!folders.setPath(top.filePath(QStringLiteral("none"))));
        QCOMPARE(changed.count(), 2);

        // A folder that vanished: refresh says so and the path stays.
        QVERIFY(folders.setPath(top.filePath(QStringLiteral("apple"))));
        QVERIFY(top.rmdir(QStringLiteral("apple")));
        // Refresh returns false for a folder that no longer exists.
        QVERIFY(!folders.refresh());
        QCOMPARE(folders.path(), top.filePath(QStringLiteral("apple")));
    }

    void unreadableFolder()
    {
        // Root ignores permission bits, so the folder could not be made unreadable.
        if (geteuid() == 0)
            QSKIP("root reads every folder");
        QTemporaryDir tmp;
        const QString locked = QDir(tmp.path()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        // Empty permissions remove all access for everyone.
        QFile::setPermissions(locked, QFileDevice::Permissions());
        FolderList folders;
        FileList files;
        QVERIFY(!folders.setPath(locked));
        QVERIFY(!files.setFolder(locked));
        // Restores the owner's access, so the temporary directory can remove the folder when it is
        // destroyed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void filesMatchingAPattern()
    {
        QTemporaryDir tmp;
        QDir dir(tmp.path());
        // Covers an upper-case extension, a hidden file and a file that does not match. A folder
        // named like a match is created next.
        for (const char *name : {"b.xls", "c.txt", "a.XLS", ".h.xls"})
            makeFile(dir.filePath(QLatin1String(name)));
        QVERIFY(dir.mkdir(QStringLiteral("d.xls")));

        FileList files;
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        files.setPattern(QStringLiteral("*.xls"));
        QVERIFY(files.setFolder(tmp.path()));
        // Matching ignores case, and hidden files and folders are left out. The result is sorted:
        // a.XLS, then b.xls.
        QCOMPARE(texts(files), QStringList({"a.XLS", "b.xls"}));
        QVERIFY(!files.setFolder(dir.filePath(QStringLiteral("none"))));
        // A failed setFolder keeps the previous folder.
        QCOMPARE(files.folder(), tmp.path());

        QSignalSpy clicked(&files, &FileList::clicked);
        // Row 1 is b.xls, and the clicked signal carries that name as its first argument.
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(files.item(1)).center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("b.xls"));

        makeFile(dir.filePath(QStringLiteral("e.Xls")));
        // Refresh picks up e.Xls, raising the count from 2 to 3.
        QVERIFY(files.refresh());
        QCOMPARE(files.count(), 3);
        // Patterns are separated by a semicolon. Changing the pattern relists at once and adds
        // c.txt, for 4.
        files.setPattern(QStringLiteral("*.txt;*.XLS"));
        QCOMPARE(files.count(), 4);
    }
};

QTEST_MAIN(TestFolderLists)
#include "tst_folder_lists.moc"
