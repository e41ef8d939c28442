#include "plus/calendar/import_list.h"

#include "plus/calendar/planner_import.h"

#include <QKeyEvent>
#include <QWheelEvent>

ImportList::ImportList(QWidget *parent) : QComboBox(parent)
{
    setPlaceholderText(ImportListRestingText());
    // The resting text reads as the list's own text: faded, it looks like an unavailable list.
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::PlaceholderText, pal.color(group, QPalette::ButtonText));
    setPalette(pal);
    // The items of the design, until the list first opens.
    addItems({QStringLiteral("  Current Date w/Times"), QStringLiteral("  Current Date wo/Times"),
              QStringLiteral("  Current Month w/Times"), QStringLiteral("  Current Month wo/Times")});
    rest();
}

void ImportList::rest()
{
    setCurrentIndex(-1);
}

void ImportList::showPopup()
{
    if (beforeOpen)
        beforeOpen();
    QComboBox::showPopup();
}

void ImportList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        showPopup();
        event->accept();
        return;
    default:
        break;
    }
    // Typing a letter would pick an item of a closed list.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ImportList::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
