// The characters of the player's account that the world lets in: the world
// file's player and its other characters. A login plays the character its
// RSA block names, as a world server loads the character the login asks
// for; the one played before keeps what is its own until it comes back.
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravo::testserver {

namespace {

// The character name of a login's block: a zero byte, the XTEA key and
// another zero byte, then the credentials, of which the character name is
// the second text in either of their forms.
QString characterNameOfLogin(const QByteArray &block)
{
    TClientMessageReader reader(block);
    reader.u64();
    reader.u64();
    reader.u8();
    reader.string();
    return reader.string();
}

} // namespace

void TScriptedWorld::loadCharacters(const TWorldDescription &description)
{
    m_PlayerVocation = description.playerVocation;
    m_KnownSpells = description.playerSpells;
    for (const TWorldDescription::TCharacter &character : description.characters) {
        TCharacterState state;
        state.creature = character.creature;
        state.creature.id = PlayerID;
        state.position = character.position;
        state.vocation = character.vocation;
        state.level = character.level;
        state.experience = experienceForLevel(character.level);
        state.knownSpells = character.knownSpells;
        m_OtherCharacters.push_back(std::move(state));
    }
}

void TScriptedWorld::refuseCharacter(const QString &name, const QString &reason)
{
    m_CharacterRefusals[name] = reason;
}

QString TScriptedWorld::takeUpCharacterOfLogin(TGameserverTestServer::EEndpoint endpoint)
{
    // A login handed to the world without a connection, as a test of its
    // answers does, plays the character played so far.
    const QByteArray block = m_pServer ? m_pServer->loginBlock(endpoint) : QByteArray();
    if (block.isEmpty())
        return {};
    QString name;
    try {
        name = characterNameOfLogin(block);
    } catch (const std::out_of_range &) {
        return QStringLiteral("The login could not be read.");
    }
    const auto refusal = m_CharacterRefusals.find(name);
    if (refusal != m_CharacterRefusals.end())
        return refusal->second;
    if (name == creature(PlayerID).name)
        return {};
    const auto other = std::find_if(m_OtherCharacters.begin(), m_OtherCharacters.end(),
        [&name](const TCharacterState &character) { return character.creature.name == name; });
    if (other == m_OtherCharacters.end())
        return QStringLiteral("There is no character %1 on this world.").arg(name);
    exchangeCharacter(*other);
    return {};
}

void TScriptedWorld::exchangeCharacter(TCharacterState &other)
{
    std::swap(m_Creatures.at(PlayerID), other.creature);
    const TWorldPosition left = playerPosition();
    setCreaturePosition(PlayerID, other.position);
    other.position = left;
    std::swap(m_PlayerVocation, other.vocation);
    std::swap(m_PlayerValues.level, other.level);
    std::swap(m_PlayerValues.experience, other.experience);
    std::swap(m_KnownSpells, other.knownSpells);
    std::swap(m_Outfit, other.outfit);
    std::swap(m_SavedSkillWheel, other.savedSkillWheel);
    std::swap(m_VipNames, other.vipNames);
    std::swap(m_NextDailyReward, other.nextDailyReward);
    std::swap(m_DailyRewardCollectedAt, other.dailyRewardCollectedAt);
    std::swap(m_RewardHistory, other.rewardHistory);
    std::swap(m_MissionKills, other.missionKills);
    std::swap(m_BoughtMounts, other.boughtMounts);
}

} // namespace dravo::testserver
