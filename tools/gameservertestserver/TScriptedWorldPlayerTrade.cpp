// A trade between Mira and Tomas in the scripted world: both offers, her
// accept that swaps the objects, and the rejection that ends it. Either
// starts it: Tomas offers his ham for a pile of hers, or she offers him an
// object she points at and he answers with his ham.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::tradeWithTomas(quint16 offeredType, quint16 offeredCount, quint16 counterType)
{
    m_PlayerTrade = TPlayerTrade { offeredType, offeredCount, counterType };
    sendToClient([&](TWriter &writer) {
        writer.playerTradeOffer(
            true, creature(playerID()).name, { TWorldObject::ofType(offeredType, offeredCount).thing() });
        writer.playerTradeOffer(
            false, QStringLiteral("Tomas Ashdown"), { TWorldObject::ofType(counterType).thing() });
    });
}

void TScriptedWorld::offerToPlayer(TClientMessageReader &reader, TWriter &writer)
{
    constexpr quint16 Ham = 3601;
    const TClientMessageReader::TObjectReference object = reader.objectReference();
    if (reader.u32() != creatureNamed(QStringLiteral("Tomas Ashdown"))) {
        refuse(QStringLiteral("Nobody else here trades."), writer);
        return;
    }
    m_PlayerTrade = TPlayerTrade { object.typeID, 1, Ham };
    writer.playerTradeOffer(true, creature(playerID()).name, { TWorldObject::ofType(object.typeID).thing() });
    writer.playerTradeOffer(false, QStringLiteral("Tomas Ashdown"), { TWorldObject::ofType(Ham).thing() });
}

void TScriptedWorld::acceptPlayerTrade(TWriter &writer)
{
    if (!m_PlayerTrade)
        return;
    const TPlayerTrade trade = *m_PlayerTrade;
    m_PlayerTrade.reset();
    writer.closePlayerTrade();
    if (!removeCarried(trade.offeredType, trade.offeredCount, writer)) {
        refuse(QStringLiteral("You do not have the objects you offered."), writer);
        return;
    }
    addCarried(trade.counterType, 1, writer);
    writer.flat(EFlatMessage::TextMessage, { quint64 { LookMode }, QStringLiteral("Trade completed.") });
}

} // namespace dravo::testserver
