#pragma once
// The parts of the program that need libraries of their own (sound, printing, spelling) are
// modules beside it, in <bin>/../<libdir>/kestrova: each is loaded at its first use, so the
// program's start never waits for those libraries.

#include <QObject>

namespace ProgramModule {

enum Module { Sound, Printing, Spelling };

// The module's one instance, loaded at the first call and kept for the run; nullptr when the
// module cannot be loaded, which is said once as a warning.
QObject *instance(Module module);

template<typename Interface>
Interface *load(Module module)
{
    return qobject_cast<Interface *>(instance(module));
}

} // namespace ProgramModule
