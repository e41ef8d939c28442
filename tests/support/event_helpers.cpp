#include "event_helpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace {
// Counts what is delivered, and sees a marker come through the queue.
class Delivered : public QObject {
public:
    Delivered() { qApp->installEventFilter(this); }
    ~Delivered() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool markerSeen = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == this && e->type() == QEvent::User)
            markerSeen = true;
        else
            ++count;
        return false;
    }
};
} // namespace

void runPostedEvents()
{
    Delivered delivered;
    // A round ends when a low-priority marker has come through the queue: everything queued
    // before it has run. Events queued meanwhile may sit behind it, hence the next round.
    for (int round = 0; round < 100; ++round) {
        delivered.count = 0;
        delivered.markerSeen = false;
        QCoreApplication::postEvent(&delivered, new QEvent(QEvent::User), Qt::LowEventPriority);
        for (int pass = 0; pass < 1000 && !delivered.markerSeen; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (delivered.count == 0)
            return;
    }
}

void holdTicks(QTimer *timer)
{
    struct Hold : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::Timer; }
    };
    QVERIFY(timer);
    timer->installEventFilter(new Hold(timer));
}

void whenModal(std::function<void(QWidget *)> act)
{
    // Owned by the application, so a dialog that never shows leaves no leak behind.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}
