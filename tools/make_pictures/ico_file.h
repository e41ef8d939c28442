#pragma once
// Windows icon files: one image per size, uncompressed 32-bit entries for the small sizes (every
// reader knows them) and a PNG entry for 256.

#include <QByteArray>
#include <QImage>
#include <QList>

QByteArray icoFile(const QList<QImage> &images);
