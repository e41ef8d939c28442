#include "core/program_folder.h"

#include "core/regular_file.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString g_programDir;
QString g_contentDir;
} // namespace

namespace ProgramFolder {

void initialise()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::home().filePath(QStringLiteral(".local/share/Kestrova"));
    QDir().mkpath(dir);
    const QString content = QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath(QStringLiteral("../share/kestrova"));
    setFolders(dir, QDir::cleanPath(content));
}

void setFolders(const QString &programDir, const QString &contentDir)
{
    g_programDir = QDir(programDir).absolutePath();
    g_contentDir = QDir(contentDir).absolutePath();
    QDir().mkpath(g_programDir);
    QDir::setCurrent(g_programDir);
}

QString programDir() { return g_programDir; }
QString contentDir() { return g_contentDir; }

bool isBareName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && trimmed != QLatin1String(".") && trimmed != QLatin1String("..") && !name.contains(QChar(0));
}

QString findInFolder(const QString &dir, const QString &name)
{
    if (dir.isEmpty() || !isBareName(name))
        return {};
    // Whatever stands under the name is the file, a FIFO, a device or a folder included: its
    // reader refuses it as damaged instead of silently reading a file of another folder.
    QDir d(dir);
    const QString exact = d.filePath(name);
    if (const QFileInfo info(exact); info.exists() || info.isSymLink())
        return exact;
    const QStringList entries =
        d.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    return {};
}

QString findForRead(const QString &name)
{
    QString p = findInFolder(g_programDir, name);
    if (p.isEmpty())
        p = findInFolder(g_contentDir, name);
    return p;
}

QString pathForWrite(const QString &name, QString *reason)
{
    if (!isBareName(name) || g_programDir.isEmpty())
        return {};
    const QString own = findInFolder(g_programDir, name);
    if (!own.isEmpty())
        return own;
    const QString target = QDir(g_programDir).filePath(name);
    const QString shipped = findInFolder(g_contentDir, name);
    if (shipped.isEmpty())
        return target;
    // Without the copy, a record written in place would make a new file of that record alone.
    QString why;
    const auto bytes = RegularFile::read(shipped, FileLimits::RecordFile, &why);
    if (bytes && SaveWholeFile(target, *bytes, &why))
        return target;
    if (why.isEmpty())
        why = QStringLiteral("Unknown error");
    if (reason)
        *reason = why;
    return {};
}

QString backgroundPictureFile(const QString &value)
{
    static const QRegularExpression picture(QStringLiteral("^WP([1-9]|1[0-6])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = picture.match(value);
    return m.hasMatch() ? QStringLiteral("WP") + m.captured(1) + QStringLiteral(".jpg") : QString();
}

QString contentPath(const QString &relative)
{
    return QDir(g_contentDir).filePath(relative);
}

} // namespace ProgramFolder
