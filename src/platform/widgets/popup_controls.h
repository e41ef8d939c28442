#pragma once

#include <QHash>
#include <QObject>

class QMenu;
class QWidget;

// The right-button pop-up of a window: a right-button release over a listed control opens its
// menu, and nothing else. The right button neither selects in a list nor presses a button, and a
// release that an unlisted inner control passes up opens nothing and goes no further.
class PopupControls : public QObject {
    Q_OBJECT
public:
    explicit PopupControls(QObject *parent = nullptr) : QObject(parent) {}

    // A list's or text box's viewport, which receives its mouse events, is listed with it.
    void add(QWidget *control, QMenu *menu);
    bool contains(QWidget *control) const { return menus_.contains(control); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QWidget *, QMenu *> menus_;
};
