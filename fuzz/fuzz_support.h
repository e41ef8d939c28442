#pragma once
// What the fuzz targets share: a check that stops the run, a private program folder, and dialogs
// that answer at once (a parser's message box must not wait for a user).
#include "core/program_folder.h"
#include "platform/services.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

// Says which requirement an input broke, then stops the run.
inline void require(bool condition, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: requirement at %s:%d does not hold\n", file, line);
        std::abort();
    }
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

class QuietDialogs : public Dialogs {
public:
    int messageBox(const QString &, int, const QString &) override { return AnswerOk; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &, std::optional<QPoint>) override
    {
        return std::nullopt;
    }
    std::optional<quint32> chooseColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &, const FontDialogOptions &) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return std::nullopt; }
};

// A temporary program folder (also the content folder) and quiet dialogs, set once. The folder
// goes when the target ends by exit (its time up); what a crash leaves, fuzz/run removes.
// libFuzzer still finds the corpus and artifact paths it was given relative to where it started.
inline QTemporaryDir &programFolder()
{
    // Named here: the default name would follow a GUI target's application name.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kestrova-fuzz-XXXXXX"));
    static const bool set = [] {
        const QString started = QDir::currentPath();
        ProgramFolder::setFolders(folder.path(), folder.path());
        QDir::setCurrent(started);
        Services::setDialogs(std::make_shared<QuietDialogs>());
        return true;
    }();
    (void)set;
    return folder;
}

// Writes `bytes` as the program folder's file `name`.
inline void writeProgramFile(const QString &name, const QByteArray &bytes)
{
    QFile file(programFolder().filePath(name));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
}

} // namespace fuzz
