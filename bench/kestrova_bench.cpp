// Measures the program as a user meets it: the time from process start to the first frame (the
// splash) and to the main window painted (the splash's two-second waits faked away), the peak
// memory, the time from a toolbar click in one window to the next window painted, and the
// longest stretch the GUI thread handles no timer over a walk through every built window.
//
//   kestrova_bench startup     prints "first_frame_ns <epoch ns> main_ns <epoch ns>
//                              startup_ms <ms since main()> maxrss_kb <kB> libraries <shared
//                              objects loaded at the first frame>"
//   kestrova_bench walk        opens every built window twice from the previous one's toolbar
//                              with the real sound player and plays the first sound after the
//                              first window; prints "open <n> <window> <ms> cpu <ms> faults <n>"
//                              (the process's processor time and page faults in it), the RSS with every
//                              window opened once and after 28 switches more (also with the
//                              allocator's free pages trimmed), and each GUI-thread
//                              freeze over 50 ms with the step it fell in; then goes back to
//                              the main window once from each window, after a while in it
//                              ("return <n> <window> <ms> cpu <ms> faults <n>"); run under
//                              valgrind --tool=callgrind --collect-atstart=no with
//                              BENCH_COLLECT=<window> set, it counts only that window's
//                              openings, from the click to the end of the window's Activate
//                              (which the next click waits for), each opening in its own file
//   kestrova_bench switch N    prints one "switch_ms <ms>" line per switch, then the peak
//                              memory and the count of top-level widgets left
//   kestrova_bench creep A B   switches through every built window in turn and prints
//                              "rss_kb <switches> <kB> heap_kb <kB>" after A and after B switches
//   kestrova_bench planner N   with a year file of 366 full days: N switches from Thoughts into
//                              the Daily Planner ("planner_switch_ms <ms>" each), then N times a
//                              month of 31 full days listed and painted ("month_view_ms <ms>")
//   kestrova_bench todospell N the To Do List opened with 500 filled rows that hold no questioned
//                              word, then N spelling checks of them ("todo_spell_ms <ms>" each)

#include "bench_dialogs.h"
#include "process_figures.h"
#include "walk_stay.h"
#include "app/register_windows.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/month_view.h"
#include "plus/planner/planner_window.h"
#include "plus/todo/todo_window.h"
#include "shared/planner_year_file.h"
#include "app/program.h"
#include "platform/main_toolbar.h"
#include "platform/program_folder.h"
#include "platform/real_services.h"
#include "platform/services.h"
#include "shared/activity_window.h"
#include "shared/sound_routines.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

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

// Calls back once a visible top-level window of a name has painted and its Activate has come
// to its end, from the main event loop, as a user's next click comes: a click is input, which
// the program's YieldEvents never handles, so it cannot run inside an Activate. The figures
// from start() to the painted frame are kept in `last`.
class PaintWatch : public QObject {
public:
    struct Figures {
        double ms = 0;
        double cpuMs = 0;
        long faults = 0;
    };
    Figures last;

    void start()
    {
        clock_.start();
        cpuAtStart_ = processCpuMs();
        faultsAtStart_ = minorFaults();
    }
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
                // The frame is painted once this paint's handler has returned.
                QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(w), then = then_] {
                    last = {clock_.nsecsElapsed() / 1e6, processCpuMs() - cpuAtStart_, minorFaults() - faultsAtStart_};
                    auto *pw = qobject_cast<ProgramWindow *>(window.data());
                    if (!pw || pw->activationsEnded() > 0) {
                        QTimer::singleShot(0, this, then);
                        return;
                    }
                    connect(pw, &ProgramWindow::activated, this, [this, then] { QTimer::singleShot(0, this, then); },
                            Qt::SingleShotConnection);
                });
            }
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> then_;
    QElapsedTimer clock_;
    double cpuAtStart_ = 0;
    long faultsAtStart_ = 0;
};

ActivityWindow *visibleActivityWindow()
{
    for (QWidget *w : WindowRegistry::loaded())
        if (auto *a = qobject_cast<ActivityWindow *>(w); a && a->isVisible())
            return a;
    return nullptr;
}

