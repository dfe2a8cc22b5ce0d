/*
 * Fills the list of tracked items that QML shows and keeps it in step with the session's tracking
 * storage. Binding a session connects the signals: changes to the configuration or the prices
 * rebuild the whole list, while a tracked drop or a change in the recent drops updates the entries
 * in place. The menu and dialog handlers write to the storage and leave the list alone. When a
 * list of objects is replaced, the new one is announced before the old objects go, because QML
 * holds bare pointers to them.
 */
#include "cyclopedia/view/analytics/TLootTrackerWidgetController.h"

#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/types/TAppearanceType.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "game/IGameSession.h"
#include "input/dialoghelpers/DialogTextHelpers.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QQuickItem>

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {
namespace {

// Deletes the objects only after the list QML reads has been replaced.
void deleteLootTrackerObjects(const QList<QObject *> &objects)
{
    // deleteLater waits for the event loop, so bindings still running in the current call can
    // finish with the old objects.
    for (QObject *pObject : objects)
        pObject->deleteLater();
}

} // namespace

// Copies what is shown out of the drop, so the object does not depend on the storage keeping its
// entry. Without an outfit the id stays 0 and the colours black; an outfit that is not
// customizable sets the id but keeps the black colours and no add-ons.
TQmlDroppedLoot::TQmlDroppedLoot(const TDroppedLoot &drop, QObject *pParent)
    : QObject(pParent)
    , m_MonsterName(drop.m_monsterName)
    , m_DropCountString(input::formatNumberWithLengthVariants(drop.m_count))
    , m_DropTimestamp(shared::formatLocalTimestamp(drop.m_dropTimestamp, true))
{
    // A default QColor is invalid, so black is set before the early returns below.
    std::fill(std::begin(m_Colors), std::end(m_Colors), QColor(Qt::black));
    const auto &pOutfit = drop.m_pMonsterOutfitInstance;
    if (!pOutfit)
        return;
    m_OutfitId = pOutfit->getAppearanceType().m_ID;
    const auto *pCustomizable =
        dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance *>(pOutfit.get());
    if (pCustomizable == nullptr)
        return;
    const appearances::TOutfitConfiguration &outfit = pCustomizable->getOutfitConfiguration();
    // The positions must match the getters in the header: 0 head, 1 torso, 2 legs, 3 detail.
    m_Colors[0] = appearances::outfitColorFromIndex(outfit.m_HeadColor);
    m_Colors[1] = appearances::outfitColorFromIndex(outfit.m_TorsoColor);
    m_Colors[2] = appearances::outfitColorFromIndex(outfit.m_LegsColor);
    m_Colors[3] = appearances::outfitColorFromIndex(outfit.m_DetailColor);
    m_FirstAddOn = outfit.m_HasFirstAddOn != 0;
    m_SecondAddOn = outfit.m_HasSecondAddOn != 0;
}

TQmlTrackedItem::TQmlTrackedItem(std::uint16_t objectType, QString itemName, std::uint32_t dropCount,
    QString trackingStartTime, QObject *pParent)
    : QObject(pParent)
    , m_ObjectType(objectType)
    , m_ItemName(std::move(itemName))
    , m_TrackingStartTime(std::move(trackingStartTime))
    , m_DropCount(dropCount)
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    // The member is emptied before the signal, so a reader that answers it gets an empty list and
    // not objects about to be deleted.
    const QList<QObject *> drops = std::exchange(m_LootDrops, {});
    emit lootDropsChanged();
    // Each deleted drop takes itself off its parent's child list, so the QObject base does not
    // delete it again.
    qDeleteAll(drops);
}

QString TQmlTrackedItem::itemValueString() const
{
    // A value above the signed maximum would turn negative in the cast, so it is cut to that
    // maximum first.
    return shared::formatNumberWithThousandSeparators(
        static_cast<qint64>(std::min<std::uint64_t>(m_ItemValue, std::numeric_limits<qint64>::max())));
}

int TQmlTrackedItem::dropCount() const
{
    // QML gets a signed int: a count of 3000000000 is reported here as 2147483647, while
    // dropCountString formats the uncut count.
    return static_cast<int>(std::min<std::uint32_t>(m_DropCount, std::numeric_limits<int>::max()));
}

QString TQmlTrackedItem::dropCountString() const
{
    return input::formatNumberWithLengthVariants(m_DropCount);
}

void TQmlTrackedItem::setItemValue(std::uint64_t value)
{
    if (m_ItemValue == value)
        return;
    m_ItemValue = value;
    emit itemValueChanged();
}

