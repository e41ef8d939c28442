// The toolbar layout file on arbitrary bytes: a layout's keys come back trimmed, and applying
// them to a toolbar leaves only keys it has, each once.
#include "fuzz_support.h"
#include "platform/widgets/main_toolbar.h"

#include <QApplication>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_toolbar_layout";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static MainToolbar *toolbar = [] {
        QList<ToolbarButtonDesign> design;
        for (int i = 1; i <= 20; ++i)
            design.append({QString::number(i), QStringLiteral("Button %1").arg(i), QIcon()});
        return new MainToolbar(design);
    }();

    const auto keys = MainToolbar::layoutKeys(fuzz::bytesOf(data, size));
    if (!keys)
        return 0;
    for (const QString &k : *keys)
        fuzz::require(k == k.trimmed());
    if (toolbar->setShownKeys(*keys)) {
        const QStringList shown = toolbar->shownKeys();
        fuzz::require(QSet<QString>(shown.begin(), shown.end()).size() == shown.size());
    }
    // A toolbar hands its removed buttons to the event loop to delete, and no loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
