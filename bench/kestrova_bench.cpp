// Measures the program as a user meets it: the time from process start to the first frame (the
// splash) and to the main window painted (with the splash's waits, or with them faked away), the
// peak memory, window openings, returns and switches from a real click on a toolbar button to the
// window drawn whole on the X server, and the longest stretch the GUI thread handles no timer over
// a walk through every built window.
//
//   kestrova_bench startup [waits]
//                              prints "first_frame_ns <epoch ns> main_ns <epoch ns>
//                              startup_ms <ms since main()> maxrss_kb <kB> libraries <shared
//                              objects loaded at the first frame>", the times up to Qt's paint
//                              of the window handled; the splash's waits faked away unless
//                              "waits" is given
//   kestrova_bench walk [S]    the walk (class Walk) with the real sound player and S switches
//                              (100 unless given): prints "open|return <n> <window> <ms> cpu <ms>
//                              faults <n>" and "switch <n> <window> ...", each from the press
//                              sent to the window drawn whole on the X server, with the process's
//                              processor time and page faults from the press to the window's paint
//                              handled; the resident memory after every window was opened once,
//                              right after the switches and settled; the longest GUI-thread gap
//                              with the thread's own processor time in it, and each gap over 50
//                              ms with the step it fell in. Run under valgrind --tool=callgrind
//                              --collect-atstart=no with BENCH_COLLECT=<window> set, it counts
//                              only that window's openings, from the press to the end of the
//                              window's Activate (which the next click waits for), each opening
//                              in its own file
//   kestrova_bench switch N    prints one "switch_ms <ms>" line per switch (a real click in one
//                              window to the next drawn on the X server), then the peak memory
//                              and the count of top-level widgets left
//   kestrova_bench creep S N   switches through every built window in turn, about N switches,
//                              and after about every S prints "rss_kb <switches> <kB> heap_kb
//                              <kB>" right away and "settled_rss_kb <switches> <kB> heap_kb <kB>"
//                              once the program has had its moment to itself; S is rounded up to
//                              whole rounds through the windows, so each reading is taken on the
//                              same window, and N up to a multiple of it
//   kestrova_bench planner N   with a year file of 366 full days: N switches from Thoughts into
//                              the Daily Planner ("planner_switch_ms <ms>" each, timed as a
//                              switch), then N times a month of 31 full days listed and painted
//                              ("month_view_ms <ms>", the handler and Qt's repaint)
//   kestrova_bench todospell N the To Do List opened with 500 filled rows that hold no questioned
//                              word, then N spelling checks of them ("todo_spell_ms <ms>" each)

#include "bench_dialogs.h"
#include "process_figures.h"
#include "screen_probe.h"
#include "walk_stay.h"
#include "app/register_windows.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/widgets/month_view.h"
#include "plus/planner/planner_window.h"
#include "plus/todo/todo_window.h"
#include "core/planner_year_file.h"
#include "app/program.h"
#include "platform/widgets/main_toolbar.h"
#include "core/program_folder.h"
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

// The button of a toolbar index in a window of the program, as it shows on screen.
QWidget *toolbarButton(QWidget *window, int index)
{
    auto *bar = window ? window->findChild<MainToolbar *>() : nullptr;
    QAction *action = bar ? bar->button(QString::number(index)) : nullptr;
    return action ? bar->widgetForAction(action) : nullptr;
}

// Calls back once a visible top-level window of a name has painted and its Activate has come
// to its end, from the main event loop, as a user's next click comes: a click is input, which
// the program's YieldEvents never handles, so it cannot run inside an Activate. The figures are
// kept in `last`: after clickFor, from the press sent to the window drawn whole on the X server,
// with the processor time and page faults up to Qt's paint of it.
class PaintWatch : public QObject {
public:
    struct Figures {
        double ms = 0;
        double cpuMs = 0;
        long faults = 0;
    };
    Figures last;

    explicit PaintWatch(ScreenProbe *probe) : probe_(probe) {}