void TQmlTrackedItem::setDropCount(std::uint32_t count)
{
    if (m_DropCount == count)
        return;
    m_DropCount = count;
    emit dropCountChanged();
}

void TQmlTrackedItem::setLootDrops(const std::vector<TDroppedLoot> &drops)
{
    const QList<QObject *> previous = std::exchange(m_LootDrops, {});
    // The storage keeps the drops in arrival order; the newest is shown first.
    for (auto it = drops.rbegin(); it != drops.rend(); ++it) {
        // The storage's list mixes the drops of different items, so each entry picks out its own.
        // The new objects are children of this item and go with it at the latest.
        if (it->m_objectType == m_ObjectType)
            m_LootDrops.append(new TQmlDroppedLoot(*it, this));
    }
    emit lootDropsChanged();
    deleteLootTrackerObjects(previous);
}

TLootTrackerWidgetController::TLootTrackerWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::lootTrackerWidgetOptions,
              &config::TSidebarOptions::setLootTrackerWidgetOptions,
              &config::TSidebarOptions::lootTrackerWidgetOptionsChanged })
    , m_AutoTrackValueDialog(qtTrId("loottracker_valueinput_caption"),
          qtTrId("loottracker_valueinput_description"), 9, pEngine, pGameWindowQuickItem)
{
    m_AutoTrackValueDialog.setIntOnly(true);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // Kept apart from m_SessionConnections because the dialog belongs to the controller and
    // outlives a change of session.
    m_OwnConnections.add(
        connect(&m_AutoTrackValueDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TLootTrackerWidgetController::onAutoTrackLootValueChanged));
}

TLootTrackerWidgetController::~TLootTrackerWidgetController()
{
    // Disconnected before the dialog closes, so nothing it emits while closing reaches the slot
    // during destruction.
    m_OwnConnections.disconnectAll();
    m_AutoTrackValueDialog.closeDialog();
    replaceTrackedItems({});
}

std::shared_ptr<TItemTrackingStorage> TLootTrackerWidgetController::itemTrackingStorage() const
{
    // Looked up anew on each call and not stored, so callers get the current session's storage and
    // must check for null.
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<TItemTrackingStorage>() : nullptr;
}

void TLootTrackerWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession));
    // An entered value goes to whichever session is current, so a dialog left open from the
    // previous session must not stay up.
    m_AutoTrackValueDialog.closeDialog();
    if (pManager == nullptr)
        return;
    using Self = TLootTrackerWidgetController;
    m_SessionConnections.add(
        connect(pManager, &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &Self::onCharacterConfigurationLoaded));
    if (const auto pTracking = itemTrackingStorage()) {
        m_SessionConnections.add(
            connect(pTracking.get(), &TItemTrackingStorage::configurationChangedFromUserInput, this,
                &Self::onCharacterConfigurationLoaded));
        m_SessionConnections.add(
            connect(pTracking.get(), &TItemTrackingStorage::itemDropTracked, this, &Self::onItemDropTracked));
        m_SessionConnections.add(connect(pTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved,
            this, &Self::onRecentLootDropsChanged));
    }
    if (const auto pPrices = pManager->getPart<TItemPriceStorage>()) {
        // Values are read from the price storage only during a rebuild, so a changed price needs
        // one too.
        m_SessionConnections.add(connect(pPrices.get(), &TItemPriceStorage::configurationChangedFromUserInput,
            this, &Self::onCharacterConfigurationLoaded));
    }
    attachSidebarOptions(*pManager);
    onWidgetOptionsChanged();
    // The configuration may have been loaded before the signals were connected, so the list is
    // filled once by hand. The slot does nothing while it is not loaded.
    onCharacterConfigurationLoaded();
}

void TLootTrackerWidgetController::onCharacterConfigurationLoaded()
{
    if (!m_pGameSession)
        return;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (pManager && pManager->isConfigurationLoaded())
        rebuildTrackedItems();
}

