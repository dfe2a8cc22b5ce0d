// The skill wheel of the scripted world's player: a knight whose top-left
// domain is full, with a greater gem in its vessel that boosts the
// executioner's throw of the top-right domain just over its first stage.
// A player of another vocation has the same points and no gems. Other
// characters have no wheel.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

constexpr quint8 KnightVocation = 1;
constexpr quint8 PointsMayBeAddedAndRemoved = 1;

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
    if (creatureID != playerID()) {
        writer.noSkillWheel(creatureID);
        return;
    }
    writer.skillWheel(playerSkillWheel());
    writeGemAtelierBalances(writer);
}

TServerMessageWriter::TSkillWheel &TScriptedWorld::playerSkillWheel()
{
    if (!m_Character.savedSkillWheel)
        m_Character.savedSkillWheel = initialSkillWheel(playerID(), m_Character.vocation);
    return *m_Character.savedSkillWheel;
}

void TScriptedWorld::applySkillWheel(TClientMessageReader &reader, TWriter &writer)
{
    TServerMessageWriter::TSkillWheel &wheel = playerSkillWheel();
    for (quint16 &points : wheel.slotPoints)
        points = reader.u16();
    wheel.socketedGems.clear();
    for (int domain = 0; domain < 4; ++domain) {
        if (reader.u8() != 0)
            wheel.socketedGems.push_back(reader.u16());
    }
    writer.skillWheel(wheel);
}

} // namespace dravo::testserver
