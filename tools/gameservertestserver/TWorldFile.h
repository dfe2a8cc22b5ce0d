#pragma once

#include "gameservertestserver/TServerMessageWriter.h"
#include "gameservertestserver/TWorldMap.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace dravo::testserver {

// What a world file describes, read into plain values. The file is JSON of
// our own: a legend of characters for the objects of a field, the floors as
// rows of those characters, single objects, the creatures and the player.
// Positions in the file count from its origin on each floor.
struct TWorldDescription {
    struct TNpcAnswer {
        enum EAction { Say, OpenTrade, Heal, StartMission };
        QString text;
        EAction action = Say;
        // The quest's mission the answer starts.
        quint16 mission = 0;
    };
    struct TWare {
        quint16 typeID = 0;
        // What the player pays and what the trader pays; 0 where there is no deal.
        quint32 buyPrice = 0;
        quint32 sellPrice = 0;
    };
    struct TNpc {
        TCreatureDescription creature;
        TWorldPosition position;
        QString greeting;
        QString farewell;
        // Key words, lower case, in the order they are tried.
        std::vector<std::pair<QString, TNpcAnswer>> answers;
        std::vector<TWare> wares;
    };
    struct TLoot {
        quint16 typeID = 0;
        // In thousandths.
        int chance = 1000;
        int minimum = 1;
        int maximum = 1;
    };
    struct TMonster {
        TCreatureDescription creature;
        TWorldPosition position;
        // Fields it strays from where it appears; 0 for a monster that stands.
        int roam = 0;
        int hitpoints = 1;
        int damage = 0;
        int experience = 0;
        quint16 corpseTypeID = 0;
        std::vector<TLoot> loot;
        // The bestiary's race and classification; race 0 for a monster the
        // bestiary does not list.
        quint16 raceID = 0;
        QString classification;
        // Kills of the race the player made before the world started, and
        // the places the bestiary names for it.
        quint32 earlierKills = 0;
        std::vector<QString> locations;
        // The quest's mission its death counts towards; 0 for none.
        quint16 mission = 0;
        // The hunting task the prey system offers of its race: the race's
        // difficulty and the kills of the small and the big task; none when
        // both are 0.
        quint8 huntingTaskDifficulty = 0;
        quint16 smallHuntingTaskKills = 0, bigHuntingTaskKills = 0;
    };
    // Another player in the world, who answers private messages and talks
    // in channels.
    struct TOtherPlayer {
        TCreatureDescription creature;
        TWorldPosition position;
        quint16 level = 1;
        // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
        quint8 vocation = 0;
        std::vector<QString> replies;
        std::vector<quint16> channels;
    };
    struct TMarketOffer {
        bool buying = false;
        quint16 typeID = 0;
        quint16 amount = 0;
        quint64 piecePrice = 0;
        QString trader;
    };

    // A character of the player's account: the world file's player, or
    // another character the world lets in, which stands where the file puts
    // it and plays as the player does, a creature of its own. Each carries
    // its own things and has its own strength; what the file leaves out is
    // that of a young knight.
    struct TCharacter {
        // The level of a character the file gives none.
        static constexpr quint16 DefaultLevel = 8;

        TCreatureDescription creature;
        TWorldPosition position;
        quint16 level = DefaultLevel;
        // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
        quint8 vocation = 0;
        // The spells it has learnt, by their ids.
        std::vector<quint16> knownSpells;
        // What it wears and carries, by inventory slot.
        std::map<quint8, TWorldObject> inventory;
        // Hit points and mana as they stand and at most.
        quint32 hitpoints = 180, maxHitpoints = 200;
        quint32 mana = 35, maxMana = 50;
        // Its skills, and what it can carry in hundredths of an ounce: the
        // world takes the weight of what it carries off the total. The young
        // knight has magic level 2, sword 42 raised to 45 by equipment and
        // shielding 30.
        TServerMessageWriter::TPlayerSkills skills {
            { { { 2, 2, 2, 4550 }, { 10, 10, 10, 0 }, { 12, 12, 12, 1000 }, { 45, 42, 42, 3725 },
                { 10, 10, 10, 0 }, { 15, 15, 15, 500 }, { 30, 30, 30, 8000 }, { 10, 10, 10, 0 } } },
            47000, 45000
        };
        // How long it is fed, in seconds: 0 for a hungry one.
        quint16 fedSeconds = 0;
    };

    TWorldMap map;
    // The player, a knight unless the file says otherwise, and the other
    // characters of the account.
    TCharacter player;
    std::vector<TCharacter> characters;
    // The account's depot and bank, which its characters share.
    std::vector<TWorldObject> depot;
    quint64 bankGold = 0;
    std::vector<TNpc> npcs;
    std::vector<TMonster> monsters;
    std::vector<TOtherPlayer> otherPlayers;
    std::vector<TServerMessageWriter::TChannel> channels;
    std::vector<TMarketOffer> marketOffers;
    // A house of the world as the client's static data describe it: what the
    // houses tab lists, the door it is entered by and the fields of its
    // building, corner to corner, floors included.
    struct THouse {
        quint32 id = 0;
        QString name;
        // Square metres, gold and beds.
        quint16 size = 0;
        quint32 rent = 0;
        quint8 beds = 0;
        TWorldPosition entrance;
        TWorldPosition firstCorner;
        TWorldPosition lastCorner;
    };
    // What the cyclopedia's map knows of the player: the areas unlocked, the
    // sub-areas explored and still explorable, and the area the player
    // starts in; and the houses, as they stand and as they are built.
    struct TCyclopedia {
        std::vector<TServerMessageWriter::TUnlockedArea> areas;
        std::vector<quint16> exploredSubAreas;
        std::vector<quint16> explorableSubAreas;
        quint16 playerArea = 0;
        std::vector<TServerMessageWriter::THouseState> houses;
        std::vector<THouse> buildings;
    };
    std::optional<TCyclopedia> cyclopedia;
};

// Reads a world file; throws std::runtime_error naming the file and what is
// wrong with it.
TWorldDescription readWorldFile(const QString &path);

} // namespace dravo::testserver
