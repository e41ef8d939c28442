#include "platform/icon_caching_style.h"

#include <QApplication>
#include <QWidget>

QIcon IconCachingStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    // An icon asked with a style option may depend on it; those are not kept. Arrows depend on
    // the direction of the application, or of the widget in some styles.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const bool programRtl = QApplication::layoutDirection() == Qt::RightToLeft;
    const bool widgetRtl = widget && widget->layoutDirection() == Qt::RightToLeft;
    const int key = int(standardIcon) * 4 + (programRtl ? 2 : 0) + (widgetRtl ? 1 : 0);
    auto it = icons_.constFind(key);
    if (it == icons_.cend())
        it = icons_.insert(key, QProxyStyle::standardIcon(standardIcon, option, widget));
    return *it;
}

void IconCachingStyle::prepare(std::initializer_list<StandardPixmap> icons)
{
    if (const auto *style = qobject_cast<const IconCachingStyle *>(QApplication::style()))
        for (StandardPixmap icon : icons)
            (void)style->standardIcon(icon);
}
