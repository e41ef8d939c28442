// One start on a data folder, in a process of its own, for the tests of starts that race and of
// copies whose locks failed: it prints how its start went ("0" when it holds the folder) and,
// holding the folder, answers later starts until its input closes, and then ends as a copy does. Its clock runs fast, so a start kept
// waiting gives up at once. flock_fails is linked in: KESTROVA_FLOCK_FAILS and KESTROVA_LINKS_FAIL
// make the folder's locks or links fail.
#include "app/running_copy.h"
#include "platform/services.h"

#include "lock_helpers.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

class FastClock : public Clock {
public:
    QDateTime now() const override { return start_.addMSecs(slept_); }
    void sleepMs(int ms) override
    {
        QThread::msleep(1);
        slept_ += qMax(ms, 1);
    }

private:
    QDateTime start_ = QDateTime::currentDateTime();
    qint64 slept_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    kestrova_flock_fails(qEnvironmentVariableIsSet("KESTROVA_FLOCK_FAILS"));
    kestrova_links_fail(qEnvironmentVariableIsSet("KESTROVA_LINKS_FAIL"));
    Services::setClock(std::make_shared<FastClock>());
    RunningCopy copy(QString::fromLocal8Bit(argv[1]));
    const RunningCopy::Start started = copy.start();
    std::printf("%d\n", int(started));
    std::fflush(stdout);
    if (started != RunningCopy::Start::First)
        return 0;
    copy.listenForLaterStarts();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    return app.exec();
}
