#pragma once
// The window catalogue: one row per window of the program, the only place where a window's
// name, caption, main-toolbar button (its tool tip and the main window's menu item that does the
// same), help topic and kind are written down. The main window's switching, menus and openers,
// the toolbar, the window registry, the frame, the help-topic table and the tests all read it.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

enum class WindowKind {
    Main,     // the hub
    Activity, // the six games: Sound Information (button 17) stays enabled
    Zivu,     // the further functions: buttons 16 and 17 disabled
    Dialog,   // modal, without the frame
};

// A main-toolbar button that opens the window. A window opened by two buttons (the Matching
// Game's levels, the two Thoughts) tells them apart by a hand-over value the opener sets.
// The main window lists the item of an activity in its Activities menu and that of a Zivu window
// in its Zivu menu, in the order of their buttons.
struct CatalogueButton {
    int index = 0;                      // the toolbar index, which is also the switch code
    const char *caption = nullptr;      // the window's caption; the main window shows it meanwhile
    const char *toolTip = nullptr;      // the button's tool tip
    const char *menuItem = nullptr;     // the main window's menu item that opens it the same way
    const char *menuCaption = nullptr;  // that item's caption
    const char *separatorAbove = nullptr; // a separator of this name above the item, or none
    bool codeClearedByWindow = false;   // the window's Load clears SwitchCode, not the main window
    int *handOver = nullptr;          // set to handOverValue before the window is shown
    int handOverValue = 0;
};

struct WindowRow {
    using Factory = std::function<QWidget *()>;

    const char *name = nullptr;  // the window's class, which is its objectName()
    const char *title = nullptr; // the caption of a window that no toolbar button opens
    WindowKind kind = WindowKind::Activity;
    int helpTopic = 0;             // 0: no help topic
    bool opensFamilyNames = false; // toolbar button 16 stays enabled
    bool busyWhileOpening = false; // the opener shows the busy pointer; the window's Activate ends it
    QList<CatalogueButton> buttons = {}; // the window's own design form last (see currentButton)
    Factory factory = {};           // null until the program binds the window's class

    QString caption() const;
    // The button the window stands for now: the first whose hand-over holds, else the last.
    const CatalogueButton *currentButton() const;
    QList<int> buttonIndexes() const;
};

namespace WindowCatalogue {

// Every row, in toolbar order after the main window.
const QList<WindowRow> &rows();
const WindowRow *find(const QString &name);
// The row of a window a toolbar button opens, and that button; null for any other button.
const WindowRow *ofButton(int index);
const CatalogueButton *button(int index);
// Every button that opens a window, by its index.
QList<const CatalogueButton *> buttons();
// The first button of a window (the one its menu item and a plain opening use); 0 for none.
int buttonOf(const QString &name);
int helpTopic(const QString &name);
QString caption(const QString &name);

// Gives a row its factory (the program's start, tests), which the window registry builds the
// window with; false when no row has that name. A row without a factory opens nothing: every row
// of the program has its class (the catalogue test fails otherwise).
bool bindFactory(const QString &name, WindowRow::Factory factory);
// Forgets the bound factories (tests).
void unbindAll();

} // namespace WindowCatalogue
