/*
 * Holds the values of one editable row and tells QML of real changes. Each setter returns early on
 * an equal value, so a binding that writes back what it read raises no signal.
 */
#include "chat/view/dialogs/TWhiteBlacklistQmlEntry.h"

namespace dravo::chat {

const QString TWhiteBlacklistQmlEntry::NewEntryName = QStringLiteral("new entry");

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled)
    : m_Name(std::move(name))
    , m_Permanently(permanently)
    , m_EditmodeEnabled(editmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString &name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    // Name and permanence share this signal, so a listener has to read both.
    emit changed();
}

void TWhiteBlacklistQmlEntry::setPermanently(bool permanently)
{
    if (permanently == m_Permanently)
        return;
    m_Permanently = permanently;
    emit changed();
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool enabled)
{
    if (enabled == m_EditmodeEnabled)
        return;
    m_EditmodeEnabled = enabled;
    emit edditmodeEnabledChanged();
}

} // namespace dravo::chat