    void expect(const QString &windowName, std::function<void()> then)
    {
        name_ = windowName;
        then_ = std::move(then);
        clicked_ = false;
    }
    // A real click on button `index` of `from`'s toolbar, the window of that name expected;
    // `pressed` runs as the press goes out.
    void clickFor(QWidget *from, int index, const QString &windowName, std::function<void()> then,
                  std::function<void()> pressed = {})
    {
        QWidget *button = toolbarButton(from, index);
        if (!button || !probe_) {
            std::fprintf(stderr, "no button %d to click\n", index);
            QApplication::exit(1);
            return;
        }
        expect(windowName, std::move(then));
        probe_->click(button, [this, pressed = std::move(pressed)](qint64 ns) {
            if (pressed)
                pressed();
            startAt(ns);
        });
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
                    last = {(ScreenProbe::nowNs() - startNs_) / 1e6, processCpuMs() - cpuAtStart_,
                            minorFaults() - faultsAtStart_};
                    const auto onScreen = [this, window, then] {
                        if (!clicked_ || !window) {
                            QTimer::singleShot(0, this, then);
                            return;
                        }
                        probe_->whenPainted(window, startNs_, [this, then](qint64 ns) {
                            if (ns < 0) {
                                std::fprintf(stderr, "a window was never drawn on the screen\n");
                                QApplication::exit(1);
                                return;
                            }
                            last.ms = (ns - startNs_) / 1e6;
                            then();
                        });
                    };
                    auto *pw = qobject_cast<ProgramWindow *>(window.data());
                    if (!pw || pw->activationsEnded() > 0) {
                        onScreen();
                        return;
                    }
                    connect(pw, &ProgramWindow::activated, this, onScreen, Qt::SingleShotConnection);
                });
            }
        }
        return false;
    }

private:
    void startAt(qint64 ns)
    {
        startNs_ = ns;
        clicked_ = true;
        cpuAtStart_ = processCpuMs();
        faultsAtStart_ = minorFaults();
    }

    ScreenProbe *probe_;
    QString name_;
    std::function<void()> then_;
    qint64 startNs_ = 0;
    bool clicked_ = false;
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
// user would feel, reported with the step of the walk it fell in. Beside each gap, the GUI
// thread's own processor time in it: a gap the thread spent waiting for the machine (a loaded
// one schedules it late) is the machine's, the processor time in it is the program's.
class FreezeProbe : public QObject {
public:
    QString step = QStringLiteral("start");
    double longest = 0;
    double longestCpu = 0;

    FreezeProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double gap = since_.nsecsElapsed() / 1e6;
            const double cpu = threadCpuMs() - cpuSince_;
            since_.start();
            cpuSince_ = threadCpuMs();
            if (gap > longest) {
                longest = gap;
                longestCpu = cpu;
            }
            // Named by the step it began in, and the one it ended in when they differ: a gap that
            // begins while a window paints and ends in the next step belongs to the first.
            if (gap > 50)
                std::printf("freeze_ms %.1f cpu %.1f %s\n", gap, cpu,
                            qPrintable(begun_ == step ? step : begun_ + QStringLiteral(" into ") + step));
            begun_ = step;
        });
        since_.start();
        cpuSince_ = threadCpuMs();
        timer_.start(2);
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double cpuSince_ = 0;
    QString begun_ = step;
};

// The heap the program holds, beside the resident memory: it tells a leak from pages the
// allocator keeps.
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

// Every built window opened for the first time from the main window, and after a stay in it back
// to the main window; then switches, each window opened from the previous one's toolbar (the
// windows in turn, with the one it leaves closing on the way); then the memory, right after the
// switches and once the program has had a moment to itself. Every step is a real click on a
// toolbar button, made after a stay on the window it is made in where a user would read first.
class Walk : public QObject {
public:
    Walk(Startfrm *main, PaintWatch &watch, QTimer &watchdog, int switches)
        : QObject(QCoreApplication::instance()), main_(main), watch_(watch), watchdog_(watchdog), switches_(switches),
          collect_(qEnvironmentVariable("BENCH_COLLECT"))
    {
        std::printf("walk_windows %lld\n", static_cast<long long>(walkWindows().size()));
    }

