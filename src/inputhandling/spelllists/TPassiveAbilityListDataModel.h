/*
 * Declares a fixed table model of passive abilities and the proxy that views use in front of it.
 * The proxy creates the model itself and shares the ability storage with it, so a caller passes in
 * only the storage and later the player data.
 */
#pragma once

#include "inputhandling/spelllists/TAbilityListProxyBase.h"

#include <QAbstractListModel>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::game {
class TPassiveAbilityInfoStorage;
class TPlayerData;
} // namespace dravo::game

namespace dravo::input {

// One row per passive ability of the ability table, in ascending id.
class TPassiveAbilityListDataModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Starts above Qt::UserRole to keep clear of Qt's own roles. A new role also needs a name in
    // roleNames and a case in data.
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        // Answered by the proxy; the source model returns an empty value for it.
        UsableByCurrentVocationRole,
    };

    explicit TPassiveAbilityListDataModel(
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);
    ~TPassiveAbilityListDataModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    // The row number is the position in this vector, and the value there is the ability id.
    std::vector<std::uint8_t> m_abilityIds;
};

// The abilities sorted by name, with whether the character's vocation may use
// each.
class TPassiveAbilityListDataModelSortFilterProxy : public TAbilityListProxyBase {
    Q_OBJECT

public:
    explicit TPassiveAbilityListDataModelSortFilterProxy(
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);
    ~TPassiveAbilityListDataModelSortFilterProxy() override;

    void setPlayerData(std::shared_ptr<game::TPlayerData> pPlayerData);
    void setOnlyCurrentVocation(bool value);

    QVariant data(const QModelIndex &index, int role) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool isUsableByCurrentVocation(std::uint32_t abilityId) const;

    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    // While false, every ability is shown, whatever the vocation.
    bool m_onlyCurrentVocation = false;
};

} // namespace dravo::input
