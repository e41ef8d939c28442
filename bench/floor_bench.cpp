// The floor the program's start-up is held against: a bare Qt program that shows the splash's
// picture and its two texts in plain labels and nothing else. Also the yardstick for the
// program's windows: bare Qt windows of the program's kind, opened, left and switched between by
// real clicks on their toolbars.
//
//   kestrova_floor_bench PICTURE startup     prints "first_frame_ns <epoch ns> maxrss_kb <kB>
//                                            libraries <shared objects loaded>"
//   kestrova_floor_bench PICTURE walk N      N rounds of a window opened from the first and back
//                                            to the first, then N switches (Yardstick below);
//                                            prints "open_ms|return_ms|switch_ms <ms> cpu <ms>
//                                            faults <n>", from the press sent to the window drawn
//                                            whole on the X server, processor time and page
//                                            faults from the press to the window's paint

#include "process_figures.h"
#include "walk_stay.h"

#include "screen_probe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

namespace {

// Calls back once, from the event loop, after a top-level window's first paint.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == window_ && e->type() == QEvent::Paint && then_) {
            QTimer::singleShot(0, this, [this, then = std::exchange(then_, {})] {
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> then_;
};

QWidget *splashLike(const QString &picture)
{
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    auto *name = new QLabel(QStringLiteral("Kestrova"));
    QFont nameFont(QStringLiteral("Liberation Serif"), 36, QFont::Bold, true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignHCenter);
    auto *image = new QLabel;
    image->setPixmap(QPixmap(picture).scaled(253, 118));
    auto *version = new QLabel(QStringLiteral("Version 6.0"));
    version->setFont(QFont(QStringLiteral("Liberation Serif"), 21, QFont::Bold));
    version->setAlignment(Qt::AlignHCenter);
    layout->addWidget(name);
    layout->addWidget(image);
    layout->addWidget(version);
    return w;
}

// A window like the program's: maximised, a menu bar, the toolbar of 20 buttons with the
// program's icons, and 110 controls placed by hand as the program's tables place them. Its own
// button is off, as in the program's windows.
QMainWindow *programLike(const QString &content, int own)
{
    auto *w = new QMainWindow;
    // The program's design size, which it keeps where no window manager maximises it.
    w->resize(800, 600);
    for (const auto &[title, items] : {std::pair{"&Options", 9}, {"&Activities", 7}, {"&More", 8}, {"&Help", 4}}) {
        QMenu *menu = w->menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= items; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    auto *bar = new QToolBar(QStringLiteral("Toolbar1"), w);
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    w->addToolBar(bar);
    // Read once for the run, as the program reads its own.
    static const QList<QIcon> icons = [&content] {
        QList<QIcon> list;
        for (int i = 1; i <= 20; ++i)
            list.append(QIcon(QStringLiteral("%1/icons/toolbar-%2.png").arg(content).arg(i)));
        return list;
    }();
    for (int i = 1; i <= 20; ++i) {
        QAction *a = bar->addAction(icons[i - 1], QStringLiteral("Button %1").arg(i));
        a->setObjectName(QString::number(i));
        a->setEnabled(i != own);
    }
    // Ten panels of ten controls each.
    auto *client = new QWidget;
    for (int p = 0; p < 10; ++p) {
        auto *panel = new QGroupBox(QStringLiteral("Panel %1").arg(p + 1), client);
        panel->setGeometry(20 + (p % 2) * 390, 10 + (p / 2) * 110, 370, 100);
        for (int c = 0; c < 10; ++c) {
            const QString text = QStringLiteral("Item %1").arg(p * 10 + c + 1);
            QWidget *control = c < 4   ? static_cast<QWidget *>(new QLabel(text, panel))
                               : c < 6 ? new QPushButton(text, panel)
                               : c < 8 ? new QRadioButton(text, panel)
                               : c < 9 ? static_cast<QWidget *>(new QCheckBox(text, panel))
                                       : new QLineEdit(text, panel);
            control->setGeometry(10 + (c % 4) * 88, 22 + (c / 4) * 25, 84, 22);
        }
    }
    w->setCentralWidget(client);
    return w;
}

QWidget *toolbarButton(QMainWindow *window, int index)
{
    auto *bar = window->findChild<QToolBar *>();
    auto *action = bar->findChild<QAction *>(QString::number(index));
    return bar->widgetForAction(action);
}

// The yardstick for the program's windows, clicked for real and timed to the X server's drawing,
// as the program's are. `rounds` times: from the first window, a new window opened from its
// toolbar (the first hidden once the new one has painted, as the program hides its main window),
// and after a stay, back to the first from the new one's toolbar (the one left kept until the
// first has painted, as the program keeps it). Then `rounds` switches, each new window opened from
// the last one's toolbar, the last one closed first. As in the program's walk, every click but a
// switch's comes after a stay on the window it is made in.
class Yardstick : public QObject {
public:
    Yardstick(ScreenProbe &probe, QString content, int rounds)
        : probe_(probe), content_(std::move(content)), rounds_(rounds), first_(programLike(content_, 1))
    {
    }
    ~Yardstick() override
    {
        delete last_;
        delete first_;
    }

    int run()
    {
        // As in the program, a switch closes the only window shown before the next one opens.
        QApplication::setQuitOnLastWindowClosed(false);
        connectButtons(first_);
        first_->showMaximized();
        probe_.whenPainted(first_, 0, [this](qint64) { rest([this] { click(first_, 2); }); });
        return QApplication::exec();
    }

private:
    void connectButtons(QMainWindow *w)
    {
        for (QAction *a : w->findChild<QToolBar *>()->actions())
            connect(a, &QAction::triggered, this, [this, w, index = a->objectName().toInt()] { clicked(w, index); });
    }

    void rest(const std::function<void()> &then) { QTimer::singleShot(kWalkStay, this, then); }

    void click(QMainWindow *w, int index)
    {
        probe_.click(toolbarButton(w, index), [this](qint64 ns) {
            sentNs_ = ns;
            cpuAtClick_ = processCpuMs();
            faultsAtClick_ = minorFaults();
        });
    }

    // What the program's windows do on these clicks.
    void clicked(QMainWindow *from, int index)
    {
        if (index == 1) {
            first_->show();
            first_->raise();
            first_->activateWindow();
            from->hide();
            painted(first_, "return_ms", [this, from] {
                delete from;
                ++returns_;
                rest([this] { click(first_, 2); });
            });
            return;
        }
        if (from != first_) {
            from->setAttribute(Qt::WA_DeleteOnClose);
            from->close();
        }
        QTimer::singleShot(0, this, [this, from, index] {
            QMainWindow *next = programLike(content_, index);
            last_ = next;
            connectButtons(next);
            next->showMaximized();
            const bool opening = from == first_;
            painted(next, opening ? "open_ms" : "switch_ms", [this, next, opening] {
                if (opening && returns_ < rounds_) {
                    first_->hide();
                    rest([this, next] { click(next, 1); });
                } else if (opening) {
                    first_->hide();
                    rest([this, next] { click(next, 3); });
                } else if (++switches_ < rounds_) {
                    click(next, ownButton(next) == 2 ? 3 : 2);
                } else {
                    // Two windows' pictures held, the first's hidden, as the program holds its
                    // main window's and the window shown: its memory like for like.
                    QTimer::singleShot(kSettle, this, [] {
                        std::printf("settled_rss_kb %ld\n", residentKb());
                        QApplication::exit(0);
                    });
                }
            });
        });
    }

    static int ownButton(QMainWindow *w)
    {
        for (QAction *a : w->findChild<QToolBar *>()->actions())
            if (!a->isEnabled())
                return a->objectName().toInt();
        return 0;
    }

    // Prints the figures of the window's first drawing on the screen since the click, then goes on.
    void painted(QMainWindow *w, const char *key, std::function<void()> then)
    {
        new FirstPaint(w, [this, w, key, then = std::move(then)] {
            const double cpu = processCpuMs() - cpuAtClick_;
            const long faults = minorFaults() - faultsAtClick_;
            probe_.whenPainted(w, sentNs_, [=, this](qint64 ns) {
                if (ns < 0) {
                    std::fprintf(stderr, "the yardstick's window was never drawn\n");
                    QApplication::exit(1);
                    return;
                }
                std::printf("%s %.2f cpu %.2f faults %ld\n", key, (ns - sentNs_) / 1e6, cpu, faults);
                then();
            });
        });
    }

    ScreenProbe &probe_;
    QString content_;
    int rounds_;
    QMainWindow *first_;
    QPointer<QMainWindow> last_;
    int returns_ = 0;
    int switches_ = 0;
    qint64 sentNs_ = 0;
    double cpuAtClick_ = 0;
    long faultsAtClick_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("startup")) {
        QWidget *first = splashLike(picture);
        new FirstPaint(first, [] {
            std::printf("first_frame_ns %lld maxrss_kb %ld libraries %d\n", epochNs(), peakMemoryKb(), loadedLibraries());
            QApplication::exit(0);
        });
        first->show();
        return app.exec();
    }

    auto probe = ScreenProbe::open();
    if (mode != QLatin1String("walk") || !probe)
        return 2;
    // The content folder the picture came from holds the program's toolbar icons too.
    const QString content = QFileInfo(picture).dir().filePath(QStringLiteral(".."));
    Yardstick yardstick(*probe, content, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 6);
    return yardstick.run();
}
