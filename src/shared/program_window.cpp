#include "shared/program_window.h"

#include "platform/services.h"
#include "platform/window_pages.h"
#include "shared/hinfo1.h"
#include "shared/sound_routines.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {
bool g_ending = false;
std::function<void()> g_endHandler;
} // namespace

ProgramWindow::ProgramWindow(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // F10 opens the menu bar, so a menu whose access key a button on show has taken stays within
    // the keyboard's reach.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        auto *bar = qobject_cast<QMenuBar *>(menuWidget());
        if (!bar || !bar->isVisible())
            return;
        for (QAction *a : bar->actions()) {
            if (a->menu() && a->isVisible() && a->isEnabled()) {
                bar->setActiveAction(a);
                return;
            }
        }
    });
}

void ProgramWindow::requestActivation(bool evenHidden)
{
    if (activationPending_ || closing_)
        return;
    activationPending_ = true;
    QPointer<ProgramWindow> self(this);
    QTimer::singleShot(0, this, [self, evenHidden] {
        if (!self)
            return;
        self->activationPending_ = false;
        if (!self->closing_ && (evenHidden || self->isVisible()))
            self->activateNow();
    });
}

void ProgramWindow::activateNow()
{
    if (closing_)
        return;
    Activate();
    ++activationsEnded_;
    emit activated();
}

int ProgramWindow::runModal(QDialog *dialog)
{
    QPointer<ProgramWindow> self(this);
    const int result = dialog->exec();
    if (self && !self->closing_ && self->isVisible())
        self->requestActivation();
    return result;
}

bool ProgramWindow::openModal(const QString &name)
{
    auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(name));
    if (!dialog)
        return false;
    runModal(dialog);
    return true;
}

bool ProgramWindow::survives(const std::function<void()> &blockingStep)
{
    QPointer<ProgramWindow> self(this);
    ++blocking_;
    blockingStep();
    if (!self)
        return false;
    if (--blocking_ == 0 && !unblockedSteps_.isEmpty())
        QMetaObject::invokeMethod(this, [this] {
            const QList<std::function<void()>> steps = std::exchange(unblockedSteps_, {});
            for (const auto &step : steps)
                whenUnblocked(step);
        }, Qt::QueuedConnection);
    return !closing_;
}

std::optional<int> ProgramWindow::ask(const QString &text, int style, const QString &title)
{
    int answer = 0;
    if (!survives([&] { answer = Services::dialogs().messageBox(text, style, title); }))
        return std::nullopt;
    return answer;
}

void ProgramWindow::whenUnblocked(std::function<void()> step)
{
    if (closing_)
        return;
    if (blocking_ > 0)
        unblockedSteps_.append(std::move(step));
    else
        step();
}

bool ProgramWindow::yieldEvents()
{
    return survives([] { YieldEvents(); });
}

bool ProgramWindow::letEventsRun()
{
    return survives([] { QCoreApplication::processEvents(); });
}

QTimer *ProgramWindow::startClock(const QString &timerName)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(timerName);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &ProgramWindow::clockTick);
    timer->start();
    return timer;
}

void ProgramWindow::queueKey(int qtKey, std::function<void(bool)> aroundPress)
{
    QTimer::singleShot(blocking_ > 0 ? 10 : 0, this, [this, qtKey, aroundPress = std::move(aroundPress)] {
        if (closing_)
            return;
        if (blocking_ > 0) {
            queueKey(qtKey, aroundPress);
            return;
        }
        QWidget *target = isActiveWindow() ? QApplication::focusWidget() : focusWidget();
        if (!target || target->window() != this)
            return;
        QPointer<ProgramWindow> self(this);
        if (aroundPress)
            aroundPress(true);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!self || closing_)
            return;
        if (aroundPress)
            aroundPress(false);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

bool ProgramWindow::paintNow()
{
    repaint();
    // A menu or box that has just closed over the window stays drawn there until the window
    // system's expose events have been handled; a wait handles none.
    return yieldEvents();
}

bool ProgramWindow::waitSeconds(int seconds)
{
    if (!paintNow())
        return false;
    return survives([seconds] { HINFO1::WaitSeconds(seconds); });
}

bool ProgramWindow::playAnswerSound(bool right)
{
    // What was just set shows while the sound plays.
    if (!paintNow())
        return false;
    return survives([right] { PlayAnswerSound(right); });
}

void ProgramWindow::closeWindow()
{
    closeConfirmed();
    close();
}

void ProgramWindow::closeConfirmed()
{
    confirmed_ = true;
}

void ProgramWindow::EndProgram()
{
    g_ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *pw = qobject_cast<ProgramWindow *>(w))
            pw->closing_ = pw->unloadRan_ = true;
        w->close();
    }
    if (g_endHandler)
        g_endHandler();
    else
        QCoreApplication::quit();
    g_ending = false;
}

void ProgramWindow::setProgramEndHandler(std::function<void()> handler)
{
    g_endHandler = std::move(handler);
}

bool ProgramWindow::programEnding()
{
    return g_ending;
}

void ProgramWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        WindowPages::prepareOnExpose(this);
        requestActivation();
    }
}

void ProgramWindow::closeEvent(QCloseEvent *e)
{
    if (!unloadRan_) {
        // A second close while the first still asks waits for that answer.
        if (confirming_) {
            e->ignore();
            return;
        }
        if (!std::exchange(confirmed_, false)) {
            QPointer<ProgramWindow> self(this);
            confirming_ = true;
            const bool confirmed = confirmClose();
            if (!self)
                return;
            confirming_ = false;
            if (!confirmed || closing_) {
                e->ignore();
                return;
            }
        }
        closing_ = true;
        setProperty("kestrovaUnloading", true);
        unloadRan_ = true;
        Unload();
    }
    e->accept();
}
