#include "platform/picture_file.h"

#include "platform/regular_file.h"

QImage readPicture(const QString &path)
{
    const auto bytes = RegularFile::read(path, FileLimits::Picture);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}
