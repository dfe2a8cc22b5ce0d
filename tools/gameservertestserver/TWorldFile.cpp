/*
 * Turns a JSON world file into a TWorldDescription, or throws at the first thing in it that cannot
 * be used. readWorldFile makes a reader for one path and calls its read, which takes the origin
 * first, because the later positions are relative to it, and then goes through the sections one by
 * one. Small helpers check the single values and report through fail, which names the file and the
 * place. The reader keeps the origin and a running id for each kind of creature, so the order of
 * reading decides the ids.
 */
#include "gameservertestserver/TWorldFile.h"

#include "WorldObjectTypes.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;
using TDescription = TWorldDescription;

// The first creature id of each kind of creature; each next one counts up.
constexpr quint32 FirstPlayerID = 0x10000001;
// The account's other characters, apart from the world's other players.
constexpr quint32 FirstCharacterID = 0x10001001;
// The kinds count up in ranges of their own. The closest two are the players and the account's
// characters, 0x1000 apart, which leaves room for 4096 players before their ids would meet.
constexpr quint32 FirstNpcID = 0x20000001;
constexpr quint32 FirstMonsterID = 0x40000001;
constexpr quint8 PlayerType = 0, MonsterType = 1, NpcType = 2;
// Slots of the inventory, head to ammunition, and the store inbox.
constexpr int FirstSlot = 1, LastSlot = 11;
// Bounds the count of a placed object as well as the counts of a monster's loot.
constexpr int MostInAPile = 100;
// The highest upgrade tier the worlds give an object.
constexpr int MostForgedTier = 10;
// Prices stay low enough that a price times an amount cannot overflow.
constexpr int MostPiecePrice = 1000000000;
// Hit points, mana and ounces of capacity; a capacity in hundredths fits 32 bits.
constexpr int MostStrength = 1000000;
// The most a 16-bit skill level can hold.
constexpr int MostSkill = 0xFFFF;

// Reads one file once: the ids count on from one creature to the next and are never set back.
class TWorldFileReader {
public:
    explicit TWorldFileReader(const QString &path)
        : m_Path(path)
    {
    }

