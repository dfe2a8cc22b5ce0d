// The characters of the player's account that the world lets in: the world
// file's player and its other characters. A login plays the character its
// RSA block names, as a world server loads the character the login asks
// for; the one played before keeps what is its own (what it carries, its
// strength, its outfit, its quests) until it comes back.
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

TScriptedWorld::TCharacterState TScriptedWorld::characterState(const TWorldDescription::TCharacter &character)
{
    TCharacterState state;
    state.creature = character.creature;
    state.creature.id = PlayerID;
    state.position = character.position;
    state.vocation = character.vocation;
    TServerMessageWriter::TPlayerValues &values = state.values;
    values.hitpoints = character.hitpoints;
    values.maxHitpoints = character.maxHitpoints;
    values.mana = character.mana;
    values.maxMana = character.maxMana;
    values.capacity = character.skills.totalCapacity;
    values.level = character.level;
    values.experience = experienceForLevel(character.level);
    values.soulpoints = 100;
    // Rested, fed as the world says, nothing trained offline yet.
    values.staminaMinutes = 42 * 60;
    values.baseSpeed = character.creature.speed;
    values.foodSeconds = character.fedSeconds;
    values.offlineTrainingMinutes = 0;
    state.skills = character.skills;
    state.knownSpells = character.knownSpells;
    state.inventory = character.inventory;
    // The outfit dialog starts from what the character wears, on foot.
    TServerMessageWriter::TOutfitChoice &outfit = state.outfit;
    outfit.outfitID = character.creature.lookType;
    outfit.outfitColours = { character.creature.head, character.creature.body, character.creature.legs,
        character.creature.feet };
    return state;
}

void TScriptedWorld::loadCharacters(const TWorldDescription &description)
{
    TCharacterState player = characterState(description.player);
    addCreature(player.creature, player.position);
    swapCharacterState(player);
    for (const TWorldDescription::TCharacter &character : description.characters)
        m_OtherCharacters.push_back(characterState(character));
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
    const TWorldPosition left = playerPosition();
    swapCharacterState(other);
    setCreaturePosition(PlayerID, other.position);
    other.position = left;
}

void TScriptedWorld::swapCharacterState(TCharacterState &other)
{
    std::swap(m_Creatures.at(PlayerID), other.creature);
    std::swap(m_PlayerVocation, other.vocation);
    std::swap(m_PlayerValues, other.values);
    std::swap(m_PlayerSkills, other.skills);
    std::swap(m_KnownSpells, other.knownSpells);
    std::swap(m_Inventory, other.inventory);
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
