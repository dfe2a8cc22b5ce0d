#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::game {

class IGameSession;
class TInspectObjectQMLData;

// The item information tab: for the object type the player picks, the
// server's inspection text and the non-player characters that buy and sell
// it. Quick runs of selections end in one paced inspection request for the
// last one: requests are at least 500 ms apart and none goes out sooner than
// 100 ms after a selection.
class TItemInfoDialogController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(QObject *inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)

public:
    static constexpr ::shared::TMilliseconds MinimumRequestDistance = 500;
    static constexpr ::shared::TMilliseconds MinimumRequestDelay = 100;

    TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<::shared::IClockService> pClockService, QObject *pParent = nullptr);
    ~TItemInfoDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    bool hasItemSelected() const { return m_SelectedObjectType != 0; }
    std::uint16_t selectedObjectType() const { return m_SelectedObjectType; }
    QObject *inspectData() const;
    QStringList npcSellData() const { return m_NpcSellList; }
    QStringList npcBuyData() const { return m_NpcBuyList; }
    // The pending request's delay; -1 while none waits.
    int pendingRequestInterval() const
    {
        return m_InspectionTimer.isActive() ? m_InspectionTimer.interval() : -1;
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void itemSelectedChanged();
    void inspectDataChanged();
    void npcDataChanged();

public slots:
    void showDialogTab();
    void hideDialogTab();
    void requestItemSelect(int AppearanceId);

private slots:
    void onInspectObjectDataReceived(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        dravo::game::EInspectionListWindow ClientWindow);
    void onInspectRequestTimeoutReached();

private:
    void resetItemDetails();
    void setSelectedObjectType(std::uint16_t objectType);
    void replaceInspectData(TInspectObjectQMLData *pData);
    void fillNpcLists();

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_InspectionTimer;
    std::uint16_t m_SelectedObjectType = 0;
    TInspectObjectQMLData *m_pInspectData = nullptr;
    QStringList m_NpcSellList;
    QStringList m_NpcBuyList;
    ::shared::TMilliseconds m_LastInspectionRequest = 0;
};

} // namespace dravo::game
