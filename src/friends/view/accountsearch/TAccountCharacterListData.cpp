#include "friends/view/accountsearch/TAccountCharacterListData.h"

namespace dravo::friends {

TAccountCharacterListData::TAccountCharacterListData(std::vector<TAccountCharacterListEntry> characters)
    // A child, so that QML never takes it over.
    : m_accountCharactersModel(this)
{
    m_accountCharactersModel.setElements(std::move(characters));
}

TAccountCharacterListData::~TAccountCharacterListData() = default;

QObject *TAccountCharacterListData::accountCharactersModel()
{
    return &m_accountCharactersModel;
}

} // namespace dravo::friends
