#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QFile;

// A picture file of the program or content folder, read through the regular-file opener: a
// FIFO, a device, a folder or a file over the picture cap gives a null picture, as a missing
// or undecodable one does.
QImage readPicture(const QString &path);
QPixmap readPixmap(const QString &path);

// An uncompressed 24-bit Windows bitmap of an open file, read straight into its pixels; null for
// anything else, which the general reader decides.
QImage readPlainBitmap(QFile &file);
