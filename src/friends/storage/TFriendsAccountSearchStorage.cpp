#include "friends/storage/TFriendsAccountSearchStorage.h"

#include <algorithm>

namespace dravo::friends {

void TFriendsAccountSearchStorage::setSearchResult(TAccountSearchResult result)
{
    m_Result = std::move(result);
    auto &characters = m_Result.characters;
    if (!characters.empty()) {
        std::stable_partition(characters.begin(), characters.end(),
            [](const TAccountCharacterListEntry &character) { return character.isMainCharacter; });
        m_Result.hasMainCharacter = characters.front().isMainCharacter;
    }
    emit receivedAccountSearchResults();
}

void TFriendsAccountSearchStorage::announceNoResultsFound()
{
    emit receivedNoResultsFound();
}

} // namespace dravo::friends
