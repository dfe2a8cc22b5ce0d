// Fights in the scripted world: the player attacks a monster, which fights
// back, dies into a corpse that holds its loot and comes back after a while;
// monsters that roam stroll about where they appeared.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

// The most hitpoints one blow of the player takes.
constexpr int PlayerDamage = 12;
// Monsters give up on a player this far away, or on another floor.
constexpr int ChaseDistance = 8;
// Palette colours of the numbers on the map.
constexpr quint8 Red = 180, White = 215;
constexpr quint8 StillPercent = 100;
// The damage type of every blow in the scripted world.
constexpr quint8 PhysicalDamage = 0;
// How long a corpse lies before it is gone.
constexpr int CorpseDecay = 90000;

// Counts in steps where a diagonal is one step, so (10,10) to (13,11) is 3. Another floor gives
// the largest int, which fails the reach test of 1, the chase limit and a roamer's radius without
// a separate floor check.
int distance(const TWorldPosition &a, const TWorldPosition &b)
{
    return a.z != b.z ? std::numeric_limits<int>::max() : std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// The name must be one the effect table knows, because the lookup's result is used without a
// check.
quint16 effectID(const char *name)
{
    return wo::findEffectType(QLatin1String(name))->id;
}

// A blow's damage as the server log tells it: one hitpoint, two hitpoints.
QString hitpoints(int damage)
{
    return damage == 1 ? QStringLiteral("1 hitpoint") : QStringLiteral("%1 hitpoints").arg(damage);
}

// Subtracts two comparisons: 5 gives 1 - 0 = 1, -4 gives 0 - 1 = -1, and 0 gives 0. approachPlayer
// turns a distance into a single step with it.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// Stores the state without telling the client. grantPremium and endPremium send the basic player
// data afterwards, so the new values have to be set before they write.
void TScriptedWorld::setPlayerPremium(bool premium, quint32 premiumUntil)
{
    m_PlayerPremium = premium;
    m_PlayerPremiumUntil = premiumUntil;
}

void TScriptedWorld::writePlayerDataBasic(TWriter &writer) const
{
    // Only the village has left the island where prey is not offered yet.
    writer.playerDataBasic(m_PlayerPremium, m_PlayerPremiumUntil, m_Character.vocation,
        m_Cyclopedia.has_value(), m_Character.knownSpells);
}

void TScriptedWorld::grantPremium(quint32 premiumUntil)
{
    setPlayerPremium(true, premiumUntil);
    sendToClient([this](TWriter &writer) { writePlayerDataBasic(writer); });
}

void TScriptedWorld::endPremium()
{
    setPlayerPremium(false);
    sendToClient([this](TWriter &writer) { writePlayerDataBasic(writer); });
}

// The vocation is set first because giveFirstSkillWheel is handed the whole character and should
// find the new one there. No message is sent from here.
void TScriptedWorld::setPlayerVocation(quint8 vocation)
{
    m_Character.vocation = vocation;
    giveFirstSkillWheel(m_Character, playerID());
}

QString TScriptedWorld::playerVocationName() const
{
    return vocationName(m_Character.vocation);
}

// Numbers outside 1 to 4, including 0, read as "None", so a caller gets a printable name for
// whatever value it passes.
QString TScriptedWorld::vocationName(quint8 vocation)
{
    switch (vocation) {
    case 1:
        return QStringLiteral("Knight");
    case 2:
        return QStringLiteral("Paladin");
    case 3:
        return QStringLiteral("Sorcerer");
    case 4:
        return QStringLiteral("Druid");
    default:
        return QStringLiteral("None");
    }
}

// Chooses the target and strikes no blow itself; the blows come from fightRound. ID 0 means the
// player stops attacking: the target is cleared, but monsters already in m_Aggressors go on
// fighting. A refused ID also drops the previous target.
void TScriptedWorld::attack(quint32 creatureID, TWriter &writer)
{
    if (creatureID != 0 && m_Monsters.count(creatureID) == 0) {
        // The client stops showing the attack it asked for.
        refuse(QStringLiteral("You may not attack this creature."), writer);
        writer.flat(EFlatMessage::ClearTarget, { creatureID });
    }
    if (creatureID == 0 || m_Monsters.count(creatureID) == 0) {
        m_AttackTarget = 0;
        return;
    }
    m_AttackTarget = creatureID;
    m_Aggressors.insert(creatureID);
    // Starting a running QTimer would begin its interval anew, so changing targets quickly would
    // put off the next round.
    if (!m_CombatTimer.isActive())
        m_CombatTimer.start();
}

void TScriptedWorld::setFightLock(int milliseconds)
{
    m_FightLock = std::max(milliseconds, 0);
}

// A fight lasts while there is a target or an aggressor, and then for m_FightLock milliseconds
// after the last blow. With a lock of 5000, a blow 4999 ms ago still counts and one 5000 ms ago
// does not; with a lock of 0 the fight ends as soon as both are gone.
bool TScriptedWorld::inFight() const
{
    if (m_AttackTarget != 0 || !m_Aggressors.empty())
        return true;
    return m_LastBlowAt && QDateTime::currentMSecsSinceEpoch() - *m_LastBlowAt < m_FightLock;
}

// One round of the fight: the player strikes first, then the monsters act. A monster the player's
// blow slays is out of m_Aggressors before the copy below is taken, so it does not strike back in
// that round.
void TScriptedWorld::fightRound()
{
    const bool worn = wearImbuementsForARound();
    sendToClient([this, worn](TWriter &writer) {
        // The tracker shows the times of the last report: each round tells
        // what is left.
        if (worn && m_ImbuementsTracked)
            writeImbuementDurations(writer);
        // A target out of reach stays the target and is struck once it is adjacent again. The test
        // for 0 has to come first, as 0 stands for no target and has no position to look up.
        if (m_AttackTarget != 0 && distance(creaturePosition(m_AttackTarget), playerPosition()) <= 1)
            hitMonster(m_AttackTarget, writer);
        // The loop walks a copy because it erases from m_Aggressors those that are too far away,
        // which would invalidate the iterator of the set itself.
        const std::set<quint32> aggressors = m_Aggressors;
        for (const quint32 monsterID : aggressors) {
            if (!isAlive(monsterID))
                continue;
            const int away = distance(creaturePosition(monsterID), playerPosition());
            if (away > ChaseDistance)
                m_Aggressors.erase(monsterID);
            else if (away <= 1)
                hitPlayer(monsterID, writer);
            else
                approachPlayer(monsterID, writer);
        }
    });
    // A target keeps the timer running even when no monster is near. Once stopped, attack and
    // damageMonster start it again.
    if (m_AttackTarget == 0 && m_Aggressors.empty())
        m_CombatTimer.stop();
}

// The bound is exclusive, so the + 1 makes the full 12 possible: the damage is 0 to 12, and 0 is a
// miss.
void TScriptedWorld::hitMonster(quint32 monsterID, TWriter &writer)
{
    damageMonster(monsterID, static_cast<int>(m_Random.bounded(PlayerDamage + 1)), writer);
}

// Any damage to a monster goes through here, whether or not the player had targeted it: the
// monster becomes an aggressor and the rounds start, even on a miss. The ID must belong to a
// living monster, since at() throws for an unknown one.
void TScriptedWorld::damageMonster(quint32 monsterID, int damage, TWriter &writer)
{
    m_LastBlowAt = QDateTime::currentMSecsSinceEpoch();
    TMonster &monster = m_Monsters.at(monsterID);
    const TWorldPosition at = creaturePosition(monsterID);
    m_Aggressors.insert(monsterID);
    if (!m_CombatTimer.isActive())
        m_CombatTimer.start();
    if (damage == 0) {
        writer.graphicalEffect(at, effectID("puff"));
        return;
    }
    monster.hitpoints -= damage;
    writer.graphicalEffect(at, effectID("blood"));
    writer.valueMessage({ DamageDealtMode, at, damage, Red, 0, 0,
        QStringLiteral("A %1 loses %2 due to your attack.")
            .arg(creature(monsterID).name.toLower(), hitpoints(damage)) });
    writer.impactTracking(TWriter::ImpactDamageDealt, static_cast<quint32>(damage), PhysicalDamage);
    m_CombatRecord.damageDealt += damage;
    // slay erases the monster from m_Monsters, so the reference taken above dangles afterwards;
    // the return keeps the health update from using it.
    if (monster.hitpoints <= 0) {
        slay(monsterID, writer);
        return;
    }
    // Multiplies before dividing, as whole numbers would otherwise give 0 for any wounded monster:
    // 13 of 20 hitpoints is 1300 / 20 = 65.
    const auto percent = static_cast<quint8>(monster.hitpoints * 100 / monster.spawn.hitpoints);
    m_Creatures.at(monsterID).healthPercent = percent;
    writer.flat(EFlatMessage::CreatureHealth, { monsterID, quint64 { percent } });
}

// The counterpart of damageMonster for a monster's blow: blowAtPlayer settles the damage, and 0 is
// a miss that still renews m_LastBlowAt. The message and the record carry the full damage, even
// where the player's hitpoints stop at 1.
void TScriptedWorld::hitPlayer(quint32 monsterID, TWriter &writer)
{
    m_LastBlowAt = QDateTime::currentMSecsSinceEpoch();
    const TWorldPosition at = playerPosition();
    const int damage = blowAtPlayer(monsterID);
    if (damage == 0) {
        writer.graphicalEffect(at, effectID("puff"));
        return;
    }
    // The scripted world lets nobody die: the temple heals.
    m_Character.values.hitpoints = std::max<qint64>(1, qint64 { m_Character.values.hitpoints } - damage);
    writer.graphicalEffect(at, effectID("blood"));
    writer.valueMessage({ DamageReceivedMode, at, damage, Red, 0, 0,
        QStringLiteral("You lose %1 due to an attack by a %2.")
            .arg(hitpoints(damage), creature(monsterID).name.toLower()) });
    writer.impactTracking(TWriter::ImpactDamageReceived, static_cast<quint32>(damage), PhysicalDamage,
        creature(monsterID).name);
    m_CombatRecord.damageReceived += damage;
    // The maximum must not be 0 here. The creature's stored percentage is kept in step with the
    // character's hitpoints, as both describe the same player.
    const auto percent =
        static_cast<quint8>(m_Character.values.hitpoints * 100 / m_Character.values.maxHitpoints);
    m_Creatures.at(playerID()).healthPercent = percent;
    writer.flat(EFlatMessage::CreatureHealth, { playerID(), quint64 { percent } });
    writePlayerValues(writer);
}

// Takes a monster out of the world and settles what its death brings: corpse, loot, counters,
// experience and respawn. A spawn without a corpse type leaves no corpse and rolls no loot, yet
// still counts for the bestiary, missions and hunting tasks.
void TScriptedWorld::slay(quint32 monsterID, TWriter &writer)
{
    // Copied, not referenced: the entry is erased a few lines below, while the spawn is needed to
    // the end and by the respawn timer. The position is likewise read before the creature leaves
    // the map.
    const TWorldDescription::TMonster spawn = m_Monsters.at(monsterID).spawn;
    const TWorldPosition at = creaturePosition(monsterID);
    removeCreature(monsterID, writer);
    m_Monsters.erase(monsterID);
    m_Aggressors.erase(monsterID);
    if (m_AttackTarget == monsterID) {
        m_AttackTarget = 0;
        writer.flat(EFlatMessage::ClearTarget, { monsterID });
    }
    if (spawn.corpseTypeID != 0) {
        TWorldObject corpse = TWorldObject::ofType(spawn.corpseTypeID);
        QStringList found;
        std::vector<TFieldThing> looted;
        for (const TWorldDescription::TLoot &loot : spawn.loot) {
            // The chance is in thousandths: the roll is 0 to 999, so 1000 drops every time, 250 in
            // a quarter of the kills and 0 not at all.
            if (static_cast<int>(m_Random.bounded(1000)) >= loot.chance)
                continue;
            // Both ends are included: for 1 to 3 the roll is bounded(3), 0 to 2, added to 1. The
            // maximum must not be below the minimum.
            const int count =
                loot.minimum + static_cast<int>(m_Random.bounded(loot.maximum - loot.minimum + 1));
            const TWorldObject object = TWorldObject::ofType(loot.typeID, static_cast<quint16>(count));
            // Put in front, so the loot rolled last lies first in the corpse, while the message
            // lists it in rolling order.
            corpse.contents->objects.insert(corpse.contents->objects.begin(), object);
            // Linked to its kind, so that the client can show what it is worth.
            found << QStringLiteral("{%1|%2}").arg(loot.typeID).arg(object.description());
            looted.push_back(object.thing());
            m_CombatRecord.looted[loot.typeID] += count;
            // The analysers name the kind, not the pile.
            writer.itemLooted(looted.back(), QLatin1String(object.type()->name));
        }
        // The thing and the link to the contents are taken before the corpse is moved into the
        // map, since a moved-from object can no longer be relied on for them.
        const TFieldThing thing = corpse.thing();
        const std::weak_ptr<TContainerContents> remains = corpse.contents;
        const std::size_t index = m_Map.add(at, std::move(corpse));
        // The timer holds the contents weakly, so it does not keep a corpse alive that is already
        // gone; lock() then gives null and decay finds nothing. With this as the context, the
        // timer does not fire after the world is destroyed.
        QTimer::singleShot(CorpseDecay, this, [this, at, remains] { decay(at, remains.lock()); });
        if (isInView(at))
            writer.createOnMap(at, stackPositionOfObject(at, index), thing);
        writer.flat(EFlatMessage::TextMessage,
            { quint64 { LootMode },
                QStringLiteral("Loot of a %1: %2.")
                    .arg(spawn.creature.name.toLower(),
                        found.isEmpty() ? QStringLiteral("nothing") : found.join(QStringLiteral(", "))) });
        writer.killTracking(spawn.creature, looted);
    }
    countBestiaryKill(spawn, writer);
    countMissionKill(spawn, writer);
    countHuntingTaskKill(spawn, writer);
    const int experience = experienceOfKill(spawn);
    if (experience > 0) {
        m_Character.values.experience += static_cast<quint64>(experience);
        writer.valueMessage({ ExperienceMode, playerPosition(), experience, White, 0, 0,
            QStringLiteral("You gained %1 experience points.").arg(experience) });
        // Reports both the spawn's own experience and what the player was really credited with,
        // which experienceOfKill may set apart.
        writer.xpChanged(spawn.experience, experience);
        m_CombatRecord.experience += experience;
        writePlayerValues(writer);
    }
    reportPartyHunt(writer);
    // Emitted after the monster has left all the tables, so a directly connected slot already
    // finds it gone.
    emit creatureDied(monsterID);
    // A delay of 0 or less means the monster stays dead.
    if (m_RespawnDelay > 0)
        QTimer::singleShot(m_RespawnDelay, this, [this, spawn] { respawn(spawn); });
}

// Finds the corpse by its contents, not by an index stored at death, because objects put on or
// taken off the tile meanwhile shift the indices. If it no longer lies there, nothing happens.
void TScriptedWorld::decay(
    const TWorldPosition &position, const std::shared_ptr<TContainerContents> &pRemains)
{
    std::vector<TWorldObject> &objects = m_Map.objectsAt(position);
    const auto corpse = std::find_if(objects.begin(), objects.end(),
        [&](const TWorldObject &object) { return pRemains && object.contents == pRemains; });
    if (corpse == objects.end())
        return;
    const auto index = static_cast<std::size_t>(corpse - objects.begin());
    sendToClient([&](TWriter &writer) {
        // Closes the windows that show the corpse before it leaves the map; erase hands back the
        // next window, so the loop advances by itself only when nothing was erased.
        for (auto window = m_OpenContainers.begin(); window != m_OpenContainers.end();) {
            if (window->second.contents == pRemains) {
                writer.closeContainer(window->first);
                window = m_OpenContainers.erase(window);
            } else {
                ++window;
            }
        }
        // The client is told first, because the stack position is worked out while the corpse is
        // still on the tile.
        if (isInView(position))
            writer.deleteOnMap(position, stackPositionOfObject(position, index));
        m_Map.take(position, index);
    });
}

void TScriptedWorld::respawn(const TWorldDescription::TMonster &spawn)
{
    // Where someone stands, the monster waits for the next chance.
    if (!isWalkable(spawn.position)) {
        QTimer::singleShot(m_RespawnDelay, this, [this, spawn] { respawn(spawn); });
        return;
    }
    TWorldDescription::TMonster reborn = spawn;
    // Each rebirth gets a fresh ID, so a target or aggressor entry for the dead monster cannot
    // fall on the new one.
    reborn.creature.id = m_NextCreatureID++;
    reborn.creature.healthPercent = StillPercent;
    m_Creatures[reborn.creature.id] = reborn.creature;
    m_Monsters[reborn.creature.id] = { reborn, reborn.hitpoints };
    sendToClient([&](TWriter &writer) {
        placeCreature(reborn.creature.id, reborn.position, writer);
        if (isInView(reborn.position))
            writer.graphicalEffect(reborn.position, effectID("puff"));
    });
}

// Moves idle monsters by at most one tile. Those with a roam of 0 or less and those in a fight are
// left out, and about half of the others rest each time.
void TScriptedWorld::roam()
{
    static constexpr int Directions[4][2] = { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } };
    sendToClient([this](TWriter &writer) {
        for (auto &[id, monster] : m_Monsters) {
            if (monster.spawn.roam <= 0 || m_Aggressors.count(id) != 0 || m_Random.bounded(2) == 0)
                continue;
            // Must stay a reference into the table: the direction below is worked out from its
            // address, as the row number. Row 1 is { 1, 0 }, a step east, and gives direction 1.
            const auto &step = Directions[m_Random.bounded(4)];
            const TWorldPosition from = creaturePosition(id);
            const TWorldPosition to { from.x + step[0], from.y + step[1], from.z };
            // The distance is measured from the spawn position, not from the last step, so many
            // small strolls cannot add up to more than the roam radius.
            if (!isWalkable(to) || m_Map.floorChangeAt(to) != 0 ||
                distance(to, monster.spawn.position) > monster.spawn.roam)
                continue;
            m_Creatures.at(id).direction = static_cast<quint8>(&step - Directions);
            moveCreatureTo(id, to, writer);
        }
    });
}

// Takes one step, trying the diagonal, then along x, then along y, and stays put if none is free.
// From (2,3) to a player at (5,3) dx is 1 and dy is 0, so the last try is no step at all and is
// skipped. fightRound calls it for a player 2 to 8 tiles away on the same floor.
void TScriptedWorld::approachPlayer(quint32 monsterID, TWriter &writer)
{
    const TWorldPosition from = creaturePosition(monsterID);
    const TWorldPosition player = playerPosition();
    const int dx = sign(player.x - from.x);
    const int dy = sign(player.y - from.y);
    for (const auto &[x, y] : { std::pair { dx, dy }, std::pair { dx, 0 }, std::pair { 0, dy } }) {
        const TWorldPosition to { from.x + x, from.y + y, from.z };
        if ((x == 0 && y == 0) || !isWalkable(to) || m_Map.floorChangeAt(to) != 0)
            continue;
        // The x step decides first, so a diagonal step faces east or west; north and south are
        // left for steps straight along y.
        m_Creatures.at(monsterID).direction = x > 0 ? 1 : x < 0 ? 3 : y < 0 ? 0 : 2;
        moveCreatureTo(monsterID, to, writer);
        return;
    }
}

} // namespace dravo::testserver