    void begin() { stay([this] { openFirst(0); }); }

private:
    // A user's while on a window before the next click.
    void stay(const std::function<void()> &then)
    {
        watchdog_.start(20000 + int(kWalkStay.count()));
        QTimer::singleShot(kWalkStay, this, then);
    }

    // The opening of one window timed, the callgrind count of it kept to the window named.
    void click(QWidget *from, int button, const QString &name, const std::function<void()> &then)
    {
        watchdog_.start(20000);
        const bool counted = name == collect_;
        watch_.clickFor(
            from, button, name,
            [counted, then] {
                if (counted) {
                    CALLGRIND_TOGGLE_COLLECT;
                    // Each opening in a file of its own, so the first compares with the later ones.
                    CALLGRIND_DUMP_STATS;
                }
                then();
            },
            [counted] {
                if (counted)
                    CALLGRIND_TOGGLE_COLLECT;
            });
    }

    void print(const char *what, int n, const QString &name)
    {
        std::printf("%s %d %s %.2f cpu %.2f faults %ld\n", what, n, qPrintable(name), watch_.last.ms,
                    watch_.last.cpuMs, watch_.last.faults);
    }

    void openFirst(int i)
    {
        const auto &windows = walkWindows();
        if (i == int(windows.size())) {
            std::printf("rss_kb opened_once %ld heap_kb %ld\n", residentKb(), heapInUseKb());
            stay([this] { startSwitches(); });
            return;
        }
        const auto &[button, name] = windows[i];
        freezes_.step = QStringLiteral("opening %1 from the main window (first)").arg(name);
        click(main_, button, name, [this, i, name] {
            print("open", i, name);
            if (i == 0) {
                // The user's first answer: the first sound of the run.
                freezes_.step = QStringLiteral("first sound");
                PlayNamedSound(kDefaultSoundFile);
            }
            freezes_.step = QStringLiteral("a stay in %1").arg(name);
            stay([this, i, name] {
                freezes_.step = QStringLiteral("back to the main window from %1").arg(name);
                click(WindowRegistry::find(name), 1, QStringLiteral("Startfrm"), [this, i, name] {
                    print("return", i, name);
                    freezes_.step = QStringLiteral("a stay on the main window");
                    stay([this, i] { openFirst(i + 1); });
                });
            });
        });
    }

    void startSwitches()
    {
        const auto &[button, name] = walkWindows().first();
        freezes_.step = QStringLiteral("opening %1 from the main window (again)").arg(name);
        click(main_, button, name, [this] { switchNext(0); });
    }

    void switchNext(int j)
    {
        const auto &windows = walkWindows();
        if (j == switches_) {
            std::printf("rss_kb switched %d %ld heap_kb %ld\n", j, residentKb(), heapInUseKb());
            freezes_.step = QStringLiteral("settling");
            // What stays once the program has had a moment to itself: the pages it hands back a
            // while after a window closed are gone by then.
            watchdog_.start(20000);
            QTimer::singleShot(kSettle, this, [this] { finish(); });
            return;
        }
        const auto &[button, name] = windows[(j + 1) % windows.size()];
        freezes_.step = QStringLiteral("switch to %1").arg(name);
        click(WindowRegistry::find(windows[j % windows.size()].second), button, name, [this, j, name] {
            print("switch", j, name);
            switchNext(j + 1);
        });
    }

    void finish()
    {
        std::printf("settled_rss_kb %ld heap_kb %ld\n", residentKb(), heapInUseKb());
        std::printf("longest_gap_ms %.1f cpu %.1f\n", freezes_.longest, freezes_.longestCpu);
        std::printf("maxrss_kb %ld\n", peakMemoryKb());
        QApplication::exit(0);
    }