void TLootTrackerWidgetController::rebuildTrackedItems()
{
    const auto pTracking = itemTrackingStorage();
    if (!pTracking) {
        replaceTrackedItems({});
        return;
    }
    // A tracking storage was found above, which proves that the session and its manager exist. The
    // price storage may still be null, and then values stay 0.
    const auto pPrices = m_pGameSession->getCharacterConfigurationManager()->getPart<TItemPriceStorage>();
    // The storage may still hold a premium period's items; only the first
    // ones within today's limit are shown.
    const std::size_t limit = pTracking->hasPremium() ? PremiumDisplayLimit : FreeDisplayLimit;
    const auto &tracked = pTracking->getTrackedItems();
    QList<QObject *> items;
    // With 12 tracked items and no premium, 5 entries are built; with 3 items, 3 are. The order is
    // the storage's own.
    for (std::size_t i = 0; i < std::min(limit, tracked.size()); ++i) {
        const TTrackedItem &entry = tracked[i];
        auto *pItem =
            new TQmlTrackedItem(entry.m_objectType, getTrackedObjectDisplayName(entry.m_pObjectInstance),
                entry.m_dropCount, shared::formatLocalTimestamp(entry.m_recordStartTimestamp, true), this);
        // Drops and value are set before the entry joins the list, so QML first sees it complete.
        pItem->setLootDrops(pTracking->getRecentLootDrops());
        if (pPrices)
            pItem->setItemValue(pPrices->getLootValue(entry.m_objectType));
        items.append(pItem);
    }
    replaceTrackedItems(std::move(items));
}

void TLootTrackerWidgetController::replaceTrackedItems(QList<QObject *> items)
{
    // The member already holds the new list when the signal fires, because QML reads it back in
    // answer to the signal.
    const QList<QObject *> previous = std::exchange(m_TrackedItems, std::move(items));
    emit trackedItemsChanged();
    deleteLootTrackerObjects(previous);
}

void TLootTrackerWidgetController::onRecentLootDropsChanged()
{
    const auto pTracking = itemTrackingStorage();
    if (!pTracking)
        return;
    // The cast holds because rebuildTrackedItems is what fills the list, and it creates nothing
    // but TQmlTrackedItem objects.
    for (QObject *pObject : std::as_const(m_TrackedItems))
        static_cast<TQmlTrackedItem *>(pObject)->setLootDrops(pTracking->getRecentLootDrops());
}

// Takes over the storage's count as it stands and adds nothing to the old one. The drop itself is
// ignored here, since the recent drops arrive through onRecentLootDropsChanged. An item beyond the
// display limit matches no entry, yet the widget still flashes.
void TLootTrackerWidgetController::onItemDropTracked(TTrackedItem TrackedItem, TDroppedLoot /*Loot*/)
{
    for (QObject *pObject : std::as_const(m_TrackedItems)) {
        auto *pItem = static_cast<TQmlTrackedItem *>(pObject);
        if (pItem->objectType() == TrackedItem.m_objectType) {
            pItem->setDropCount(TrackedItem.m_dropCount);
            break;
        }
    }
    if (QQuickItem *pItem = widgetQuickItem())
        QMetaObject::invokeMethod(pItem, "highlightFlash");
}

void TLootTrackerWidgetController::onAutoTrackLootValueChanged(QString LootValueInputString)
{
    // A negative threshold would wrap to an unreachable one: it is refused
    // like any text that is not a count.
    bool ok = false;
    // Empty text, letters or a number above 4294967295 also clear ok, and the stored threshold
    // then stays as it was.
    const uint value = LootValueInputString.trimmed().toUInt(&ok, 10);
    const auto pTracking = itemTrackingStorage();
    if (!ok || !pTracking)
        return;
    // The storage announces the change, which saves the character and
    // rebuilds the list.
    pTracking->setAutoTrackAboveValue(value);
}

void TLootTrackerWidgetController::requestOpenItemInfoDialog()
{
    input::TCyclopediaPage itemInformation;
    itemInformation.page = 0;
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(itemInformation));
}

// Despite its name, the argument is used as an object type and not as a position in the list, so
// QML must pass the entry's type id.
void TLootTrackerWidgetController::requestContextMenu(int TrackedItemIndex)
{
    if (!m_pGameSession || !clearContextMenu())
        return;
    // The storage is looked up when the entry is chosen, not when the menu opens. The item may
    // have left tracking in between, hence the second check.
    addMenuEntry("loottracker_remove_tracked", [this, TrackedItemIndex] {
        const auto pTracking = itemTrackingStorage();
        const auto objectType = static_cast<std::uint16_t>(TrackedItemIndex);
        if (pTracking && pTracking->isItemTracked(objectType))
            pTracking->untrackItem(objectType);
    });
    addMenuEntry("loottracker_remove_all_tracked", [this] {
        if (const auto pTracking = itemTrackingStorage())
            pTracking->clearTrackedItems();
    });
    showContextMenu();
}

void TLootTrackerWidgetController::requestConfigurationMenu()
{
    // The dialog opens with the current threshold filled in; without a storage it does not open.
    if (const auto pTracking = itemTrackingStorage())
        m_AutoTrackValueDialog.showDialogWithText(QString::number(pTracking->getAutoTrackAboveValue()));
}

} // namespace dravo::cyclopedia
