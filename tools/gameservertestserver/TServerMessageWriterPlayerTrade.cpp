// A trade between players: both offers and the trade's end.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

enum EPlayerTradeOpcode : quint8 { OwnOffer = 125, CounterOffer = 126, CloseTrade = 127 };

} // namespace

void TServerMessageWriter::playerTradeOffer(
    bool own, const QString &name, const std::vector<TFieldThing> &objects)
{
    u8(own ? OwnOffer : CounterOffer);
    string16(name);
    u8(static_cast<quint8>(objects.size()));
    for (const TFieldThing &object : objects)
        thing(object);
}

void TServerMessageWriter::closePlayerTrade()
{
    u8(CloseTrade);
}

} // namespace dravo::testserver
