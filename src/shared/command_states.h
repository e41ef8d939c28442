#pragma once
// For windows that set every command from one state of their round: the states wanted, applied.

#include <QAction>
#include <QWidget>

#include <functional>
#include <span>
#include <utility>

// Turns each control and menu item on or off. What comes on comes first, then `focusFirst` runs
// (it may move the focus to a control just turned on), then the rest goes off: so the focus moves
// before the control holding it goes off.
inline void setCommandStates(std::span<const std::pair<QWidget *, bool>> controls,
                             std::span<const std::pair<QAction *, bool>> items,
                             const std::function<void()> &focusFirst = {})
{
    for (bool on : {true, false}) {
        for (const auto &[control, wanted] : controls)
            if (wanted == on)
                control->setEnabled(on);
        for (const auto &[item, wanted] : items)
            if (wanted == on)
                item->setEnabled(on);
        if (on && focusFirst)
            focusFirst();
    }
}