// Notes the time of the first paint of any top-level window: the program's first frame.
class FirstFrame : public QObject {
public:
    long long at = 0;
    int libraries = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (at == 0 && e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            QTimer::singleShot(0, this, [this] {
                if (at == 0) {
                    at = epochNs();
                    libraries = loadedLibraries();
                }
            });
        return false;
    }
};

// A timer on the GUI thread that should fire every 2 ms: each gap over 50 ms is a freeze the
// user would feel, reported with the step of the walk it fell in.
class FreezeProbe : public QObject {
public:
    QString step = QStringLiteral("start");
    double longest = 0;

    FreezeProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double gap = since_.nsecsElapsed() / 1e6;
            since_.start();
            longest = qMax(longest, gap);
            // Named by the step it began in, and the one it ended in when they differ: a gap that
            // begins while a window paints and ends in the next step belongs to the first.
            if (gap > 50)
                std::printf("freeze_ms %.1f %s\n", gap,
                            qPrintable(begun_ == step ? step : begun_ + QStringLiteral(" into ") + step));
            begun_ = step;
        });
        since_.start();
        timer_.start(2);
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    QString begun_ = step;
};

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

// Every day of the year saved with all 14 lines filled, February 29 included.
void writeFullYear(int year)
{
    DayBoxes boxes;
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        boxes.times[i] = QStringLiteral("10:30 AM");
        boxes.entries[i] = QStringLiteral("Appointment number %1 with a note of some length").arg(i + 1);
    }
    const PlannerDayRecord record = FillDayRecord(boxes);
    for (int month = 1; month <= 12; ++month) {
        const int days = month == 2 ? 29 : QDate(year, month, 1).daysInMonth();
        for (int day = 1; day <= days; ++day)
            WritePlannerDay(year, PlannerDayKey(month, day), record);
    }
}

// The month view of January (31 full days, 434 lines) opened and painted, `runs` times.
void measureMonthView(int runs)
{
    auto *planner = qobject_cast<Zcalandar1 *>(WindowRegistry::find(QStringLiteral("Zcalandar1")));
    if (!planner)
        return;
    auto *calendar = planner->findChild<MonthView *>(QStringLiteral("MonthView1"));
    auto *grid = planner->findChild<FlexGrid *>(QStringLiteral("VSGd1"));
    const QDate january(calendar->year(), 1, 15);
    calendar->setSelectedDate(january);
    emit calendar->selectionChanged(january);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        planner->ViewMonthCommand();
        grid->repaint();
        std::printf("month_view_ms %.2f rows %d\n", t.nsecsElapsed() / 1e6, grid->rows() - 1);
        planner->CloseMonthView();
    }
}

// The To Do List's spelling check of 500 filled rows with no questioned word, `runs` times.
void measureToDoSpell(int runs)
{
    auto *todo = qobject_cast<ToDo1 *>(WindowRegistry::find(QStringLiteral("ToDo1")));
    if (!todo)
        return;
    for (int r = 1; r <= 500; ++r)
        todo->grid()->setTextAt(r, 1, QStringLiteral("Task %1 of the long list").arg(r, 3, 10, QLatin1Char('0')));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        todo->SpellCheckEntries();
        std::printf("todo_spell_ms %.2f\n", t.nsecsElapsed() / 1e6);
    }
}

const QList<std::pair<int, QString>> &walkWindows()
{
    // Each window by its lowest button, in the catalogue's order.
    static const QList<std::pair<int, QString>> windows = [] {
        QList<std::pair<int, QString>> list;
        for (const WindowRow &row : WindowCatalogue::rows()) {
            const QList<int> indexes = row.buttonIndexes();
            if (!indexes.isEmpty())
                list.append({*std::min_element(indexes.begin(), indexes.end()), QString::fromLatin1(row.name)});
        }
        return list;
    }();
    return windows;
}

