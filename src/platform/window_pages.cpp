#include "platform/window_pages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

void mapPagesAhead(const QImage &image)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    static const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image.constBits());
    const auto start = first & ~(pageSize - 1);
    const auto end = first + uintptr_t(image.sizeInBytes());
    // Mapping pages changes no byte of them; a kernel without the call refuses it harmlessly.
    (void)madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(image);
#endif
}

class ExposeWatch : public QObject {
public:
    ExposeWatch(QWidget *window, QObject *parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            WindowPages::prepare(window_);
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

namespace WindowPages {

void prepare(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return;
    QBackingStore *store = window->backingStore();
    if (!store || store->size() == window->size() || window->size().isEmpty() || !window->updatesEnabled()
        || window->testAttribute(Qt::WA_StaticContents))
        return;
    // What Qt's own paint does first when the sizes differ, and then it paints the whole window:
    // so must this, as the resized picture keeps nothing of the old one.
    store->resize(window->size());
    window->update();
    if (const auto *image = dynamic_cast<const QImage *>(store->paintDevice()))
        mapPagesAhead(*image);
}

void prepareOnExpose(QWidget *window)
{
    QWindow *native = window ? window->windowHandle() : nullptr;
    if (!native || native->findChild<ExposeWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    native->installEventFilter(new ExposeWatch(window, native));
}

} // namespace WindowPages
