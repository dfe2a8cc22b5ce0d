#pragma once

#include "gameservertestserver/TClientMessageReader.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TServerMessageWriter.h"
#include "gameservertestserver/TWorldFile.h"
#include "gameservertestserver/TWorldMap.h"

#include <QDateTime>
#include <QJsonArray>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace dravo::testserver {

struct TWorldSpell;

// A world behind the scripted game server, so that a client can enter it,
// play and stay connected without an account on a real world. It is read
// from a world file: the meadow the tests use by default, or the village a
// person can walk through. After the login it answers as a world server
// does: the login success and the pending state; when the client enters the
// world, the map around the character with its creatures, the light, the
// world time and the player's data. It answers pings, moves the player on
// steps and paths (sending what comes into view, floors on stairs included),
// refuses steps into walls and water with a snap-back, and answers talk,
// channels, conversations with non-player characters, attacks, looking at
// and using things, opening and moving objects, trading and the market.
class TScriptedWorld : public QObject {
    Q_OBJECT

public:
    // Object types of the meadow; they match the synthetic appearances.
    static constexpr quint16 Grass = 100;
    static constexpr quint16 StoneFloor = 101;
    static constexpr quint16 Wall = 1100;

    // The creature of the world file's player; each other character of the
    // account is a creature of its own.
    static constexpr quint32 PlayerID = 0x10000001;
    static constexpr quint32 MonsterID = 0x40000001;
    static constexpr quint32 NonPlayerID = 0x20000001;
    // The name the world goes by, as the login service lists it.
    static constexpr const char *WorldName = "Aurelia";

    // The world files the server carries: the tests' meadow and the village.
    static QString meadowFile();
    static QString villageFile();

    // The meadow.
    explicit TScriptedWorld(QObject *parent = nullptr);
    // Throws std::runtime_error for a world file that cannot be read.
    explicit TScriptedWorld(const QString &worldFile, QObject *parent = nullptr);
    ~TScriptedWorld() override;

    // Answers the server's logged-in connections from now on.
    void attach(TGameserverTestServer &server);

    // The map around the character is sent at login, without the pending
    // state that lets the client ask to enter the world.
    void setEnterWorldAtLogin(bool enterAtLogin);
    // A character whose daily reward waits is shown the reward wall as she
    // enters the world, before she asks for it.
    void setRewardWallAtEntering(bool shown) { m_RewardWallAtEntering = shown; }
    // Pings go unanswered, as from a server that hangs after the login.
    void setSilent(bool silent);
    // The next login is refused with this reason, as a full world refuses
    // one, and its connection closed; the logins after it are let in.
    void refuseNextLogin(const QString &reason);
    // A login plays the character its block names (TScriptedWorldCharacters.cpp):
    // the world file's player or one of its other characters, each with its
    // own outfit, place, vocation, level, spells, daily rewards and quests.
    // Any other name is refused with a reason, this one's with the reason given.
    void refuseCharacter(const QString &name, const QString &reason);
    // The characters of the player's account as the login service lists
    // them, its "characters" and "worlds": the store's main character change
    // offers those that are not the account's main character.
    void setAccountCharacters(const QJsonArray &characters, const QJsonArray &worlds);
    // Those characters as the world has them now, for the login service to
    // list: each one the world lets in with the outfit it wears and the level
    // it has reached, and the main character as the store made it.
    QJsonArray accountCharacters() const;
    // The players in the world now, for the start screen's live number: every
    // player standing in it, and the account's own character while she plays.
    int playersOnline() const;
    // Time between the steps of a path; a single step is answered at once.
    void setStepInterval(int milliseconds);
    // What the world sends without being asked waits, as behind a slow
    // connection, until the hold ends; then it goes out in order.
    void holdUnaskedMessages();
    void releaseUnaskedMessages();
    // Time between two rounds of a fight.
    void setCombatInterval(int milliseconds);
    // A logout is refused while the player attacks or monsters fight her,
    // and for this long after the last blow either side struck; 0, the
    // default, ends the fight with its last round.
    void setFightLock(int milliseconds);
    // Time between two strolls of the monsters that roam; 0 keeps them still.
    // 0 open PvP, 1 optional PvP, where the character chooses who may locate it.
    void setWorldType(quint8 worldType) { m_WorldType = worldType; }
    // Whether a rule-violation report is confirmed, as a game server does;
    // without, the client holds its next report back for ten minutes.
    void setConfirmsReports(bool confirms) { m_ConfirmsReports = confirms; }
    // The character advances a level: the server tells the client to take
    // its screenshot (TScriptedWorldReports.cpp).
    void announceLevelUp();
    void setRoamInterval(int milliseconds);
    // Time until a slain monster appears again; 0 for never.
    void setRespawnDelay(int milliseconds);
    // Shown from the next map that describes the creature.
    void setPlayerKillerMark(quint32 creatureID, quint8 mark);
    // The character has premium time from the next entering of the world,
    // until the given time in seconds since the epoch (0: without an end).
    void setPlayerPremium(bool premium, quint32 premiumUntil = 0);
    // The character gets premium time at once, as after buying it: the world
    // tells the client its premium state and nothing else.
    void grantPremium(quint32 premiumUntil);
    // Her premium time ends at once; the world tells the client as above.
    void endPremium();
    // The character's level, with the experience of just having reached it,
    // as the client, the highscores and the cyclopedia learn it from the
    // next entering of the world (TScriptedWorldHighscores.cpp).
    void setPlayerLevel(quint16 level);
    // The experience a character has on reaching a level.
    static quint64 experienceForLevel(quint64 level);
    // When the world worked its highscore lists out, in seconds since 1970.
    // Unless a test says otherwise the lists are worked out at each request,
    // from the account's characters as they are then, and are new.
    void setHighscoresWorkedOutAt(qint64 workedOutAt) { m_HighscoresWorkedOutAt = workedOutAt; }
    // The character's vocation from the next entering of the world: 1
    // knight (the default), 2 paladin, 3 sorcerer, 4 druid. The inspection,
    // the highscores and the skill wheel show it; only the knight's wheel
    // has gems. She starts that vocation's wheel anew, her values holding
    // what it grants in place of the old wheel's.
    void setPlayerVocation(quint8 vocation);
    // The name of the character's vocation, "Knight" for the default.
    QString playerVocationName() const;
    static QString vocationName(quint8 vocation);
    // The gold in the player's bank, as the balances report it.
    void setBankGold(quint64 gold);
    quint64 bankGold() const { return m_BankGold; }
    // The player leads a party with the village's other player from the next
    // entering of the world (TScriptedWorldAnalytics.cpp): the client learns
    // the party's shields, and on entering and after every kill the
    // party's hunting session: the player's loot and used-up objects at what
    // the village's traders pay for them (coins at their face value) and the
    // damage the player dealt, beside the companion's fixed figures. The
    // party is the character's; the leader may share its experience.
    void formParty();
    // The player's own team is listed from the next entering of the world
    // (TScriptedWorldTeamFinder.cpp): a hunt for the warden that the player
    // leads, for knights, sorcerers and druids of levels 30 to 80, to which
    // Tomas Vell, a sorcerer, and Skeld Grimm, a druid, apply.
    void listOwnTeam();
    // Tells the client that the others' teams, or its own team, changed.
    void announceTeamFinderNews(bool ownTeam);
    // The party's members with their figures as the world reports them now;
    // empty without a party.
    std::vector<TServerMessageWriter::TPartyMember> partyMembers() const;
    // The name of the party's leader; empty without a party.
    QString partyLeader() const;
    // The house is on auction from the next answer for its town; an empty
    // bidder means no bids yet (TScriptedWorldHouses.cpp).
    void putHouseOnAuction(
        quint32 houseID, const QString &highestBidder, quint64 highestBid, quint32 auctionEnd);
    // The player rents the house under the name, paid until then, and may
    // move out of it or hand it over.
    void letThePlayerRentTheHouse(quint32 houseID, const QString &renter, quint32 paidUntil);

    // What the fights sent to the client so far, as the hunting analysers
    // count it: hitpoints taken by the player's blows and from the
    // monsters', and the objects each slain monster left, by type.
    struct TCombatRecord {
        qint64 damageDealt = 0;
        qint64 damageReceived = 0;
        std::map<quint16, int> looted;
        // Objects the player used up, by type.
        std::map<quint16, int> wasted;
        qint64 experience = 0;
    };
    const TCombatRecord &combatRecord() const { return m_CombatRecord; }

