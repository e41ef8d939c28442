#include "platform/widgets/elastic_scaler.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>
#include <cmath>

namespace {

QRect scaled(const QRectF &r, double xr, double yr)
{
    // Edges are scaled, not sizes, so controls that touch in the design still touch.
    const int left = int(std::lround(r.left() * xr));
    const int top = int(std::lround(r.top() * yr));
    const int right = int(std::lround((r.left() + r.width()) * xr));
    const int bottom = int(std::lround((r.top() + r.height()) * yr));
    return QRect(left, top, right - left, bottom - top);
}

QFont scaledFont(QFont f, double ratio)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(std::max(1.0, f.pointSizeF() * ratio));
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * ratio))));
    return f;
}

bool isInternal(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

ElasticScaler::ElasticScaler(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

void ElasticScaler::setDesignSize(const QSize &px)
{
    designSize_ = px;
    if (enabled_)
        apply();
}

void ElasticScaler::ensureDesignSize()
{
    if (!designSize_.isValid() || designSize_.isEmpty())
        designSize_ = window_->size();
}

double ElasticScaler::xRatio() const
{
    return designSize_.width() > 0 ? double(window_->width()) / designSize_.width() : 1.0;
}

double ElasticScaler::yRatio() const
{
    return designSize_.height() > 0 ? double(window_->height()) / designSize_.height() : 1.0;
}

double ElasticScaler::fontRatio() const
{
    // The smaller ratio keeps text inside its control in both directions.
    return std::min(xRatio(), yRatio());
}

void ElasticScaler::setEnabled(bool on)
{
    if (on) {
        captureAll();
        enabled_ = true;
        apply();
        return;
    }
    const bool wasOn = enabled_;
    enabled_ = false;
    if (!wasOn)
        return;
    // Code may have moved controls while on; keep those moves, in design terms, before going back.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        adoptOutsideChanges(it.key(), it.value());
    appliedX_ = appliedY_ = appliedFont_ = 1.0;
    const QList<QWidget *> widgets = entries_.keys();
    for (QWidget *w : widgets)
        if (entries_.contains(w))
            place(w, entries_[w]);
}

void ElasticScaler::captureAll()
{
    ensureDesignSize();
    for (QWidget *child : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        record(child, false);
}

void ElasticScaler::capture(QWidget *w)
{
    if (!w || !window_->isAncestorOf(w))
        return;
    ensureDesignSize();
    record(w, false);
    if (enabled_)
        apply();
}

void ElasticScaler::recapture(QWidget *w)
{
    if (!w || !window_->isAncestorOf(w))
        return;
    ensureDesignSize();
    record(w, true);
}

void ElasticScaler::setDesignGeometry(QWidget *w, const QRectF &designPx)
{
    if (!w || !window_->isAncestorOf(w) || isExcluded(w))
        return;
    ensureDesignSize();
    if (!entries_.contains(w))
        record(w, false);
    auto it = entries_.find(w);
    if (it == entries_.end()) {
        // A control the scaler leaves alone is simply placed.
        w->setGeometry(designPx.toRect());
        return;
    }
    adoptOutsideChanges(w, *it);
    it->design = designPx;
    place(w, *it);
}

void ElasticScaler::setDesignFont(QWidget *w, const QFont &font)
{
    auto it = entries_.find(w);
    if (it == entries_.end()) {
        if (w)
            w->setFont(font);
        return;
    }
    adoptOutsideChanges(w, *it);
    it->designFont = font;
    it->ownFont = true;
    place(w, *it);
}

void ElasticScaler::exclude(QWidget *w)
{
    if (!w)
        return;
    excluded_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] { excluded_.remove(w); });
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it.key() == w || w->isAncestorOf(it.key()))
            it = entries_.erase(it);
        else
            ++it;
    }
}

QRectF ElasticScaler::designGeometry(QWidget *w) const
{
    return entries_.value(w).design;
}

QFont ElasticScaler::designFont(QWidget *w) const
{
    return entries_.value(w).designFont;
}

