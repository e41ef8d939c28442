#pragma once
// A drive for the backup utility's tests: the target folder holds the files of the disk that is
// inserted, the other disks wait in folders of their own. While it lives every backup medium
// is this drive's, and it injects the faults a test asks for: a disk that holds only so many
// bytes, writes refused, a read that fails from a chosen byte on, the folder vanishing. None of
// them relies on file permissions (tests run as root).

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// A file's bytes, "<missing>" when it cannot be read; and a file written whole.
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

class TestDrive {
public:
    TestDrive();
    ~TestDrive();
    TestDrive(const TestDrive &) = delete;
    TestDrive &operator=(const TestDrive &) = delete;

    // The target folder, ending in "/".
    QString target() const { return target_; }
    int inserted() const { return inserted_; }
    // Takes the disk in the drive out and puts `disk` in (an empty disk the first time).
    void insert(int disk);
    // The disk holds at most `bytes` in all its files; beyond that a write stores what fits and
    // reports no space left.
    void setCapacity(int disk, qint64 bytes);
    // Writes to `disk` (only to the file `name` when one is given), and removing such a file,
    // fail with `reason`, as on a write-protected medium.
    void refuseWrites(int disk, const QString &reason = QStringLiteral("Permission denied"),
                      const QString &name = QString());
    // Reading `name` on `disk` fails when the file reaches byte `offset`.
    void failReadAt(int disk, const QString &name, qint64 offset);
    // The target folder goes, as when the medium is mounted somewhere else; insert() brings it
    // back.
    void vanish();

    // A disk's files, wherever the disk is; nothing for a file that is not there.
    std::optional<QByteArray> file(int disk, const QString &name) const;
    QStringList files(int disk) const;
    void put(int disk, const QString &name, const QByteArray &bytes);
    // Every file of a disk with its bytes, to show that nothing changed.
    QMap<QString, QByteArray> contents(int disk) const;

    struct Faults {
        qint64 capacity = -1;
        QString refused;
        QString refusedName; // empty: every file
        QHash<QString, qint64> readErrors; // lower-case name -> offset
    };
    const Faults &faults(int disk) const;

private:
    QString folderOf(int disk) const;

    QTemporaryDir root_;
    QString target_;
    int inserted_ = 1;
    QHash<int, Faults> faults_;
};