    // What the world keeps of the player's doings, as a player finds it at
    // the next login: the account's store coins (all of them, and those that
    // may be given away), the names on the character's VIP list, what she
    // wears and rides, and how many offers of hers the market holds.
    qint32 storeCoins() const { return m_StoreCoins; }
    qint32 transferableStoreCoins() const { return m_TransferableStoreCoins; }
    const TServerMessageWriter::TOutfitChoice &playerOutfit() const { return m_Character.outfit; }
    std::size_t ownMarketOfferCount() const { return m_Character.ownMarketOffers.size(); }
    // Her forge's slivers and what the forge did for her, the newest first
    // (TScriptedWorldForge.cpp).
    quint16 forgeSlivers() const { return m_Character.forge.slivers; }
    const std::vector<TServerMessageWriter::TForgeHistoryEntry> &forgeHistory() const
    {
        return m_Character.forge.history;
    }
    // How she fights, as the client last told the world: her stance (1
    // offensive, 2 balanced, 3 defensive), chase, secure mode and PvP mode;
    // empty until it tells. The client keeps them itself.
    const std::optional<std::array<quint8, 4>> &tactics() const { return m_Character.tactics; }
    // Her skill wheel as the world saved it: its points, gems and the
    // grades of their mods.
    const TServerMessageWriter::TSkillWheel &savedSkillWheel() const
    {
        return m_Character.savedSkillWheel.wheel;
    }
    // What the player set of a VIP in the edit dialog.
    struct TVipNote {
        QString description;
        quint8 icon = 0;
        bool notify = false;
        std::vector<quint8> groups;
    };
    // The cyclopedia's combat page as the character's equipment makes it
    // now (TScriptedWorldCharacterInfo.cpp).
    TServerMessageWriter::TCombatStatistics combatStatistics() const;

    // The VIPs of the character playing, as the world keeps them.
    const std::map<QString, TVipNote> &vipList() const { return m_Character.vips; }

    // The creature of the character playing.
    quint32 playerID() const { return m_PlayerID; }
    TWorldPosition playerPosition() const;
    TWorldPosition creaturePosition(quint32 creatureID) const;
    const TCreatureDescription &creature(quint32 creatureID) const;
    // The id of the creature of that name; 0 for none.
    quint32 creatureNamed(const QString &name) const;
    // The id of the creature that stands on the field; 0 for none.
    quint32 creatureOn(const TWorldPosition &position) const;
    // Whether the player is in a fight, which she may not log out of.
    bool inFight() const;
    bool isAlive(quint32 creatureID) const;
    // Ground and other objects at a position, bottom first; creatures aside.
    std::vector<quint16> objectsAt(const TWorldPosition &position) const;
    bool isWalkable(const TWorldPosition &position) const;
    // What the topmost container on a field holds, first slot first, by
    // type; empty where no container lies.
    std::vector<quint16> containerContentsAt(const TWorldPosition &position) const;
    // What the player wears or carries in a slot; null for an empty slot.
    const TWorldObject *inventoryObject(quint8 slot) const;
    // The containers whose windows the client shows, by window.
    const std::map<quint8, TWorldObject> &openContainers() const { return m_OpenContainers; }
    // Gold coins the player carries, in all containers.
    quint64 carriedGold() const;
    quint32 playerHitpoints() const;
    quint32 playerMana() const;

    // The messages of entering the world, as sent to the client.
    QByteArray enterWorldMessages();
    // The character's skills and capacity, as entering the world sends them.
    const TServerMessageWriter::TPlayerSkills &playerSkills() const { return m_Character.skills; }
    // Her hit points, mana, food and the rest of the player values message.
    const TServerMessageWriter::TPlayerValues &playerValues() const { return m_Character.values; }

    // The player stands there from now on, as a test wants it before the
    // client enters the world.
    void placePlayer(const TWorldPosition &position);
    // The player is taken there at once, as a server's teleport takes them:
    // gone from the old field, then the whole view around the new one.
    void teleportPlayer(const TWorldPosition &position);
    // An object lies on a field from the start, above the field's own objects.
    void placeObject(const TWorldPosition &position, quint16 objectType);
    // The same for an object made whole, such as a corpse with what it holds.
    void placeObject(const TWorldPosition &position, TWorldObject object);
    // The character carries an object in an inventory slot from the start;
    // entering the world sends it. `details` as TServerMessageWriter::setInventory.
    void placeInInventory(quint8 slot, quint16 objectType, const QByteArray &details = {});

    // Moves a creature one field and tells the client, as a walking monster.
    void moveCreature(quint32 creatureID, int dx, int dy);
    // A monster's words where it stands, as the client hears them from the world.
    void creatureSays(quint32 creatureID, const QString &text);
    // A graphical effect of the object types' list (e.g. "blood") on a
    // field, with the sound it makes.
    void showEffect(const TWorldPosition &position, const QString &effectName,
        std::optional<TServerMessageWriter::TEffectSound> sound = std::nullopt);
    // The world closes a channel the player has joined.
    void closeChannel(quint16 channelID);
    // A hostile world's floods (TScriptedWorldFlood.cpp), sent at once for
    // the connection to carry as fast as it can: lines of the given length
    // without a blank, said in a channel of their own that the world opens
    // first; channels opened one after the other, from the id after that
    // one's; strangers that step beside the player and out of the view
    // again, none ever named for the client to forget.
    static constexpr quint16 FloodChannelID = 0x4000;
    // With a word length, the lines are words of that many letters and a blank.
    void floodWithLongLines(int lines, int length, int wordLength = 0);
    void floodWithChannels(int channels);
    void floodWithStrangers(int strangers);
    // A text of that length without a blank in every other view of server
    // text, one letter for each: a stranger's words on the player's field
    // ('s'), a private message of another, Whisperer ('p'), what the player sees
    // in the middle of the map ('l'), a sign's text to read ('t'), and a
    // question of the server's with such a text, and a title and one choice
    // of 1,200 letters ('d').
    void floodViewsWithLongTexts(int length);
    // A stranger beside the player whose name is that many letters 'n', and
    // the daily reward's message box with as many letters 'm'.
    void floodNameAndMessageWithLongTexts(int length);
    // Where the world names something, that many names of as many letters:
    // channels the player is put into, strangers who step beside the player,
    // speakers of a line in the long lines' channel, a ware of the first
    // trader's offers.
    enum class ELongName { Channel, Creature, Speaker, Ware };
    void floodWithLongNames(ELongName where, int names, int length);
    // An entry of the player's VIP list, as the server reports it.
    void reportVip(const TServerMessageWriter::TBuddy &buddy);
    // The server's warning that the player carries more than they can.
    void warnOfCapacity();
    // The player's unjustified kills as the server reports them: per window
    // of a day, a week and a month the percent towards the next skull and the
    // kills left, then the days the skull lasts; and the open PvP situations.
    void reportUnjustifiedPoints(const std::array<quint8, 7> &points, quint8 openPvpSituations);
    // A creature's words where it stands, in a talk mode that carries a position.
    void creatureTalks(quint32 creatureID, quint8 mode, const QString &text);
    // A server message of a mode that carries only its text (status line,
    // messages in and beneath the middle of the map).
    void serverMessage(quint8 mode, const QString &text);
    // The store's purchase-data requests after a bought service: the target
    // world of a transfer (offer WorldTransferOfferID; Aldora open to all,
    // Brenmoor locked for transfers; a transfer is refused, the village being
    // the demonstration's only world) and the new main character (offer
    // MainCharacterOfferID; the account's characters but its main one). The
    // store asks for them when either service of its category "Services" is
    // bought.
    static constexpr quint32 WorldTransferOfferID = 4711;
    static constexpr quint32 MainCharacterOfferID = 4712;
    // When the world's market offers end, in the month after the world
    // started: with its counter that time names an offer.
    quint32 marketOfferTime() const;
    // The player's level, as the login service's character list names it too.
    static constexpr quint16 PlayerLevel = TWorldDescription::TCharacter::DefaultLevel;
    // The store's offer of a fresh cake, the newest on its home page.
    static constexpr quint32 StoreCakeOfferID = 3001;
    // The store's grey wolf, shown as the mount of the wolf's look, and its
    // exalted core, shown as the object.
    static constexpr quint32 StoreMountOfferID = 3101;
    static constexpr quint16 StoreMountLookType = 27;
    static constexpr quint32 StoreObjectOfferID = 3102;
    // The store's noble outfit, which the outfit dialog offers until it is
    // bought and lists among the character's outfits after.
    static constexpr quint32 StoreOutfitOfferID = 3104;
    static constexpr quint16 StoreOutfitLookType = 130;
    static constexpr quint16 StoreObjectTypeID = 3702;
    // The store's one house item, a chair; the store summary lists it.
    static constexpr quint32 StoreHouseItemOfferID = 3103;
    // The account's coins at login, of which some may be given away in
    // packets to the village's other player, named in full as he stands in
    // the world.
    static constexpr qint32 StoreCoinsAtLogin = 250;
    static constexpr qint32 TransferableStoreCoinsAtLogin = 100;
    static constexpr quint16 StoreCoinPacketSize = 25;
    static constexpr const char *StoreCoinRecipient = "Tomas Ashdown";
    // The inventory's slot of the store inbox.
    static constexpr quint8 StoreInboxSlot = 11;
    // What an inventory weighs on its character, in hundredths of an ounce:
    // all of it but what waits in the store inbox.
    static quint64 carriedWeight(const std::map<quint8, TWorldObject> &inventory);
    // The pictures of the store, below the stand-in web service's address:
    // offer-<offer id>.png for each offer that the world does not picture as
    // its mount or object, the category icons
    // category-potions.png and category-cakes.png, and the home page's
    // banner StoreBanner, which shows a row of cakes.
    static constexpr const char *StoreBanner = "banner-cakes.png";
    // A picture of the store and what it shows: so many of an object of the
    // world object table, or, without one, the service of an offer.
    struct TStorePicture {
        QString key;
        const char *objectType = "";
        quint16 copies = 1;
        quint32 serviceOfferID = 0;
    };
    // Every picture of the store but the banner, for a stand-in image service to serve.
    static std::vector<TStorePicture> storePictures();
    // The lowest bid an auction of the player may start at
    // (TScriptedWorldCharacterTrade.cpp).
    static constexpr quint16 CharacterAuctionMinimumBid = 500;
    // The village's objects with tiers, which its forge works on: the
    // player's backpack holds a sword of tier 0, two steel axes of tier 0
    // and one of tier 2.
    static constexpr quint16 ForgeAxe = 3357;
    static constexpr quint16 ForgeSword = 3264;
    // How many objects of a type and tier the character carries.
    quint16 forgeableCount(quint16 typeID, quint8 tier) const;
    // The forge's dust the character holds.
    quint16 forgeDust() const { return m_Character.forge.dust; }
    void setStoreImageBaseUrl(const QString &url) { m_StoreImageBaseUrl = url; }
    // Every text the world sends from now on ends in the tag, as from a
    // server whose every string carries markup; texts the client sends back
    // are read without it. Addresses and picture names stay as they are.
    void setTextTag(const QString &tag) { m_TextTag = tag; }
    // The server's dialogs (TScriptedWorldDialogs.cpp): the sign's text to
    // read, the list of guests of the house to edit (EditListID), the ferry
    // question with its buttons and destinations (FerryDialogID), a death of
    // each kind, the blessings, the premium advertisements, and Tomas's
    // equipment as an inspection shows it. Inspecting an object answers with
    // its name and details; the details carry markup that must stay text. The
    // cyclopedia's question about an object type is answered for its item
    // information, with markup in the details too.
    static constexpr quint32 EditListID = 4801;
    // A blank letter to write, under its own identifier.
    static constexpr quint32 LetterEditID = 4803;
    static constexpr quint32 FerryDialogID = 4802;
    static constexpr quint8 FerryYes = 7;
    static constexpr quint8 FerryNo = 9;
    void showSignText();
    void askForGuestList();
    void askForLetter();
    void askForFerry();
    void killPlayer(quint8 kind, quint8 fairFightValue, bool subsequentBlessing);
    void showBlessings();
    void advertisePremium(const std::vector<quint8> &features);
    void showTomasInspection();
    // Tomas's inspection with the details given after his own.
    void showTomasInspection(const std::vector<std::pair<QString, QString>> &moreDetails);
    // Tomas trades with the player (TScriptedWorldPlayerTrade.cpp): she offers
    // a pile she carries, he offers an object; her accept completes the
    // trade, a rejection ends it.
    void tradeWithTomas(quint16 offeredType, quint16 offeredCount, quint16 counterType);

