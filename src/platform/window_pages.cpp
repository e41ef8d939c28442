#include "platform/window_pages.h"

#include "platform/pages_ahead.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

namespace {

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
