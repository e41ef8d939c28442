#include "platform/window_pages.h"

#include "platform/pages_ahead.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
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

// Holds the window's paint by holding back the window system's word that it is on screen, until
// which Qt paints nothing. Holding its updates instead made every widget dirty on its own when
// they resumed, and the bars at the top were then painted twice.
class SizeWait : public QObject {
public:
    SizeWait(QWidget *window, const QSize &size) : QObject(window), window_(window), size_(size)
    {
        window->installEventFilter(this);
        if (!window->windowHandle())
            (void)window->winId();
        window->windowHandle()->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { resume(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_) {
            if (event->type() != QEvent::Expose)
                return false;
            exposeHeld_ = true;
            return true;
        }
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
        if (QWindow *native = window_->windowHandle())
            native->removeEventFilter(this);
        // After the resize in hand has laid the window out: the word held back is given now.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWindow *native = window_->windowHandle();
                if (exposeHeld_ && native && native->isExposed() && window_->isVisible()) {
                    window_->update();
                    QExposeEvent expose(QRect(QPoint(), window_->size()));
                    QCoreApplication::sendEvent(native, &expose);
                }
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    QWidget *window_;
    QSize size_;
    bool done_ = false;
    bool exposeHeld_ = false;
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
