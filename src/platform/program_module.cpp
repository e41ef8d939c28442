#include "platform/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <array>
#include <optional>

namespace {

struct ModuleFile {
    const char *relativePath; // to the program's folder
    const char *purpose;
};

constexpr std::array<ModuleFile, 3> Files{{
    {KESTROVA_SOUND_MODULE, "sound"},
    {KESTROVA_PRINTING_MODULE, "printing"},
    {KESTROVA_SPELLING_MODULE, "spelling"},
}};

} // namespace

QObject *ProgramModule::instance(Module module)
{
    // A module that failed stays failed for the run: one warning, not one per use.
    static std::array<std::optional<QObject *>, Files.size()> loaded;
    std::optional<QObject *> &slot = loaded.at(module);
    if (!slot) {
        const ModuleFile &file = Files.at(module);
        QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(file.relativePath)));
        slot = loader.instance();
        if (!*slot)
            qWarning("No %s: %s", file.purpose, qPrintable(loader.errorString()));
    }
    return *slot;
}