    // The outfit dialogs the world opens by itself (TScriptedWorldOutfits.cpp):
    // a creature podium east of the player showing the rat among the rat and
    // wolf skins (returned as sent), the outfit dialog of the hireling
    // HirelingID, the request to rename the hireling HirelingCreatureID
    // standing as HirelingObjectID, and the outfit memorial with the golden
    // outfit's owners and no token outfit owner.
    static constexpr quint32 HirelingID = 5001;
    static constexpr quint32 HirelingCreatureID = 0x40000101;
    static constexpr quint32 HirelingObjectID = 0x00a1b2c3;
    static constexpr quint16 RatRace = 38;
    static constexpr quint16 WolfRace = 27;
    TServerMessageWriter::TPodium showCreaturePodium();
    void dressHireling();
    void askForHirelingName();
    void showOutfitMemorial();
    // The player's own inspection, from which the skill wheel is asked for.
    void showPlayerInspection();
    // What a skill wheel grants the character: maximum hit points and mana,
    // and capacity in hundredths of an ounce.
    struct TSkillWheelGrants {
        qint64 hitpoints = 0, mana = 0, capacity = 0;
    };

    // The world knows this name for a kind of object and gives it when the
    // client asks for the names of objects, instead of the name the world
    // object table gives the type.
    void nameObject(const TServerMessageWriter::TObjectKind &kind, const QString &name);
    // What the player carries, as the server reports it after every change.
    void reportInventory(const std::vector<std::pair<TServerMessageWriter::TObjectKind, quint16>> &amounts);

    // New current values of the player (hit points, mana, experience ...),
    // sent as the server sends them after any change.
    void changePlayerValues(const std::function<void(TServerMessageWriter::TPlayerValues &)> &change);
    // The world's clock of food and regeneration (TScriptedWorldPlayer.cpp):
    // a second passes every interval while a client plays; 0, the default,
    // stops it, and a test lets seconds pass itself. Each second the
    // character's food time runs down; while it lasts she regains hit points
    // and mana at her vocation's pace. Eating adds to it.
    void setRegenerationInterval(int milliseconds);
    void letSecondsPass(int seconds);
    // The cooldowns of a spell the player has cast: of the spell and of its group.
    void startSpellCooldown(quint16 spellID, quint8 spellGroup, quint32 milliseconds);

    // The supply stash (TScriptedWorldContainers.cpp): what it holds by type.
    // Opening it shows the client the stash dialog with its contents; a
    // retrieve moves that many into the backpack and shows the stash again.
    // The depot search finds the kinds of the depot chest and the stash and
    // lists the depot's objects of a kind.
    static constexpr quint16 StashKinds = 100;
    void fillStash(const std::map<quint16, quint32> &contents);
    void openStash();
    const std::map<quint16, quint32> &stashContents() const { return m_Stash; }

    // The village's prey currencies as the world counts them after the
    // prices it took (TScriptedWorldPrey.cpp).
    quint32 preyWildcards() const { return m_Character.preyWildcards; }
    quint32 huntingTaskTokens() const { return m_Character.huntingTaskTokens; }
    // A hunting-task slot, 0 to 2, as the world keeps it.
    const TServerMessageWriter::THuntingTaskSlot &huntingTask(std::size_t slot) const
    {
        return m_Character.huntingTasks.at(slot);
    }
    // The friend system of the player's account (TScriptedWorldFriends.cpp):
    // four friends in three groups (Mira a close friend, Bertram and Odo
    // friends, Ansgar a contact), an invitation received from Hella and one
    // sent to Rurik, Grumbold on the blacklist, three badges of which one is
    // locked, and what each group may see. A search finds the account of any
    // of their characters (Mira's online with badges and two characters,
    // Ansgar's offline) and Tomas Ashdown's, who stands in the village; any
    // other name finds nothing. Every action is
    // answered with the list it changed.
    static constexpr quint32 MiraAccountID = 2001;
    static constexpr quint32 BertramAccountID = 2002;
    static constexpr quint32 AnsgarAccountID = 2003;
    static constexpr quint32 OdoAccountID = 2004;
    static constexpr quint32 TomasAccountID = 2005;
    static constexpr quint32 HellaAccountID = 2010;
    static constexpr quint32 RurikAccountID = 2011;
    static constexpr quint32 GrumboldAccountID = 2020;
    // The friend-system actions the client sent, each without its opcode.
    const std::vector<QByteArray> &friendSystemActions() const { return m_FriendSystemActions; }
    const std::vector<TServerMessageWriter::TFriend> &friends() const { return m_Friends; }
    const std::vector<TServerMessageWriter::TFriendVisibility> &friendVisibility() const
    {
        return m_FriendVisibility;
    }
    // Someone invites the player, as the server announces it.
    void announceFriendInvitation();
    // The server points the client to news of a type (0 regular, 1 tutorial,
    // 2 new customer, 3 returner): only lighting the news button, or opening
    // the news at once (TScriptedWorldNews.cpp).
    void announceGameNews(quint32 newsType, bool notificationOnly);

    // The server's answer to one client message of a logged-in connection.
    // A message the world cannot read is answered with nothing.
    QByteArray answer(TGameserverTestServer::EEndpoint endpoint, const QByteArray &message);

signals:
    // The player stepped, or a step was refused (then the position is unchanged).
    void playerMoved(TWorldPosition position);
    void stepRefused();
    // The player said something aloud where they stand (spells are said so).
    void playerSaid(const QString &text);
    void clientQuit();
    // Messages the world sent without being asked: fights, walking monsters,
    // paths, the answers of other players.
    void sentToClient(const QByteArray &messages);
    void creatureDied(quint32 creatureID);
    // The player confirmed the outfit dialog.
    void outfitChosen(dravo::testserver::TServerMessageWriter::TOutfitChoice choice);
    // The client asked for the skill wheel of a creature.
    void skillWheelRequested(quint32 creatureID);

private:
    using TWriter = TServerMessageWriter;
    using TReference = TClientMessageReader::TObjectReference;

