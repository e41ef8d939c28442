#include "core/regular_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The descriptor of `path`, opened without blocking (a FIFO with no writer, a terminal) and
// without becoming anyone's controlling terminal; -1 with errno set on failure.
int openWithoutBlocking(const QString &path, bool write)
{
    const QByteArray native = QFile::encodeName(path);
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (write ? O_RDWR | O_CREAT : O_RDONLY);
    int fd;
    do
        fd = ::open(native.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Why the file behind `fd` may not be read whole, or empty when it may.
QString refusal(int fd, qint64 cap)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systemReason(errno);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("Not a regular file.");
    if (st.st_size > cap)
        return QStringLiteral("The file is larger than %1 bytes.").arg(cap);
    return {};
}

} // namespace

namespace RegularFile {

bool open(QFile &file, const QString &path, QIODevice::OpenMode mode, qint64 cap, QString *reason)
{
    if (path.isEmpty())
        return fail(reason, QStringLiteral("No file name."));
    const int fd = openWithoutBlocking(path, mode & QIODevice::WriteOnly);
    if (fd < 0)
        return fail(reason, systemReason(errno));
    if (const QString why = refusal(fd, cap); !why.isEmpty()) {
        ::close(fd);
        return fail(reason, why);
    }
    // A regular file never blocks; the flag goes so that reads and writes are plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(reason, file.errorString());
    }
    return true;
}

std::optional<QByteArray> read(const QString &path, qint64 cap, QString *reason)
{
    QFile file;
    if (!open(file, path, QIODevice::ReadOnly, cap, reason))
        return std::nullopt;
    return readRest(file, cap, reason);
}

std::optional<QByteArray> readRest(QFile &file, qint64 cap, QString *reason)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(file.size() - file.pos(), 0, cap)));
    // Read to the end, never past the cap: the file may grow while it is read.
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            fail(reason, file.errorString());
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        if (bytes.size() + n > cap) {
            fail(reason, QStringLiteral("The file is larger than %1 bytes.").arg(cap));
            return std::nullopt;
        }
        bytes.append(chunk, qsizetype(n));
    }
}

bool replaceable(const QString &path, QString *reason)
{
    const int fd = openWithoutBlocking(path, false);
    if (fd < 0)
        return true; // missing, or unreadable: the save itself finds out
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular || fail(reason, QStringLiteral("Not a regular file."));
}

} // namespace RegularFile
