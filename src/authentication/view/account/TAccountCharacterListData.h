#pragma once

#include "authentication/view/account/TAccountCharactersModel.h"

#include <QObject>

#include <vector>

namespace dravo::authentication {

// The characters of the account an account search found; made empty with the
// social dialog and remade for every new search result.
class TAccountCharacterListData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(
        std::vector<dravo::friends::TAccountCharacterListEntry> characters = {});
    ~TAccountCharacterListData() override;

    QObject *accountCharactersModel();

private:
    TAccountCharactersModel m_accountCharactersModel;
};

} // namespace dravo::authentication