    // What the player wears, as an inspection lists it.
    std::vector<TWriter::TInspectedObject> inspectedEquipment() const;
    // One object as an inspection tells of it: its weight, tier, imbuements
    // and note (TScriptedWorldDialogs.cpp).
    TWriter::TInspectedObject inspectedObject(const TWorldObject &object, const TObjectPlace &place) const;

    struct TMonster {
        TWorldDescription::TMonster spawn;
        int hitpoints = 0;
    };
    // An object found by a place of a client message.
    struct TFoundObject {
        TObjectPlace place;
        std::size_t index = 0;
        TWorldObject *pObject = nullptr;
    };
    struct TOwnMarketOffer {
        TWorldDescription::TMarketOffer offer;
        quint32 timestamp = 0;
        quint16 counter = 0;
    };

    void load(const TWorldDescription &description);

    // Writes messages with the given function and sends them to the game
    // connection, when there is one.
    template<typename TWrite>
    void sendToClient(TWrite write)
    {
        TWriter writer(m_TextTag);
        write(writer);
        followTradeGoods(writer);
        followCarriedCounts(writer);
        deliver(writer.takeBytes());
    }
    void deliver(const QByteArray &messages);

    QByteArray loginMessages();
    void dispatch(quint8 opcode, TClientMessageReader &reader, TWriter &writer);

    // Moving.
    void stepPlayer(int dx, int dy, TWriter &writer);
    void movePlayerTo(const TWorldPosition &to, TWriter &writer);
    // Brings the client's view to the player's position: floors first, then
    // rows and columns, each slice of what comes into view.
    void followPlayer(TWriter &writer);
    void turnPlayer(quint8 direction, TWriter &writer);
    void walkNextPathStep();
    bool isInView(const TWorldPosition &position) const;
    // Moves a creature and tells the client as much of it as it sees.
    void moveCreatureTo(quint32 creatureID, const TWorldPosition &to, TWriter &writer);
    void removeCreature(quint32 creatureID, TWriter &writer);
    void placeCreature(quint32 creatureID, const TWorldPosition &position, TWriter &writer);
    // Every thing of a field in the order the client stacks them; creatures
    // the client has not seen yet are marked as new (and known from then on).
    std::vector<TFieldThing> fieldThings(const TWorldPosition &position);
    quint8 stackPositionOf(quint32 creatureID) const;
    // The stack position the client gives the object at an index of a field.
    quint8 stackPositionOfObject(const TWorldPosition &position, std::size_t index) const;
    // What a stack position of the client names on a field: an object's
    // index, or a creature.
    struct TStackEntry {
        std::optional<std::size_t> objectIndex;
        quint32 creatureID = 0;
    };
    TStackEntry stackEntry(const TWorldPosition &position, quint8 stackPosition) const;
    // The creatures of a field in the order they came onto it.
    std::vector<quint32> creaturesAt(const TWorldPosition &position) const;
    void setCreaturePosition(quint32 creatureID, const TWorldPosition &position);
    void addCreature(const TCreatureDescription &description, const TWorldPosition &position);
    // A field beside the player a creature may stand on; the player's own
    // where none is.
    TWorldPosition fieldBesideThePlayer() const;
    // The names the world knows of the kinds in a request for object names.
    void writeObjectNames(TClientMessageReader &reader, TWriter &writer) const;
    void inspectObject(TClientMessageReader &reader, TWriter &writer);
    // The inspection of a player the client names by its creature
    // (TScriptedWorldDialogs.cpp).
    void inspectPlayer(TClientMessageReader &reader, TWriter &writer);
    void writePlayerInspection(TWriter &writer) const;
    // The character's blessings, as the inventory's and the character
    // page's blessings buttons ask for them and showBlessings shows them.
    void writeBlessingsDialog(TWriter &writer) const;
    void writeTomasInspection(
        TWriter &writer, const std::vector<std::pair<QString, QString>> &moreDetails = {}) const;
    // A name added to the VIP list comes back as the world's entry of that
    // player, or with the reason it cannot be added; the names added are the
    // character's and come back at every later login, with the icon,
    // description, notification and groups she gave each, until she removes
    // them (TScriptedWorldFriends.cpp).
    void addVip(const QString &name, TWriter &writer);
    // An edit the world cannot keep is refused in words, and the entry as the
    // world keeps it is sent again, so the list shows what is kept.
    void editVip(TClientMessageReader &reader, TWriter &writer);
    void removeVip(quint32 buddyID);
    // The player of that name as a VIP entry, online or not, with what the
    // character set of it; id 0 for none.
    TServerMessageWriter::TBuddy vipEntry(const QString &name) const;
    // The name of the character's VIP with that id; empty for none.
    QString vipNamed(quint32 buddyID) const;
    void writeVipList(TWriter &writer) const;
    // The cyclopedia's question about an object type (TScriptedWorldItemInformation.cpp).
    static constexpr quint8 CyclopediaInspectionKind = 3;
    void inspectObjectType(TClientMessageReader &reader, TWriter &writer);

    // Chat.
    void talk(TClientMessageReader &reader, TWriter &writer);
    // Spells (TScriptedWorldSpells.cpp): true when the words said are a
    // spell's, cast or refused.
    bool castSpell(const QString &text, TWriter &writer);
    // Why the player cannot cast the spell now; empty when she can.
    QString castRefusal(const TWorldSpell &spell, qint64 now) const;
    // The monster an attack spell strikes: the one the player attacks, or
    // else the nearest she sees; 0 for none.
    quint32 spellTarget() const;
    void answerAsNpc(quint32 npcID, const QString &text, TWriter &writer);
    void answerPrivately(const QString &receiver, TWriter &writer);
    void talkInChannel(quint16 channelID, const QString &text, TWriter &writer);
    void joinChannel(quint16 channelID, TWriter &writer);
    void sayAsNpc(quint32 npcID, const QString &text, TWriter &writer);
    // Ends the player's talk with the NPC and the trade with it, if any.
    void endConversation(quint32 npcID, TWriter &writer);
    // An NPC the player walked away from (or that walked away) bids farewell
    // and ends the talk and the trade: neither goes on out of earshot.
    void endConversationsOutOfEarshot(TWriter &writer);
    // The non-player character near enough to hear the player; 0 for none.
    quint32 npcInEarshot() const;
    bool hearsPlayer(quint32 npcID) const;
    const TWorldDescription::TNpc *npc(quint32 creatureID) const;

    // Fighting.
    // Starts or, with 0, ends the player's attack; a creature that is no
    // monster is refused.
    void attack(quint32 creatureID, TWriter &writer);
    void fightRound();
    void hitMonster(quint32 monsterID, TWriter &writer);
    // The blow of the player's weapon or spell takes the hitpoints from the
    // monster, which fights back from now on; one of 0 misses.
    void damageMonster(quint32 monsterID, int damage, TWriter &writer);
    void hitPlayer(quint32 monsterID, TWriter &writer);
    void slay(quint32 monsterID, TWriter &writer);
    void respawn(const TWorldDescription::TMonster &spawn);
    // A corpse that still lies where it fell is gone.
    void decay(const TWorldPosition &position, const std::shared_ptr<TContainerContents> &pRemains);
    void roam();
    // One step of a monster towards the player, when it can make one.
    void approachPlayer(quint32 monsterID, TWriter &writer);
    // The hitpoints a monster's blow takes from the player: the first blow of
    // each monster always hits with all its strength, so that every fight
    // shows the analysers damage taken; later blows are the dice's.
    int blowAtPlayer(quint32 monsterID);
    // The party (TScriptedWorldAnalytics.cpp): the player's flag, the members
    // the client does not know yet, and the party's hunting session; all
    // nothing without a party.
    void writePartyState(TWriter &writer);
    // The shields of the party the character playing leads, or none, on
    // the creatures as the world describes them.
    void showPartyShields();
    void reportPartyHunt(TWriter &writer) const;
    // The leader shares the party's experience, or stops sharing it: the
    // party's shields change and its channel says so.
    void shareExperience(TClientMessageReader &reader, TWriter &writer);
    // The leader passes the leadership to the companion: both shields
    // change and the party's channel says so.
    void passLeadership(TClientMessageReader &reader, TWriter &writer);
    void writePartyShields(TWriter &writer) const;
    void tellTheParty(const QString &text, TWriter &writer) const;
    // The leader's reset of the party's session or choice of loot prices;
    // the world reports the session as it stands then.
    void answerPartyHuntRequest(TClientMessageReader &reader, TWriter &writer);
    // What the village's traders pay for one object of a type; coins count
    // at their face value.
    quint64 worth(quint16 typeID) const;
    void writePlayerValues(TWriter &writer) const;
    // Gives the player hitpoints and mana back, as far as her most go, and
    // tells the client (TScriptedWorldPlayer.cpp).
    void restorePlayer(quint32 hitpoints, quint32 mana, TWriter &writer);
    // Food eaten adds its time to what the character is fed for.
    void eat(quint16 typeID, TWriter &writer);
    // The bank's and the carried gold, which the client adds up wherever it
    // shows the player's gold.
    void writeGoldBalances(TWriter &writer) const;

