#pragma once

#include "creatures/vip/TVipData.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QAbstractListModel>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::creatures {
class TVipStorage;
}

namespace dravo::creatures {

class TVipRenderInfo;

// The VIP list as rows: one per VIP and group it belongs to (one for a VIP
// without groups), in ascending character id. Kept current by the storage;
// a changed record that leaves the rows as they are changes them in place,
// so the other rows keep their highlight.
class TVipWidgetDataModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ERole {
        VipNameRole = Qt::UserRole + 1,
        VipStateRole,
        VipHighlightedRole,
        VipIconIdRole,
        GroupNameRole,
        // Read by the proxy only: whether the row is its VIP's first.
        FirstRowOfVipRole,
    };

    TVipWidgetDataModel();
    ~TVipWidgetDataModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Null empties the list.
    void setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage);

public slots:
    void onVipDataChangedOrAdded(dravo::creatures::TVipData VipData);
    void onVipStateChanged(dravo::creatures::TCharacterID CharacterID, dravo::creatures::EVipState State);
    void onVipRemoved(dravo::creatures::TCharacterID CharacterID);
    void onVipGroupDataChanged();

private:
    void rebuildRenderInfos();
    // True when the storage still gives the same rows (the same VIPs in as
    // many groups): their values are then updated where they differ.
    bool updateRowsInPlace();
    QString groupNameOfRow(const creatures::TVipData &vip, std::size_t groupIndex) const;
    void onVipRenderInfoChanged(const TVipRenderInfo &row);
    QString groupNameOf(std::int8_t groupID) const;

    std::vector<std::shared_ptr<TVipRenderInfo>> m_Rows;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::map<std::uint8_t, creatures::TVipGroupData> m_Groups;
};

} // namespace dravo::creatures
