#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Replaces the file at `path` whole through a temporary file beside it, so the old file stays
// until the new one is complete. On failure `reason` gets the system's reason.
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Why the last operation on `file` failed. A write cut short sets no error on the file; the
// system's reason is then in errno.
QString FileFailureReason(const QFileDevice &file);
