#include "shared/control_factory.h"

#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QApplication>

namespace {

// The option a group shows as chosen, when the keyboard can reach it. Qt sends the focus back to
// the option the keyboard last stood on in a group, which is no longer the chosen one once code
// or a menu item has chosen another: Space there undid the choice and the arrows changed nothing.
QRadioButton *chosenOption(QWidget *group)
{
    for (QRadioButton *option : group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (option->isChecked() && option->autoExclusive() && option->isEnabled() && option->isVisible())
            return option;
    return nullptr;
}

// A frame's access key goes to its chosen option, as the Tab key does.
class ChosenOptionFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        QRadioButton *chosen = chosenOption(static_cast<QWidget *>(watched));
        if (chosen)
            chosen->setFocus(Qt::ShortcutFocusReason);
        return chosen != nullptr;
    }
};

// Tab, either way, enters a group of options on the chosen one.
class ChosenOptionTakesTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *option = static_cast<QRadioButton *>(watched);
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || option->isChecked()
            || !option->autoExclusive() || !option->parentWidget())
            return false;
        QRadioButton *chosen = chosenOption(option->parentWidget());
        if (chosen)
            chosen->setFocus(reason);
        return chosen != nullptr;
    }
};

// Option buttons set their caption close after the circle, so that the caption of a narrow
// option (the levels "1" to "4", 400 twips apart) ends clear of the next option's circle.
class OptionStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *optionStyle()
{
    static QPointer<OptionStyle> style;
    if (!style) {
        style = new OptionStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

ControlFactory::ControlFactory(ElasticScaler *scaler, std::function<void(QWidget *)> addPopupControl)
    : scaler_(scaler), addPopupControl_(std::move(addPopupControl))
{
}

QString ControlFactory::indexed(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

void ControlFactory::setDesign(QWidget *w, const QRectF &designPx)
{
    if (scaler_)
        scaler_->setDesignGeometry(w, designPx);
    else
        w->setGeometry(designPx.toRect());
}

void ControlFactory::place(QWidget *w, const TwipsRect &r)
{
    const double k = Twips::kPerPixel;
    const QRectF design = exact_ ? QRectF(r.left / k, r.top / k, r.width / k, r.height / k)
                                 : QRectF(pixels(r));
    setDesign(w, design);
}

void ControlFactory::placeExact(QWidget *w, const TwipsRect &r)
{
    const double k = Twips::kPerPixel;
    setDesign(w, QRectF(r.left / k, r.top / k, r.width / k, r.height / k));
}

QRectF ControlFactory::designPx(QWidget *w) const
{
    return scaler_ && scaler_->isCaptured(w) ? scaler_->designGeometry(w) : QRectF(w->geometry());
}

void ControlFactory::move(QWidget *w, double left, double top)
{
    // The untouched edges stay as they are in pixels, not converted there and back.
    QRectF r = designPx(w);
    r.moveTo(left / Twips::kPerPixel, top / Twips::kPerPixel);
    setDesign(w, r);
}

void ControlFactory::moveShown(QWidget *w, double left, double top)
{
    if (!scaler_)
        move(w, left, top);
    else
        move(w, left / scaler_->xScale(), top / scaler_->yScale());
}

void ControlFactory::resize(QWidget *w, double width, double height)
{
    QRectF r = designPx(w);
    r.setSize(QSizeF(width / Twips::kPerPixel, height / Twips::kPerPixel));
    setDesign(w, r);
}

void ControlFactory::placeShown(QWidget *w, const TwipsRect &r)
{
    const QRect px = pixels(r);
    const double xs = scaler_ ? scaler_->xScale() : 1.0;
    const double ys = scaler_ ? scaler_->yScale() : 1.0;
    setDesign(w, QRectF(px.x() / xs, px.y() / ys, px.width() / xs, px.height() / ys));
}

void ControlFactory::placeByEdges(QWidget *w, const TwipsRect &r)
{
    const int left = Twips::toPx(r.left);
    const int top = Twips::toPx(r.top);
    w->setGeometry(left, top, Twips::toPx(r.left + r.width) - left, Twips::toPx(r.top + r.height) - top);
}

TwipsRect ControlFactory::twips(QWidget *w) const
{
    const QRectF r = designPx(w);
    const double k = Twips::kPerPixel;
    return {r.left() * k, r.top() * k, r.width() * k, r.height() * k};
}

TwipsRect ControlFactory::shown(const QWidget *w)
{
    const QRect r = w->geometry();
    return {twipsOf(r.left()), twipsOf(r.top()), twipsOf(r.width()), twipsOf(r.height())};
}

double ControlFactory::twipsOf(double px)
{
    return px * Twips::kPerPixel;
}

int ControlFactory::pixelsOf(double twips)
{
    return Twips::toPx(twips);
}

QRect ControlFactory::pixels(const TwipsRect &r)
{
    return Twips::rect(r.left, r.top, r.width, r.height);
}

void ControlFactory::setUp(QWidget *w, const QString &name, const TwipsRect &r, Popup popup)
{
    w->setObjectName(name);
    place(w, r);
    if (popup == WithPopup && addPopupControl_)
        addPopupControl_(w);
}

Panel3D *ControlFactory::panel(QWidget *parent, const QString &name, const TwipsRect &r, Popup popup)
{
    return make<Panel3D>(parent, name, r, popup);
}

QGroupBox *ControlFactory::frame(QWidget *parent, const QString &name, const QString &caption, const TwipsRect &r,
                                 const QFont &font, Popup popup)
{
    auto *f = make<QGroupBox>(parent, name, r, popup);
    f->installEventFilter(new ChosenOptionFocus(f));
    f->setTitle(caption);
    f->setFont(font);
    return f;
}

QRadioButton *ControlFactory::option(QWidget *parent, const QString &name, const QString &caption,
                                     const TwipsRect &r, const QFont &font, Popup popup)
{
    auto *o = make<QRadioButton>(parent, name, r, popup);
    o->setStyle(optionStyle());
    o->setText(caption);
    o->setFont(font);
    o->installEventFilter(new ChosenOptionTakesTab(o));
    return o;
}

QLabel *ControlFactory::label(QWidget *parent, const QString &name, const QString &text, const TwipsRect &r,
                              const QFont &font, Popup popup)
{
    auto *l = make<QLabel>(parent, name, r, popup);
    l->setText(text);
    l->setFont(font);
    return l;
}

namespace {

QMenu *namedMenu(QMenu *m, const QString &name)
{
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    // Every separator a window lists shows as a line: two that stand together (where the items
    // between them are hidden) and one at the top of a menu included. The style draws a
    // separator at the very top or bottom of a menu under the menu's frame, so the items stand a
    // little inside it.
    m->setSeparatorsCollapsible(false);
    m->setContentsMargins(0, 2, 0, 2);
    return m;
}

} // namespace

QMenu *ControlFactory::menu(QMenuBar *bar, const QString &name, const QString &caption)
{
    return namedMenu(bar->addMenu(caption), name);
}

QMenu *ControlFactory::menu(QMenu *parent, const QString &name, const QString &caption)
{
    return namedMenu(parent->addMenu(caption), name);
}

QAction *ControlFactory::item(QMenu *menu, const QString &name, const QString &caption,
                              std::function<void()> command, bool checkable)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    if (command)
        QObject::connect(a, &QAction::triggered, menu, [command] { command(); });
    return a;
}

QAction *ControlFactory::item(QMenuBar *bar, const QString &name, const QString &caption,
                              std::function<void()> command)
{
    QAction *a = bar->addAction(caption);
    a->setObjectName(name);
    if (command)
        QObject::connect(a, &QAction::triggered, bar, [command] { command(); });
    return a;
}

QAction *ControlFactory::separator(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    if (!name.isEmpty())
        a->setObjectName(name);
    return a;
}

ControlFactory::MenuTailItems ControlFactory::menuTail(QMenuBar *bar, QMenu *options, const MenuTail &tail)
{
    MenuTailItems items;
    if (tail.sound) {
        separator(options, QString::fromLatin1(tail.soundSeparator));
        items.sound = item(options, QString::fromLatin1(tail.sound), QStringLiteral("So&und"), tail.soundCommand);
    }
    if (tail.separatorBeforeExit)
        separator(options, QString::fromLatin1(tail.exitSeparator));
    items.exit = item(options, QString::fromLatin1(tail.exit), QString::fromLatin1(tail.exitCaption), tail.exitCommand);
    if (tail.helpCommand)
        items.help = item(bar, QStringLiteral("mH"), QStringLiteral("&Help"), tail.helpCommand);
    return items;
}