// Back to the main window once from every built window, as a user comes back after a while in it:
// from the window the walk ended in, then from each window opened from the main window and left
// alone for the same stay as the yardstick's. Prints "return <n> <window> <ms> cpu <ms> faults
// <n>", from the toolbar's button 1 to the main window painted and its Activate ended.
void comeBackRound(Startfrm *main, PaintWatch &watch, QTimer &watchdog, FreezeProbe *probe)
{
    const auto &windows = walkWindows();
    auto done = std::make_shared<int>(0);
    auto back = std::make_shared<std::function<void()>>();
    *back = [=, &watch, &watchdog] {
        ActivityWindow *from = visibleActivityWindow();
        if (!from) {
            QApplication::exit(1);
            return;
        }
        const QString name = from->objectName();
        probe->step = QStringLiteral("back to the main window from %1").arg(name);
        watchdog.start(20000);
        watch.expect(QStringLiteral("Startfrm"), [=, &watch, &watchdog] {
            std::printf("return %d %s %.2f cpu %.2f faults %ld\n", *done, qPrintable(name), watch.last.ms,
                        watch.last.cpuMs, watch.last.faults);
            // The walk ended in the last window: the others are opened in turn for the returns left.
            if (*done == int(windows.size()) - 1) {
                QApplication::exit(0);
                return;
            }
            const auto &[button, next] = windows[(*done)++];
            probe->step = QStringLiteral("opening %1 from the main window").arg(next);
            watchdog.start(20000);
            watch.expect(next, [back] { QTimer::singleShot(kWalkStay, *back); });
            watch.start();
            main->ToolbarClick(button);
        });
        watch.start();
        from->MainToolbarClick(1);
    };
    (*back)();
}

} // namespace

