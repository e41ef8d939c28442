#include "shared/window_steps.h"

#include "platform/services.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/sound_routines.h"
#include "shared/yield_events.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

bool WindowSteps::survives(const std::function<void()> &blockingStep)
{
    // The step may destroy the window and this with it: afterwards only the guard is read.
    QPointer<QWidget> self(window_);
    ++blocking_;
    blockingStep();
    if (!self)
        return false;
    if (--blocking_ == 0 && !unblockedSteps_.isEmpty())
        QMetaObject::invokeMethod(window_, [this] {
            const QList<std::function<void()>> steps = std::exchange(unblockedSteps_, {});
            for (const auto &step : steps)
                whenUnblocked(step);
        }, Qt::QueuedConnection);
    return !isClosing();
}

void WindowSteps::whenUnblocked(std::function<void()> step)
{
    if (isClosing())
        return;
    if (blocking_ > 0)
        unblockedSteps_.append(std::move(step));
    else
        step();
}

bool WindowSteps::yieldEvents()
{
    return survives([] { YieldEvents(); });
}

bool WindowSteps::letEventsRun()
{
    return survives([] { QCoreApplication::processEvents(); });
}

bool WindowSteps::paintNow()
{
    window_->repaint();
    // A menu or box that has just closed over the window stays drawn there until the window
    // system's expose events have been handled; a wait handles none.
    return yieldEvents();
}

bool WindowSteps::waitSeconds(int seconds)
{
    return paintNow() && survives([seconds] { HINFO1::WaitSeconds(seconds); });
}

bool WindowSteps::playAnswerSound(bool right)
{
    return paintNow() && survives([right] { PlayAnswerSound(right); });
}

std::optional<int> WindowSteps::ask(const QString &text, int style, const QString &title)
{
    int answer = 0;
    if (!survives([&] { answer = Services::dialogs().messageBox(text, style, title); }))
        return std::nullopt;
    return answer;
}

bool WindowSteps::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                           std::optional<QString> *answer, std::optional<QPoint> placeTwips)
{
    return survives([&] { *answer = Services::dialogs().inputBox(prompt, title, defaultText, placeTwips); });
}

bool WindowSteps::chooseColor(quint32 initialBgr, std::optional<quint32> *chosen)
{
    return survives([&] { *chosen = Services::dialogs().chooseColor(initialBgr); });
}

bool WindowSteps::chooseFont(const FontChoice &initial, const FontDialogOptions &options,
                             std::optional<FontChoice> *chosen)
{
    return survives([&] { *chosen = Services::dialogs().chooseFont(initial, options); });
}

bool WindowSteps::chooseFolder(const QString &title, const QString &start, std::optional<QString> *chosen)
{
    return survives([&] { *chosen = Services::dialogs().chooseFolder(title, start); });
}

bool WindowSteps::showColorConflict()
{
    return survives([] { HINFO1::ShowColorConflict(); });
}

bool WindowSteps::showLoadingError()
{
    return survives([] { HINFO1::ShowLoadingError(); });
}

bool WindowSteps::showAllDisplayed(const QString &item)
{
    return survives([&item] { HINFO1::ShowAllDisplayed(item); });
}

bool WindowSteps::reportFailedSave(const WriteResult &result, const QString &title)
{
    return survives([&] { (void)HINFO1::ReportFailedSave(result, title); });
}

bool WindowSteps::reportFileFailure(const QString &fileName, const QString &failedTo, const QString &reason,
                                    const QString &title)
{
    return survives([&] { HINFO1::ReportFileFailure(fileName, failedTo, reason, title); });
}
