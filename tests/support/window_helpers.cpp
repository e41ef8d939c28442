#include "window_helpers.h"

#include "app/register_windows.h"
#include "platform/program_folder.h"
#include "probe_window.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>

namespace {
QStringList pictureFiles()
{
    QStringList files{QStringLiteral("WP03.jpg")};
    for (int n = 0; n <= 17; ++n)
        files << QStringLiteral("WP%1.jpg").arg(n);
    return files;
}
} // namespace

void settle()
{
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

void addPictureValueRows()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("file");
    QTest::newRow("WP1") << "WP1" << "WP1.jpg";
    QTest::newRow("wp16") << "wp16" << "WP16.jpg";
    for (const char *value : {"WP0", "WP17", "WP03", "WP 3", "WP+3", "WP3 ", "WP3.jpg", "WP../WP3"})
        QTest::newRow(value) << value << "";
}

void writePictures(const QString &dir)
{
    for (const QString &file : pictureFiles()) {
        QImage image(pictureWidth(file), 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(QDir(dir).filePath(file), "JPG"));
    }
}

int pictureWidth(const QString &file)
{
    return 10 + int(pictureFiles().indexOf(file));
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

namespace {

// The content files the windows read at load, from where the build staged them.
void installShippedDataFiles()
{
    const QDir shipped(qEnvironmentVariable("KESTROVA_CONTENT_DIR"));
    const QDir content(ProgramFolder::contentDir());
    if (qEnvironmentVariableIsEmpty("KESTROVA_CONTENT_DIR") || shipped == content)
        return;
    for (const QString &name : shipped.entryList({QStringLiteral("*.fil")}, QDir::Files))
        if (!content.exists(name))
            QFile::copy(shipped.filePath(name), content.filePath(name));
}

} // namespace

RunningProgram::RunningProgram()
{
    installShippedDataFiles();
    WindowRegistry::clear();
    registerAllWindows();
    main = qobject_cast<Startfrm *>(WindowRegistry::show(QStringLiteral("Startfrm")));
    settle();
}

RunningProgram::~RunningProgram()
{
    for (QWidget *w : WindowRegistry::loaded())
        delete w;
    WindowRegistry::clear();
}

ActivityWindow *WindowFixture::open(int button)
{
    const WindowRow *row = WindowCatalogue::ofButton(button);
    if (!row || !main)
        return nullptr;
    main->OpenWindowOfButton(button);
    ActivityWindow *w = nullptr;
    const QString name = QString::fromLatin1(row->name);
    (void)QTest::qWaitFor([&] {
        w = qobject_cast<ActivityWindow *>(WindowRegistry::find(name));
        return w && w->isVisible();
    });
    if (!w)
        return nullptr;
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    settle();
    return w;
}

ActivityWindow *WindowFixture::visibleWindow() const
{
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
        WindowRegistry::registerWindow(name, [name] {
            return ActivityWindow::create<ProbeWindow>(*WindowCatalogue::find(name));
        });
    }
}
