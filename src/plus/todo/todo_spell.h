#pragma once
// The replay of the To Do List's spelling check after a Change All.

#include "platform/spelling/spell_checker.h"

#include <QList>

class FlexGrid;

// Runs the whole change-all list over the items of rows `firstRow` to 500: every item that is not
// all blanks comes back trimmed and at most 25 characters long, whether or not a pair matched in
// it. True when an item changed.
bool ReplayChangeAllOverRows(FlexGrid &grid, int firstRow, const QList<ChangeAllPair> &pairs);