    Startfrm *main_;
    PaintWatch &watch_;
    QTimer &watchdog_;
    int switches_;
    // The one window whose openings callgrind counts (outside valgrind the toggles do nothing).
    QString collect_;
    FreezeProbe freezes_;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
    const bool walking = mode == QLatin1String("walk");
    const int switches = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : walking ? 100 : 20;
    const bool creep = argc > 3 && mode == QLatin1String("creep");
    int reportEvery = creep ? qMax(switches, 1) : -1;
    // The planner's run ends in the planner: N switches into it, N - 1 back to Thoughts.
    int total = creep                              ? QString::fromLocal8Bit(argv[3]).toInt()
                : mode == QLatin1String("planner") ? 2 * switches - 1
                                                   : switches;

    // A first run: an empty program folder, the shipped content beside the binary.
    QTemporaryDir programDir;
    Fonts::registerSubstitutions();
    ProgramFolder::initialise();
    ProgramFolder::setFolders(programDir.path(), ProgramFolder::contentDir());
    MainToolbar::setSettingsFile(QDir(programDir.path()).filePath(QStringLiteral("Toolbar1.ini")));
    // The splash's waits as the user has them, or faked away.
    if (mode == QLatin1String("startup") && argc > 2 && argv[2] == QLatin1String("waits"))
        Services::setClock(std::make_shared<SystemClock>());
    else
        Services::setClock(std::make_shared<InstantClock>());
    if (walking)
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
    // Window figures are taken on the X server; the start-up runs without the probe's thread.
    std::unique_ptr<ScreenProbe> probe;
    if (mode != QLatin1String("startup") && mode != QLatin1String("todospell") && !(probe = ScreenProbe::open()))
        return 1;
    PaintWatch watch(probe.get());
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
    if (creep) {
        buttons.clear();
        for (int form : {0, 1})
            for (const WindowRow &row : WindowCatalogue::rows())
                if (form < row.buttons.size())
                    buttons << row.buttons.at(form).index;
        names.clear();
        for (int button : std::as_const(buttons))
            names << QString::fromLatin1(WindowCatalogue::ofButton(button)->name);
        // Each reading on the same window: windows differ in size by megabytes.
        const auto roundUp = [](int n, int step) { return (n + step - 1) / step * step; };
        reportEvery = roundUp(reportEvery, int(buttons.size()));
        total = roundUp(total, reportEvery);
    }
    int done = 0;
    std::function<void()> nextSwitch = [&] {
        if (planner && done > 0 && done % 2 == 1)
            std::printf("planner_switch_ms %.2f\n", watch.last.ms);
        else if (!planner && done > 0 && reportEvery < 0)
            std::printf("switch_ms %.2f\n", watch.last.ms);
        if (planner && done == total) {
            measureMonthView(switches);
            QApplication::exit(0);
            return;
        }
        const auto goOn = [&] {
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
            watch.clickFor(from, buttons[i], names[i], nextSwitch);
        };
        if (reportEvery > 0 && done > 0 && done % reportEvery == 0) {
            std::printf("rss_kb %d %ld heap_kb %ld\n", done, residentKb(), heapInUseKb());
            // Read again once the pages the last closed window freed have been handed back.
            watchdog.start(20000 + int(kSettle.count()));
            QTimer::singleShot(kSettle, &app, [&, goOn] {
                std::printf("settled_rss_kb %d %ld heap_kb %ld\n", done, residentKb(), heapInUseKb());
                std::fflush(stdout);
                goOn();
            });
            return;
        }
        goOn();
    };
    watch.expect(QStringLiteral("Startfrm"), [&] {
        if (mode == QLatin1String("startup")) {
            std::printf("first_frame_ns %lld main_ns %lld startup_ms %lld maxrss_kb %ld libraries %d\n", firstFrame.at,
                        epochNs(), static_cast<long long>(sinceMain.elapsed()), peakMemoryKb(), firstFrame.libraries);
            QApplication::exit(0);
            return;
        }
        if (walking) {
            (new Walk(main, watch, watchdog, switches))->begin();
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
