/*
 * Opens backup media through a replaceable factory, falling back to FileMedium on a local folder.
 * FileMedium maps each operation to one file or POSIX call, clearing errno first and turning the
 * error into a MediumResult. Errors of no space, quota or file size become Full, which the backup
 * treats as "ask for another disk"; every other error is Failed with the system's text.
 */
#include "utilities/backup/backup_medium.h"

#include "platform/widgets/folder_list.h"
#include "core/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

BackupMedium::Factory &factory()
{
    // Empty until setFactory installs one; the first call creates it.
    static BackupMedium::Factory f;
    return f;
}


// errno as the failing call left it, or EIO when a call failed without saying why.
int lastError()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

std::unique_ptr<BackupMedium> BackupMedium::open(const QString &folder)
{
    // The factory receives the folder with its slash added; FileMedium adds it itself.
    if (factory())
        return factory()(withSlash(folder));
    return std::make_unique<FileMedium>(folder);
}

void BackupMedium::setFactory(Factory f)
{
    factory() = std::move(f);
}

QString BackupMedium::existingName(const QString &name) const
{
    // An exact name wins, then the first name differing only in case; otherwise the name is
    // returned as given, so a new file takes that name.
    const QStringList names = files();
    if (names.contains(name))
        return name;
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return name;
}

FileMedium::FileMedium(const QString &folder) : folder_(withSlash(folder)) {}

bool FileMedium::exists() const
{
    return QFileInfo(folder_).isDir();
}

QStringList FileMedium::files() const
{
    // Hidden and system files are listed too, so the removal loops can see them; folders are not.
    return QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

MediumResult FileMedium::failure(int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return {MediumResult::Full, reason};
    return {MediumResult::Failed, reason};
}

MediumRead FileMedium::read(const QString &name) const
{
    const QString p = path(name);
    if (!QFileInfo::exists(p))
        return {MediumRead::Missing, {}, {}};
    // A pipe, a device or a folder under the name is a damaged disk, never a read that blocks.
    QString reason;
    // Reads at most the larger of the two limits.
    auto bytes = RegularFile::read(p, qMax(FileLimits::RecordFile, FileLimits::UserText), &reason);
    if (!bytes)
        return {MediumRead::Failed, {}, reason};
    return {MediumRead::Read, std::move(*bytes), {}};
}

MediumResult FileMedium::write(const QString &name, qint64 offset, const QByteArray &bytes)
{
    QFile file(path(name));
    // errno is cleared before each call so lastError reflects only that call, with EIO when none
    // was set.
    errno = 0;
    // Read-write creates a missing file without truncating an existing one.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failure(lastError());
    errno = 0;
    if (!file.seek(offset))
        return failure(lastError());
    errno = 0;
    // A write cut short sets no error on the file: errno says why.
    if (file.write(bytes) != bytes.size())
        return failure(lastError());
    return MediumResult::done();
}

MediumResult FileMedium::resize(const QString &name, qint64 size)
{
    QFile file(path(name));
    errno = 0;
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failure(lastError());
    errno = 0;
    if (!file.resize(size))
        return failure(lastError());
    return MediumResult::done();
}

MediumResult FileMedium::remove(const QString &name)
{
    const QString p = path(name);
    // A file already gone counts as removed, so a second removal is not an error.
    if (!QFileInfo::exists(p))
        return MediumResult::done();
    errno = 0;
    if (::unlink(QFile::encodeName(p).constData()) != 0)
        return failure(lastError());
    return MediumResult::done();
}

MediumResult FileMedium::sync(const QString &name)
{
    QFile file(path(name));
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return failure(lastError());
    // The file's data is flushed first, then the folder, so a newly created entry is on the medium
    // too.
    if (::fsync(file.handle()) != 0)
        return failure(lastError());
    // A new file's entry lives in the folder.
    const int dir = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return failure(lastError());
    const bool synced = ::fsync(dir) == 0;
    // The error is captured before close, which could otherwise change errno.
    const int error = lastError();
    ::close(dir);
    return synced ? MediumResult::done() : failure(error);
}
