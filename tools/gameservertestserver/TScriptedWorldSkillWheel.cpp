// The skill wheel of the scripted world's player: a knight whose top-left
// domain is full, with a greater gem in its vessel that boosts the
// executioner's throw of the top-right domain just over its first stage.
// A player of another vocation has the same points and no gems. Other
// characters have no wheel, and neither has a character below level 51,
// where the wheel opens: she is told she has none, and it grants her
// nothing. What the wheel grants of hit points, mana and capacity comes on
// top of the character's own values from the moment she enters, and a
// wheel the client applies moves them by what it changed.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>
#include <limits>

namespace dravo::testserver {

namespace {

constexpr quint8 KnightVocation = 1;
// The level from which a character has a skill wheel.
constexpr quint32 SkillWheelLevel = 51;
constexpr quint8 PointsMayBeAddedAndRemoved = 1;

using TWheelGrants = TScriptedWorld::TSkillWheelGrants;

// Each slot's most points and what a point on it grants: 0 hit points,
// 1 mana, 2 both, 3 capacity, 4 mitigation (which the character's values
// do not carry).
struct TSlotRule {
    quint16 maxPoints = 0;
    quint8 grants = 0;
};
constexpr std::array<TSlotRule, 36> SlotRules { { { 200, 2 }, { 150, 4 }, { 100, 0 }, { 100, 1 }, { 150, 0 },
    { 200, 2 }, { 150, 4 }, { 100, 0 }, { 75, 1 }, { 75, 3 }, { 100, 1 }, { 150, 0 }, { 100, 0 }, { 75, 1 },
    { 50, 3 }, { 50, 4 }, { 75, 3 }, { 100, 1 }, { 100, 4 }, { 75, 0 }, { 50, 1 }, { 50, 0 }, { 75, 4 },
    { 100, 3 }, { 150, 3 }, { 100, 4 }, { 75, 0 }, { 75, 4 }, { 100, 3 }, { 150, 1 }, { 200, 2 }, { 150, 3 },
    { 100, 4 }, { 100, 3 }, { 150, 1 }, { 200, 2 } } };
// The vessel of each domain: its level is the number of these slots that are full.
constexpr std::array<std::array<std::size_t, 3>, 4> VesselSlots { { { 2, 6, 14 }, { 4, 9, 17 },
    { 18, 26, 31 }, { 21, 29, 33 } } };
// What a point grants, knight, paladin, sorcerer, druid; capacity in ounces.
constexpr std::array<qint64, 4> HitpointsPerPoint { 3, 2, 1, 1 };
constexpr std::array<qint64, 4> ManaPerPoint { 1, 3, 6, 6 };
constexpr std::array<qint64, 4> CapacityPerPoint { 5, 4, 2, 2 };
// Of the mods of the world's gems only this one adds to the values: hit
// points by vocation and grade 0 to 3.
constexpr quint8 HitpointsMod = 31;
constexpr std::array<std::array<qint64, 4>, 4> HitpointsModValues { { { 300, 330, 360, 450 },
    { 200, 220, 240, 300 }, { 100, 110, 120, 150 }, { 100, 110, 120, 150 } } };

quint8 gradeOf(const std::vector<std::pair<quint8, quint8>> &grades, quint8 mod)
{
    const auto found =
        std::find_if(grades.begin(), grades.end(), [mod](const auto &entry) { return entry.first == mod; });
    return found == grades.end() ? 0 : std::min<quint8>(found->second, 3);
}

// The first mod of a socketed gem counts from a vessel of level 1 on, the
// second from level 2 on and at the lower grade of the two.
qint64 gemHitpoints(const TServerMessageWriter::TSkillWheel &wheel, std::size_t vocationIndex)
{
    qint64 hitpoints = 0;
    for (const quint16 id : wheel.socketedGems) {
        const auto gem = std::find_if(
            wheel.gems.begin(), wheel.gems.end(), [id](const auto &each) { return each.id == id; });
        if (gem == wheel.gems.end() || gem->domain >= VesselSlots.size())
            continue;
        const auto &vessel = VesselSlots[gem->domain];
        const auto level = std::count_if(vessel.begin(), vessel.end(),
            [&wheel](std::size_t slot) { return wheel.slotPoints[slot] == SlotRules[slot].maxPoints; });
        const quint8 grade1 = gradeOf(wheel.basicModGrades, gem->basicMod1);
        if (level >= 1 && gem->basicMod1 == HitpointsMod)
            hitpoints += HitpointsModValues[vocationIndex][grade1];
        if (level >= 2 && gem->basicMod2 == HitpointsMod) {
            const quint8 grade = std::min(grade1, gradeOf(wheel.basicModGrades, *gem->basicMod2));
            hitpoints += HitpointsModValues[vocationIndex][grade];
        }
    }
    return hitpoints;
}

bool hasSkillWheel(const TServerMessageWriter::TPlayerValues &values)
{
    return values.level >= SkillWheelLevel;
}

TWheelGrants grantsOfWheel(const TServerMessageWriter::TSkillWheel &wheel)
{
    TWheelGrants grants;
    if (wheel.vocation < 1 || wheel.vocation > 4)
        return grants;
    const auto vocationIndex = static_cast<std::size_t>(wheel.vocation - 1);
    for (std::size_t slot = 0; slot < SlotRules.size(); ++slot) {
        const qint64 points = wheel.slotPoints[slot];
        const quint8 kind = SlotRules[slot].grants;
        if (kind == 0 || kind == 2)
            grants.hitpoints += points * HitpointsPerPoint[vocationIndex];
        if (kind == 1 || kind == 2)
            grants.mana += points * ManaPerPoint[vocationIndex];
        if (kind == 3)
            grants.capacity += points * CapacityPerPoint[vocationIndex] * 100;
    }
    grants.hitpoints += gemHitpoints(wheel, vocationIndex);
    return grants;
}

// Sets a value to what it is without the wheel plus what the wheel grants
// now, kept from the least and the most it can be, and returns the change.
// The share held is what lifts the value from its own part to where it
// stands: a young knight may have fewer hit points of her own than her
// wheel grants, and giving back points she took off restores her.
qint64 holdShare(quint32 &value, qint64 &heldShare, qint64 share, qint64 least)
{
    const qint64 own = qint64 { value } - heldShare;
    const qint64 now = std::clamp<qint64>(own + share, least, std::numeric_limits<quint32>::max());
    heldShare = now - own;
    const qint64 change = now - value;
    value = static_cast<quint32>(now);
    return change;
}

// Sets the most hit points and mana and the capacity to what they are
// without the wheel plus what it grants now, and returns the changes.
TWheelGrants holdGrants(TServerMessageWriter::TPlayerValues &values,
    TServerMessageWriter::TPlayerSkills &skills, TWheelGrants &held, const TWheelGrants &grants)
{
    TWheelGrants change;
    change.hitpoints = holdShare(values.maxHitpoints, held.hitpoints, grants.hitpoints, 1);
    change.mana = holdShare(values.maxMana, held.mana, grants.mana, 0);
    change.capacity = holdShare(skills.totalCapacity, held.capacity, grants.capacity, 0);
    values.capacity = static_cast<quint32>(std::clamp<qint64>(
        qint64 { values.capacity } + change.capacity, 0, std::numeric_limits<quint32>::max()));
    return change;
}

TServerMessageWriter::TSkillWheel initialSkillWheel(quint32 creatureID, quint8 vocation)
{
    TServerMessageWriter::TSkillWheel wheel;
    wheel.creatureID = creatureID;
    wheel.changeMode = PointsMayBeAddedAndRemoved;
    wheel.vocation = vocation;
    wheel.regularPoints = 1000;
    wheel.specialPoints = 120;
    // The top-left domain, each slot at its maximum.
    const std::pair<int, quint16> full[] { { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 },
        { 8, 75 }, { 12, 100 }, { 13, 75 }, { 14, 50 }, { 15, 50 } };
    for (const auto &[slot, points] : full)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    wheel.slotPoints[16] = 35;
    if (vocation != KnightVocation)
        return wheel;
    // Hit points and fire resistance, and the executioner's throw boosted.
    wheel.gems.push_back({ 1, false, 0, 31, 3, 22 });
    wheel.gems.push_back({ 2, true, 1, 5, std::nullopt, std::nullopt });
    wheel.socketedGems = { 1 };
    wheel.basicModGrades = { { 31, 1 }, { 3, 2 } };
    wheel.supremeModGrades = { { 22, 3 } };
    return wheel;
}

} // namespace

void TScriptedWorld::showPlayerInspection()
{
    sendToClient([this](TWriter &writer) { writePlayerInspection(writer); });
}

void TScriptedWorld::writePlayerInspection(TWriter &writer) const
{
    const TCreatureDescription &player = creature(playerID());
    writer.playerInspection(inspectedEquipment(), player.name, player,
        { { QStringLiteral("Level"), QString::number(m_Character.values.level) },
            { QStringLiteral("Vocation"), playerVocationName() } });
}

void TScriptedWorld::answerSkillWheelRequest(TClientMessageReader &reader, TWriter &writer)
{
    const quint32 creatureID = reader.u32();
    emit skillWheelRequested(creatureID);
    if (creatureID != playerID() || !hasSkillWheel(m_Character.values)) {
        writer.noSkillWheel(creatureID);
        return;
    }
    writer.skillWheel(playerSkillWheel());
    writeGemAtelierBalances(writer);
}

TServerMessageWriter::TSkillWheel &TScriptedWorld::playerSkillWheel()
{
    return m_Character.savedSkillWheel.wheel;
}

void TScriptedWorld::giveFirstSkillWheel(TCharacterState &character, quint32 creatureID)
{
    character.savedSkillWheel.wheel = initialSkillWheel(creatureID, character.vocation);
    holdSkillWheelGrants(character);
}

TWheelGrants TScriptedWorld::skillWheelGrants(const TCharacterState &character)
{
    return hasSkillWheel(character.values) ? grantsOfWheel(character.savedSkillWheel.wheel) : TWheelGrants {};
}

void TScriptedWorld::holdSkillWheelGrants(TCharacterState &character)
{
    TCharacterState::TSavedSkillWheel &saved = character.savedSkillWheel;
    TServerMessageWriter::TPlayerValues &values = character.values;
    const TWheelGrants change =
        holdGrants(values, character.skills, saved.heldGrants, skillWheelGrants(character));
    // She has as many hit points and as much mana missing as before: a
    // character that was full stays full.
    values.hitpoints = static_cast<quint32>(
        std::clamp<qint64>(qint64 { values.hitpoints } + change.hitpoints, 0, values.maxHitpoints));
    values.mana =
        static_cast<quint32>(std::clamp<qint64>(qint64 { values.mana } + change.mana, 0, values.maxMana));
}

void TScriptedWorld::holdSkillWheelStats(TWriter &writer)
{
    TServerMessageWriter::TPlayerValues &values = m_Character.values;
    const TWheelGrants change = holdGrants(
        values, m_Character.skills, m_Character.savedSkillWheel.heldGrants, skillWheelGrants(m_Character));
    if (change.hitpoints == 0 && change.mana == 0 && change.capacity == 0)
        return;
    values.mana = std::min(values.mana, values.maxMana);
    // Keeps the hit points within the new most, with the health bar.
    restorePlayer(0, 0, writer);
    writer.playerSkills(m_Character.skills);
}

void TScriptedWorld::applySkillWheel(TClientMessageReader &reader, TWriter &writer)
{
    if (!hasSkillWheel(m_Character.values)) {
        writer.noSkillWheel(playerID());
        return;
    }
    TServerMessageWriter::TSkillWheel &wheel = playerSkillWheel();
    for (quint16 &points : wheel.slotPoints)
        points = reader.u16();
    wheel.socketedGems.clear();
    for (int domain = 0; domain < 4; ++domain) {
        if (reader.u8() != 0)
            wheel.socketedGems.push_back(reader.u16());
    }
    writer.skillWheel(wheel);
    holdSkillWheelStats(writer);
}

} // namespace dravo::testserver
