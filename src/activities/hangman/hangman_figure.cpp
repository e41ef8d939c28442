#include "activities/hangman/hangman_figure.h"

#include "platform/colors.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr double kAreaWidth = 4020;
constexpr double kAreaHeight = 4949;

// Maps design twips onto the control as it stands.
struct TwipScale {
    double sx;
    double sy;
    TwipScale(const QWidget *w, double designWidth, double designHeight)
        : sx(w->width() / (designWidth / 15.0) / 15.0), sy(w->height() / (designHeight / 15.0) / 15.0) {}
    QRectF rect(double left, double top, double width, double height) const
    {
        return QRectF(left * sx, top * sy, width * sx, height * sy);
    }
    QPointF point(double x, double y) const { return QPointF(x * sx, y * sy); }
    // Border widths are pixels at design size.
    double pen(double px) const { return std::max(1.0, px * std::min(sx, sy) * 15.0); }
};

enum class Form { Bar, Circle, Oval, Box };

struct ShapeDesign {
    double left, top, width, height;
    Form form;
};

// Shape5 to Shape20 at their indexes; 0 to 4 unused.
const std::array<ShapeDesign, 21> kFigure = {{
    {}, {}, {}, {}, {},
    {510, 35, 720, 906, Form::Circle},   // head
    {660, 279, 150, 139, Form::Oval},    // left eye
    {930, 279, 150, 139, Form::Oval},    // right eye
    {840, 453, 60, 139, Form::Box},      // nose
    {705, 662, 315, 69, Form::Box},      // mouth
    {825, 900, 75, 1986, Form::Bar},     // body
    {225, 1144, 615, 122, Form::Bar},    // left arm
    {900, 1144, 615, 122, Form::Bar},    // right arm
    {90, 1080, 150, 192, Form::Oval},    // left hand
    {1515, 1080, 150, 192, Form::Oval},  // right hand
    {525, 2763, 300, 122, Form::Bar},    // left hip
    {900, 2763, 300, 122, Form::Bar},    // right hip
    {525, 2886, 75, 836, Form::Bar},     // left leg
    {1125, 2886, 75, 836, Form::Bar},    // right leg
    {270, 3669, 330, 244, Form::Oval},   // left foot
    {1125, 3669, 330, 244, Form::Oval},  // right foot
}};

// Draw order: bars first so the outlines of hands and feet lie on the ends of arms and legs,
// the head last but for its face so it covers the rope and the top of the body.
constexpr std::array<int, 16> kDrawOrder = {10, 11, 12, 15, 16, 17, 18, 13, 14, 19, 20, 5, 6, 7, 8, 9};

} // namespace

// ---------------------------------------------------------------------------------------------

HangmanGallowsArea::HangmanGallowsArea(QWidget *parent) : Panel3D(parent) {}

void HangmanGallowsArea::setGallowsShown(bool shown)
{
    if (gallowsShown_ == shown)
        return;
    gallowsShown_ = shown;
    update();
}

void HangmanGallowsArea::paintEvent(QPaintEvent *event)
{
    Panel3D::paintEvent(event);
    if (!gallowsShown_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TwipScale s(this, kAreaWidth, kAreaHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(s.rect(45, 69, 120, 4424));    // post
    p.drawRect(s.rect(150, 69, 2265, 157));   // beam
    p.drawRect(s.rect(2295, 209, 120, 203));  // end piece
}

// ---------------------------------------------------------------------------------------------

HangmanFigurePanel::HangmanFigurePanel(QWidget *parent) : Panel3D(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void HangmanFigurePanel::setShapeVisible(int shape, bool visible)
{
    if (shape < 5 || shape > 20 || shown_[size_t(shape)] == visible)
        return;
    shown_[size_t(shape)] = visible;
    update();
}

bool HangmanFigurePanel::isShapeVisible(int shape) const
{
    return shape >= 5 && shape <= 20 && shown_[size_t(shape)];
}

void HangmanFigurePanel::hideAllShapes()
{
    shown_.fill(false);
    update();
}

int HangmanFigurePanel::visibleShapeCount() const
{
    return int(std::count(shown_.begin(), shown_.end(), true));
}

void HangmanFigurePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A figure that walks or falls out of the gallows area leaves it inside its bevels.
    if (auto *area = qobject_cast<const Panel3D *>(parentWidget()))
        p.setClipRect(area->innerRect().translated(-pos()));
    const TwipScale s(this, DesignWidth, DesignHeight);
    const QColor ink(Qt::black);
    const QColor face = Colors::toQColor(backColor());
    for (int n : kDrawOrder) {
        if (!shown_[size_t(n)])
            continue;
        const ShapeDesign &d = kFigure[size_t(n)];
        QRectF r = s.rect(d.left, d.top, d.width, d.height);
        switch (d.form) {
        case Form::Bar:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRect(r);
            break;
        case Form::Circle: {
            // A circle as wide as the smaller side, centred in its rectangle.
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            const double w = s.pen(2);
            p.setPen(QPen(ink, w));
            p.setBrush(face);
            p.drawEllipse(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
            break;
        }
        case Form::Oval:
        case Form::Box: {
            const double w = s.pen(2);
            p.setPen(QPen(ink, w));
            p.setBrush(face);
            const QRectF inner = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
            if (d.form == Form::Oval)
                p.drawEllipse(inner);
            else
                p.drawRect(inner);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------------------------------------

HangmanRopePanel::HangmanRopePanel(QWidget *parent) : Panel3D(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void HangmanRopePanel::setRopeEnd(double y2)
{
    if (y2_ == y2)
        return;
    y2_ = y2;
    update();
}

void HangmanRopePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TwipScale s(this, DesignWidth, DesignHeight);
    const QColor rope(0x6B, 0x4A, 0x2B);
    p.setPen(QPen(rope, s.pen(3), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s.point(75, 0), s.point(75, y2_));
    // The noose at the end; the head covers it once it is drawn.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rope, s.pen(2)));
    p.drawEllipse(QRectF(s.point(20, y2_ - 30), s.point(130, y2_ + 150)));
}

// ---------------------------------------------------------------------------------------------

HangmanGraveScene::HangmanGraveScene(QWidget *parent) : Panel3D(parent) {}

void HangmanGraveScene::paintEvent(QPaintEvent *event)
{
    Panel3D::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TwipScale s(this, DesignWidth, DesignHeight);
    // Shape4, the arched top of the stone.
    p.setPen(QPen(Qt::black, s.pen(1)));
    p.setBrush(Colors::toQColor(0xFFFF00));
    p.drawEllipse(s.rect(315, 609, 2310, 1132));
    // Line2(0..2), Line3 and Line4: the edges of the mound the stone stands in.
    p.setPen(QPen(Qt::black, s.pen(2), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s.point(2445, 3658), s.point(2610, 3466));
    p.drawLine(s.point(150, 3658), s.point(315, 3466));
    p.drawLine(s.point(150, 1289), s.point(315, 1098));
    p.drawLine(s.point(2445, 3658), s.point(150, 3658));
    p.drawLine(s.point(150, 3640), s.point(150, 1272));
}
