// The real program, started as main() starts it, with its real services (sound, dialogs, clock)
// and the opening and closing sounds on, walked as a user would through every window of the
// window catalogue: each window with a toolbar button opened from the toolbar of the window before
// it, each dialog opened from the window that offers it and closed by its close box, back to the
// main window, and out through Exit answered Yes. Built with the sanitizers, the leak check runs
// when the program ends; any leak, a window that never comes, a catalogue window the walk has no
// way to open, or a walk that stalls fails the run (exit status not 0).
#include "app/program.h"
#include "platform/widgets/main_toolbar.h"
#include "core/program_folder.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

const QString kMain = QStringLiteral("Startfrm");
constexpr int kMainButton = 1;
constexpr int kExitButton = 20;

// Where a user opens each dialog of the catalogue: a toolbar button or a menu item of a window.
struct DialogOpener {
    const char *dialog;
    const char *host;
    int button;
    const char *menuItem;
};
const DialogOpener kDialogOpeners[] = {
    {"Form12", "Startfrm", 16, nullptr},
    {"Form2", "Startfrm", 17, nullptr},
    {"About1", "Startfrm", 0, "mHA"},
    {"Backup1", "ToDo1", 0, "mUR"},
};

// One click of the walk: on the window `host`, the toolbar button or menu item that opens
// `opens` (empty for Exit). A dialog is closed again, and the host is on show afterwards.
struct Step {
    QString host;
    QString opens;
    int button = 0;
    QString menuItem;
    bool dialog = false;
};

// The walk from the catalogue: the main window's dialogs; every toolbar button of a window,
// the first forms of all windows before the second ones, so that the two forms of a window are
// never one after the other, each followed by the dialogs its window offers; back to the main
// window and Exit. Empty, with the reason printed, when a catalogue window has no way in.
QList<Step> walkOfCatalogue()
{
    QList<Step> steps;
    QSet<QString> hostsDone;
    const auto dialogsOf = [&](const QString &host) {
        if (hostsDone.contains(host))
            return;
        hostsDone.insert(host);
        for (const DialogOpener &o : kDialogOpeners)
            if (host == QLatin1String(o.host))
                steps.append({host, QString::fromLatin1(o.dialog), o.button,
                              o.menuItem ? QString::fromLatin1(o.menuItem) : QString(), true});
    };
    QString at = kMain;
    dialogsOf(at);
    for (int form = 0; form < 2; ++form) {
        for (const WindowRow &row : WindowCatalogue::rows()) {
            if (form >= row.buttons.size())
                continue;
            const QString name = QString::fromLatin1(row.name);
            steps.append({at, name, row.buttons.at(form).index, {}, false});
            at = name;
            dialogsOf(at);
        }
    }
    steps.append({at, kMain, kMainButton, {}, false});
    steps.append({kMain, {}, kExitButton, {}, false});

    QSet<QString> opened{kMain};
    for (const Step &s : steps)
        opened.insert(s.opens);
    QStringList missing;
    for (const WindowRow &row : WindowCatalogue::rows())
        if (!opened.contains(QLatin1String(row.name)))
            missing << QString::fromLatin1(row.name);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "lsan_walk: no way to open %s: give each a toolbar button or an opener here\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
        return {};
    }
    return steps;
}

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
    explicit Walk(QList<Step> steps) : steps_(std::move(steps))
    {
        connect(&tick_, &QTimer::timeout, this, &Walk::step);
        tick_.start(100);
    }

private:
    void step()
    {
        answerMessageBox();
        if (++ticks_ > 600) {
            std::fprintf(stderr, "lsan_walk: stalled at step %lld\n", static_cast<long long>(next_));
            QApplication::exit(3);
            return;
        }
        if (!openDialog_.isEmpty()) {
            closeDialogWhenShown();
            return;
        }
        // Act only from the main event loop: a sound or a wait in a handler runs a nested one.
        if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget())
            return;
        if (next_ >= steps_.size())
            return; // Exit was clicked; the box is answered above
        const Step &s = steps_.at(next_);
        QWidget *window = shownWindow(s.host);
        // A window opened again in its other form must be the new one; it had time to paint.
        if (!window || window == left_ || ++settled_ < 3)
            return;
        QAction *action = nullptr;
        if (s.button) {
            auto *toolbar = window->findChild<MainToolbar *>();
            action = toolbar ? toolbar->button(QString::number(s.button)) : nullptr;
        } else {
            action = window->findChild<QAction *>(s.menuItem);
            // Its menu's opener sets what is enabled, as when a user opens the menu.
            for (QObject *owner : action ? action->associatedObjects() : QObjectList())
                if (auto *menu = qobject_cast<QMenu *>(owner))
                    emit menu->aboutToShow();
        }
        const QString how = s.button ? QStringLiteral("button %1").arg(s.button) : QStringLiteral("menu item ") + s.menuItem;
        if (!action || !action->isEnabled()) {
            std::fprintf(stderr, "lsan_walk: %s has no %s to click\n", qPrintable(s.host), qPrintable(how));
            QApplication::exit(2);
            return;
        }
        std::fprintf(stderr, "lsan_walk: %s: %s opens %s\n", qPrintable(s.host), qPrintable(how),
                     s.opens.isEmpty() ? "the Exit question" : qPrintable(s.opens));
        left_ = s.dialog || s.opens == kMain || s.button == kExitButton ? nullptr : window;
        openDialog_ = s.dialog ? s.opens : QString();
        settled_ = 0;
        ticks_ = 0;
        ++next_;
        // From the event loop, not inside this tick: a timer does not fire again while its
        // slot runs, and the boxes the click opens are answered from the ticks.
        QTimer::singleShot(0, action, &QAction::trigger);
    }

    // A dialog runs its own event loop: once it is up and has painted, its close box.
    void closeDialogWhenShown()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != openDialog_ || !dialog->isVisible() || ++settled_ < 3)
            return;
        std::fprintf(stderr, "lsan_walk: %s: closed\n", qPrintable(openDialog_));
        openDialog_.clear();
        settled_ = 0;
        ticks_ = 0;
        QMetaObject::invokeMethod(dialog, &QWidget::close, Qt::QueuedConnection);
    }

    QList<Step> steps_;
    QTimer tick_;
    QPointer<QWidget> left_;
    QString openDialog_;
    qsizetype next_ = 0;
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
    QList<Step> steps = walkOfCatalogue();
    if (steps.isEmpty())
        return 5;
    QStringList windows;
    for (const WindowRow &row : WindowCatalogue::rows())
        windows << QString::fromLatin1(row.name);
    std::fprintf(stderr, "lsan_walk: the catalogue's windows: %s\n", qPrintable(windows.join(QStringLiteral(", "))));
    Walk walk(std::move(steps));
    const int status = RunProgram(app);
    std::fprintf(stderr, "lsan_walk: the program ended with status %d\n", status);
    return status;
}
