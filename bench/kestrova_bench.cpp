// Measures the program as a user meets it: the time from process start to the main window
// painted (the splash's two-second waits and every sound faked away), the peak memory, and the
// time from a toolbar click in one window to the next window painted.
//
//   kestrova_bench startup     prints "startup_ms <ms since main()> maxrss_kb <kB>"
//   kestrova_bench switch N    prints one "switch_ms <ms>" line per switch, then the peak
//                              memory and the count of top-level widgets left
//   kestrova_bench creep A B   switches through every built window in turn and prints
//                              "rss_kb <switches> <kB> heap_kb <kB>" after A and after B switches

#include "app/register_windows.h"
#include "platform/main_toolbar.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "shared/activity_window.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#include <sys/resource.h>

namespace {

// Time runs on at once: a wait for the next second returns without sleeping.
class InstantClock : public Clock {
public:
    QDateTime now() const override { return start_.addMSecs(offset_); }
    void sleepMs(int ms) override { offset_ += qMax(ms, 1); }

private:
    QDateTime start_ = QDateTime::currentDateTime();
    qint64 offset_ = 0;
};

class SilentSound : public Sound {
public:
    bool playFile(const QString &) override { return true; }
    void beep() override {}
};

// No box may stop a measurement; any that shows up is reported.
class AnsweringDialogs : public Dialogs {
public:
    int messageBox(const QString &text, int, const QString &title) override
    {
        std::fprintf(stderr, "unexpected message box: %s: %s\n", qPrintable(title), qPrintable(text));
        return AnswerNo;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &, std::optional<QPoint>) override
    {
        return {};
    }
    std::optional<quint32> chooseColor(quint32) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontChoice &, const FontDialogOptions &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<QString> chooseSaveFile(const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};

// Calls back, from the main event loop, once a visible top-level window of a name has painted.
class PaintWatch : public QObject {
public:
    void expect(const QString &windowName, std::function<void()> then)
    {
        name_ = windowName;
        then_ = std::move(then);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!name_.isEmpty() && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget *w = static_cast<QWidget *>(o)->window();
            if (w->objectName() == name_ && w->isVisible()) {
                name_.clear();
                // Run the next step after this paint, as a user's next click would come.
                QTimer::singleShot(0, this, then_);
            }
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> then_;
};

ActivityWindow *visibleActivityWindow()
{
    for (QWidget *w : WindowRegistry::loaded())
        if (auto *a = qobject_cast<ActivityWindow *>(w); a && a->isVisible())
            return a;
    return nullptr;
}

long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident memory now (not the peak), and the heap the program holds: the heap figure tells a
// leak from pages the allocator keeps.
long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKb()
{
    return long(mallinfo2().uordblks / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
    const int switches = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    const int firstReport = argc > 3 && mode == QLatin1String("creep") ? switches : -1;
    const int total = firstReport >= 0 ? QString::fromLocal8Bit(argv[3]).toInt() : switches;

    // A first run: an empty program folder, the shipped content beside the binary.
    QTemporaryDir programDir;
    ProgramFolder::initialise();
    ProgramFolder::setFolders(programDir.path(), ProgramFolder::contentDir());
    MainToolbar::setSettingsFile(QDir(programDir.path()).filePath(QStringLiteral("Toolbar1.ini")));
    Services::setClock(std::make_shared<InstantClock>());
    Services::setSound(std::make_shared<SilentSound>());
    Services::setDialogs(std::make_shared<AnsweringDialogs>());
    registerAllWindows();

    PaintWatch watch;
    app.installEventFilter(&watch);
    // Each window has 20 seconds to paint.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [] {
        std::fprintf(stderr, "a window never painted\n");
        QApplication::exit(1);
    });
    watchdog.start(20000);
    auto *main = qobject_cast<Startfrm *>(WindowRegistry::show(QStringLiteral("Startfrm")));
    if (!main)
        return 1;

    // Word Scrambler and Thoughts in turn, each opened from the other's toolbar; for the creep,
    // every built window, the two forms of a window never one after the other.
    QList<int> buttons{10, 8};
    QStringList names{QStringLiteral("Form11"), QStringLiteral("Form6")};
    if (firstReport >= 0) {
        buttons = {2, 6, 3, 7, 4, 10, 5, 11, 8};
        names = {QStringLiteral("Form25"), QStringLiteral("Form3"),   QStringLiteral("Form44"),
                 QStringLiteral("Form3"),  QStringLiteral("Hangman"), QStringLiteral("Form11"),
                 QStringLiteral("Form9"),  QStringLiteral("Form11"),  QStringLiteral("Form6")};
    }
    int done = 0;
    QElapsedTimer sinceClick;
    std::function<void()> nextSwitch = [&] {
        if (done > 0 && firstReport < 0)
            std::printf("switch_ms %.2f\n", sinceClick.nsecsElapsed() / 1e6);
        if (done == firstReport || (firstReport >= 0 && done == total))
            std::printf("rss_kb %d %ld heap_kb %ld\n", done, residentKb(), heapInUseKb());
        if (done == total) {
            std::printf("maxrss_kb %ld\n", peakMemoryKb());
            std::printf("windows %lld\n", static_cast<long long>(QApplication::topLevelWidgets().size()));
            QApplication::exit(0);
            return;
        }
        ActivityWindow *from = visibleActivityWindow();
        if (!from) {
            QApplication::exit(1);
            return;
        }
        watchdog.start(20000);
        const int i = done++ % int(buttons.size());
        watch.expect(names[i], nextSwitch);
        sinceClick.start();
        from->MainToolbarClick(buttons[i]);
    };
    watch.expect(QStringLiteral("Startfrm"), [&] {
        if (mode == QLatin1String("startup")) {
            std::printf("startup_ms %lld maxrss_kb %ld\n", static_cast<long long>(sinceMain.elapsed()),
                        peakMemoryKb());
            QApplication::exit(0);
            return;
        }
        watch.expect(names.last(), nextSwitch);
        main->OpenWindowOfButton(buttons.last());
    });
    return app.exec();
}
