#include "backup_drive.h"

#include "utilities/backup/backup_medium.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// The medium of a folder; in the drive's target folder it follows the inserted disk's faults.
class TestMedium : public FileMedium {
public:
    TestMedium(const QString &folder, const TestDrive &drive) : FileMedium(folder), drive_(drive) {}

    MediumRead read(const QString &name) const override
    {
        MediumRead r = FileMedium::read(name);
        if (r.status == MediumRead::Read && inDrive()) {
            const auto at = faults().readErrors.constFind(name.toLower());
            if (at != faults().readErrors.constEnd() && r.bytes.size() > *at)
                return {MediumRead::Failed, {}, QString::fromLocal8Bit(std::strerror(EIO))};
        }
        return r;
    }

    MediumResult write(const QString &name, qint64 offset, const QByteArray &bytes) override
    {
        if (!inDrive())
            return FileMedium::write(name, offset, bytes);
        if (refuses(name))
            return {MediumResult::Failed, faults().refused};
        const qint64 room = roomFor(name, offset);
        if (room < bytes.size()) {
            // What fits is written, as on a real medium that fills up part way.
            if (room > 0)
                FileMedium::write(name, offset, bytes.left(room));
            return FileMedium::failure(ENOSPC);
        }
        return FileMedium::write(name, offset, bytes);
    }

    MediumResult resize(const QString &name, qint64 size) override
    {
        if (!inDrive())
            return FileMedium::resize(name, size);
        if (refuses(name))
            return {MediumResult::Failed, faults().refused};
        if (size > QFileInfo(path(name)).size() && roomFor(name, 0) < size)
            return FileMedium::failure(ENOSPC);
        return FileMedium::resize(name, size);
    }

    MediumResult remove(const QString &name) override
    {
        if (inDrive() && refuses(name) && QFileInfo::exists(path(name)))
            return {MediumResult::Failed, faults().refused};
        return FileMedium::remove(name);
    }

private:
    bool inDrive() const { return folder() == drive_.target(); }
    const TestDrive::Faults &faults() const { return drive_.faults(drive_.inserted()); }
    bool refuses(const QString &name) const
    {
        return !faults().refused.isEmpty()
            && (faults().refusedName.isEmpty() || faults().refusedName.compare(name, Qt::CaseInsensitive) == 0);
    }

    // Bytes a write at `offset` may reach past the offset before the disk is full.
    qint64 roomFor(const QString &name, qint64 offset) const
    {
        const qint64 capacity = faults().capacity;
        if (capacity < 0)
            return std::numeric_limits<qint64>::max();
        qint64 used = 0;
        for (const QString &f : files())
            used += QFileInfo(path(f)).size();
        const qint64 own = QFileInfo(path(name)).size();
        return qMax<qint64>(0, capacity - used + own - offset);
    }

    const TestDrive &drive_;
};

void moveFiles(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::rename(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        QFAIL(qPrintable(QStringLiteral("Cannot write ") + path));
}

TestDrive::TestDrive()
{
    target_ = root_.filePath(QStringLiteral("drive")) + QLatin1Char('/');
    QDir().mkpath(target_);
    BackupMedium::setFactory([this](const QString &folder) { return std::make_unique<TestMedium>(folder, *this); });
}

TestDrive::~TestDrive()
{
    BackupMedium::setFactory(nullptr);
}

QString TestDrive::folderOf(int disk) const
{
    if (disk == inserted_)
        return target_;
    return root_.filePath(QStringLiteral("disk%1").arg(disk)) + QLatin1Char('/');
}

void TestDrive::insert(int disk)
{
    if (disk == inserted_ && QFileInfo(target_).isDir())
        return;
    const QString out = root_.filePath(QStringLiteral("disk%1").arg(inserted_));
    if (QFileInfo(target_).isDir())
        moveFiles(target_, out);
    QDir().mkpath(target_);
    moveFiles(root_.filePath(QStringLiteral("disk%1").arg(disk)), target_);
    inserted_ = disk;
}

void TestDrive::setCapacity(int disk, qint64 bytes)
{
    faults_[disk].capacity = bytes;
}

void TestDrive::refuseWrites(int disk, const QString &reason, const QString &name)
{
    faults_[disk].refused = reason;
    faults_[disk].refusedName = name;
}

void TestDrive::failReadAt(int disk, const QString &name, qint64 offset)
{
    faults_[disk].readErrors.insert(name.toLower(), offset);
}

void TestDrive::vanish()
{
    moveFiles(target_, root_.filePath(QStringLiteral("disk%1").arg(inserted_)));
    QDir(target_).removeRecursively();
}

const TestDrive::Faults &TestDrive::faults(int disk) const
{
    static const Faults none;
    const auto it = faults_.constFind(disk);
    return it == faults_.constEnd() ? none : *it;
}

std::optional<QByteArray> TestDrive::file(int disk, const QString &name) const
{
    QFile f(folderOf(disk) + name);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QStringList TestDrive::files(int disk) const
{
    return QDir(folderOf(disk)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestDrive::put(int disk, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folderOf(disk));
    QFile f(folderOf(disk) + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QMap<QString, QByteArray> TestDrive::contents(int disk) const
{
    QMap<QString, QByteArray> out;
    for (const QString &name : files(disk))
        out.insert(name, file(disk, name).value_or(QByteArray()));
    return out;
}
