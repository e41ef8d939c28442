#pragma once
// Makes a window's controls from its control table: the type, the name, the rectangle in twips
// of the parent, the caption and the font. Each control is placed through the window's scaler
// at its design rectangle and, unless told otherwise, opens the window's Options menu on a
// right-button release. Menu items get their names and captions (with access keys) here too.
// A window without automatic resizing (the splash, the main window's notice) has a factory
// without a scaler: its controls are simply put at their rectangles.
//
// It is also the one place where a window's code turns twips into pixels and back.

#include <QFont>
#include <QPushButton>
#include <QString>
#include <functional>

class ElasticScaler;
class Panel3D;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class QRect;
class QRectF;
class QWidget;

struct TwipsRect {
    double left;
    double top;
    double width;
    double height;
};

class ControlFactory {
public:
    enum Popup { WithPopup, NoPopup };

    ControlFactory(ElasticScaler *scaler, std::function<void(QWidget *)> addPopupControl);
    ControlFactory() : ControlFactory(nullptr, {}) {}

    // "Name_3", the name of element 3 of a control array.
    static QString indexed(const QString &name, int index);

    // Any control type: made on `parent`, named and placed.
    template <class T>
    T *make(QWidget *parent, const QString &name, const TwipsRect &r, Popup popup = WithPopup)
    {
        auto *w = new T(parent);
        setUp(w, name, r, popup);
        return w;
    }
    Panel3D *panel(QWidget *parent, const QString &name, const TwipsRect &r, Popup popup = WithPopup);
    // A command button, or one of a kind of its own (`Button`).
    template <class Button = QPushButton>
    Button *button(QWidget *parent, const QString &name, const QString &caption, const TwipsRect &r,
                   const QFont &font, Popup popup = WithPopup)
    {
        auto *b = make<Button>(parent, name, r, popup);
        b->setText(caption);
        b->setFont(font);
        return b;
    }
    QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const TwipsRect &r,
                     const QFont &font, Popup popup = WithPopup);
    QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const TwipsRect &r,
                         const QFont &font, Popup popup = WithPopup);
    QLabel *label(QWidget *parent, const QString &name, const QString &text, const TwipsRect &r,
                  const QFont &font, Popup popup = WithPopup);

    // Menus: a menu of the menu bar or a sub-menu, an item, a separator, each by its name.
    static QMenu *menu(QMenuBar *bar, const QString &name, const QString &caption);
    static QMenu *menu(QMenu *parent, const QString &name, const QString &caption);
    static QAction *item(QMenu *menu, const QString &name, const QString &caption,
                         std::function<void()> command = {}, bool checkable = false);
    static QAction *item(QMenuBar *bar, const QString &name, const QString &caption, std::function<void()> command = {});
    static QAction *separator(QMenu *menu, const QString &name = QString());

    // The foot every window's menus end with, made once the window's other menus are: "So&und"
    // and Exit, each after a separator, close the Options menu, and "&Help" (`mH`) closes the menu
    // bar. The names are the window's own; without a sound name there is no Sound item, without
    // a help command no Help item.
    struct MenuTail {
        const char *soundSeparator = nullptr;
        const char *sound = nullptr;
        std::function<void()> soundCommand = {};
        bool separatorBeforeExit = true;
        const char *exitSeparator = nullptr; // null: the separator has no name
        const char *exit = nullptr;
        const char *exitCaption = "E&xit";
        std::function<void()> exitCommand = {};
        std::function<void()> helpCommand = {};
    };
    struct MenuTailItems {
        QAction *sound = nullptr;
        QAction *exit = nullptr;
        QAction *help = nullptr;
    };
    static MenuTailItems menuTail(QMenuBar *bar, QMenu *options, const MenuTail &tail);

    // Places a control at its design rectangle (the scaler keeps it in proportion from there):
    // each of left, top, width and height rounded to whole pixels, or, for a window laid out at
    // exact fractions of a pixel, not rounded.
    void place(QWidget *w, const TwipsRect &r);
    void setExactPlacement(bool exact) { exact_ = exact; }
    // Places a control at a rectangle computed at run time, kept to the twip.
    void placeExact(QWidget *w, const TwipsRect &r);
    // Moves or resizes a control to a place computed at run time, kept to the twip; the rest of
    // its rectangle stays as designed.
    void move(QWidget *w, double left, double top);
    // Moves a control to a place measured on the window as it stands now (twips of its parent, at
    // the scale shown); the scaler keeps it there in proportion.
    void moveShown(QWidget *w, double left, double top);
    void resize(QWidget *w, double width, double height);
    // Places a control at a rectangle measured on the window as it stands now (twips of its
    // parent, at the scale shown), each of left, top, width and height rounded to whole pixels;
    // the scaler keeps it there in proportion.
    void placeShown(QWidget *w, const TwipsRect &r);
    // Places a control inside one that lays out its own (the scaler leaves it alone) at a
    // rectangle in twips of its parent, each edge rounded to a whole pixel so that neighbours
    // touch.
    static void placeByEdges(QWidget *w, const TwipsRect &r);
    // A control's design rectangle in twips of its parent (its place on screen when the scaler
    // has not recorded it).
    TwipsRect twips(QWidget *w) const;
    // A control's rectangle in twips of its parent as it stands on screen now.
    static TwipsRect shown(const QWidget *w);

    // Conversions for what a window measures or paints itself: a length in pixels as twips, and
    // a length or a rectangle in twips as whole pixels (each of left, top, width and height
    // rounded).
    static double twipsOf(double px);
    static int pixelsOf(double twips);
    static QRect pixels(const TwipsRect &r);

private:
    void setUp(QWidget *w, const QString &name, const TwipsRect &r, Popup popup);
    void setDesign(QWidget *w, const QRectF &designPx);
    // The design rectangle in pixels of the parent, or the place on screen when not recorded.
    QRectF designPx(QWidget *w) const;

    ElasticScaler *scaler_;
    bool exact_ = false;
    std::function<void(QWidget *)> addPopupControl_;
};
