/*
 * Stores the texts and the separator mark of one menu row, taking both strings by move.
 */
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"

namespace dravo::gamewindow {

TContextMenuEntryItem::TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator)
    : m_Text(std::move(text))
    , m_ShortcutString(std::move(shortcutString))
    , m_IsSeparator(isSeparator)
{
}

} // namespace dravo::gamewindow
