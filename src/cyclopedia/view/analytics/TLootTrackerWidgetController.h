#pragma once

#include "cyclopedia/itemtracking/ItemTrackingValues.h"
#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <vector>

namespace dravo::cyclopedia {

class TItemTrackingStorage;

// One recent drop of a tracked item: who dropped it, how many and when. A
// constant snapshot; the monster's outfit is read once.
class TQmlDroppedLoot : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString dropTimestamp READ dropTimestamp CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    explicit TQmlDroppedLoot(const TDroppedLoot &drop, QObject *pParent = nullptr);

    const QString &monsterName() const { return m_MonsterName; }
    const QString &dropCountString() const { return m_DropCountString; }
    const QString &dropTimestamp() const { return m_DropTimestamp; }
    uint creatureOutfitId() const { return m_OutfitId; }
    const QColor &creatureHeadColor() const { return m_Colors[0]; }
    const QColor &creatureTorsoColor() const { return m_Colors[1]; }
    const QColor &creatureLegsColor() const { return m_Colors[2]; }
    const QColor &creatureDetailColor() const { return m_Colors[3]; }
    bool creatureFirstAddOn() const { return m_FirstAddOn; }
    bool creatureSecondAddOn() const { return m_SecondAddOn; }

private:
    QString m_MonsterName;
    QString m_DropCountString;
    QString m_DropTimestamp;
    uint m_OutfitId = 0;
    QColor m_Colors[4];
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
};

// One tracked item with its value, its drop count and its recent drops,
// newest first.
class TQmlTrackedItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString trackingStartTime READ trackingStartTime CONSTANT)
    Q_PROPERTY(QString itemValueString READ itemValueString NOTIFY itemValueChanged)
    Q_PROPERTY(int dropCount READ dropCount NOTIFY dropCountChanged)
    Q_PROPERTY(QString dropCountString READ dropCountString NOTIFY dropCountChanged)
    Q_PROPERTY(QList<QObject *> lootDrops READ lootDrops NOTIFY lootDropsChanged)

public:
    TQmlTrackedItem(std::uint16_t objectType, QString itemName, std::uint32_t dropCount,
        QString trackingStartTime, QObject *pParent = nullptr);
    ~TQmlTrackedItem() override;

    int appearanceTypeID() const { return m_ObjectType; }
    const QString &itemName() const { return m_ItemName; }
    uint objectID() const { return m_ObjectType; }
    const QString &trackingStartTime() const { return m_TrackingStartTime; }
    QString itemValueString() const;
    int dropCount() const;
    QString dropCountString() const;
    const QList<QObject *> &lootDrops() const { return m_LootDrops; }

    std::uint16_t objectType() const { return m_ObjectType; }
    void setItemValue(std::uint64_t value);
    void setDropCount(std::uint32_t count);
    // The drops of this item among the given ones, newest first.
    void setLootDrops(const std::vector<TDroppedLoot> &drops);

signals:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    std::uint16_t m_ObjectType;
    QString m_ItemName;
    QString m_TrackingStartTime;
    std::uint64_t m_ItemValue = 0;
    std::uint32_t m_DropCount;
    QList<QObject *> m_LootDrops;
};

// The loot tracker: the items the character tracks, their values, how often
// they dropped and their recent drops. Items are put under tracking in the
// cyclopedia's item page; the widget removes them and sets the value above
// which looted items are tracked by themselves.
class TLootTrackerWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> trackedItems READ trackedItems NOTIFY trackedItemsChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/LootTrackingWidget.qml";
    static constexpr int PremiumDisplayLimit = 50;
    static constexpr int FreeDisplayLimit = 5;

    TLootTrackerWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TLootTrackerWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    const QList<QObject *> &trackedItems() const { return m_TrackedItems; }
    gamewindow::TGenericEnterTextDialogController &autoTrackValueDialog() { return m_AutoTrackValueDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

signals:
    void trackedItemsChanged();

private slots:
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(dravo::cyclopedia::TTrackedItem TrackedItem, dravo::cyclopedia::TDroppedLoot Loot);
    void onRecentLootDropsChanged();
    void onAutoTrackLootValueChanged(QString LootValueInputString);

private:
    std::shared_ptr<TItemTrackingStorage> itemTrackingStorage() const;
    void rebuildTrackedItems();
    // Empties the list first, so QML lets go of the objects before they go.
    void replaceTrackedItems(QList<QObject *> items);
    void removeAllTrackedItems();

    gamewindow::TGenericEnterTextDialogController m_AutoTrackValueDialog;
    ::shared::TQtConnectionManager m_OwnConnections;
    QList<QObject *> m_TrackedItems;
};

} // namespace dravo::cyclopedia
