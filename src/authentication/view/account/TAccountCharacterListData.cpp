#include "authentication/view/account/TAccountCharacterListData.h"

namespace dravo::authentication {

TAccountCharacterListData::TAccountCharacterListData(
    std::vector<dravo::friends::TAccountCharacterListEntry> characters)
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

} // namespace dravo::authentication
