#include "shared/back_color.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"

#include <QVariant>
#include <QWidget>

void SetWidgetBackColor(QWidget *w, quint32 color)
{
    if (!w)
        return;
    if (auto *panel = qobject_cast<Panel3D *>(w)) {
        panel->setBackColor(color);
        return;
    }
    w->setProperty("kestrovaBackColor", QVariant::fromValue(color));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Colors::toQColor(color));
    pal.setColor(QPalette::Button, Colors::toQColor(color));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

quint32 WidgetBackColor(const QWidget *w)
{
    if (auto *panel = qobject_cast<const Panel3D *>(w))
        return panel->backColor();
    const QVariant v = w->property("kestrovaBackColor");
    return v.isValid() ? v.value<quint32>() : Colors::fromQColor(w->palette().color(QPalette::Window));
}
