#pragma once

#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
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
} // namespace dravo::game

namespace dravo::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace dravo::cyclopedia {

class TItemPriceStorage;
class TItemTrackingStorage;

// The item information tab: for the object type the player picks, the
// server's inspection text and the non-player characters that buy and sell
// it. Quick runs of selections end in one paced inspection request for the
// last one: requests are at least 500 ms apart and none goes out sooner than
// 100 ms after a selection. The tab also tracks the item for loot-drop
// notices while the tracking list has room, and puts it on the quick-loot
// list the character uses.
class TItemInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(QObject *inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY
            lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)

public:
    static constexpr ::shared::TMilliseconds MinimumRequestDistance = 500;
    static constexpr ::shared::TMilliseconds MinimumRequestDelay = 100;

    TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<::shared::IClockService> pClockService, QObject *pParent = nullptr);
    ~TItemInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    bool hasItemSelected() const { return m_SelectedObjectType != 0; }
    std::uint16_t selectedObjectType() const { return m_SelectedObjectType; }
    QObject *inspectData() const;
    QStringList npcSellData() const { return m_NpcSellList; }
    QStringList npcBuyData() const { return m_NpcBuyList; }
    // 0 the traders' price, 1 the market's, for the selected item.
    int primaryLootValueSource() const { return m_PrimaryLootValueSource; }
    // "0" without an item or a character.
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    bool isTracked() const;
    // Fewer items tracked than the character's limit: 50 with premium time, 5 without.
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    // 1 while the character loots by its whitelist, 0 by its blacklist.
    int blackWhiteListType() const;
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
    void primaryLootValueSourceChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    // Asks the view to select this row of its type list.
    void itemListSelectionRequest(int Index);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    // Digits only; an empty text clears the player's own value.
    void requestCustomSaleValue(const QString &CustomSaleValueText);
    // The tracking list itself takes no more than its limit.
    void requestItemTracking(bool TrackItem);
    // Asks the quick-loot handler, which keeps the list's limit.
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);

private slots:
    void onInspectObjectDataReceived(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        dravo::game::EInspectionListWindow ClientWindow);
    void onInspectRequestTimeoutReached();

private:
    std::shared_ptr<TItemPriceStorage> itemPriceStorage() const;
    void readPrimaryLootValueSource();
    std::shared_ptr<TItemTrackingStorage> itemTrackingStorage() const;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootListStorage() const;
    void resetItemDetails();
    void setSelectedObjectType(std::uint16_t objectType);
    void replaceInspectData(game::TInspectObjectQMLData *pData);
    void fillNpcLists();

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_InspectionTimer;
    std::uint16_t m_SelectedObjectType = 0;
    int m_PrimaryLootValueSource = 0;
    game::TInspectObjectQMLData *m_pInspectData = nullptr;
    QStringList m_NpcSellList;
    QStringList m_NpcBuyList;
    ::shared::TMilliseconds m_LastInspectionRequest = 0;
};

} // namespace dravo::cyclopedia