    TDescription read()
    {
        QFile file(m_Path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot be opened"));
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // A document that is valid JSON but holds a list passes here. It then reads as an empty
        // object and fails at the missing origin.
        if (document.isNull())
            fail(QStringLiteral("is no JSON: %1").arg(error.errorString()));
        const QJsonObject world = document.object();
        // Has to come before everything that has a position, since position() adds the origin to
        // what it reads.
        m_Origin = position(world.value(QStringLiteral("origin")), QStringLiteral("origin"), true);

        TDescription description;
        // The floors go into the map before the single objects, so an object is added after
        // whatever the legend put on its square.
        readFloors(world, description.map);
        // A section the file leaves out reads as an empty list, here and below, so the loops
        // simply do nothing.
        for (const QJsonValue &entry : world.value(QStringLiteral("objects")).toArray()) {
            const QJsonObject placed = entry.toObject();
            description.map.add(position(placed.value(QStringLiteral("at")), QStringLiteral("objects")),
                object(entry, QStringLiteral("objects")));
        }
        // The player has to be read before the other players, as they share a counter: the player
        // gets 0x10000001 and the first of the others 0x10000002. The account's characters have
        // their own counter and do not shift these.
        readPlayer(world.value(QStringLiteral("player")).toObject(), description);
        for (const QJsonValue &entry : world.value(QStringLiteral("characters")).toArray())
            description.characters.push_back(
                character(entry.toObject(), QStringLiteral("none"), m_NextCharacterID));
        for (const QJsonValue &entry : world.value(QStringLiteral("npcs")).toArray())
            description.npcs.push_back(npc(entry.toObject()));
        // Kinds are not turned into monsters themselves; they only supply values to the entries
        // that name them.
        const QJsonObject kinds = world.value(QStringLiteral("monsterKinds")).toObject();
        for (const QJsonValue &entry : world.value(QStringLiteral("monsters")).toArray())
            description.monsters.push_back(monster(entry.toObject(), kinds));
        for (const QJsonValue &entry : world.value(QStringLiteral("players")).toArray())
            description.otherPlayers.push_back(otherPlayer(entry.toObject()));
        for (const QJsonValue &entry : world.value(QStringLiteral("channels")).toArray()) {
            const QJsonObject channel = entry.toObject();
            description.channels.push_back(
                { static_cast<quint16>(channel.value(QStringLiteral("id")).toInt()),
                    channel.value(QStringLiteral("name")).toString() });
        }
        for (const QJsonValue &entry : world.value(QStringLiteral("market")).toArray())
            description.marketOffers.push_back(marketOffer(entry.toObject()));
        // Without the section the cyclopedia stays as the description was constructed.
        if (world.contains(QStringLiteral("cyclopedia")))
            description.cyclopedia = cyclopedia(world.value(QStringLiteral("cyclopedia")).toObject());
        return description;
    }

private:
    // Never returns, and the callers rely on that: after a failed check they go on without a
    // return of their own, for instance to dereference the pointer they have just tested.
    [[noreturn]] void fail(const QString &reason) const
    {
        throw std::runtime_error(QStringLiteral("World file %1 %2").arg(m_Path, reason).toStdString());
    }

    // A position of the file: x and y from the origin, the floor as it stands.
    TWorldPosition position(const QJsonValue &value, const QString &where, bool absolute = false) const
    {
        // Anything that is not a list reads as an empty one and fails the check of the size, so
        // every position is required. With the origin at [100, 200], a position of [3, -1, 7]
        // becomes x 103, y 199 on floor 7.
        const QJsonArray xyz = value.toArray();
        if (xyz.size() != (absolute ? 2 : 3))
            fail(QStringLiteral("has a position in %1 that is no list of %2 numbers")
                     .arg(where)
                     .arg(absolute ? 2 : 3));
        const TWorldPosition relative { xyz.at(0).toInt(), xyz.at(1).toInt(),
            absolute ? 0 : xyz.at(2).toInt() };
        // Only the origin is read this way: it has two numbers, no floor, and nothing is added to
        // it.
        if (absolute)
            return relative;
        return { m_Origin.x + relative.x, m_Origin.y + relative.y, relative.z };
    }

    // A whole number of the file, held to the range the world can use.
    int number(const QJsonValue &value, int fallback, int lowest, int highest, const QString &what) const
    {
        // A value left out takes the fallback, while one that is there but no number becomes one
        // less than the lowest and fails. The fallback is checked too, so a caller makes a value
        // required by passing a fallback below the lowest, as with 0 for a range from 1.
        const double read = value.isUndefined() ? fallback : value.toDouble(lowest - 1.0);
        // Written as a negation so that a NaN, which compares false with everything, fails as
        // well.
        if (!(read >= lowest && read <= highest))
            fail(QStringLiteral("has a %1 outside %2 to %3").arg(what).arg(lowest).arg(highest));
        // The fraction is cut off after the check: 2.7 becomes 2. The cast cannot overflow, since
        // both bounds are ints.
        return static_cast<int>(read);
    }

    // An unknown name stops the reading, so a misspelt type cannot leave a gap in the world.
    quint16 objectType(const QString &name, const QString &where) const
    {
        const wo::TObjectType *pType = wo::findObjectType(name);
        if (!pType)
            fail(QStringLiteral("names an object type \"%1\" in %2 that the world object table lacks")
                     .arg(name, where));
        return pType->id;
    }

    // An object by its type name, or with its count, text and contents.
    TWorldObject object(const QJsonValue &value, const QString &where) const
    {
        // The short form, a bare name, gives the object with no count, text, tier or contents from
        // the file.
        if (value.isString())
            return TWorldObject::ofType(objectType(value.toString(), where));
        const QJsonObject described = value.toObject();
        TWorldObject object =
            TWorldObject::ofType(objectType(described.value(QStringLiteral("type")).toString(), where),
                static_cast<quint16>(number(described.value(QStringLiteral("count")), 1, 1, MostInAPile,
                    QStringLiteral("count in %1").arg(where))));
        object.text = described.value(QStringLiteral("text")).toString();
        const QJsonValue tier = described.value(QStringLiteral("tier"));
        // The mere presence of a tier is refused for a type without tiers, even a tier of 0. Left
        // out, it becomes 0 below for every object.
        if (!tier.isUndefined() && !object.type()->has(wo::Upgradeable))
            fail(QStringLiteral("gives a tier to an object without tiers in %1").arg(where));
        object.tier =
            static_cast<quint8>(number(tier, 0, 0, MostForgedTier, QStringLiteral("tier in %1").arg(where)));
        const QJsonArray contents = described.value(QStringLiteral("contents")).toArray();
        // This has to stand before the loop, which reaches through the contents pointer and so
        // needs a container. An empty list is accepted for any object, because the loop then never
        // runs.
        if (!contents.isEmpty() && !object.isContainer())
            fail(QStringLiteral("puts contents into an object that is no container in %1").arg(where));
        // Calls itself for each content, so containers can hold containers to any depth, and each
        // level gets the same checks.
        for (const QJsonValue &content : contents)
            object.contents->objects.push_back(this->object(content, where));
        return object;
    }

    void readFloors(const QJsonObject &world, TWorldMap &map) const
    {
        std::map<QChar, std::vector<quint16>> legend;
        const QJsonObject legendObject = world.value(QStringLiteral("legend")).toObject();
        for (auto entry = legendObject.begin(); entry != legendObject.end(); ++entry) {
            // The rows are looked up one character at a time, so a longer key could never be
            // matched.
            if (entry.key().size() != 1)
                fail(QStringLiteral("has a legend entry \"%1\" that is not one character").arg(entry.key()));
            // The entry is made even when its list of types is empty. A character can therefore
            // stand for a square with nothing on it, which is different from a character the
            // legend lacks.
            std::vector<quint16> &types = legend[entry.key().at(0)];
            for (const QJsonValue &name : entry.value().toArray())
                types.push_back(objectType(name.toString(), QStringLiteral("the legend")));
        }
        const QJsonObject floors = world.value(QStringLiteral("floors")).toObject();
        for (auto floor = floors.begin(); floor != floors.end(); ++floor) {
            bool isNumber = false;
            // JSON keys are strings, so the floor's number has to be parsed out of its key.
            const int z = floor.key().toInt(&isNumber);
            if (!isNumber)
                fail(QStringLiteral("has a floor \"%1\" that is no number").arg(floor.key()));
            const QJsonArray rows = floor.value().toArray();
            for (int y = 0; y < rows.size(); ++y) {
                // Rows may differ in length; a shorter one just leaves the squares to its right
                // without objects.
                const QString row = rows.at(y).toString();
                for (int x = 0; x < row.size(); ++x) {
                    // The column and the row are offsets from the origin. With the origin at [100,
                    // 200], the character at index 5 of the row at index 2 on floor "7" describes
                    // the square x 105, y 202, z 7.
                    const auto types = legend.find(row.at(x));
                    if (types == legend.end())
                        fail(QStringLiteral("has a character '%1' on floor %2 that the legend lacks")
                                 .arg(row.at(x))
                                 .arg(z));
                    // The types are added in the order of the legend's list, so that order matters
                    // where one object is to come after another on the square.
                    for (const quint16 type : types->second)
                        map.add({ m_Origin.x + x, m_Origin.y + y, z }, TWorldObject::ofType(type));
                }
            }
        }
    }

    static quint8 direction(const QJsonValue &value)
    {
        static const QStringList Names { QStringLiteral("north"), QStringLiteral("east"),
            QStringLiteral("south"), QStringLiteral("west") };
        const int index = Names.indexOf(value.toString(QStringLiteral("south")));
        // A missing or unknown name gives 2, south, without an error. The index in the list is the
        // number itself, so the names must stay in this order.
        return static_cast<quint8>(index < 0 ? 2 : index);
    }

    // Reads what players, monsters and NPCs have in common. The caller passes the counter of its
    // kind by reference, and the call moves it on by one.
    TCreatureDescription creature(const QJsonObject &described, quint8 type, quint32 &nextID) const
    {
        TCreatureDescription creature;
        creature.id = nextID++;
        creature.type = type;
        creature.name = described.value(QStringLiteral("name")).toString();
        const QString outfitName =
            described.value(QStringLiteral("outfit")).toString(QStringLiteral("citizen"));
        const wo::TOutfitType *pOutfit = wo::findOutfitType(outfitName);
        // A creature without an outfit in the file is looked up as a citizen, so this can fail for
        // it too if the table has no such outfit.
        if (!pOutfit)
            fail(QStringLiteral("gives %1 an outfit \"%2\" that the world object table lacks")
                     .arg(creature.name, outfitName));
        creature.lookType = pOutfit->id;
        const QJsonArray colours = described.value(QStringLiteral("colours")).toArray();
        quint8 *const parts[] = { &creature.head, &creature.body, &creature.legs, &creature.feet };
        // The colours go to head, body, legs and feet in this order. Fewer than four leave the
        // remaining parts at their defaults, and more are ignored.
        for (int i = 0; i < colours.size() && i < 4; ++i)
            *parts[i] = static_cast<quint8>(colours.at(i).toInt());
        creature.direction = direction(described.value(QStringLiteral("direction")));
        creature.healthPercent =
            static_cast<quint8>(described.value(QStringLiteral("healthPercent")).toInt(100));
        return creature;
    }

    quint8 vocation(const QJsonValue &value, const QString &who) const
    {
        static const QStringList Names { QStringLiteral("none"), QStringLiteral("knight"),
            QStringLiteral("paladin"), QStringLiteral("sorcerer"), QStringLiteral("druid") };
        // The position in the list is the vocation's number, from 0 for none to 4 for a druid.
        // Unlike a direction, an unknown name is an error; only a value that is missing or no
        // string counts as none.
        const int index = Names.indexOf(value.toString(QStringLiteral("none")));
        if (index < 0)
            fail(QStringLiteral("gives %1 a vocation \"%2\" that is none of %3")
                     .arg(who, value.toString(), Names.join(QStringLiteral(", "))));
        return static_cast<quint8>(index);
    }

    std::vector<quint16> spells(const QJsonValue &value, const QString &who) const
    {
        std::vector<quint16> ids;
        // The range starts at 1, so an entry that is 0 or no number fails. A missing list means no
        // spells.
        for (const QJsonValue &id : value.toArray())
            ids.push_back(
                static_cast<quint16>(number(id, 0, 1, 0xFFFF, QStringLiteral("spell of %1").arg(who))));
        return ids;
    }

    // The player: a character of the account, a knight unless the file
    // says otherwise, with the account's depot and bank.
    void readPlayer(const QJsonObject &player, TDescription &description)
    {
        // Uses the players' counter, which otherPlayer() goes on with later.
        description.player = character(player, QStringLiteral("knight"), m_NextPlayerID);
        for (const QJsonValue &entry : player.value(QStringLiteral("depot")).toArray())
            description.depot.push_back(object(entry, QStringLiteral("the depot")));
        description.bankGold = static_cast<quint64>(player.value(QStringLiteral("bank")).toDouble());
    }

    // A character of the account as the file describes it, a creature of
    // its own.
    TDescription::TCharacter character(
        const QJsonObject &described, const QString &defaultVocation, quint32 &nextID) const
    {
        TDescription::TCharacter character;
        character.creature = creature(described, PlayerType, nextID);
        const QString &name = character.creature.name;
        // There is no default place: a character without a position fails here, with its name in
        // the message.
        character.position = position(described.value(QStringLiteral("at")), name);
        character.level = static_cast<quint16>(number(described.value(QStringLiteral("level")),
            TDescription::TCharacter::DefaultLevel, 1, 0xFFFF, name + QStringLiteral("'s level")));
        // The default is filled in before the call, because vocation() itself would turn a missing
        // value into none.
        character.vocation =
            vocation(described.value(QStringLiteral("vocation")).toString(defaultVocation), name);
        character.knownSpells = spells(described.value(QStringLiteral("spells")), name);
        const QJsonObject inventory = described.value(QStringLiteral("inventory")).toObject();
        for (auto slot = inventory.begin(); slot != inventory.end(); ++slot) {
            // A key that is no number parses as 0, which lies below the first slot, so the one
            // check catches both wrong numbers and words.
            const int number = slot.key().toInt();
            if (number < FirstSlot || number > LastSlot)
                fail(QStringLiteral("puts an object into an inventory slot \"%1\" that does not exist")
                         .arg(slot.key()));
            character.inventory[static_cast<quint8>(number)] =
                object(slot.value(), QStringLiteral("the inventory of %1").arg(name));
        }
        readStrength(described, character);
        // Counted in seconds and held to 16 bits, so at most 65535, a little over 18 hours.
        character.fedSeconds = static_cast<quint16>(number(described.value(QStringLiteral("fed")), 0, 0,
            int { std::numeric_limits<quint16>::max() }, name + QStringLiteral("'s seconds fed")));
        return character;
    }

    // Hit points and mana as [now, at most], the capacity in ounces and the
    // skills by name; each left out keeps the young knight's.
    void readStrength(const QJsonObject &described, TDescription::TCharacter &character) const
    {
        const QString &name = character.creature.name;
        // Both pairs are read by the same steps, through pointers to the fields they fill. A key
        // the file leaves out touches neither field.
        for (const auto &[key, pNow, pMost] :
            { std::tuple { QStringLiteral("hitpoints"), &character.hitpoints, &character.maxHitpoints },
                std::tuple { QStringLiteral("mana"), &character.mana, &character.maxMana } }) {
            if (!described.contains(key))
                continue;
            // The maximum, second in the pair, is read first because it is the upper bound of the
            // current value: [150, 185] is accepted and [200, 185] fails. A list with fewer than
            // two numbers fails at the maximum, whose fallback of 0 is below its range.
            const QJsonArray pair = described.value(key).toArray();
            const QString what = QStringLiteral("%1's %2").arg(name, key);
            *pMost = static_cast<quint32>(number(pair.at(1), 0, 1, MostStrength, what));
            *pNow = static_cast<quint32>(number(pair.at(0), 0, 0, static_cast<int>(*pMost), what));
        }
        if (described.contains(QStringLiteral("capacity"))) {
            // The file counts whole ounces and the character hundredths: 400 becomes 40000. The
            // highest value, 1000000, gives 100000000, well within 32 bits.
            const auto hundredths = static_cast<quint32>(number(described.value(QStringLiteral("capacity")),
                                        0, 0, MostStrength, name + QStringLiteral("'s capacity"))) *
                100;
            // Total and base are set alike, so the file's capacity includes no bonus.
            character.skills.totalCapacity = character.skills.baseCapacity = hundredths;
        }
        // In the order the skills message sends them.
        static const QStringList SkillNames { QStringLiteral("magic"), QStringLiteral("fist"),
            QStringLiteral("club"), QStringLiteral("sword"), QStringLiteral("axe"),
            QStringLiteral("distance"), QStringLiteral("shielding"), QStringLiteral("fishing") };
        const QJsonObject skills = described.value(QStringLiteral("skills")).toObject();
        for (auto skill = skills.begin(); skill != skills.end(); ++skill) {
            // The index of the name is also the index in the skills array, so the list must not be
            // sorted or added to in the middle. Skills the file does not name keep their defaults.
            const auto index = SkillNames.indexOf(skill.key());
            if (index < 0)
                fail(QStringLiteral("gives %1 a skill \"%2\" that is none of %3")
                         .arg(name, skill.key(), SkillNames.join(QStringLiteral(", "))));
            const auto level = static_cast<quint16>(
                number(skill.value(), 0, 0, MostSkill, QStringLiteral("%1's %2").arg(name, skill.key())));
            // The one level of the file fills the first three values and the last is 0: "sword":
            // 50 sets skills[3] to 50, 50, 50, 0.
            character.skills.skills[static_cast<std::size_t>(index)] = { level, level, level, 0 };
        }
    }

    TDescription::TNpc npc(const QJsonObject &described)
    {
        TDescription::TNpc npc;
        npc.creature = creature(described, NpcType, m_NextNpcID);
        npc.position = position(described.value(QStringLiteral("at")), npc.creature.name);
        npc.greeting = described.value(QStringLiteral("greeting")).toString();
        npc.farewell = described.value(QStringLiteral("farewell")).toString();
        // The words the file may use for an action; a new action needs an entry here before a file
        // can name it.
        static const std::map<QString, TDescription::TNpcAnswer::EAction> Actions {
            { QStringLiteral("trade"), TDescription::TNpcAnswer::OpenTrade },
            { QStringLiteral("heal"), TDescription::TNpcAnswer::Heal },
            { QStringLiteral("quest"), TDescription::TNpcAnswer::StartMission }
        };
        const QJsonObject answers = described.value(QStringLiteral("answers")).toObject();
        for (auto answer = answers.begin(); answer != answers.end(); ++answer) {
            TDescription::TNpcAnswer reply;
            // An answer that is a plain string only has a text and keeps the default action.
            if (answer.value().isString()) {
                reply.text = answer.value().toString();
            } else {
                const QJsonObject full = answer.value().toObject();
                reply.text = full.value(QStringLiteral("text")).toString();
                // In the long form the action is required: left out, it reads as an empty string,
                // which is not in the table and fails like any unknown word.
                const auto action = Actions.find(full.value(QStringLiteral("action")).toString());
                if (action == Actions.end())
                    fail(QStringLiteral("gives %1 an answer with an unknown action").arg(npc.creature.name));
                reply.action = action->second;
                // Only the quest action has a mission, and for it the number is required, as the
                // fallback of 0 is below the range. With another action a mission in the file is
                // not read.
                if (reply.action == TDescription::TNpcAnswer::StartMission)
                    reply.mission = static_cast<quint16>(number(full.value(QStringLiteral("mission")), 0, 1,
                        0xFFFF, npc.creature.name + QStringLiteral("'s mission")));
            }
            // The keyword is stored in lower case, so whatever is compared with it has to be in
            // lower case too.
            npc.answers.emplace_back(answer.key().toLower(), reply);
        }
        for (const QJsonValue &entry : described.value(QStringLiteral("wares")).toArray()) {
            const QJsonObject ware = entry.toObject();
            // The type is required, but either price may be left out and is then 0.
            npc.wares.push_back(
                { objectType(ware.value(QStringLiteral("type")).toString(), npc.creature.name),
                    static_cast<quint32>(number(ware.value(QStringLiteral("buy")), 0, 0, MostPiecePrice,
                        QStringLiteral("buying price"))),
                    static_cast<quint32>(number(ware.value(QStringLiteral("sell")), 0, 0, MostPiecePrice,
                        QStringLiteral("selling price"))) });
        }
        return npc;
    }

    // A monster: the values of its kind, and those it sets itself.
    TDescription::TMonster monster(const QJsonObject &entry, const QJsonObject &kinds)
    {
        // Starts from a copy of the kind's values, or from an empty object if the entry names no
        // kind that exists, in which case it has to bring everything itself.
        QJsonObject described = kinds.value(entry.value(QStringLiteral("kind")).toString()).toObject();
        // The entry's own values replace those of the kind whole. With 20 hit points in the kind
        // and 50 in the entry the monster has 50, and a loot list in the entry takes the place of
        // the kind's list instead of adding to it.
        for (auto value = entry.begin(); value != entry.end(); ++value)
            described.insert(value.key(), value.value());
        TDescription::TMonster monster;
        // From here on only the merged object is read, so any value, even the position, may come
        // from the kind.
        monster.creature = creature(described, MonsterType, m_NextMonsterID);
        monster.position = position(described.value(QStringLiteral("at")), monster.creature.name);
        const QString &name = monster.creature.name;
        monster.roam =
            number(described.value(QStringLiteral("roam")), 0, 0, 64, name + QStringLiteral("'s roaming"));
        monster.hitpoints = number(described.value(QStringLiteral("hitpoints")), 1, 1, 100000,
            name + QStringLiteral("'s hitpoints"));
        monster.damage = number(
            described.value(QStringLiteral("damage")), 0, 0, 10000, name + QStringLiteral("'s damage"));
        monster.experience = number(described.value(QStringLiteral("experience")), 0, 0, 1000000,
            name + QStringLiteral("'s experience"));
        const QString corpse = described.value(QStringLiteral("corpse")).toString();
        // Without a corpse the type id keeps its default, and no name is looked up.
        if (!corpse.isEmpty())
            monster.corpseTypeID = objectType(corpse, monster.creature.name);
        for (const QJsonValue &value : described.value(QStringLiteral("loot")).toArray()) {
            const QJsonObject loot = value.toObject();
            const QJsonArray count = loot.value(QStringLiteral("count")).toArray();
            const QString what = name + QStringLiteral("'s loot count");
            // The minimum is both fallback and lower bound of the maximum. No count at all means 1
            // to 1, [3] means 3 to 3, [2, 5] is a real range, and [5, 2] fails.
            const int minimum = number(count.at(0), 1, 1, MostInAPile, what);
            const int maximum = number(count.at(1), minimum, minimum, MostInAPile, what);
            // Left out, the chance is 1.0, so the object is certain. It is stored in whole
            // thousandths with the rest cut off: 0.25 becomes 250, and 0.0005 becomes 0.
            const double chance = loot.value(QStringLiteral("chance")).toDouble(1.0);
            if (!(chance >= 0.0 && chance <= 1.0))
                fail(QStringLiteral("gives %1 a loot chance outside 0 to 1").arg(name));
            monster.loot.push_back({ objectType(loot.value(QStringLiteral("type")).toString(), name),
                static_cast<int>(chance * 1000.0), minimum, maximum });
        }
        monster.raceID = static_cast<quint16>(
            number(described.value(QStringLiteral("race")), 0, 0, 0xFFFF, name + QStringLiteral("'s race")));
        monster.classification = described.value(QStringLiteral("classification")).toString();
        monster.earlierKills = static_cast<quint32>(number(described.value(QStringLiteral("kills")), 0, 0,
            1000000, name + QStringLiteral("'s earlier kills")));
        for (const QJsonValue &location : described.value(QStringLiteral("locations")).toArray())
            monster.locations.push_back(location.toString());
        monster.mission = static_cast<quint16>(number(
            described.value(QStringLiteral("mission")), 0, 0, 0xFFFF, name + QStringLiteral("'s mission")));
        // A monster without a hunting task reads from an empty object here, so its difficulty and
        // both numbers of kills become 0.
        const QJsonObject task = described.value(QStringLiteral("huntingTask")).toObject();
        const QJsonArray kills = task.value(QStringLiteral("kills")).toArray();
        const QString what = name + QStringLiteral("'s hunting task");
        // The game's difficulties run from 0 to 5.
        monster.huntingTaskDifficulty =
            static_cast<quint8>(number(task.value(QStringLiteral("difficulty")), 0, 0, 5, what));
        monster.smallHuntingTaskKills = static_cast<quint16>(number(kills.at(0), 0, 0, 0xFFFF, what));
        // The big task can never ask for fewer kills than the small one: [25, 50] is accepted,
        // [25] gives 25 for both, and [50, 25] fails. This needs the small number to be read
        // first.
        monster.bigHuntingTaskKills = static_cast<quint16>(
            number(kills.at(1), monster.smallHuntingTaskKills, monster.smallHuntingTaskKills, 0xFFFF, what));
        return monster;
    }

    TDescription::TOtherPlayer otherPlayer(const QJsonObject &described)
    {
        TDescription::TOtherPlayer player;
        // Takes the next id of the counter that the player's own character started.
        player.creature = creature(described, PlayerType, m_NextPlayerID);
        player.position = position(described.value(QStringLiteral("at")), player.creature.name);
        player.level = static_cast<quint16>(number(described.value(QStringLiteral("level")), 1, 1, 0xFFFF,
            player.creature.name + QStringLiteral("'s level")));
        // A missing vocation is none here, while the player defaults to a knight.
        player.vocation = vocation(described.value(QStringLiteral("vocation")), player.creature.name);
        for (const QJsonValue &reply : described.value(QStringLiteral("replies")).toArray())
            player.replies.push_back(reply.toString());
        for (const QJsonValue &channel : described.value(QStringLiteral("channels")).toArray())
            player.channels.push_back(static_cast<quint16>(channel.toInt()));
        return player;
    }

    TDescription::TMarketOffer marketOffer(const QJsonObject &described) const
    {
        TDescription::TMarketOffer offer;
        // Only the exact word "buy" makes a buying offer; anything else, or no word at all, makes
        // a selling one.
        offer.buying = described.value(QStringLiteral("offer")).toString() == QLatin1String("buy");
        offer.typeID =
            objectType(described.value(QStringLiteral("type")).toString(), QStringLiteral("the market"));
        offer.amount = static_cast<quint16>(
            number(described.value(QStringLiteral("amount")), 1, 1, 0xFFFF, QStringLiteral("market amount")));
        // The price has no usable fallback and so is required, while a missing amount means a
        // single piece.
        offer.piecePrice = static_cast<quint64>(number(
            described.value(QStringLiteral("price")), 0, 1, MostPiecePrice, QStringLiteral("market price")));
        offer.trader = described.value(QStringLiteral("trader")).toString();
        return offer;
    }

    TDescription::TCyclopedia cyclopedia(const QJsonObject &described) const
    {
        TDescription::TCyclopedia cyclopedia;
        // For ids that must be there: the fallback of 0 lies below the range, so a missing one
        // fails with the given words.
        const auto id = [this](const QJsonValue &value, const QString &what) {
            return static_cast<quint16>(number(value, 0, 1, 0xFFFF, what));
        };
        for (const QJsonValue &entry : described.value(QStringLiteral("areas")).toArray()) {
            const QJsonObject area = entry.toObject();
            cyclopedia.areas.push_back({ id(area.value(QStringLiteral("id")), QStringLiteral("an area id")),
                static_cast<quint8>(
                    number(area.value(QStringLiteral("state")), 0, 0, 3, QStringLiteral("an area's state"))),
                static_cast<quint8>(number(
                    area.value(QStringLiteral("share")), 0, 0, 100, QStringLiteral("an area's share"))) });
        }
        // The two lists have the same form, so one loop fills both.
        for (const auto &[key, pList] :
            { std::pair { QStringLiteral("explored"), &cyclopedia.exploredSubAreas },
                std::pair { QStringLiteral("explorable"), &cyclopedia.explorableSubAreas } }) {
            for (const QJsonValue &subArea : described.value(key).toArray())
                pList->push_back(id(subArea, QStringLiteral("a sub-area id")));
        }
        // Unlike the other ids this one may be left out, and is then 0.
        cyclopedia.playerArea = static_cast<quint16>(number(described.value(QStringLiteral("playerArea")), 0,
            0, 0xFFFF, QStringLiteral("the player's area")));
        for (const QJsonValue &entry : described.value(QStringLiteral("houses")).toArray()) {
            const QJsonObject house = entry.toObject();
            TServerMessageWriter::THouseState state;
            // The upper bound is the largest int, as number() works with ints.
            state.houseID = static_cast<quint32>(
                number(house.value(QStringLiteral("id")), 0, 1, 0x7FFFFFFF, QStringLiteral("a house id")));
            state.renter = house.value(QStringLiteral("renter")).toString();
            // A house with a renter is rented, any other stands empty.
            state.state = state.renter.isEmpty() ? 1 : 2;
            // The rent is paid for days from the world's start, so that it
            // runs out after today whenever the world is played.
            const int paidForDays = number(house.value(QStringLiteral("paidForDays")), 0, 0, 3650,
                QStringLiteral("a house's days of rent"));
            // Rent paid for 30 days ends 2592000 seconds after the file is read. With 0 days the
            // field keeps its default.
            if (paidForDays > 0)
                state.paidUntil = static_cast<quint32>(
                    QDateTime::currentSecsSinceEpoch() + qint64(paidForDays) * 24 * 3600);
            // Both lists grow together, so the same index stands for the same house in each.
            cyclopedia.houses.push_back(state);
            cyclopedia.buildings.push_back(building(house, state.houseID));
        }
        return cyclopedia;
    }

    // A house's name, size, rent and beds, its entrance and the corners of
    // its building, which hold the entrance.
    TDescription::THouse building(const QJsonObject &described, quint32 id) const
    {
        TDescription::THouse house;
        house.id = id;
        house.name = described.value(QStringLiteral("name")).toString();
        const QString what = QStringLiteral("house %1's ").arg(id);
        house.size = static_cast<quint16>(
            number(described.value(QStringLiteral("size")), 0, 0, 0xFFFF, what + QStringLiteral("size")));
        house.rent = static_cast<quint32>(number(
            described.value(QStringLiteral("rent")), 0, 0, MostPiecePrice, what + QStringLiteral("rent")));
        house.beds = static_cast<quint8>(
            number(described.value(QStringLiteral("beds")), 0, 0, 0xFF, what + QStringLiteral("beds")));
        // Read like any other position, with a floor and relative to the origin; the same goes for
        // the corners below.
        house.entrance =
            position(described.value(QStringLiteral("entrance")), what + QStringLiteral("entrance"));
        const QJsonArray corners = described.value(QStringLiteral("building")).toArray();
        // An index beyond the list gives an undefined value, which position() refuses. A list with
        // fewer than two corners thus already fails here, and the check of the size below is left
        // to catch longer ones.
        house.firstCorner = position(corners.at(0), what + QStringLiteral("building"));
        house.lastCorner = position(corners.at(1), what + QStringLiteral("building"));
        // The edges count as inside, so a door in the outer wall is accepted. With corners at 10,
        // 10, 7 and 14, 13, 7 an entrance at 14, 11, 7 lies inside.
        const auto inside = [&house](const TWorldPosition &at) {
            return house.firstCorner.x <= at.x && at.x <= house.lastCorner.x && house.firstCorner.y <= at.y &&
                at.y <= house.lastCorner.y && house.firstCorner.z <= at.z && at.z <= house.lastCorner.z;
        };
        // The first corner must not be greater than the last in any direction. If the two are
        // swapped, no square lies between them and the house is refused.
        if (corners.size() != 2 || !inside(house.entrance))
            fail(QStringLiteral("gives house %1 no building from one corner to the other around its entrance")
                     .arg(id));
        return house;
    }

    QString m_Path;
    TWorldPosition m_Origin;
    // These hold the id the next creature of each kind will get, and creature() advances them.
    quint32 m_NextPlayerID = FirstPlayerID;
    quint32 m_NextCharacterID = FirstCharacterID;
    quint32 m_NextNpcID = FirstNpcID;
    quint32 m_NextMonsterID = FirstMonsterID;
};

} // namespace

// The reader lives only for this call. Any failure leaves it as a std::runtime_error, so a caller
// never gets a half-filled description.
TWorldDescription readWorldFile(const QString &path)
{
    return TWorldFileReader(path).read();
}

} // namespace dravo::testserver
