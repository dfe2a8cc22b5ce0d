// The messages that feed the client's hunting analysers: experience gained,
// damage and healing dealt or taken, looted and used-up objects, the kills
// with their loot and the party's shared hunting session.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Each method writes one whole message to the writer, its opcode first and then the fields in a
// fixed order. Nothing is kept between the calls. Where a field depends on an earlier one it is
// left out, not zeroed, so the reader has to make the same choice from the value already read.
enum EAnalyticsOpcode : quint8 {
    PartyHuntAnalyser = 43,
    XpChanged = 175,
    ImpactTracking = 204,
    ItemWasted = 206,
    ItemLooted = 207,
    KillTracking = 209,
};

} // namespace

void TServerMessageWriter::xpChanged(qint64 baseExperience, qint64 actualExperience)
{
    u8(XpChanged);
    // The cast keeps the bits, so a loss survives: -1 goes out as 0xFFFFFFFFFFFFFFFF and is -1
    // again when read as signed.
    u64(static_cast<quint64>(baseExperience));
    u64(static_cast<quint64>(actualExperience));
}

void TServerMessageWriter::impactTracking(
    EImpactKind kind, quint32 amount, quint8 damageType, const QString &source)
{
    u8(ImpactTracking);
    u8(kind);
    u32(amount);
    // Healing ends after the amount. Other kinds add the damage type, and damage received adds the
    // source after that.
    if (kind != ImpactHealing)
        u8(damageType);
    if (kind == ImpactDamageReceived)
        string16(source);
}

void TServerMessageWriter::itemLooted(const TFieldThing &object, const QString &name)
{
    u8(ItemLooted);
    thing(object);
    string16(name);
}

void TServerMessageWriter::itemWasted(quint16 objectType)
{
    u8(ItemWasted);
    u16(objectType);
}

void TServerMessageWriter::killTracking(
    const TCreatureDescription &creature, const std::vector<TFieldThing> &loot)
{
    u8(KillTracking);
    string16(creature.name);
    u16(creature.lookType);
    // Look type 0 changes the layout: one 16-bit zero takes the place of the four colours and the
    // add-ons.
    if (creature.lookType != 0) {
        for (const quint8 colour : { creature.head, creature.body, creature.legs, creature.feet })
            u8(colour);
        // No add-ons.
        u8(0);
    } else {
        // Nor an object's look.
        u16(0);
    }
    // The count and the loop share the limit, so 300 objects are announced as 255 and 255 are
    // written. A bare cast would announce 44.
    u8(static_cast<quint8>(std::min<std::size_t>(loot.size(), 255)));
    for (std::size_t i = 0; i < std::min<std::size_t>(loot.size(), 255); ++i)
        thing(loot[i]);
}

void TServerMessageWriter::partyHuntAnalyser(
    quint32 sessionSeconds, quint32 leaderID, quint8 lootType, const std::vector<TPartyMember> &members)
{
    // Limited once for both lists below, so figures and names cover the same members.
    const auto count = static_cast<quint8>(std::min<std::size_t>(members.size(), 255));
    u8(PartyHuntAnalyser);
    u32(sessionSeconds);
    u32(leaderID);
    u8(lootType);
    u8(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TPartyMember &member = members[i];
        u32(member.characterID);
        u8(member.inParty ? 1 : 0);
        for (const quint64 figure : { member.gain, member.waste, member.damage, member.healing })
            u64(figure);
    }
    // The names follow.
    u8(1);
    u8(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The ID is repeated to tie each name to the figures sent above.
        u32(members[i].characterID);
        string16(members[i].name);
    }
}

} // namespace dravo::testserver
