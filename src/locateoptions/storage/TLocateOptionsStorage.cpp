#include "locateoptions/storage/TLocateOptionsStorage.h"

namespace dravo::locateoptions {

void TLocateOptionsStorage::addToCharacterWhitelist(const std::set<QString> &names)
{
    const std::size_t sizeBefore = m_CharacterWhitelist.size();
    m_CharacterWhitelist.insert(names.begin(), names.end());
    if (m_CharacterWhitelist.size() != sizeBefore)
        emit characterWhitelistChanged();
}

void TLocateOptionsStorage::removeFromCharacterWhitelist(const std::set<QString> &names)
{
    std::size_t removed = 0;
    for (const QString &name : names)
        removed += m_CharacterWhitelist.erase(name);
    if (removed > 0)
        emit characterWhitelistChanged();
}

} // namespace dravo::locateoptions
