#include "platform/window_pages.h"

#include "platform/pages_ahead.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The child of that class (findChild would take any child for one: these have no meta-object).
template <class T>
T *ownChild(const QObject *parent)
{
    for (QObject *child : parent->children())
        if (auto *c = dynamic_cast<T *>(child))
            return c;
    return nullptr;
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

class SizeWait : public QObject {
public:
    SizeWait(QWidget *window, const QSize &size) : QObject(window), window_(window), size_(size)
    {
        window->setUpdatesEnabled(false);
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { resume(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize && window_->size() == size_) || event->type() == QEvent::Hide)
            resume();
        return false;
    }

private:
    void resume()
    {
        if (std::exchange(done_, true))
            return;
        window_->removeEventFilter(this);
        window_->setUpdatesEnabled(true);
        deleteLater();
    }

    QWidget *window_;
    QSize size_;
    bool done_ = false;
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
    if (!native || ownChild<ExposeWatch>(native))
        return;
    native->installEventFilter(new ExposeWatch(window, native));
}

void paintOnlyAt(QWidget *window, const QSize &size)
{
    if (!window || !window->isWindow() || !window->updatesEnabled() || window->size() == size
        || ownChild<SizeWait>(window))
        return;
    new SizeWait(window, size);
}

} // namespace WindowPages
