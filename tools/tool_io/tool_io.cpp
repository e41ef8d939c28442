#include "tool_io.h"

#include "core/whole_file.h"

#include <QFile>
#include <cstdio>

void report(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

bool readSource(const QString &name, QByteArray *data)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot be read: %2").arg(name, file.errorString()));
        return false;
    }
    *data = file.readAll();
    return true;
}

bool writeOutput(const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (SaveWholeFile(path, bytes, &reason))
        return true;
    report(QStringLiteral("%1: cannot be written: %2").arg(path, reason));
    return false;
}
