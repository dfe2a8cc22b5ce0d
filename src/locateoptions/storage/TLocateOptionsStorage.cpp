/*
 * Holds the flags and white lists and emits a signal only when a call really changed something.
 * Each setter stores the new value before it emits, so a directly connected slot already reads the
 * new state. The four white list methods share add and remove, handing over the list and the
 * signal that belongs to it.
 */
#include "locateoptions/storage/TLocateOptionsStorage.h"

#include <tuple>

namespace dravo::locateoptions {

void TLocateOptionsStorage::setAllowEveryone(bool allow)
{
    if (allow == m_Flags.allowEveryone)
        return;
    m_Flags.allowEveryone = allow;
    emit allowEveryoneChanged();
}

void TLocateOptionsStorage::setAllowedGroups(
    bool guild, bool party, bool VIPs, bool characterWhitelist, bool guildWhitelist)
{
    // std::tie builds a tuple of references into m_Flags, so the comparison reads the members and
    // the assignment below writes them. The order must match the one in wanted; as all are bool, a
    // mix-up would still compile.
    auto groups = std::tie(m_Flags.allowGuild, m_Flags.allowParty, m_Flags.allowVIPs,
        m_Flags.allowCharacterWhitelist, m_Flags.allowGuildWhitelist);
    const auto wanted = std::make_tuple(guild, party, VIPs, characterWhitelist, guildWhitelist);
    if (groups == wanted)
        return;
    groups = wanted;
    emit allowedGroupsChanged();
}

void TLocateOptionsStorage::add(
    std::set<QString> &list, const std::set<QString> &names, void (TLocateOptionsStorage::*pChanged)())
{
    // Inserting can only grow the set, so an equal size proves that every name was there already.
    const std::size_t sizeBefore = list.size();
    list.insert(names.begin(), names.end());
    if (list.size() != sizeBefore)
        emit(this->*pChanged)();
}

void TLocateOptionsStorage::remove(
    std::set<QString> &list, const std::set<QString> &names, void (TLocateOptionsStorage::*pChanged)())
{
    std::size_t removed = 0;
    // erase returns 1 for a name found and 0 otherwise: of three names with one present, removed
    // is 1 and one signal follows.
    for (const QString &name : names)
        removed += list.erase(name);
    if (removed > 0)
        emit(this->*pChanged)();
}

void TLocateOptionsStorage::addToCharacterWhitelist(const std::set<QString> &names)
{
    add(m_CharacterWhitelist, names, &TLocateOptionsStorage::characterWhitelistChanged);
}

void TLocateOptionsStorage::removeFromCharacterWhitelist(const std::set<QString> &names)
{
    remove(m_CharacterWhitelist, names, &TLocateOptionsStorage::characterWhitelistChanged);
}

void TLocateOptionsStorage::addToGuildWhitelist(const std::set<QString> &names)
{
    add(m_GuildWhitelist, names, &TLocateOptionsStorage::guildWhitelistChanged);
}

void TLocateOptionsStorage::removeFromGuildWhitelist(const std::set<QString> &names)
{
    remove(m_GuildWhitelist, names, &TLocateOptionsStorage::guildWhitelistChanged);
}

} // namespace dravo::locateoptions
