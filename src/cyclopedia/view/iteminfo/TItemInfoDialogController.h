#pragma once

#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "game/protocol/GameProtocolValues.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::container {
class TQmlObjectCategory;
}

namespace dravo::game {
class IGameSession;
class TInspectObjectQMLData;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace dravo::cyclopedia {

class TItemPriceStorage;
class TItemTrackingStorage;

// The item information tab: the player picks an object type from a category
// or by name, and sees the server's inspection text of it, the non-player
// characters that buy and sell it, its market and loot values and the
// player's own sale value. Quick runs of selections end in one paced
// inspection request for the last one: requests are at least 500 ms apart
// and none goes out sooner than 100 ms after a selection. The tab also tracks
// the item for loot-drop notices while the tracking list has room, and puts
// it on the quick-loot list the character uses.
class TItemInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject *inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ lootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY
            lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableClassifications READ availableClassifications NOTIFY
            availableClassificationsChanged)

public:
    static constexpr ::shared::TMilliseconds MinimumRequestDistance = 500;
    static constexpr ::shared::TMilliseconds MinimumRequestDelay = 100;

    TItemInfoDialogController(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService, QObject *pParent = nullptr);
    ~TItemInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;
    TCyclopediaDialogContext captureContext() const override;

    QList<QObject *> categories() const { return m_CategoryObjects; }
    QVariant appearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_TypeList); }
    appearances::TAppearanceTypeListModelSortFilterProxy &typeList() { return m_TypeList; }
    bool hasItemSelected() const { return m_SelectedObjectType != 0; }
    std::uint16_t selectedObjectType() const { return m_SelectedObjectType; }
    bool isPremium() const;
    QObject *inspectData() const;
    QStringList npcSellData() const { return m_NpcSellList; }
    QStringList npcBuyData() const { return m_NpcBuyList; }
    // 0 the traders' price, 1 the market's, for the selected item.
    int primaryLootValueSource() const { return m_PrimaryLootValueSource; }
    // "0" without an item or a character.
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    // The glowing frame of the item's value level while the client colours
    // loot by value; empty otherwise.
    QString lootValueBackgroundUrlSource() const;
    bool isTracked() const;
    // Fewer items tracked than the character's limit: 50 with premium time, 5 without.
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    // 1 while the character loots by its whitelist, 0 by its blacklist.
    int blackWhiteListType() const;
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableClassifications() const;
    // The pending request's delay; -1 while none waits.
    int pendingRequestInterval() const
    {
        return m_InspectionTimer.isActive() ? m_InspectionTimer.interval() : -1;
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    void npcDataChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    // The view drops its connections to the four requests below.
    void disconnectFromControllerRequest();
    // Ask the view to select this category, this row of its type list, to
    // set its four filter buttons and to put a text into its search field.
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked,
        bool VocationFilterButtonShouldBeChecked, bool OneHandFilterButtonShouldBeChecked,
        bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(const QString &SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    // 255 all categories; 29 all weapons.
    void requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(const QString &NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    // Digits only; an empty text clears the player's own value.
    void requestCustomSaleValue(const QString &CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    // The tracking list itself takes no more than its limit.
    void requestItemTracking(bool TrackItem);
    // Asks the quick-loot handler, which keeps the list's limit.
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);
    void onClassificationFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);

private slots:
    void onInspectObjectDataReceived(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        dravo::game::EInspectionListWindow ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    std::shared_ptr<TItemPriceStorage> itemPriceStorage() const;
    std::shared_ptr<TItemTrackingStorage> itemTrackingStorage() const;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootListStorage() const;
    bool isConfigurationLoaded() const;
    void readPrimaryLootValueSource();
    // A party leader who prices the party's loot tells the server the item's new price.
    void requestItemDetailsForSelection();
    void resetItemDetails();
    void setSelectedObjectType(std::uint16_t objectType);
    void replaceInspectData(game::TInspectObjectQMLData *pData);
    void fillNpcLists();
    void fillTypeList();
    void attachTypeList();
    void setTierAndClassificationSelection(bool enable, int index);
    appearances::TAppearanceTypeFilterSettings typeFilter(
        bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    appearances::TAppearanceTypeListModelSortFilterProxy m_TypeList;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    QTimer m_InspectionTimer;
    std::vector<std::unique_ptr<container::TQmlObjectCategory>> m_Categories;
    QList<QObject *> m_CategoryObjects;
    // The classifications the listed types carry, ascending.
    std::vector<std::uint8_t> m_Classifications;
    int m_PrimaryLootValueSource = 0;
    std::uint16_t m_SelectedObjectType = 0;
    game::TInspectObjectQMLData *m_pInspectData = nullptr;
    QStringList m_NpcSellList;
    QStringList m_NpcBuyList;
    ::shared::TMilliseconds m_LastInspectionRequest = 0;
    int m_IndexOfSelectedClassification = -1;
    bool m_EnableTierAndClassificationSelection = false;
    int m_SelectedCategory = -1;
    QString m_NameFilter;
};

} // namespace dravo::cyclopedia
