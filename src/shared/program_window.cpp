/*
 * Gives the program's top-level windows a deferred Activate call and a guarded close. Showing,
 * returning from a modal dialog and explicit requests all funnel into requestActivation, which
 * folds repeated requests into one call on the next event-loop turn. Every close passes through
 * closeEvent's stage machine: it asks confirmClose at most once and runs Unload once through
 * unload(), unless closeConfirmed or EndProgram has already moved the stage. runModal keeps a
 * file-wide list of the dialogs it is running, so openedOver can name the window under a
 * parentless dialog. The window also carries F1 help and an F10 menu key.
 */
#include "shared/program_window.h"

#include "platform/window_pages.h"
#include "shared/help_key.h"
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
// Only true while EndProgram's body runs; programEnding reports it so code reached from the closes
// it makes can tell.
bool g_ending = false;
// Empty until setProgramEndHandler is called; EndProgram then falls back to quitting the
// application.
std::function<void()> g_endHandler;
// The dialogs runModal runs, innermost last, each with the window it was opened over.
QList<std::pair<QPointer<QDialog>, QPointer<QWidget>>> g_modalOpeners;
} // namespace

ProgramWindow::ProgramWindow(QWidget *parent) : QMainWindow(parent), WindowSteps(this)
{
    // An accepted close deletes the window, which is why the deferred and re-entrant paths below
    // hold a QPointer and check it before touching members.
    setAttribute(Qt::WA_DeleteOnClose);
    // F1 arriving after the close has begun is dropped, so HelpKeyPressed never runs on a window
    // whose Unload has already run.
    HelpKey::install(this, [this] {
        if (!isClosing())
            HelpKeyPressed();
    });
    // F10 opens the menu bar, so a menu whose access key a button on show has taken stays within
    // the keyboard's reach.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Opens the first menu that is visible and enabled; with no menu bar, or a hidden one, the key
    // does nothing.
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

void ProgramWindow::HelpKeyPressed()
{
    HelpKey::showWindowTopic(this);
}

void ProgramWindow::requestActivation(bool evenHidden)
{
    // One pending request absorbs the rest: showEvent and runModal both asking within one handler
    // still give a single Activate.
    if (activationPending_ || isClosing())
        return;
    activationPending_ = true;
    QPointer<ProgramWindow> self(this);
    // Visibility is tested when the timer fires, not when it was requested, so a window hidden in
    // between is skipped unless evenHidden.
    QTimer::singleShot(0, this, [self, evenHidden] {
        if (!self)
            return;
        self->activationPending_ = false;
        if (!self->isClosing() && (evenHidden || self->isVisible()))
            self->activateNow();
    });
}

void ProgramWindow::activateNow()
{
    if (isClosing())
        return;
    Activate();
    // Counted only after Activate has returned, so activationsEnded counts finished runs;
    // activated is emitted afterwards.
    ++activationsEnded_;
    emit activated();
}

int ProgramWindow::runModal(QDialog *dialog)
{
    QPointer<ProgramWindow> self(this);
    // Pushed before exec so openedOver can already answer while the dialog runs; a nested runModal
    // appends after this entry.
    g_modalOpeners.append({dialog, this});
    const int result = dialog->exec();
    // Drops this dialog's entry and any entry whose dialog has been destroyed meanwhile, so the
    // list cannot keep dead entries.
    g_modalOpeners.removeIf([dialog](const auto &run) { return !run.first || run.first == dialog; });
    // The window may have been closed or deleted while the dialog ran; in that case nothing is
    // activated.
    if (self && !self->isClosing() && self->isVisible())
        self->requestActivation();
    return result;
}

QWidget *ProgramWindow::openedOver(const QWidget *dialog)
{
    // The first live match is returned; entries whose dialog is gone have a null pointer and never
    // match.
    for (const auto &[shown, opener] : g_modalOpeners)
        if (shown && shown == dialog)
            return opener;
    return nullptr;
}

bool ProgramWindow::openModal(const QString &name)
{
    // A name that is unregistered, or whose object is not a QDialog, gives null here and the call
    // returns false.
    auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(name));
    if (!dialog)
        return false;
    runModal(dialog);
    return true;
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
    // Waits 10 ms while the window's steps block and 0 ms otherwise; the callback tests again
    // because blocking may begin in between.
    QTimer::singleShot(stepBlocking() ? 10 : 0, this, [this, qtKey, aroundPress = std::move(aroundPress)] {
        if (isClosing())
            return;
        if (stepBlocking()) {
            // Still blocked: queues again with the same arguments, so the key waits for as long as
            // the blocking lasts.
            queueKey(qtKey, aroundPress);
            return;
        }
        // An inactive window uses the focus widget it remembers. The key is dropped if there is
        // none, or if that widget belongs to another window.
        QWidget *target = isActiveWindow() ? QApplication::focusWidget() : focusWidget();
        if (!target || target->window() != this)
            return;
        QPointer<ProgramWindow> self(this);
        if (aroundPress)
            aroundPress(true);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        // The press handler may have closed or deleted the window; the release and
        // aroundPress(false) are then skipped.
        if (!self || isClosing())
            return;
        if (aroundPress)
            aroundPress(false);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

void ProgramWindow::closeWindow()
{
    // Setting Confirmed first makes closeEvent skip confirmClose and go straight to unload.
    closeConfirmed();
    close();
}

void ProgramWindow::closeConfirmed()
{
    // Asked while the close box's question is still open, it changes nothing: that answer decides.
    if (stage_ == CloseStage::Open)
        stage_ = CloseStage::Confirmed;
}

void ProgramWindow::EndProgram()
{
    g_ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Setting Closing before close() makes closeEvent accept at once, so neither confirmClose
        // nor Unload runs; other top-level widgets close in the usual way.
        if (auto *pw = qobject_cast<ProgramWindow *>(w))
            pw->stage_ = CloseStage::Closing;
        w->close();
    }
    if (g_endHandler)
        g_endHandler();
    else
        QCoreApplication::quit();
    // Reset only after the end handler returns, so the handler itself still sees programEnding as
    // true.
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
    // Later shows after a hide neither prepare pages again nor request activation.
    if (!shownOnce_) {
        shownOnce_ = true;
        WindowPages::prepareOnExpose(this);
        requestActivation();
    }
}

void ProgramWindow::closeEvent(QCloseEvent *e)
{
    switch (stage_) {
    case CloseStage::Closing:
        break;
    // The outer close still runs confirmClose; once it answers, that close alone decides.
    case CloseStage::Asking:
        // A second close while the first still asks waits for that answer.
        e->ignore();
        return;
    case CloseStage::Open: {
        QPointer<ProgramWindow> self(this);
        stage_ = CloseStage::Asking;
        // While confirmClose runs the window may be deleted, or EndProgram may close it, and the
        // checks below handle both cases.
        const bool confirmed = confirmClose();
        if (!self)
            return;
        // The program's end may have come meanwhile: it has closed the window already.
        if (stage_ == CloseStage::Closing) {
            // EndProgram's own close has already been accepted through the Closing case, so this
            // outer event is ignored.
            e->ignore();
            return;
        }
        if (!confirmed) {
            // A refused close returns the stage to Open, so the next close asks again.
            stage_ = CloseStage::Open;
            e->ignore();
            return;
        }
        unload();
        break;
    }
    case CloseStage::Confirmed:
        // A close that closeConfirmed has approved still runs Unload, but does not ask again.
        unload();
        break;
    }
    e->accept();
}

void ProgramWindow::unload()
{
    // Setting Closing before Unload makes isClosing true during Unload, so whileOpen handlers and
    // queued keys are already skipped.
    stage_ = CloseStage::Closing;
    WindowRegistry::unloading(this);
    Unload();
}
