/*
 * Offers the characters found to Qt views as a list: roleNames maps role numbers to names, and
 * elementData answers for one entry and one role.
 */
#pragma once

#include "friends/values/TAccountCharacterListEntry.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

namespace dravo::friends {

// The characters of another account, as an account search found them.
class TAccountCharactersModel
    : public dravo::shared::TSimpleVectorAbstractListModel<TAccountCharacterListEntry> {
    Q_OBJECT

public:
    enum ERole {
        // Starts above Qt's built-in roles: this is 257 and IsOnlineRole 271. Inserting a role
        // shifts the numbers after it.
        CharacterIdRole = Qt::UserRole + 1,
        CharacterNameRole,
        IsMainCharacterRole,
        CharacterTitleRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        Addon1Role,
        Addon2Role,
        IsOnlineRole,
    };

    explicit TAccountCharactersModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TAccountCharacterListEntry &character, int role) const override;
};

} // namespace dravo::friends
