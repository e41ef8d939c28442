// The real program, started as main() starts it, with its real services (sound, dialogs, clock)
// and the opening and closing sounds on,
// walked as a user would: every built window opened once from the toolbar of the window before
// it, back to the main window, and out through Exit answered Yes. Built with the sanitizers, the
// leak check runs when the program ends; any leak, a window that never comes, or a walk that
// stalls fails the run (exit status not 0).
#include "app/program.h"
#include "platform/main_toolbar.h"
#include "platform/program_folder.h"
#include "shared/setting_records.h"
#include "shared/settings_store.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

// The windows in toolbar order, the two forms of a window never one after the other; then the
// main window, whose Exit ends the program.
const int kWalk[] = {2, 6, 3, 7, 4, 10, 5, 9, 11, 12, 8, 1};
constexpr int kExitButton = 20;

QWidget *shownWindow(const QString &name)
{
    QWidget *w = WindowRegistry::find(name);
    return w && w->isVisible() ? w : nullptr;
}

// Answers a message box of the program (an unexpected one is printed): Yes where it asks.
void answerMessageBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    std::fprintf(stderr, "lsan_walk: box \"%s\": %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    QAbstractButton *answer = nullptr;
    for (QAbstractButton *b : box->buttons())
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("Yes"))
            answer = b;
    if (!answer)
        answer = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton()) : box->buttons().value(0);
    if (answer)
        answer->click();
}

class Walk : public QObject {
public:
    Walk()
    {
        connect(&tick_, &QTimer::timeout, this, &Walk::step);
        tick_.start(100);
    }

private:
    void step()
    {
        answerMessageBox();
        // Act only from the main event loop: a sound or a wait in a handler runs a nested one.
        if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget())
            return;
        if (++ticks_ > 600) {
            std::fprintf(stderr, "lsan_walk: stalled before step %d\n", next_);
            QApplication::exit(3);
            return;
        }
        if (next_ > int(std::size(kWalk)))
            return; // Exit was clicked; the box is answered above
        const int button = next_ < int(std::size(kWalk)) ? kWalk[next_] : kExitButton;
        // The window that must be on show now: that of the button clicked last, the main window
        // first and last.
        const int previous = next_ == 0 ? 1 : kWalk[next_ - 1];
        const WindowRow *row = previous == 1 ? nullptr : WindowCatalogue::ofButton(previous);
        const QString expected = row ? QString::fromLatin1(row->name) : QStringLiteral("Startfrm");
        QWidget *window = shownWindow(expected);
        // A window opened again in its other form must be the new one; it had time to paint.
        if (!window || window == left_ || ++settled_ < 3)
            return;
        auto *toolbar = window->findChild<MainToolbar *>();
        QAction *action = toolbar ? toolbar->button(QString::number(button)) : nullptr;
        if (!action || !action->isEnabled()) {
            std::fprintf(stderr, "lsan_walk: %s has no button %d to click\n", qPrintable(expected), button);
            QApplication::exit(2);
            return;
        }
        std::fprintf(stderr, "lsan_walk: %s: button %d\n", qPrintable(expected), button);
        left_ = button == 1 || button == kExitButton ? nullptr : window;
        settled_ = 0;
        ticks_ = 0;
        ++next_;
        // From the event loop, not inside this tick: a timer does not fire again while its
        // slot runs, and the boxes the click opens are answered from the ticks.
        QTimer::singleShot(0, action, &QAction::trigger);
    }

    QTimer tick_;
    QPointer<QWidget> left_;
    int next_ = 0;
    int settled_ = 0;
    int ticks_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As a user who turned on the opening and closing sounds: the real player plays at the
    // first activation and at Exit.
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    ProgramFolder::initialise();
    if (WriteTextSetting(Settings::OpeningClosingSoundsSetting, QStringLiteral("Yes")).failed())
        return 4;
    Walk walk;
    const int status = RunProgram(app);
    std::fprintf(stderr, "lsan_walk: the program ended with status %d\n", status);
    return status;
}
