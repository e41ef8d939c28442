#pragma once
// Every file operation the backup utility makes in its target folder goes through a
// BackupMedium: the disk in the drive. The real one works with QFile; tests put in one that
// fills up, refuses or fails to read where they say (BackupMedium::setFactory).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What became of a write, a resize, a removal or a sync.
struct MediumResult {
    enum Status { Done, Full, Failed };
    Status status = Done;
    QString reason; // the system's, when not done

    explicit operator bool() const { return status == Done; }
    static MediumResult done() { return {}; }
};

// A whole file read from the medium.
struct MediumRead {
    enum Status { Read, Missing, Failed };
    Status status = Missing;
    QByteArray bytes;
    QString reason;
};

class BackupMedium {
public:
    using Factory = std::function<std::unique_ptr<BackupMedium>(const QString &folder)>;

    virtual ~BackupMedium() = default;

    // The medium of a folder; the real one unless tests set a factory (null puts it back).
    static std::unique_ptr<BackupMedium> open(const QString &folder);
    static void setFactory(Factory factory);

    // The folder, "/"-separated and ending in "/".
    virtual QString folder() const = 0;
    // The folder is there (a medium mounted at another path makes it vanish).
    virtual bool exists() const = 0;
    // The names of the files in the folder.
    virtual QStringList files() const = 0;
    // Never creates a file.
    virtual MediumRead read(const QString &name) const = 0;
    // Writes at `offset`, creating the file when missing, without buffering: a write that finds
    // no room says Full and may have written part of the bytes.
    virtual MediumResult write(const QString &name, qint64 offset, const QByteArray &bytes) = 0;
    // Cuts the file to `size` bytes (creating it empty when missing and `size` is 0).
    virtual MediumResult resize(const QString &name, qint64 size) = 0;
    virtual MediumResult remove(const QString &name) = 0;
    // Waits until the file and the folder's entries are on the medium itself.
    virtual MediumResult sync(const QString &name) = 0;

    // The file of the folder called `name` without regard to case; `name` itself when none is.
    QString existingName(const QString &name) const;
    QString path(const QString &name) const { return folder() + name; }
};

// The medium as the system has it. No room left, a quota reached and a file grown too large
// all count as a full medium.
class FileMedium : public BackupMedium {
public:
    explicit FileMedium(const QString &folder);

    QString folder() const override { return folder_; }
    bool exists() const override;
    QStringList files() const override;
    MediumRead read(const QString &name) const override;
    MediumResult write(const QString &name, qint64 offset, const QByteArray &bytes) override;
    MediumResult resize(const QString &name, qint64 size) override;
    MediumResult remove(const QString &name) override;
    MediumResult sync(const QString &name) override;

    // Full for the system's codes of a medium without room, else Failed; with the reason.
    static MediumResult failure(int error);

private:
    QString folder_;
};
