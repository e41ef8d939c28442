#include "core/whole_file.h"

#include "core/regular_file.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name."));
    // A FIFO or a device under the name would be swapped for a file, or written into forever.
    if (QString why; !RegularFile::replaceable(path, &why))
        return fail(why);
    // Unbuffered: a buffered write that fails only in the final flush is not seen by commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return fail(FileFailureReason(file)); // the temporary file is removed unused
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

QString FileFailureReason(const QFileDevice &file)
{
    if (file.error() != QFileDevice::NoError || errno == 0)
        return file.errorString();
    return QString::fromLocal8Bit(std::strerror(errno));
}
