#pragma once

#include <QStringList>

namespace dravo::input {

// Control schemes (1 classic, 2 legacy, 3 left smart click) and loot schemes
// (0 right, 1 shift and right, 2 left) are shown as lists of translated names;
// the options keep the list position, these convert both ways. A scheme or a
// position the lists do not hold throws std::logic_error.
int FindControlSchemeListModelIndex(int controlScheme);
int FindControlSchemeForListModelIndex(int index);
int FindLootSchemeListModelIndex(int lootScheme);
int FindLootSchemeForListModelIndex(int index);

// The translated names in list order, as the options page shows them.
QStringList getControlSchemeListModel();
QStringList getLootSchemeListModel();

} // namespace dravo::input
