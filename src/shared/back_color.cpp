#include "shared/back_color.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kBackColorProperty = "kestrovaBackColor";
const char *const kSystemColorsInsideProperty = "kestrovaSystemColorsInside";

// Qt hands a widget's palette on to the widgets inside it, where each control of the original
// has colours of its own: a button on a coloured window would take the window's colour for its
// face and edges. A control inside a coloured one keeps the system's colours for what it has
// not been given itself, and so do the controls inside it.
void keepSystemColors(QWidget *child)
{
    if (child->isWindow())
        return;
    const QPalette system = QApplication::palette(child);
    QPalette pal = child->palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            if (!pal.isBrushSet(group, role)) {
                pal.setBrush(group, role, system.brush(group, role));
                changed = true;
            }
    if (changed)
        child->setPalette(pal);
}

// The controls made on a coloured widget later are held the same way: each is polished before
// it first shows.
class SystemColorsInside : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                keepSystemColors(child);
        return QObject::eventFilter(watched, event);
    }
};

void keepSystemColorsInside(QWidget *w)
{
    if (!w->property(kSystemColorsInsideProperty).toBool()) {
        w->setProperty(kSystemColorsInsideProperty, true);
        w->installEventFilter(new SystemColorsInside(w));
    }
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        keepSystemColors(child);
}

// A button's colour is its face.
bool hasFace(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w)
           || qobject_cast<const QComboBox *>(w);
}

} // namespace

void SetWidgetBackColor(QWidget *w, quint32 color)
{
    if (!w)
        return;
    if (auto *panel = qobject_cast<Panel3D *>(w)) {
        panel->setBackColor(color);
        return;
    }
    w->setProperty(kBackColorProperty, QVariant::fromValue(color));
    const QColor c = Colors::toQColor(color);
    QPalette pal = w->palette();
    if (qobject_cast<QLineEdit *>(w)) {
        // A text box's colour is the field its text stands on.
        pal.setColor(QPalette::Base, c);
        w->setPalette(pal);
        return;
    }
    pal.setColor(QPalette::Window, c);
    if (hasFace(w))
        pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    if (!hasFace(w))
        keepSystemColorsInside(w);
}

quint32 WidgetBackColor(const QWidget *w)
{
    if (auto *panel = qobject_cast<const Panel3D *>(w))
        return panel->backColor();
    const QVariant v = w->property(kBackColorProperty);
    return v.isValid() ? v.value<quint32>() : Colors::fromQColor(w->palette().color(QPalette::Window));
}
