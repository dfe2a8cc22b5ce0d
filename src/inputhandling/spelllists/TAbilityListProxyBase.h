#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>
#include <memory>

class QAbstractListModel;

namespace dravo::game {
class TPlayerData;
} // namespace dravo::game

namespace dravo::input {

// What the spell and passive-ability lists share: rows sorted by name without
// regard to case, looked up by enum id, and filters that follow the
// character's vocation and level as the player data changes.
class TAbilityListProxyBase : public QSortFilterProxyModel {
    Q_OBJECT

public:
    ~TAbilityListProxyBase() override;

    // The enum id of a shown row; 0 when there is no such row.
    std::uint32_t enumIdAtRow(int row) const;

public slots:
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName) const;
    void onPlayerDataChanged();

signals:
    void configChanged();

protected:
    TAbilityListProxyBase(std::shared_ptr<QAbstractListModel> pModel, int enumIdRole, int nameRole);
    // Filters and sorts the model from now on. Called at the end of the
    // derived constructor: the rows are filtered by the derived class's
    // filterAcceptsRow, which does not exist while the base is being made.
    void attachModel();

    // Follows this player's data from now on; an empty pointer forgets it.
    void followPlayerData(std::shared_ptr<game::TPlayerData> pPlayerData);
    // Stores a filter choice, re-filters and tells the view when it changed.
    void setFilter(bool &setting, bool value);
    // Reads what else a list filters by; true when that changed. Without
    // player data it is called with nullptr and forgets it.
    virtual bool readPlayerData(const game::TPlayerData *pPlayerData);

    std::uint32_t enumIdOf(const QModelIndex &index) const;
    std::uint8_t currentVocation() const { return m_currentVocation; }
    std::uint16_t currentLevel() const { return m_currentLevel; }

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    std::shared_ptr<QAbstractListModel> m_pModel;
    int m_enumIdRole;
    int m_nameRole;
    std::uint8_t m_currentVocation = 0;
    std::uint16_t m_currentLevel = 0;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    QMetaObject::Connection m_playerDataConnection;
};

} // namespace dravo::input