    // Objects.
    std::optional<TFoundObject> findObject(const TObjectPlace &place, quint8 stackPosition);
    void look(const TReference &reference, TWriter &writer);
    void lookAtCreature(quint32 creatureID, TWriter &writer);
    // A map object out of reach is used once the player has walked up to it,
    // as a world walks its players: a path to a free field beside it, which
    // a step of the player's own, a refused step or a stop cancels.
    void use(const TReference &reference, quint8 containerID, TWriter &writer);
    // An object of an action bar, which names no place: one the player carries.
    void useCarried(const TReference &reference, TWriter &writer);
    bool walkUpTo(const TWorldPosition &target);
    // The steps, each one field on the floor, to a free field next to the
    // target within a few fields of the player; empty when there is none.
    std::deque<std::pair<int, int>> pathNextTo(const TWorldPosition &target) const;
    void useAtPathsEnd();
    // Food is eaten when used: one piece is gone and the analysers hear of it.
    static bool isUsedUpByUse(quint16 typeID);
    void useUp(const TFoundObject &found, TWriter &writer);
    // One of a type the player carries, wherever; false when she has none.
    bool useUpCarried(quint16 typeID, TWriter &writer);
    void countAsUsedUp(quint16 typeID, TWriter &writer);
    // Potions (TScriptedWorldPotions.cpp): used on a creature, with a field
    // or thing, or by a plain use, they are drunk by the player alone.
    static bool isPotion(quint16 typeID);
    void usePotion(const TReference &potion, quint32 targetID, TWriter &writer);
    void useOnCreature(TClientMessageReader &reader, TWriter &writer);
    void useWith(TClientMessageReader &reader, TWriter &writer);
    void openContainer(
        quint8 containerID, const TWorldObject &object, const QString &name, bool hasParent, TWriter &writer);
    void closeContainer(quint8 containerID, TWriter &writer);
    // Shows the container the window's container lies in, in that window.
    void openParentContainer(quint8 containerID, TWriter &writer);
    // As a world does when the player steps away: the windows of containers
    // that lie on the map out of the player's reach close.
    void closeContainersOutOfReach(TWriter &writer);
    // As a world does on entering: the containers the player wears that were
    // open when they left open again in their windows, before the player's
    // data ends the client's login ramp-up.
    void reopenCarriedContainers(const std::map<quint8, TWorldObject> &wasOpen, TWriter &writer);
    void moveObject(const TReference &from, const TWorldPosition &to, quint8 count, TWriter &writer);
    // The browse-field window (TScriptedWorldBrowseField.cpp): a window onto
    // the movable objects of a field beside the player, the topmost first.
    // What is moved out of it leaves the field, what is moved into it goes
    // onto the field, and every change of the field shows in it.
    void browseField(const TWorldPosition &position, TWriter &writer);
    void writeBrowsedField(quint8 containerID, TWriter &writer);
    // The field's object a slot of a browse-field window shows; nothing for
    // another window or an empty slot.
    std::optional<TFoundObject> findBrowsedObject(const TObjectPlace &place);
    // A place in a browse-field window is a place on its field.
    TObjectPlace fieldOfBrowsedWindow(const TObjectPlace &place) const;
    void showFieldChange(const TWorldPosition &position, TWriter &writer);
    // Takes count of the object (all of a pile with count 0) from where it is.
    std::optional<TWorldObject> takeObject(const TFoundObject &found, quint16 count, TWriter &writer);
    bool putObject(const TObjectPlace &place, TWorldObject object, TWriter &writer);
    bool putIntoContainer(
        const std::shared_ptr<TContainerContents> &contents, TWorldObject object, TWriter &writer);
    // Every open window of these contents shows the change.
    void showRemoval(const std::shared_ptr<TContainerContents> &contents, std::size_t slot, TWriter &writer);
    void showInsertion(const std::shared_ptr<TContainerContents> &contents, TWriter &writer);
    void showChange(const std::shared_ptr<TContainerContents> &contents, std::size_t slot, TWriter &writer);
    void refuse(const QString &text, TWriter &writer) const;
    bool isNextToPlayer(const TWorldPosition &position) const;

    // Takes count objects of a type from a tree of contents, telling the windows.
    void takeOutOf(
        const std::shared_ptr<TContainerContents> &contents, quint16 typeID, quint64 &count, TWriter &writer);
    // Puts count objects of a type into contents, piles filled up first;
    // false, and nothing changed, when they do not fit.
    bool giveInto(const std::shared_ptr<TContainerContents> &contents, std::size_t capacity, quint16 typeID,
        quint64 count, TWriter &writer);

    // Gold and trade. What waits in the store inbox is not carried yet.
    quint64 countCarried(quint16 typeID) const;
    // Everything the player carries, by type, as the client counts it for
    // its action bars: reported on entering the world and after every
    // change, whatever made it.
    std::map<quint16, quint64> carriedCounts() const;
    void writeCarriedCounts(TWriter &writer);
    // Tells the counts, and the free capacity with the player values, once
    // what she carries changed.
    void followCarriedCounts(TWriter &writer);
    // Her total capacity, her own and her wheel's, less the weight of all
    // she carries, in hundredths of an ounce (TScriptedWorldPlayer.cpp).
    quint32 freeCapacity() const;
    // Removes what the player carries of a type; false when there is too little.
    bool removeCarried(quint16 typeID, quint64 count, TWriter &writer);
    // Into the backpack, piles filled up first.
    bool addCarried(quint16 typeID, quint64 count, TWriter &writer);
    // The container the player wears on her back; null without one.
    TWorldObject *backpack();
    // Whether the object goes into the container: into a free slot, or a
    // pile onto one of its kind with room.
    bool hasRoomFor(const TWorldObject &container, const TWorldObject &object) const;

