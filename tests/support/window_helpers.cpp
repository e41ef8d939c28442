/*
 * Gives window tests shared data rows and user actions, and fixtures that start the program, open
 * its windows and stand in for some of them. RunningProgram stages the content files, registers
 * the windows and shows Startfrm. WindowFixture opens windows through the main window's buttons
 * and waits until each one has painted. useProbes and FakeBackup rebind catalogue factories, so
 * the registry makes test windows instead. FakeBackup puts the previous factory back when
 * destroyed, so its lifetime bounds the rebinding.
 */
#include "window_helpers.h"

#include "app/register_windows.h"
#include "fakes.h"
#include "core/program_folder.h"
#include "probe_window.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QSet>
#include <QTimer>

namespace {
// WP03.jpg comes first, so each file's index here differs. pictureWidth adds 10 to that index:
// WP03.jpg is 10 wide, WP0.jpg 11 and WP17.jpg 28.
QStringList pictureFiles()
{
    QStringList files{QStringLiteral("WP03.jpg")};
    for (int n = 0; n <= 17; ++n)
        files << QStringLiteral("WP%1.jpg").arg(n);
    return files;
}
} // namespace


void addPictureValueRows()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("file");
    QTest::newRow("WP1") << "WP1" << "WP1.jpg";
    QTest::newRow("wp16") << "wp16" << "WP16.jpg";
    // Near misses are out of range, have a leading zero, a blank, a sign, an extension or a path;
    // each must open no picture.
    for (const char *value : {"WP0", "WP17", "WP03", "WP 3", "WP+3", "WP3 ", "WP3.jpg", "WP../WP3"})
        QTest::newRow(value) << value << "";
}

void addWindowButtonRows()
{
    QTest::addColumn<int>("button");
    QTest::newRow("main window") << 0;
    for (const WindowRow &row : WindowCatalogue::rows())
        for (const CatalogueButton &b : row.buttons)
            QTest::newRow(b.caption) << b.index;
}

void addStartRouteRows(const char *openingFocus, const char *otherFocus)
{
    QTest::addColumn<StartRoute>("route");
    QTest::addColumn<QString>("focusBefore");
    const std::pair<const char *, StartRoute> routes[] = {{"click", StartRoute::Click},
                                                          {"Alt+S", StartRoute::AccessKey},
                                                          {"menu item", StartRoute::MenuItem},
                                                          {"Enter on Start", StartRoute::Enter},
                                                          {"Space on Start", StartRoute::Space}};
    // With five routes this makes seven rows, because only the access key and the menu item get a
    // second row from otherFocus.
    for (const auto &[name, route] : routes) {
        QTest::addRow("%s from %s", name, openingFocus) << route << QString::fromLatin1(openingFocus);
        if (route == StartRoute::AccessKey || route == StartRoute::MenuItem)
            QTest::addRow("%s from %s", name, otherFocus) << route << QString::fromLatin1(otherFocus);
    }
}

void focusInActiveWindow(QWidget *control)
{
    QVERIFY(control);
    control->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(control->window()));
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

void startBy(StartRoute route, QPushButton *start, QAction *item)
{
    switch (route) {
    case StartRoute::Click:
        QTest::mouseClick(start, Qt::LeftButton);
        break;
    case StartRoute::AccessKey: {
        // Alt+S goes where the focus stands, as a user's typing would; with no focus widget it
        // goes to the start button's window.
        QWidget *typedOn = QApplication::focusWidget() ? QApplication::focusWidget() : start->window();
        QTest::keyClick(typedOn, Qt::Key_S, Qt::AltModifier);
        break;
    }
    case StartRoute::MenuItem:
        item->trigger();
        break;
    case StartRoute::Enter:
    case StartRoute::Space:
        start->setFocus();
        QTest::keyClick(start, route == StartRoute::Enter ? Qt::Key_Return : Qt::Key_Space);
        break;
    }
    // The access key clicks the button a moment later, as the button shows itself pressed.
    QTRY_VERIFY(!start->isEnabled());
}

void pressStrayKeys(QWidget *window)
{
    // The focus widget is looked up again before each key, since a key may move the focus. Posted
    // events are run afterwards so their effects land before the test checks.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key);
    runPostedEvents();
}

void writePictures(const QString &dir)
{
    for (const QString &file : pictureFiles()) {
        // Each picture is 8 high and one colour, so only its width tells the files apart.
        QImage image(pictureWidth(file), 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(QDir(dir).filePath(file), "JPG"));
    }
}

// A file not in the list gives indexOf -1, and so a width of 9, which no written picture has.
int pictureWidth(const QString &file)
{
    return 10 + int(pictureFiles().indexOf(file));
}

namespace {

// The content files the windows read at load, from where the build staged them.
void installShippedDataFiles()
{
    const QDir shipped(qEnvironmentVariable("KESTROVA_CONTENT_DIR"));
    const QDir content(ProgramFolder::contentDir());
    // There is nothing to copy when the variable is unset or already names the content folder.
    // Files already in the content folder are left as they are.
    if (qEnvironmentVariableIsEmpty("KESTROVA_CONTENT_DIR") || shipped == content)
        return;
    for (const QString &name : shipped.entryList({QStringLiteral("*.fil")}, QDir::Files))
        if (!content.exists(name))
            QFile::copy(shipped.filePath(name), content.filePath(name));
}

} // namespace

