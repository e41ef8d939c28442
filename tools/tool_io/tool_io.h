#pragma once
// The content checks' files: a source read whole, an output written whole, and every problem a
// line on stderr, where the build shows it.

#include <QByteArray>
#include <QString>

void report(const QString &line);
// The whole of the source `name`; false, reported, when it cannot be read.
bool readSource(const QString &name, QByteArray *data);
// Replaces the file at `path` with `bytes` whole, so a failed run leaves no half-written output;
// false, reported, when it cannot be written.
bool writeOutput(const QString &path, const QByteArray &bytes);
