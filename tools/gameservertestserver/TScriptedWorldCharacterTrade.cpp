// The auction of Mira in the scripted world: she meets both conditions of a
// sale until she has put herself up for auction, may highlight her sword of
// tier 2, a store torch and two facts, and the check costs 250 coins and 10
// more for each highlight; it must end on a quarter hour of its week. A
// confirmed auction is kept, and from then on the conditions tell that it
// runs, with its minimum bid and its end.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

enum ECharacterTradeRequest : quint8 { Conditions = 0, Highlights = 1, Check = 2, Confirm = 3 };

constexpr quint8 Knight = 1;
constexpr quint16 Sword = 3264;
constexpr quint16 Torch = 2920;
constexpr quint32 AuctionFrom = 1800000000;
constexpr quint32 AuctionSpan = 7 * 24 * 60 * 60;
constexpr quint32 QuarterHour = 15 * 60;
constexpr quint16 AuctionFee = 250;
constexpr quint16 HighlightFee = 10;

} // namespace

void TScriptedWorld::answerCharacterTrade(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 request = reader.u8();
    if (request == Conditions) {
        TServerMessageWriter::TCharacterAuctionBase base { &creature(playerID()), m_Character.values.level,
            Knight, AuctionFrom, AuctionFrom + AuctionSpan, CharacterAuctionMinimumBid, {} };
        base.conditions = { { QStringLiteral("Level 8 or higher"), true },
            { QStringLiteral("No house & no guild"), true } };
        if (m_Character.confirmedAuctionBid)
            base.conditions.emplace_back(QStringLiteral("Auctioned from %1 coins already, ending at %2")
                                             .arg(*m_Character.confirmedAuctionBid)
                                             .arg(m_Character.confirmedAuctionEnd),
                false);
        writer.characterTradeBaseData(base);
        return;
    }
    if (request == Highlights) {
        TServerMessageWriter::TMarketKind sword = marketKindOf(Sword);
        sword.tier = sword.tier ? std::optional<quint8>(2) : std::nullopt;
        writer.characterTradeObjects(false, { { sword, 1 } });
        writer.characterTradeObjects(true, { { marketKindOf(Torch), 3 } });
        writer.characterTradeFacts({ { 1, QStringLiteral("Achievements"),
            { { 7, QStringLiteral("Rat Catcher") }, { 8, QStringLiteral("Early Riser") } } } });
        return;
    }
    if (request != Check && request != Confirm)
        return;
    const quint32 minimumBid = reader.u32();
    const quint32 end = reader.u32();
    int highlights = 0;
    for (int list = 0; list < 2; ++list) {
        const quint8 count = reader.u8();
        for (quint8 i = 0; i < count; ++i, ++highlights) {
            if (marketKindOf(reader.u16()).tier)
                reader.u8();
        }
    }
    const quint8 facts = reader.u8();
    for (quint8 i = 0; i < facts; ++i, ++highlights)
        reader.u16();
    if (request == Confirm) {
        m_Character.confirmedAuctionBid = minimumBid;
        m_Character.confirmedAuctionEnd = end;
        return;
    }
    QStringList problems;
    if (minimumBid < CharacterAuctionMinimumBid)
        problems << QStringLiteral("The minimum bid is too low.");
    if (end < AuctionFrom || end > AuctionFrom + AuctionSpan || end % QuarterHour != 0)
        problems << QStringLiteral("The auction must end on a quarter hour of its week.");
    writer.characterTradeSummary(static_cast<quint16>(AuctionFee + HighlightFee * highlights), problems);
}

} // namespace dravo::testserver
