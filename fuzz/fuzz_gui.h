#pragma once
// For the targets that measure text: one GUI application on the offscreen platform for the whole
// run, with the program's font substitutions, as the program measures its pages.
#include "platform/fonts.h"

#include <QGuiApplication>

namespace fuzz {

inline void guiApplication()
{
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        auto *a = new QGuiApplication(argc, argv);
        Fonts::registerSubstitutions();
        return a;
    }();
    // The font caches are trimmed from the event loop's timers.
    QCoreApplication::processEvents();
    (void)app;
}

} // namespace fuzz
