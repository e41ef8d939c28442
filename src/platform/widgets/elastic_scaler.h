#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSize>

class QWidget;

// Keeps a window's controls in proportion to the window: every recorded control's rectangle
// (in its parent's coordinates) is scaled by the window's size over its design size, x by the
// width ratio and y by the height ratio, and its font by the smaller of the two.
//
// Controls that lay themselves out are left alone: windows, toolbars, the inside of scroll
// areas, spin and combo boxes, anything under a Qt layout, and what exclude() names.
//
// Code may still move or refont a recorded control: before the next scaling the scaler notices
// the change and takes the new place (converted back to design size) as the control's design.
class ElasticScaler : public QObject {
    Q_OBJECT
public:
    // Watches the window's resizes; starts switched off and records nothing until switched on
    // or told to capture.
    explicit ElasticScaler(QWidget *window);

    QWidget *window() const { return window_; }

    // The size the design rectangles belong to; by default the window's size at the first capture.
    void setDesignSize(const QSize &px);
    QSize designSize() const { return designSize_; }

    // On: records the controls not recorded yet, then scales to the window's present size.
    // Off: puts every control back at its design rectangle and font; resizes then change nothing.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Records every control of the window not recorded yet.
    void captureAll();
    // Records the control and its descendants (those not recorded yet), reading them where they
    // stand now: their present place, divided by the present scale, becomes their design.
    void capture(QWidget *w);
    // As capture, for a control already recorded: its present place and font become its design.
    void recapture(QWidget *w);
    // Gives a control (recorded or not) a design rectangle in design pixels of its parent, and
    // places it there, scaled when the scaler is on.
    void setDesignGeometry(QWidget *w, const QRectF &designPx);
    void setDesignFont(QWidget *w, const QFont &font);
    // Never scale this control nor anything inside it; forgets what was recorded of them.
    void exclude(QWidget *w);

    bool isCaptured(QWidget *w) const { return entries_.contains(w); }
    QRectF designGeometry(QWidget *w) const;
    QFont designFont(QWidget *w) const;

    // Scales every recorded control to the window's present size (when on).
    void apply();
    // The ratios the controls stand at now (1 while off): a place measured on the window as it
    // stands, divided by them, is a design place.
    double xScale() const { return appliedX_; }
    double yScale() const { return appliedY_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QRectF design;
        QFont designFont;
        bool ownFont = false; // false: the font was inherited before anything was applied
        QRect applied;        // what the control held after the last placing by the scaler
        QFont appliedFont;
    };

    bool isExcluded(const QWidget *w) const;
    static bool scalesChildren(const QWidget *w);
    void record(QWidget *w, bool replace);
    void adoptOutsideChanges(QWidget *w, Entry &e);
    void place(QWidget *w, Entry &e);
    void ensureDesignSize();
    double xRatio() const;
    double yRatio() const;
    double fontRatio() const;

    QWidget *window_;
    QSize designSize_;
    bool enabled_ = false;
    bool placing_ = false;
    // The ratios the controls were last placed with (1 while off).
    double appliedX_ = 1.0;
    double appliedY_ = 1.0;
    double appliedFont_ = 1.0;
    QHash<QWidget *, Entry> entries_;
    QSet<QWidget *> excluded_;
};
