#pragma once

#include <QLineF>
#include <QWidget>

// A dial gauge: a needle over a half-round scale from 0 (left) to 100 (right), the share up to
// the needle filled, in an inset white box. A needle reads at a glance even at a few percent,
// where a bar would be a hairline. Values outside 0..100 are held at the ends.
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget *parent = nullptr);

    void setValue(int percent);
    int value() const { return value_; }
    // The filled share of the scale, as a colour number; the needle is drawn darker.
    void setFillColor(quint32 color);
    // The needle, from its pivot to its tip, in the widget's pixels.
    QLineF needle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Dial {
        QPointF pivot;
        double radius;
        double band;
        double margin;
    };
    Dial dial() const;

    int value_ = 0;
    quint32 fill_ = 0x800000; // navy
};
