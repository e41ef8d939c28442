#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
struct FontChoice;
struct FontDialogOptions;
struct WriteResult;

// The calls of a window or dialog that run something during which it may be closed: a yield, a
// wait, a blocking sound, any dialog. Each reports whether the window is still there and open;
// on false the caller returns at once and touches nothing of the window. The program's windows
// and its modal dialogs hold them alike.
class WindowSteps {
public:
    // A long step of the window's own (one that yields, waits or shows a box inside).
    [[nodiscard]] bool survives(const std::function<void()> &blockingStep);
    [[nodiscard]] bool yieldEvents();   // pending events without user input
    [[nodiscard]] bool letEventsRun();  // user input included, where a click may come in meanwhile
    // Paints what was just set and lets the screen catch up (a closed menu's expose) without
    // taking user input, as before a wait or a blocking sound.
    [[nodiscard]] bool paintNow();
    [[nodiscard]] bool waitSeconds(int seconds);    // paints first, then waits one or two seconds
    [[nodiscard]] bool playAnswerSound(bool right); // paints first, then plays to the end

    // A message box over the window: the answer, or none when the window closed meanwhile.
    [[nodiscard]] std::optional<int> ask(const QString &text, int style, const QString &title);
    // The other dialogs: whether the window survived; the dialog's answer goes to the last
    // argument, empty when the user cancelled.
    // The input box stands where the window's design puts it (`placeTwips`, Dialogs::inputBox),
    // else over the window.
    [[nodiscard]] bool inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                std::optional<QString> *answer, std::optional<QPoint> placeTwips = std::nullopt);
    [[nodiscard]] bool chooseColor(quint32 initialBgr, std::optional<quint32> *chosen);
    [[nodiscard]] bool chooseFont(const FontChoice &initial, const FontDialogOptions &options,
                                  std::optional<FontChoice> *chosen);
    [[nodiscard]] bool chooseFolder(const QString &title, const QString &start, std::optional<QString> *chosen);
    // The shared module's boxes, by the same names; whether the window survived them.
    [[nodiscard]] bool showColorConflict();
    [[nodiscard]] bool showLoadingError();
    [[nodiscard]] bool showAllDisplayed(const QString &item);
    // Shows nothing for a write that succeeded or was refused; the caller reads the result for
    // whether the data is saved.
    [[nodiscard]] bool reportFailedSave(const WriteResult &result, const QString &title);
    [[nodiscard]] bool reportFileFailure(const QString &fileName, const QString &failedTo, const QString &reason,
                                         const QString &title);

    // True while one of the calls above runs: a timer tick that must not interleave with the
    // step in hand is dropped or put off (whenUnblocked) by the window's tick handler.
    bool stepBlocking() const { return blocking_ > 0; }
    // Runs `step` once no step of the window blocks any more: from the event loop after the
    // blocking one has returned, or at once when none runs. Dropped if the window closes first.
    void whenUnblocked(std::function<void()> step);

protected:
    explicit WindowSteps(QWidget *window) : window_(window) {}
    ~WindowSteps() = default;

private:
    // From the start of the window's closing (a dialog's: its unloading) the steps above report
    // it gone, though it is not yet destroyed.
    virtual bool isClosing() const = 0;

    QWidget *window_;
    int blocking_ = 0;
    QList<std::function<void()>> unblockedSteps_;
};
