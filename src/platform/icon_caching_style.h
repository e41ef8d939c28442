#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

#include <initializer_list>

// The program's style: the platform's own, with its standard icons made once. Qt's styles read
// each standard icon from its picture files anew at every request, in several sizes, and every
// calendar and menu bar asks for some as it is made: a To Do List opening, with eight calendars,
// spent a sixth of its time reading the same arrows.
class IconCachingStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Makes these icons of the application's style now, when it is this style. The first icon
    // looked up in the desktop's icon theme reads the theme's folders: a fifth of the first Daily
    // Planner opening.
    static void prepare(std::initializer_list<StandardPixmap> icons);

private:
    mutable QHash<int, QIcon> icons_;
};