    // Quick loot (TScriptedWorldQuickLoot.cpp): the corpses in reach on the
    // fields around a field, and looting them, or one thing of a corpse's
    // window, into the backpack's open window.
    std::vector<std::shared_ptr<TContainerContents>> corpsesAround(const TWorldPosition &centre) const;
    void quickLoot(TClientMessageReader &reader, TWriter &writer);
    // The client sends its quick-loot filter after each login and whenever the
    // player changes it: the kinds looting a corpse leaves in it, or the only
    // kinds it takes. Until it has, a corpse is looted whole.
    struct TQuickLootFilter {
        bool acceptedOnly = false;
        std::set<quint16> types;
    };
    void setQuickLootFilter(TClientMessageReader &reader);
    bool quickLootTakes(quint16 typeID) const;
    void openTrade(quint32 npcID, TWriter &writer);
    // The ware of that type of the trader the player trades with; null for none.
    const TWorldDescription::TWare *tradedWare(quint16 typeID) const;
    // What the trader would buy of what the player carries, and her gold.
    std::vector<std::pair<quint16, quint16>> sellableGoods() const;
    void writeTradeGoods(TWriter &writer);
    // An open trade hears of every change of the player's goods or gold,
    // whatever made it: a trade with another player, a pick-up, a purchase.
    void followTradeGoods(TWriter &writer);
    void buyFromNpc(TClientMessageReader &reader, TWriter &writer);
    void sellToNpc(TClientMessageReader &reader, TWriter &writer);
    void enterMarket(TWriter &writer);
    void writeMarketEnter(TWriter &writer) const;
    void browseMarket(TClientMessageReader &reader, TWriter &writer);
    void writeMarketOffers(quint16 typeID, TWriter &writer) const;
    // The player's open offers, and the one that just ended when there is one.
    void writeOwnMarketOffers(TWriter &writer, const TOwnMarketOffer *pEnded = nullptr) const;
    void createMarketOffer(TClientMessageReader &reader, TWriter &writer);
    void acceptMarketOffer(TClientMessageReader &reader, TWriter &writer);
    void cancelMarketOffer(TClientMessageReader &reader, TWriter &writer);
    void acceptPlayerTrade(TWriter &writer);
    void offerToPlayer(TClientMessageReader &reader, TWriter &writer);
    void answerCharacterTrade(TClientMessageReader &reader, TWriter &writer);
    // A kind of object as market and depot search messages name it: with a
    // tier when it has tiers.
    static TServerMessageWriter::TMarketKind marketKindOf(quint16 typeID, quint8 tier = 0);
    // The player's ended offers and accepted trades (TScriptedWorldMarket.cpp).
    void recordMarketHistory(const TWorldDescription::TMarketOffer &offer, quint16 amount, quint8 state);
    void writeMarketHistory(TWriter &writer) const;
    quint64 depotCount(quint16 typeID) const;
    // The cyclopedia.
    // A kill of a race the bestiary lists; a kill that reveals more of the
    // race tells the client so.
    void countBestiaryKill(const TWorldDescription::TMonster &spawn, TWriter &writer);
    quint8 bestiaryProgress(quint16 raceID) const;
    TServerMessageWriter::TBestiaryEntry bestiaryEntry(const TWorldDescription::TMonster &race) const;
    void writeBestiaryClassifications(TWriter &writer) const;
    // The charm points the player holds, as the charms and the balances tell them.
    static constexpr qint32 CharmPoints = 150;
    void writeBestiaryCharms(TWriter &writer) const;
    // The bosses.
    void writeBosscodex(TWriter &writer) const;
    void writeBossSlots(TWriter &writer) const;
    // The trackers: the rat and the warden are tracked until the player
    // says otherwise.
    bool isRaceTracked(quint16 raceID, bool trackedAtStart) const;
    bool isMonsterTracked(const TWorldDescription::TMonster &race) const;
    void trackBestiaryRace(TClientMessageReader &reader, TWriter &writer);
    void writeMonsterTracker(TWriter &writer) const;
    void writeBossTrackers(TWriter &writer) const;
    void writeBestiaryRaces(TClientMessageReader &reader, TWriter &writer) const;
    void writeBestiaryRace(quint16 raceID, TWriter &writer) const;
    void writeCharacterInfo(TClientMessageReader &reader, TWriter &writer) const;
    // The objects the character has, by type, in the places the cyclopedia's
    // item summary names: the inventory, the store inbox, the stash, the
    // depot and the inbox.
    std::array<TServerMessageWriter::TItemPlace, 5> itemSummary() const;
    // Every kind of the character information but the general statistics.
    void writeCharacterInfoKind(quint8 type, quint16 entriesPerPage, quint16 page, TWriter &writer) const;
    void writeMarketStatistics(TWriter &writer) const;
    void writeCyclopediaMap(TWriter &writer) const;
    void writeHouses(TClientMessageReader &reader, TWriter &writer) const;
    // A page of the village's highscores for a request (TScriptedWorldHighscores.cpp).
    void writeHighscores(TClientMessageReader &reader, TWriter &writer) const;
    // The team finder's requests (TScriptedWorldTeamFinder.cpp).
    void assembleTeam(TClientMessageReader &reader, TWriter &writer);
    void joinTeam(TClientMessageReader &reader, TWriter &writer);
    void writeOwnTeam(TWriter &writer) const;
    // The player's team is listed with these settings, or takes them, and
    // has the applicants they take.
    void leadTeam(const TServerMessageWriter::TTeamSettings &settings);
    // The stash.
    void stashAction(TClientMessageReader &reader, TWriter &writer);
    // The depot search over the depot chest's objects and the stash.
    void writeDepotSearchResult(TWriter &writer) const;
    void writeDepotSearchDetails(TClientMessageReader &reader, TWriter &writer) const;
    void writeStash(TWriter &writer) const;
    // The houses rented and on auction, which the map marks at their
    // entrances; the rest it marks as not for auction.
    void writeHouseMarks(TWriter &writer) const;
    // The bank balance, which the houses tab shows beside a town's houses.
    void writeHouseBalance(TWriter &writer) const;
    // What a look at the door adds when it is a house's entrance: the
    // house's name and whether it is rented, unoccupied or on auction, as the
    // houses tab tells it; empty for any other field.
    QString houseOfDoor(const TWorldPosition &door) const;
    // The village's record of the house, made when it had none; null without
    // the cyclopedia's data.
    TServerMessageWriter::THouseState *houseState(quint32 houseID);
    // The outfits.
    void writeOutfitDialog(TWriter &writer) const;
    void answerSkillWheelRequest(TClientMessageReader &reader, TWriter &writer);
    // Keeps the player's saved points and gems and sends the wheel back.
    void applySkillWheel(TClientMessageReader &reader, TWriter &writer);
    // The player's wheel with its gems and grades, as the world keeps it.
    TServerMessageWriter::TSkillWheel &playerSkillWheel();
    // Gives the character the hit points, mana and capacity her wheel
    // grants as it stands now, and tells the client of any that changed.
    void holdSkillWheelStats(TWriter &writer);
    // The gem atelier (TScriptedWorldGemAtelier.cpp): revealing, dismantling,
    // re-attuning and locking gems and raising a mod's grade; each answered
    // with the changed wheel and the balances it touched.
    void gemAtelierAction(TClientMessageReader &reader, TWriter &writer);
    void writeGemAtelierBalances(TWriter &writer) const;
    // The store (TScriptedWorldStore.cpp).
    void writeStoreCategories(TWriter &writer) const;
    void writeStoreOffers(TClientMessageReader &reader, TWriter &writer) const;
    // Why the playing character cannot buy the offer, empty while she can: a
    // mount or an outfit she owns is not sold to her twice.
    QString storeOfferRefusal(quint32 offerID) const;
    // A page of the coin history, as many entries a page as the client asks for.
    void writeStoreHistory(quint32 page, quint8 entriesPerPage, TWriter &writer) const;
    void buyStoreOffer(TClientMessageReader &reader, TWriter &writer);
    void writeTransferWorlds(TWriter &writer) const;
    void writeMainCharacterCandidates(TWriter &writer) const;
    // Makes the character the account's main one, when it may become it.
    bool becomesMainCharacter(const QString &name);
    // The store inbox in the inventory's last slot, where what the store
    // sells as objects waits; a player whose world file gives her none gets
    // one with her first such purchase.
    TWorldObject &storeInbox(TWriter &writer);
    void transferStoreCoins(TClientMessageReader &reader, TWriter &writer);
    void writeStoreTransactionDetails(quint32 transactionID, TWriter &writer) const;
    void writeStoreOfferDescription(quint32 offerID, TWriter &writer) const;
    void setOutfit(TClientMessageReader &reader);
    // The player gets on the mount of her outfit, or off it.
    void ride(bool mounted);
    // The player wears the outfit and rides its mount, if any.
    void wear(const TServerMessageWriter::TOutfitChoice &choice);
    // The quest log (TScriptedWorldQuestLog.cpp): three quest lines with
    // their missions, and the missions the client asks to track. A mission
    // that monsters of the world file count towards starts when a
    // non-player character gives it and ends once they are slain.
    void writeQuestLog(TWriter &writer) const;
    void writeQuestLine(quint16 questLineID, TWriter &writer) const;
    void trackQuestflags(TClientMessageReader &reader, TWriter &writer);
    void startMission(quint16 questflagID, TWriter &writer);
    void countMissionKill(const TWorldDescription::TMonster &spawn, TWriter &writer);
    // A mission as the character stands in it: its description by its stage.
    TServerMessageWriter::TQuestMission missionAsItStands(quint16 questflagID) const;
    // The characters (TScriptedWorldCharacters.cpp).
    // Plays the character the endpoint's login names; a refusal's reason
    // when the world does not let it in.
    QString takeUpCharacterOfLogin(TGameserverTestServer::EEndpoint endpoint);
    void loadCharacters(const TWorldDescription &description);
    struct TCharacterState;
    struct TOtherCharacter;
    // A character as the world file describes it, before it first plays.
    static TOtherCharacter characterAsDescribed(const TWorldDescription::TCharacter &character);
    // Gives the character the first wheel of her vocation: what it grants
    // comes on top of her own values (TScriptedWorldSkillWheel.cpp).
    static void giveFirstSkillWheel(TCharacterState &character, quint32 creatureID);
    // What the character's wheel grants at her level: nothing below the
    // level the wheel opens at.
    static TSkillWheelGrants skillWheelGrants(const TCharacterState &character);
    // Gives the character what her wheel grants now on top of her own
    // values, with as many hit points and as much mana missing as before.
    static void holdSkillWheelGrants(TCharacterState &character);
    // The character played so far and the other one change places, each
    // taking along what is its own.
    void exchangeCharacter(TOtherCharacter &other);
    // The daily rewards (TScriptedWorldRewards.cpp): the wall with a running
    // streak, collected for free at the temple's altar, the reward shrine,
    // and refused elsewhere, where the character has no instant reward access.
    bool atRewardShrine() const;
    // Today's reward is still to be collected.
    bool dailyRewardWaits() const;
    void writeRewardWall(TWriter &writer) const;
    void collectDailyReward(TClientMessageReader &reader, TWriter &writer);
    struct TRewardGoods {
        quint16 typeID = 0;
        QString name;
        quint32 count = 0;
        // Of one, in hundredths of an ounce: a pick weighs what the wall
        // showed the player.
        quint32 weight = 0;
    };
    // What collecting a reward gives: a fixed reward's objects, or those
    // picked when they are the reward's own and exactly its count.
    static std::optional<std::vector<TRewardGoods>> rewardGoods(
        const TServerMessageWriter::TDailyRewardOffer &reward,
        const std::vector<std::pair<quint16, quint32>> &picked);
    // Into the backpack, all or nothing.
    bool giveRewardGoods(const std::vector<TRewardGoods> &goods, TWriter &writer);
    // The locate-spell options (TScriptedWorldLocateOptions.cpp): the character
    // lets its guild, its party and two friends locate it; the world takes
    // what the client asks and answers with what changed.
    void writeLocateOptions(TWriter &writer) const;
    void updateLocateOptions(TClientMessageReader &reader, TWriter &writer);
    // The character's premium time and vocation, and whether it has left the
    // island where neither prey nor the reward wall is offered.
    void writePlayerDataBasic(TWriter &writer) const;
    // The prey slots and hunting tasks (TScriptedWorldPrey.cpp), sent on
    // entering the village.
    void startPrey();
    void writePreySystem(TWriter &writer);
    // Takes a price from the bank gold and the prey wildcards and tells the
    // new balances; false, and nothing taken, when either is short.
    bool payPrey(quint32 gold, quint32 wildcards, TWriter &writer);
    void answerPreyAction(TClientMessageReader &reader, TWriter &writer);
    // The experience a kill of the monster gives, with the bonus of an
    // active prey slot that hunts its kind for bonus experience.
    int experienceOfKill(const TWorldDescription::TMonster &spawn) const;
    void answerHuntingTaskAction(TClientMessageReader &reader, TWriter &writer);
    // The races the hunting tasks ask for: the village's monster kinds that
    // describe a task, each race once.
    std::vector<const TWorldDescription::TMonster *> huntingTaskRaces() const;
    // The task's slot offering every such race, the big hunt open for a race
    // the player has hunted before.
    TServerMessageWriter::THuntingTaskSlot offeredHuntingTask(
        quint8 slot, quint8 state, quint32 secondsUntilFreeReroll) const;
    // A kill counts towards a running hunting task of its race.
    void countHuntingTaskKill(const TWorldDescription::TMonster &spawn, TWriter &writer);
    void answerResourceBalanceRequest(TClientMessageReader &reader, TWriter &writer) const;
    void answerFriendSystemAction(TClientMessageReader &reader, TWriter &writer);
    void searchFriendAccount(const QString &name, TWriter &writer) const;
    // Another player of the world by name, in any letter case; null for none.
    const TWorldDescription::TOtherPlayer *otherPlayerNamed(const QString &name) const;
    // A character of the accounts the world knows, with the level, vocation
    // and outfit of the player of that name who stands in the world.
    TServerMessageWriter::TFriendCharacter asTheWorldKnowsThem(
        TServerMessageWriter::TFriendCharacter character) const;
    static std::vector<TServerMessageWriter::TFriend> villageFriends();
    static std::vector<TServerMessageWriter::TFriendInvite> villageFriendInvites();
    // Imbuing (TScriptedWorldImbuing.cpp): the shrine imbues what the player
    // wears on the body, taking gold and astral sources; the client learns
    // the worn imbuements while it tracks them.
    void openImbuingShrine(TWriter &writer);
    void applyImbuement(TClientMessageReader &reader, TWriter &writer);
    void clearImbuement(TClientMessageReader &reader, TWriter &writer);
    void trackImbuements(TClientMessageReader &reader, TWriter &writer);
    void writeImbuingDialog(TWriter &writer) const;
    void writeImbuementDurations(TWriter &writer) const;
    // A round of a fight wears a second off each imbuement she wears;
    // whether she wears any.
    bool wearImbuementsForARound();
    // The imbuement slots of the object at the place, each with its
    // imbuement and the time it has left or empty: the shrine's slots of what
    // the body wears, none for anything else. A look and an inspection name
    // them as "Basic Void 20:00h, Empty Slot".
    using TImbuementSlots = std::vector<std::optional<TServerMessageWriter::TWornImbuement>>;
    TImbuementSlots imbuementsAt(const TObjectPlace &place) const;
    static QString describeImbuements(const TImbuementSlots &imbuements);
    // The carried gold pays first, the bank the rest; false, and nothing
    // paid, when both do not reach the price.
    bool payGold(quint64 price, TWriter &writer);
    // The exaltation forge (TScriptedWorldForge.cpp): using it sends its base
    // data, the player's forge balances and what it offers; it fuses two
    // objects of a tier into one of the next (the world's dice decide),
    // transfers a tier, converts dust and slivers and keeps a history.
    void openForge(TWriter &writer);
    // Sent at login too: the depot search filters by the forge's classifications and tiers.
    void writeForgeBaseData(TWriter &writer) const;
    void forgeAction(TClientMessageReader &reader, TWriter &writer);
    void writeForgeHistory(TClientMessageReader &reader, TWriter &writer) const;
    void writeForgeOffers(TWriter &writer) const;
    void writeForgeBalances(TWriter &writer) const;
    // Answers a request for a balance of dust, slivers or exalted cores, as
    // the forge opened from the button bar asks; false for any other kind.
    bool answerForgeBalanceRequest(quint8 type, TWriter &writer) const;
    void recordForgeAction(quint8 kind, const QString &details);
    // Where one of the upgradeable objects lies that the forge works on: an
    // inventory slot, or a slot of the contents of a carried container.
    struct TForgePlace {
        std::shared_ptr<TContainerContents> contents;
        quint8 inventorySlot = 0;
        std::size_t slot = 0;
    };
    // Visits what the character carries, the store inbox left out, until
    // visit says stop.
    void visitForgeable(const std::function<bool(const TForgePlace &, const TWorldObject &)> &visit) const;
    std::map<std::pair<quint16, quint8>, quint16> forgeableObjects() const;
    std::optional<TForgePlace> findForgeable(quint16 typeID, quint8 tier) const;
    // Takes the object away, or puts one where another lay, telling the client.
    void takeForgeable(const TForgePlace &place, TWriter &writer);
    void putForgeable(const TForgePlace &place, TWorldObject object, TWriter &writer);
    // The reports (TScriptedWorldReports.cpp): bug reports are allowed, a
    // rule-violation report is confirmed by a text message of its own mode.
    void writeBugReportPermission(TWriter &writer) const;
    void confirmRuleViolationReport(TWriter &writer) const;
    void confirmBugReport(TWriter &writer) const;

