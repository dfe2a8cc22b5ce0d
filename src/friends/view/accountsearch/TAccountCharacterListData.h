#pragma once

#include "friends/view/accountsearch/TAccountCharactersModel.h"

#include <QObject>

#include <vector>

namespace dravo::friends {

// The characters of the account an account search found; made empty with the
// social dialog and remade for every new search result.
class TAccountCharacterListData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(std::vector<TAccountCharacterListEntry> characters = {});
    ~TAccountCharacterListData() override;

    QObject *accountCharactersModel();

private:
    TAccountCharactersModel m_accountCharactersModel;
};

} // namespace dravo::friends
