// The skill wheel of a character, as the client asks for it.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// skillWheel and noSkillWheel share this opcode; the byte after the creature id, 1 or 0, tells
// them apart.
constexpr quint8 SkillWheelOpcode = 95;
constexpr quint8 GemRevealedOpcode = 197;

// Lesser gems carry one mod, regular ones two, greater ones three.
quint8 gemKind(const TServerMessageWriter::TSkillWheelGem &gem)
{
    // The second basic mod is looked at first, so a gem without it is of kind 0 whatever its
    // supreme mod says.
    if (!gem.basicMod2)
        return 0;
    return gem.supremeMod ? 2 : 1;
}

} // namespace

void TServerMessageWriter::skillWheel(const TSkillWheel &wheel)
{
    u8(SkillWheelOpcode);
    u32(wheel.creatureID);
    u8(1);
    u8(wheel.changeMode);
    u8(wheel.vocation);
    u16(wheel.regularPoints);
    u16(wheel.specialPoints);
    // No count precedes these, so the reader has to know the number of slots and their order.
    for (const quint16 points : wheel.slotPoints)
        u16(points);
    u16(static_cast<quint16>(wheel.bonusPointItemTypes.size()));
    for (const quint16 typeID : wheel.bonusPointItemTypes)
        u16(typeID);
    u8(static_cast<quint8>(wheel.socketedGems.size()));
    for (const quint16 gemID : wheel.socketedGems)
        u16(gemID);
    u16(static_cast<quint16>(wheel.gems.size()));
    for (const TSkillWheelGem &gem : wheel.gems) {
        u16(gem.id);
        u8(gem.locked ? 1 : 0);
        u8(gem.domain);
        const quint8 kind = gemKind(gem);
        u8(kind);
        u8(gem.basicMod1);
        // The kind tells the reader how many mods follow. Both dereferences rest on gemKind: kind
        // 1 or 2 means the second basic mod is set, kind 2 that the supreme mod is too.
        if (kind >= 1)
            u8(*gem.basicMod2);
        if (kind == 2)
            u8(*gem.supremeMod);
    }
    // The basic mods' grades come first, then the supreme ones, each list with its own count.
    for (const auto *pGrades : { &wheel.basicModGrades, &wheel.supremeModGrades }) {
        u8(static_cast<quint8>(pGrades->size()));
        for (const auto &[mod, grade] : *pGrades) {
            u8(mod);
            u8(grade);
        }
    }
}

void TServerMessageWriter::gemRevealed(quint16 gemID)
{
    u8(GemRevealedOpcode);
    u16(gemID);
}

void TServerMessageWriter::noSkillWheel(quint32 creatureID)
{
    u8(SkillWheelOpcode);
    u32(creatureID);
    u8(0);
}

} // namespace dravo::testserver