    // What is a character's own: one value, so that whatever a character
    // keeps goes with it when another one of the account plays, and a
    // member added here cannot stay behind for the next one by mistake.
    // What the account shares stands below it.
    struct TCharacterState {
        // 1 knight, 2 paladin, 3 sorcerer, 4 druid.
        quint8 vocation = 1;
        TServerMessageWriter::TPlayerValues values;
        TServerMessageWriter::TPlayerSkills skills;
        // The spells the character has learnt.
        std::vector<quint16> knownSpells;
        std::map<quint8, TWorldObject> inventory;
        // What the character wears and rides, as the outfit dialog starts from it.
        TServerMessageWriter::TOutfitChoice outfit;
        // The mounts and outfits bought in the store: look type and name.
        std::vector<std::pair<quint16, QString>> boughtMounts;
        std::vector<std::pair<quint16, QString>> boughtOutfits;
        // The house items bought in the store, by type: the offer's name and how many.
        std::map<quint16, std::pair<QString, quint32>> boughtHouseItems;
        // The character's wheel as the world keeps it, and how much of her
        // values it accounts for: the rest is her own.
        struct TSavedSkillWheel {
            TServerMessageWriter::TSkillWheel wheel;
            TSkillWheelGrants heldGrants;
        };
        TSavedSkillWheel savedSkillWheel;
        // Unrevealed lesser, regular and greater gems, and the fragments.
        std::array<qint64, 3> unrevealedGems { 2, 1, 0 };
        qint64 lesserFragments = 17;
        qint64 greaterFragments = 3;
        // The VIPs the character added, by name, with what she set of each.
        std::map<QString, TVipNote> vips;
        std::optional<std::array<quint8, 4>> tactics;
        quint8 nextDailyReward = 1;
        // When today's reward was collected; 0 while it waits.
        qint64 dailyRewardCollectedAt = 0;
        std::vector<TServerMessageWriter::TRewardHistoryEntry> rewardHistory;
        // The missions the character started, with the kills towards each,
        // those it follows in the quest tracker, and those that advanced
        // once she tracked them.
        std::map<quint16, quint32> missionKills;
        std::set<quint16> trackedQuestflags;
        std::set<quint16> advancedQuestflags;
        std::map<quint16, quint32> bestiaryKills;
        // The character's choices to track a race or not.
        std::map<quint16, bool> trackingChoices;
        bool preyStarted = false;
        std::array<TServerMessageWriter::TPreySlot, 3> preySlots;
        std::array<TServerMessageWriter::THuntingTaskSlot, 3> huntingTasks;
        quint32 preyWildcards = 0;
        quint32 huntingTaskTokens = 0;
        // The offer (an index of the shrine's offers) each imbuement slot of
        // the body's object holds, with its seconds left.
        struct TBodyImbuement {
            std::size_t offer = 0;
            quint32 secondsLeft = 0;
        };
        std::array<std::optional<TBodyImbuement>, 2> bodyImbuements;
        struct TForge {
            // The limit caps the dust a character may hold.
            quint16 dust = 150, slivers = 40, cores = 3;
            quint16 dustLimit = 160;
            std::vector<TServerMessageWriter::TForgeHistoryEntry> history;
        };
        TForge forge;
        std::vector<TOwnMarketOffer> ownMarketOffers;
        // State 1 cancelled, 3 accepted, as the history tells it.
        std::vector<std::pair<TOwnMarketOffer, quint8>> marketHistory;
        // The character's friends are on its white list from the start.
        TServerMessageWriter::TLocateOptions locateOptions { { false, true, true, false, true, false },
            { QStringLiteral("Alma Doe"), QStringLiteral("Zed") }, {} };
        // The team finder: the own team (listed while its activity is set)
        // and the character's status towards the others' teams, by team id.
        TServerMessageWriter::TTeamSettings ownTeam;
        std::vector<TServerMessageWriter::TTeamMember> ownTeamMembers;
        std::map<quint32, quint8> teamStatuses;
        // The minimum bid of the character's confirmed auction.
        std::optional<quint32> confirmedAuctionBid;
        quint32 confirmedAuctionEnd = 0;
        // The party the character forms with the village's other player;
        // she leads it until she passes the leadership to him.
        struct TParty {
            // When the party's session began, in seconds since the epoch. The
            // player's figures count from the fights' record as it stood
            // then; the companion's are gone after a reset.
            qint64 formedAt = 0;
            TCombatRecord startRecord;
            bool companionHunted = true;
            quint8 lootType = 0;
            bool sharesExperience = false;
            bool companionLeads = false;
        };
        std::optional<TParty> party;
        // The windows the character had open when another one took its
        // place; those it still wears open again when it comes back.
        std::map<quint8, TWorldObject> openContainers;
    };
    // A character of the account while another one plays: where it stands
    // and how the world sees it, beside what is its own.
    struct TOtherCharacter {
        TCreatureDescription creature;
        TWorldPosition position;
        TCharacterState state;
    };

