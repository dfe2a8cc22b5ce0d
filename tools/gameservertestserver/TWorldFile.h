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

    // Another character of the player's account that the world lets in: it
    // stands where the file puts it and plays as the player does, under the
    // player's creature id.
    struct TCharacter {
        TCreatureDescription creature;
        TWorldPosition position;
        quint16 level = 1;
        quint8 vocation = 0;
        std::vector<quint16> knownSpells;
    };

    TWorldMap map;
    TCreatureDescription player;
    TWorldPosition playerPosition;
    quint8 playerVocation = 1;
    // The spells the player has learnt, by their ids.
    std::vector<quint16> playerSpells;
    std::vector<TCharacter> characters;
    std::map<quint8, TWorldObject> inventory;
    std::vector<TWorldObject> depot;
    quint64 bankGold = 0;
    // How long the player is fed, in seconds: 0 for a hungry one.
    quint16 playerFedSeconds = 0;
    std::vector<TNpc> npcs;
    std::vector<TMonster> monsters;
    std::vector<TOtherPlayer> otherPlayers;
    std::vector<TServerMessageWriter::TChannel> channels;
    std::vector<TMarketOffer> marketOffers;
    // What the cyclopedia's map knows of the player: the areas unlocked, the
    // sub-areas explored and still explorable, and the area the player
    // starts in; and the houses as they stand.
    struct TCyclopedia {
        std::vector<TServerMessageWriter::TUnlockedArea> areas;
        std::vector<quint16> exploredSubAreas;
        std::vector<quint16> explorableSubAreas;
        quint16 playerArea = 0;
        std::vector<TServerMessageWriter::THouseState> houses;
    };
    std::optional<TCyclopedia> cyclopedia;
};

// Reads a world file; throws std::runtime_error naming the file and what is
// wrong with it.
TWorldDescription readWorldFile(const QString &path);

} // namespace dravo::testserver