// Every built window in turn, each from the previous one's toolbar: the first round opens each
// for the first time, the second round again, then four rounds more to see whether memory stays.
// Then back to the main window from each (comeBackRound).
void walk(Startfrm *main, PaintWatch &watch, QTimer &watchdog)
{
    const auto &windows = walkWindows();
    const int rounds = int(windows.size());
    std::printf("walk_rounds %d\n", rounds);
    // Four rounds more, so the last figure is taken on the same window as the one after two.
    const int total = 6 * rounds;
    auto *probe = new FreezeProbe;
    auto done = std::make_shared<int>(0);
    auto next = std::make_shared<std::function<void()>>();
    // The one window whose openings callgrind counts (outside valgrind the toggles do nothing).
    const QString collect = qEnvironmentVariable("BENCH_COLLECT");
    *next = [=, &watch, &watchdog] {
        const int k = *done;
        if (k > 0) {
            const QString &name = windows[(k - 1) % rounds].second;
            if (name == collect) {
                CALLGRIND_TOGGLE_COLLECT;
                // Each opening in a file of its own, so the first compares with the later ones.
                CALLGRIND_DUMP_STATS;
            }
            // The program's own processor time in an opening; the rest of its time it waited (the
            // X server, the window manager, the disk).
            std::printf("open %d %s %.2f cpu %.2f faults %ld\n", k - 1, qPrintable(name), watch.last.ms,
                        watch.last.cpuMs, watch.last.faults);
        }
        if (k == 1) {
            // The user's first answer: the first sound of the run.
            probe->step = QStringLiteral("first sound");
            PlayNamedSound(kDefaultSoundFile);
        }
        if (k == rounds || k == 2 * rounds || k == total)
            std::printf("rss_kb %d %ld heap_kb %ld\n", k, residentKb(), heapInUseKb());
        if (k == 2 * rounds || k == total) {
            // What is left when the allocator hands its free pages back: a leak stays.
            malloc_trim(0);
            std::printf("trimmed_rss_kb %d %ld heap_kb %ld\n", k, residentKb(), heapInUseKb());
        }
        if (k == total) {
            std::printf("longest_gap_ms %.1f\n", probe->longest);
            std::printf("maxrss_kb %ld\n", peakMemoryKb());
            // What stays once the program has had a moment to itself: memory it gives back a
            // while after a window closed (the spelling dictionary) is gone by then.
            QTimer::singleShot(3000, [=, &watch, &watchdog] {
                std::printf("settled_rss_kb %ld heap_kb %ld\n", residentKb(), heapInUseKb());
                comeBackRound(main, watch, watchdog, probe);
            });
            return;
        }
        const auto &[button, name] = windows[k % rounds];
        probe->step = QStringLiteral("opening %1 (%2)").arg(name, k < rounds ? QStringLiteral("first") : QStringLiteral("again"));
        ++*done;
        watchdog.start(20000);
        watch.expect(name, *next);
        if (name == collect)
            CALLGRIND_TOGGLE_COLLECT;
        watch.start();
        if (k == 0)
            main->ToolbarClick(button);
        else if (ActivityWindow *from = visibleActivityWindow())
            from->MainToolbarClick(button);
        else
            QApplication::exit(1);
    };
    (*next)();
}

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
    // The planner's run ends in the planner: N switches into it, N - 1 back to Thoughts.
    const int total = firstReport >= 0 ? QString::fromLocal8Bit(argv[3]).toInt()
                      : mode == QLatin1String("planner") ? 2 * switches - 1
                                                         : switches;

    // A first run: an empty program folder, the shipped content beside the binary.
    QTemporaryDir programDir;
    Fonts::registerSubstitutions();
    ProgramFolder::initialise();
    ProgramFolder::setFolders(programDir.path(), ProgramFolder::contentDir());
    MainToolbar::setSettingsFile(QDir(programDir.path()).filePath(QStringLiteral("Toolbar1.ini")));
    Services::setClock(std::make_shared<InstantClock>());
    if (mode == QLatin1String("walk"))
        Services::setSound(std::make_shared<QtSound>());
    else
        Services::setSound(std::make_shared<SilentSound>());
    // No box may stop a measurement; any that shows up is reported.
    Services::setDialogs(std::make_shared<BenchDialogs>([](const QString &text, int, const QString &title) {
        // The spelling check ends with its message; it is part of the measurement.
        if (title == QLatin1String("Spelling Check"))
            return int(AnswerOk);
        std::fprintf(stderr, "unexpected message box: %s: %s\n", qPrintable(title), qPrintable(text));
        return int(AnswerNo);
    }));

    FirstFrame firstFrame;
    app.installEventFilter(&firstFrame);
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
    auto *main = qobject_cast<Startfrm *>(StartProgram());
    if (!main)
        return 1;

    // Word Scrambler and Thoughts in turn, each opened from the other's toolbar; for the creep,
    // every built window, the two forms of a window never one after the other.
    QList<int> buttons{10, 8};
    QStringList names{QStringLiteral("Form11"), QStringLiteral("Form6")};
    const bool planner = mode == QLatin1String("planner");
    if (planner) {
        writeFullYear(Services::clock().today().year());
        buttons = {12, 10};
        names = {QStringLiteral("Zcalandar1"), QStringLiteral("Form11")};
    }
    if (firstReport >= 0) {
        buttons.clear();
        for (int form : {0, 1})
            for (const WindowRow &row : WindowCatalogue::rows())
                if (form < row.buttons.size())
                    buttons << row.buttons.at(form).index;
        names.clear();
        for (int button : std::as_const(buttons))
            names << QString::fromLatin1(WindowCatalogue::ofButton(button)->name);
    }
    int done = 0;
    std::function<void()> nextSwitch = [&] {
        if (planner && done > 0 && done % 2 == 1)
            std::printf("planner_switch_ms %.2f\n", watch.last.ms);
        else if (!planner && done > 0 && firstReport < 0)
            std::printf("switch_ms %.2f\n", watch.last.ms);
        if (planner && done == total) {
            measureMonthView(switches);
            QApplication::exit(0);
            return;
        }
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
        watch.start();
        from->MainToolbarClick(buttons[i]);
    };
    watch.expect(QStringLiteral("Startfrm"), [&] {
        if (mode == QLatin1String("startup")) {
            std::printf("first_frame_ns %lld main_ns %lld startup_ms %lld maxrss_kb %ld libraries %d\n", firstFrame.at,
                        epochNs(), static_cast<long long>(sinceMain.elapsed()), peakMemoryKb(), firstFrame.libraries);
            QApplication::exit(0);
            return;
        }
        if (mode == QLatin1String("walk")) {
            walk(main, watch, watchdog);
            return;
        }
        if (mode == QLatin1String("todospell")) {
            watch.expect(QStringLiteral("ToDo1"), [&] {
                measureToDoSpell(switches);
                QApplication::exit(0);
            });
            main->OpenWindowOfButton(13);
            return;
        }
        watch.expect(names.last(), nextSwitch);
        main->OpenWindowOfButton(buttons.last());
    });
    return app.exec();
}
