// The floor the program's start-up is held against: a bare Qt program that shows the splash's
// picture and its two texts in plain labels and nothing else. Also the yardstick for opening a
// window: a new maximised window, painted, in the same bare program.
//
//   kestrova_floor_bench PICTURE startup     prints "first_frame_ns <epoch ns> maxrss_kb <kB>
//                                            libraries <shared objects loaded>"
//   kestrova_floor_bench PICTURE open N      prints one "open_ms <ms> cpu <ms> faults <n>" line per new maximised
//                                            window, each closed before the next opens

#include "process_figures.h"
#include "walk_stay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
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
            QTimer::singleShot(0, this, std::exchange(then_, {}));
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

// The first window, maximised, and `total` times: a new maximised window over it, the first hidden
// once the new one has painted; after a stay, the new one closed and the first shown again, in the
// order the program's windows do it.
int comeBackRounds(int total)
{
    QWidget first;
    new QLabel(QStringLiteral("First window"), &first);
    int done = 0;
    QPointer<QWidget> other;
    QElapsedTimer sinceClick;
    double cpuAtClick = 0;
    long faultsAtClick = 0;
    std::function<void()> openOther;
    const std::function<void()> comeBack = [&] {
        sinceClick.start();
        cpuAtClick = processCpuMs();
        faultsAtClick = minorFaults();
        new FirstPaint(&first, [&] {
            std::printf("return_ms %.2f cpu %.2f faults %ld\n", sinceClick.nsecsElapsed() / 1e6,
                        processCpuMs() - cpuAtClick, minorFaults() - faultsAtClick);
            if (++done == total)
                QApplication::exit(0);
            else
                openOther();
        });
        first.show();
        first.raise();
        first.activateWindow();
        if (other)
            other->close();
    };
    openOther = [&] {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        new QLabel(QStringLiteral("Window %1").arg(done + 1), w);
        new FirstPaint(w, [&] {
            first.hide();
            QTimer::singleShot(kWalkStay, comeBack);
        });
        w->showMaximized();
        other = w;
    };
    new FirstPaint(&first, openOther);
    first.showMaximized();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    QWidget *first = splashLike(picture);
    if (mode == QLatin1String("startup")) {
        new FirstPaint(first, [] {
            std::printf("first_frame_ns %lld maxrss_kb %ld libraries %d\n", epochNs(), peakMemoryKb(), loadedLibraries());
            QApplication::exit(0);
        });
        first->show();
        return app.exec();
    }

    const int total = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 10;
    if (mode == QLatin1String("return"))
        return comeBackRounds(total);
    int done = 0;
    QPointer<QWidget> current;
    QElapsedTimer sinceClick;
    double cpuAtClick = 0;
    long faultsAtClick = 0;
    std::function<void()> next = [&] {
        if (done > 0)
            std::printf("open_ms %.2f cpu %.2f faults %ld\n", sinceClick.nsecsElapsed() / 1e6, processCpuMs() - cpuAtClick,
                        minorFaults() - faultsAtClick);
        if (done++ == total) {
            QApplication::exit(0);
            return;
        }
        sinceClick.start();
        cpuAtClick = processCpuMs();
        faultsAtClick = minorFaults();
        if (current)
            current->deleteLater();
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        new QLabel(QStringLiteral("Window %1").arg(done), w);
        new FirstPaint(w, next);
        w->showMaximized();
        current = w;
    };
    new FirstPaint(first, next);
    first->show();
    return app.exec();
}
