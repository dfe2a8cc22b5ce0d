// The characters of the player's account that the world lets in: the world
// file's player and its other characters. A login plays the character its
// RSA block names, as a world server loads the character the login asks
// for, each a creature of its own; the one played before keeps what is its
// own (what it carries, the windows it had open, its strength, its outfit,
// its quests and all else of its state) until it comes back.
#include "gameservertestserver/TScriptedWorld.h"

#include <QJsonObject>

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

TScriptedWorld::TOtherCharacter TScriptedWorld::characterAsDescribed(
    const TWorldDescription::TCharacter &character)
{
    TOtherCharacter other;
    other.creature = character.creature;
    other.position = character.position;
    TCharacterState &state = other.state;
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
    giveFirstSkillWheel(state, character.creature.id);
    return other;
}

void TScriptedWorld::loadCharacters(const TWorldDescription &description)
{
    TOtherCharacter player = characterAsDescribed(description.player);
    m_PlayerID = player.creature.id;
    addCreature(player.creature, player.position);
    m_Character = std::move(player.state);
    for (const TWorldDescription::TCharacter &character : description.characters)
        m_OtherCharacters.push_back(characterAsDescribed(character));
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
    if (name == creature(playerID()).name)
        return {};
    const auto other = std::find_if(m_OtherCharacters.begin(), m_OtherCharacters.end(),
        [&name](const TOtherCharacter &character) { return character.creature.name == name; });
    if (other == m_OtherCharacters.end())
        return QStringLiteral("There is no character %1 on this world.").arg(name);
    exchangeCharacter(*other);
    return {};
}

QJsonArray TScriptedWorld::accountCharacters() const
{
    QJsonArray characters;
    for (const QJsonValue &listed : m_AccountCharacterList) {
        QJsonObject character = listed.toObject();
        const QString name = character.value(QLatin1String("name")).toString();
        const auto other = std::find_if(m_OtherCharacters.begin(), m_OtherCharacters.end(),
            [&name](const TOtherCharacter &candidate) { return candidate.creature.name == name; });
        const TCharacterState *pState = name == creature(playerID()).name ? &m_Character
            : other != m_OtherCharacters.end()                            ? &other->state
                                                                          : nullptr;
        if (pState) {
            const TServerMessageWriter::TOutfitChoice &outfit = pState->outfit;
            character[QStringLiteral("level")] = pState->values.level;
            character[QStringLiteral("outfitid")] = outfit.outfitID;
            character[QStringLiteral("headcolor")] = outfit.outfitColours[0];
            character[QStringLiteral("torsocolor")] = outfit.outfitColours[1];
            character[QStringLiteral("legscolor")] = outfit.outfitColours[2];
            character[QStringLiteral("detailcolor")] = outfit.outfitColours[3];
            character[QStringLiteral("addonsflags")] = outfit.addOns;
        }
        character[QStringLiteral("ismaincharacter")] = name == m_MainCharacter;
        characters.append(character);
    }
    return characters;
}

void TScriptedWorld::exchangeCharacter(TOtherCharacter &other)
{
    // Each character is a creature of its own, as the client keeps what it
    // stores of a character by its creature: the one leaving is gone from
    // the world until it comes back.
    const quint32 leaving = playerID();
    TOtherCharacter left { m_Creatures.at(leaving), playerPosition(), std::move(m_Character) };
    left.state.openContainers = std::exchange(m_OpenContainers, std::move(other.state.openContainers));
    m_Creatures.erase(leaving);
    m_CreaturePositions.erase(leaving);
    m_CreatureArrivals.erase(leaving);
    m_PlayerID = other.creature.id;
    addCreature(other.creature, other.position);
    m_Character = std::move(other.state);
    other = std::move(left);
    showPartyShields();
}

int TScriptedWorld::playersOnline() const
{
    const bool playing = m_pServer != nullptr && m_pServer->isConnected(m_GameEndpoint);
    return static_cast<int>(std::count_if(m_Creatures.begin(), m_Creatures.end(),
        [&](const auto &entry) { return entry.second.type == 0 && (entry.first != playerID() || playing); }));
}

} // namespace dravo::testserver