bool ElasticScaler::isExcluded(const QWidget *w) const
{
    for (const QWidget *p = w; p && p != window_; p = p->parentWidget())
        if (excluded_.contains(const_cast<QWidget *>(p)) || qobject_cast<const QToolBar *>(p))
            return true;
    return false;
}

// Widgets that place their own children (or let a layout do it) keep them out of the scaler.
bool ElasticScaler::scalesChildren(const QWidget *w)
{
    return !w->layout() && !qobject_cast<const QAbstractScrollArea *>(w)
        && !qobject_cast<const QAbstractSpinBox *>(w) && !qobject_cast<const QComboBox *>(w)
        && !qobject_cast<const QTabWidget *>(w) && !qobject_cast<const QMenuBar *>(w)
        && !qobject_cast<const QStatusBar *>(w) && !qobject_cast<const QToolBar *>(w);
}

void ElasticScaler::record(QWidget *w, bool replace)
{
    if (w->isWindow() || isInternal(w) || isExcluded(w))
        return;
    const QWidget *parent = w->parentWidget();
    // Under a layout the layout decides the place; the control's own children may still be ours.
    const bool placedByLayout = parent && parent->layout();
    if (!placedByLayout) {
        auto it = entries_.find(w);
        if (it == entries_.end()) {
            Entry e;
            const QRect g = w->geometry();
            e.design = QRectF(g.x() / appliedX_, g.y() / appliedY_, g.width() / appliedX_,
                              g.height() / appliedY_);
            e.ownFont = w->testAttribute(Qt::WA_SetFont);
            e.designFont = scaledFont(w->font(), 1.0 / appliedFont_);
            e.applied = g;
            e.appliedFont = w->font();
            entries_.insert(w, e);
            connect(w, &QObject::destroyed, this, [this, w] { entries_.remove(w); });
        } else if (replace) {
            adoptOutsideChanges(w, *it);
        }
    }
    if (scalesChildren(w))
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            record(child, replace);
}

void ElasticScaler::adoptOutsideChanges(QWidget *w, Entry &e)
{
    const QRect g = w->geometry();
    if (g != e.applied) {
        e.design = QRectF(g.x() / appliedX_, g.y() / appliedY_, g.width() / appliedX_,
                          g.height() / appliedY_);
        e.applied = g;
    }
    if (w->font() != e.appliedFont) {
        e.designFont = scaledFont(w->font(), 1.0 / appliedFont_);
        e.ownFont = true;
        e.appliedFont = w->font();
    }
}

void ElasticScaler::place(QWidget *w, Entry &e)
{
    const bool on = enabled_;
    const double xr = on ? xRatio() : 1.0;
    const double yr = on ? yRatio() : 1.0;
    const double fr = on ? fontRatio() : 1.0;
    placing_ = true;
    w->setGeometry(scaled(e.design, xr, yr));
    if (!on && !e.ownFont)
        w->setFont(QFont()); // inherit again, as designed
    else
        w->setFont(scaledFont(e.designFont, fr));
    placing_ = false;
    // What the control really took (size limits may clip it) is what later checks compare with.
    e.applied = w->geometry();
    e.appliedFont = w->font();
}

void ElasticScaler::apply()
{
    if (!enabled_ || placing_)
        return;
    ensureDesignSize();
    // Moves made by code since the last placing are read at the old scale, before it changes.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        adoptOutsideChanges(it.key(), it.value());
    appliedX_ = xRatio();
    appliedY_ = yRatio();
    appliedFont_ = fontRatio();
    const QList<QWidget *> widgets = entries_.keys();
    for (QWidget *w : widgets) {
        auto it = entries_.find(w);
        if (it == entries_.end())
            continue;
        if (!window_->isAncestorOf(w)) {
            entries_.erase(it);
            continue;
        }
        place(w, *it);
    }
}

bool ElasticScaler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Resize && enabled_ && !placing_)
        apply();
    return QObject::eventFilter(watched, event);
}