    TGameserverTestServer *m_pServer = nullptr;
    TGameserverTestServer::EEndpoint m_GameEndpoint = TGameserverTestServer::Protected;
    bool m_EnterWorldAtLogin = false;
    bool m_RewardWallAtEntering = false;
    bool m_Silent = false;
    std::optional<QByteArray> m_HeldMessages;

    TWorldMap m_Map;
    std::map<quint32, TCreatureDescription> m_Creatures;
    std::map<quint32, TWorldPosition> m_CreaturePositions;
    // When each creature came onto its field, counted up.
    std::map<quint32, quint64> m_CreatureArrivals;
    quint64 m_Arrivals = 0;
    std::map<quint32, TMonster> m_Monsters;
    std::vector<TWorldDescription::TNpc> m_Npcs;
    std::vector<TWorldDescription::TOtherPlayer> m_OtherPlayers;
    std::vector<TServerMessageWriter::TChannel> m_Channels;
    std::map<std::pair<quint16, quint8>, QString> m_ObjectNames;

    // The character playing, with the player's creature and place among
    // the world's, and the account's others.
    quint32 m_PlayerID = PlayerID;
    TCharacterState m_Character;
    std::vector<TOtherCharacter> m_OtherCharacters;
    std::map<QString, QString> m_CharacterRefusals;
    // What the characters of the account share: the depot with its supply
    // stash, the bank, premium time, the store's coins and history, the
    // friend system.
    std::shared_ptr<TContainerContents> m_pDepot;
    quint64 m_BankGold = 0;
    std::map<quint16, quint32> m_Stash;
    bool m_PlayerPremium = false;
    quint32 m_PlayerPremiumUntil = 0;

    // The monsters of the world file that count towards each mission.
    std::map<quint16, quint32> m_MissionTargets;
    TCombatRecord m_CombatRecord;
    // Monsters that have hit the player once.
    std::set<quint32> m_MonstersThatHit;
    // When the player or a monster last struck in a fight, in milliseconds
    // since 1970, and how long that keeps her in the fight.
    std::optional<qint64> m_LastBlowAt;
    int m_FightLock = 0;
    // What the client was last told the player carries; unset before the
    // first report of a login.
    std::optional<std::map<quint16, quint64>> m_CarriedCountsSent;
    // When the spells cast in this session and their groups may be cast
    // again, in milliseconds since 1970.
    std::map<quint16, qint64> m_SpellReadyAt;
    std::map<quint8, qint64> m_SpellGroupReadyAt;

    // What the client has been told.
    std::set<quint32> m_KnownToClient;
    TWorldPosition m_ViewPosition;
    // The containers the client shows, by window: the container objects.
    std::map<quint8, TWorldObject> m_OpenContainers;
    TQuickLootFilter m_QuickLootFilter;
    // Where on the map the windows' containers lie, for those opened from a
    // field or from a container on one; carried ones have no place here.
    std::map<quint8, TWorldPosition> m_OpenContainerFields;
    // The containers a window's container lies in, the outermost first, for
    // those opened from another window: the window's way back up.
    std::map<quint8, std::vector<TWorldObject>> m_OpenContainerParents;
    // The fields the browse-field windows show, by window; their objects
    // stay on the map.
    std::map<quint8, TWorldPosition> m_BrowsedFields;

    quint32 m_ConversationPartner = 0;
    quint32 m_TradePartner = 0;
    // The goods and gold the open trade last told the client of.
    std::vector<std::pair<quint16, quint16>> m_TradeGoodsSent;
    std::pair<quint64, quint64> m_TradeGoldSent;
    std::size_t m_NextReply = 0;
    quint32 m_AttackTarget = 0;
    // Monsters the player attacked: they fight back.
    std::set<quint32> m_Aggressors;
    quint32 m_NextCreatureID = 0x40001000;
    std::vector<TWorldDescription::TMarketOffer> m_MarketOffers;
    // The open trade with Tomas: what each side gives.
    struct TPlayerTrade {
        quint16 offeredType = 0;
        quint16 offeredCount = 0;
        quint16 counterType = 0;
    };
    std::optional<TPlayerTrade> m_PlayerTrade;
    // The races of the world's monsters, each once, in the order they appear.
    std::vector<TWorldDescription::TMonster> m_BestiaryRaces;
    std::optional<TWorldDescription::TCyclopedia> m_Cyclopedia;
    quint8 m_WorldType = 0;
    bool m_ConfirmsReports = true;
    quint16 m_NextOfferCounter = 1;
    int m_RespawnDelay = 20000;

    std::deque<std::pair<int, int>> m_PendingPath;
    // What the player walks to use: the object and its container window.
    struct TPendingUse {
        TReference reference;
        quint8 containerID = 0;
    };
    std::optional<TPendingUse> m_UseAtPathsEnd;
    QTimer m_PathTimer;
    QTimer m_CombatTimer;
    QTimer m_RoamTimer;
    QTimer m_RegenerationTimer;
    // The seconds the character has been fed, counted round the beat of her
    // regeneration.
    int m_FedSecondsOfBeat = 0;
    // Fights and strolls come out the same on every run.
    QRandomGenerator m_Random { 20240611 };
    // When the world started: its dates lie around it, so that offers end
    // in the future and histories lie in the past of whoever plays.
    quint32 m_StartTime = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
    std::optional<qint64> m_HighscoresWorkedOutAt;
    qint32 m_StoreCoins = StoreCoinsAtLogin;
    qint32 m_TransferableStoreCoins = TransferableStoreCoinsAtLogin;
    std::vector<TServerMessageWriter::TStoreHistoryEntry> m_StoreTransactions;
    // The account's characters and its main one, as the login service lists
    // them until a main character change.
    std::vector<TServerMessageWriter::TMainCharacterCandidate> m_AccountCharacters;
    QJsonArray m_AccountCharacterList;
    QString m_MainCharacter;
    QString m_StoreImageBaseUrl;
    QString m_LoginRefusal;
    QString m_TextTag;
    std::vector<QByteArray> m_FriendSystemActions;
    std::vector<TServerMessageWriter::TFriend> m_Friends = villageFriends();
    std::vector<TServerMessageWriter::TFriendInvite> m_FriendInvites = villageFriendInvites();
    std::vector<TServerMessageWriter::TBlacklistedAccount> m_FriendBlacklist { { GrumboldAccountID,
        QStringLiteral("Grumbold"), 1718000000 } };
    std::vector<TServerMessageWriter::TFriendBadge> m_FriendBadges {
        { 1, QStringLiteral("Founder"), QStringLiteral("Was there when the village was founded."), true,
            true },
        { 2, QStringLiteral("Explorer"), QStringLiteral("Walked every road."), true, false },
        { 3, QStringLiteral("Dragon Slayer"), QStringLiteral("Slew a dragon."), false, false },
    };
    std::vector<TServerMessageWriter::TFriendVisibility> m_FriendVisibility { { 3, true, true, true },
        { 2, true, false, false }, { 1, false, false, false }, { 0, false, false, false } };
    bool m_ImbuingDialogOpen = false;
    bool m_ImbuementsTracked = false;
};

} // namespace dravo::testserver