RunningProgram::RunningProgram()
{
    // The content files are staged before any window is registered or shown, so windows that read
    // them at load find them.
    installShippedDataFiles();
    registerAllWindows();
    main = qobject_cast<Startfrm *>(WindowRegistry::show(QStringLiteral("Startfrm")));
    if (main)
        (void)QTest::qWaitForWindowExposed(main);
    runPostedEvents();
}

RunningProgram::~RunningProgram()
{
    // Unbinding every factory keeps probe and fake bindings from reaching the next test.
    for (QWidget *w : WindowRegistry::loaded())
        delete w;
    WindowCatalogue::unbindAll();
}

namespace {

// Sees which controls of a window have painted themselves.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QString window) : window_(std::move(window)) { qApp->installEventFilter(this); }
    ~PaintSeen() override { qApp->removeEventFilter(this); }
    QSet<const QObject *> painted;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only paint events of widgets whose top-level window has the given object name are
        // recorded. Returning false lets every paint through.
        if (e->type() == QEvent::Paint && o->isWidgetType()
            && static_cast<QWidget *>(o)->window()->objectName() == window_)
            painted.insert(o);
        return false;
    }

private:
    QString window_;
};

// More than one colour in the picture: the window drew more than its background.
bool drawsSomething(QWidget *w)
{
    // Every third pixel in each direction is compared with the top-left one. A null grab has no
    // pixels, so the result is false.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.isNull() ? 0 : image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

ActivityWindow *WindowFixture::open(int button)
{
    const WindowRow *row = WindowCatalogue::ofButton(button);
    if (!row || !main)
        return nullptr;
    const QString name = QString::fromLatin1(row->name);
    // The filter is installed before the window is asked to open, so its first paint is not
    // missed.
    PaintSeen paint(name);
    main->OpenWindowOfButton(button);
    // A window may close as soon as it has come (its load failed).
    QPointer<ActivityWindow> w;
    (void)QTest::qWaitFor([&] {
        // The QPointer reads null if the window was deleted while the test waited.
        w = qobject_cast<ActivityWindow *>(WindowRegistry::find(name));
        return w && w->isVisible();
    });
    if (!w) {
        qWarning("%s did not open", qPrintable(name));
        return nullptr;
    }
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    runPostedEvents();
    QWidget *content = w ? w->contentPanel() : nullptr;
    // The paint wait ends early if the window goes away, and the !w after it then reports that.
    // Hidden content, or content in a single colour, also counts as not painted.
    if (!content || !QTest::qWaitFor([&] { return !w || paint.painted.contains(content); }) || !w
        || !content->isVisible() || !drawsSomething(content)) {
        qWarning("%s did not paint its content", qPrintable(name));
        return nullptr;
    }
    return w;
}

void WindowFixture::scriptAnswerSounds(const TestEnvironment &env)
{
    // Opening each file for writing creates it empty, under the name set just below.
    for (const char *name : {"right.wav", "wrong.wav"}) {
        QFile f(env.programFile(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly))
            qWarning("cannot write %s", name);
    }
    HINFO1::CorrectSound = QStringLiteral("right.wav");
    HINFO1::IncorrectSound = QStringLiteral("wrong.wav");
}

ActivityWindow *WindowFixture::visibleWindow() const
{
    // The first visible loaded activity window other than the main one, in the registry's order.
    for (QWidget *w : WindowRegistry::loaded())
        if (w != main && w->isVisible())
            if (auto *activity = qobject_cast<ActivityWindow *>(w))
                return activity;
    return nullptr;
}

void WindowFixture::useProbes()
{
    for (const WindowRow &row : WindowCatalogue::rows()) {
        if (row.kind != WindowKind::Activity && row.kind != WindowKind::Zivu)
            continue;
        const QString name = QString::fromLatin1(row.name);
        WindowCatalogue::bindFactory(name, [name] {
            // The row is looked up each time the factory runs, not when it is bound.
            return ActivityWindow::create<ProbeWindow>(*WindowCatalogue::find(name));
        });
    }
}

FakeBackup::FakeBackup()
{
    // Bound to the catalogue's row in place of the backup window's own class, for as long as the
    // fake lives: the registry opens what the row holds.
    const QString name = QStringLiteral("Backup1");
    // With no Backup1 row, previous_ stays empty, and the destructor binds that empty function.
    if (const WindowRow *row = WindowCatalogue::find(name))
        previous_ = row->factory;
    // The factory holds its own share of the state. The deferred callback keeps the state alive
    // after the fake is gone.
    WindowCatalogue::bindFactory(name, [state = state_] {
        auto *dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The callback is deferred to the event loop, so the caller can show the dialog first.
        // With the dialog as its context, it is dropped if the dialog is deleted before it fires.
        QTimer::singleShot(0, dialog, [state, dialog] {
            // The codes are recorded before the step runs, and reset only after it, so the step
            // still sees the values that were handed over.
            state->handOvers.append({HINFO1::BackupMode, HINFO1::BackupSetCode, HINFO1::ScratchNumber});
            if (state->step)
                state->step();
            HINFO1::BackupMode = 0;
            HINFO1::BackupSetCode = 0;
            // Accepting closes the dialog, and WA_DeleteOnClose then deletes it.
            dialog->accept();
        });
        return dialog;
    });
}

FakeBackup::~FakeBackup()
{
    WindowCatalogue::bindFactory(QStringLiteral("Backup1"), previous_);
}
