#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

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
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        UsableByCurrentVocationRole,
    };

    explicit TPassiveAbilityListDataModel(game::TPassiveAbilityInfoStorage *pPassiveAbilityInfoStorage);
    ~TPassiveAbilityListDataModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    game::TPassiveAbilityInfoStorage *m_pPassiveAbilityInfoStorage;
    std::vector<std::uint8_t> m_abilityIds;
};

// The abilities sorted by name, with whether the character's vocation may use
// each.
class TPassiveAbilityListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TPassiveAbilityListDataModelSortFilterProxy(
        game::TPassiveAbilityInfoStorage *pPassiveAbilityInfoStorage);
    ~TPassiveAbilityListDataModelSortFilterProxy() override;

    void setPlayerData(std::shared_ptr<game::TPlayerData> pPlayerData);
    void setOnlyCurrentVocation(bool value);
    std::uint32_t enumIdAtRow(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName) const;
    void onPlayerDataChanged();

signals:
    void configChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool isUsableByCurrentVocation(std::uint8_t abilityId) const;

    game::TPassiveAbilityInfoStorage *m_pPassiveAbilityInfoStorage;
    std::shared_ptr<TPassiveAbilityListDataModel> m_pModel;
    bool m_onlyCurrentVocation = false;
    std::uint8_t m_currentVocation = 0;
    std::uint16_t m_currentLevel = 0;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    QMetaObject::Connection m_playerDataConnection;
};

} // namespace dravo::input
