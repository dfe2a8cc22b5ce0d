/*
 * Mirrors both offers of a player trade from the session's storage into objects for QML and passes
 * the player's accept, reject and look requests to the trade handler. A storage signal rebuilds
 * the whole side concerned and then announces the change. Slot indices coming back from the view
 * are positions in the mirrored side and are checked against its size before use. Storage and
 * handler are fetched from the current session on each call, and either may be missing.
 */
#include "trade/view/TPlayerTradeController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/ContextMenuEntryTexts.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactioncontexts/TLocationPlayerTradeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/view/TradeObjectQmlValues.h"

#include <QUrl>

#include <algorithm>

namespace dravo::trade {

TPlayerTradeObject::TPlayerTradeObject(const TSlot &slot)
    : m_Slot(slot)
{
}

TPlayerTradeController::TPlayerTradeController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TPlayerTradeController::~TPlayerTradeController() = default;

void TPlayerTradeController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections go first, so that a signal from the previous storage cannot trigger a
    // rebuild from the new session's data.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Clearing before the storage check means that a null session, or one without storage, leaves
    // both sides empty instead of showing the last trade.
    m_OwnOffer.clear();
    m_CounterOffer.clear();
    emit ownOfferChanged();
    emit counterOfferChanged();
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    m_SessionConnections.add(connect(pStorage.get(), &TPlayerTradeStorage::ownOfferChanged, this,
        &TPlayerTradeController::onOwnOfferChanged));
    m_SessionConnections.add(connect(pStorage.get(), &TPlayerTradeStorage::counterOfferChanged, this,
        &TPlayerTradeController::onCounterOfferChanged));
    // The signals report only later changes, so offers already in the storage are read once here.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

QString TPlayerTradeController::ownName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getOwnName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::tradePartnerName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getCounterOfferName() : qtTrId("dummy_unknown");
}

// The list holds raw pointers while the side keeps the objects; a list taken earlier must not be
// used after the side is cleared or rebuilt.
QList<QObject *> TPlayerTradeController::listOf(const TSide &side)
{
    QList<QObject *> list;
    for (const auto &pObject : side)
        list.append(pObject.get());
    return list;
}

void TPlayerTradeController::rebuild(TSide &side, const TPlayerTradeStorage::TOffer &objects)
{
    using TQmlObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    side.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto &pObject = objects[i];
        TPlayerTradeObject::TSlot slot;
        // A null object still gets an entry, which keeps the slot index equal to the position in
        // the storage's offer. With A, null, B the last one has slot 2; skipping the gap would
        // make it 1 and a look would ask for the wrong object.
        slot.slotID = static_cast<std::int32_t>(i);
        if (pObject) {
            slot.appearanceID = TQmlObjectInfo::getQmlTypeID(pObject);
            // A count of 0 is raised to 1, while 5 stays 5.
            slot.objectCount = std::max<std::uint8_t>(1, TQmlObjectInfo::getQmlCumulativeCount(pObject));
            slot.objectUpgradeTier = TQmlObjectInfo::getQmlUpgradeTier(pObject);
            slot.liquidType = qmlLiquidType(pObject);
            slot.hookDirection = qmlHookDirection(pObject);
        }
        side.emplace_back(new TPlayerTradeObject(slot));
    }
}

void TPlayerTradeController::onOwnOfferChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    // The rebuild comes before the signal, so listeners that read the list in response get the new
    // objects.
    rebuild(m_OwnOffer, pStorage->getOwnOffer());
    emit ownOfferChanged();
}

void TPlayerTradeController::onCounterOfferChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage)
        return;
    rebuild(m_CounterOffer, pStorage->getCounterOffer());
    emit counterOfferChanged();
}

void TPlayerTradeController::rejectTrade()
{
    if (const auto pHandler =
            m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr)
        pHandler->rejectTrade();
    // Emitted even without a handler, so the widget can still be closed when there is no session.
    emit widgetClosed();
}

// Unlike rejectTrade, this emits no widgetClosed, so accepting alone does not ask for the widget
// to close.
void TPlayerTradeController::acceptTrade()
{
    if (const auto pHandler =
            m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr)
        pHandler->acceptTrade();
}

void TPlayerTradeController::onCloseClicked()
{
    // Closing the widget counts as rejecting the trade.
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

std::size_t TPlayerTradeController::objectCount(EPlayerTradeSide side) const
{
    // Any value other than the own side is treated as the counter offer.
    return side == PLAYER_TRADE_SIDE_OWN ? m_OwnOffer.size() : m_CounterOffer.size();
}

void TPlayerTradeController::look(int slotIndex, EPlayerTradeSide side)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    // With two objects, 0 and 1 pass while -1 and 2 are silently dropped. Empty slots have entries
    // too, so a look at one is still sent.
    if (pHandler && slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < objectCount(side))
        pHandler->lookTradeObject(static_cast<std::uint32_t>(slotIndex), side);
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    look(SlotIndex, PLAYER_TRADE_SIDE_OWN);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    look(SlotIndex, PLAYER_TRADE_SIDE_COUNTER_OFFER);
}

void TPlayerTradeController::showContextMenu(int slotIndex, EPlayerTradeSide side)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu)
        return;
    // The menu instance is shared, so entries left from an earlier use have to go before new ones
    // are added.
    pMenu->clearEntries();
    const auto pLocation = std::make_shared<input::TLocationPlayerTradeGameActionContext>(slotIndex, side);
    // The entries read as the look and inspect actions read everywhere.
    connect(pMenu->addEntry(gamewindow::contextMenuEntryText(input::TGameActionLook(pLocation, nullptr))),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        [this, slotIndex, side] { look(slotIndex, side); });
    // Held by a shared pointer because the lambda below uses the action after this method has
    // returned.
    const auto pInspect = std::make_shared<input::TGameActionInspectObject>(pLocation);
    connect(pMenu->addEntry(gamewindow::contextMenuEntryText(*pInspect)),
        &gamewindow::TContextMenuEntryItem::triggered, this, [this, slotIndex, side, pInspect] {
            // Checked when the entry is triggered, not when the menu opens, since the offer may
            // have been rebuilt in between: slot 2 of three objects is ignored once only two
            // remain. The look entry gets the same check inside look.
            if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < objectCount(side))
                emit publishGameAction(pInspect);
        });
    pMenu->requestShow();
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, PLAYER_TRADE_SIDE_OWN);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, PLAYER_TRADE_SIDE_COUNTER_OFFER);
}

} // namespace dravo::trade
