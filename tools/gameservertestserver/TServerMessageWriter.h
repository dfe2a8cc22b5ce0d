#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace dravo::testserver {

// A world position as the game protocol carries it.
struct TWorldPosition {
    int x = 0;
    int y = 0;
    int z = 0;

    friend bool operator==(const TWorldPosition &a, const TWorldPosition &b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend bool operator<(const TWorldPosition &a, const TWorldPosition &b)
    {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

// What a creature looks like on the wire, as much as the scripted worlds need.
struct TCreatureDescription {
    quint32 id = 0;
    // 0 player, 1 monster, 2 non-player character.
    quint8 type = 1;
    QString name;
    quint8 healthPercent = 100;
    // 0 north, 1 east, 2 south, 3 west.
    quint8 direction = 2;
    quint16 lookType = 0;
    quint8 head = 0, body = 0, legs = 0, feet = 0;
    quint8 addOns = 0;
    // The mount it rides, 0 for none, and its colours.
    quint16 mount = 0;
    quint8 mountHead = 0, mountBody = 0, mountLegs = 0, mountFeet = 0;
    quint16 speed = 220;
    bool unpassable = true;
    // 0 none, 1 to 6 the player-killer marks.
    quint8 playerKillerMark = 0;
    // Its party shield: 0 none, 3 a member of the player's party, 4 its leader.
    quint8 partyFlag = 0;
};

// One thing on a map field, in a container or an inventory slot: an object by
// its type id, or a creature.
struct TFieldThing {
    quint16 objectTypeID = 0;
    // Set for a creature; the object type id is then unused.
    const TCreatureDescription *creature = nullptr;
    // A creature the client knows already is sent in its short form.
    bool creatureKnown = false;
    // The bytes an object's kind carries after its type id, as the client
    // reads them by the appearance's flags: a pile's count, a container's
    // flags, a tier.
    QByteArray objectDetails {};
};

// The messages whose body is a fixed row of fields after the opcode. Their
// shapes stand in one table of the writer; the comment gives the fields.
enum class EFlatMessage {
    Ping, // none
    PingBack, // none
    PendingStateEntered, // none
    WorldEntered, // none
    ReadyForSecondaryConnection, // text
    LoginError, // text
    LoginAdvice, // text
    LoginWait, // text, u8 seconds
    SessionEndInformation, // u8 reason
    MoveCreature, // position from, u8 stack position, position to
    SnapBack, // u8 direction
    Stop, // none
    CreatureHealth, // u32 creature, u8 percent
    CreatureLight, // u32 creature, u8 intensity, u8 colour
    CreatureSpeed, // u32 creature, u16 base speed, u16 speed
    CreatureSkull, // u32 creature, u8 skull
    CreatureParty, // u32 creature, u8 party flag
    CreatureUnpass, // u32 creature, u8 unpassable
    CreatureMarks, // u32 creature, u8 kind, u8 colour
    InspectionState, // u32 creature, u8 state
    ClearTarget, // u32 creature
    PlayerState, // u32 state bits, u8 extra state
    SetTactics, // u8 combat mode, u8 chase, u8 secure, u8 pvp mode
    SpellDelay, // u16 spell, u32 milliseconds
    SpellGroupDelay, // u8 group, u32 milliseconds
    MultiUseDelay, // u32 milliseconds
    Blessings, // u16 blessing bits, u8 state
    SwitchPreset, // u32 preset
    HirelingNameChange, // u32, u32
    UnjustifiedPoints, // seven u8
    PvpSituations, // u8 count
    CloseChannel, // u16 channel
    PrivateChannel, // text: the name of the conversation partner
    CloseContainer, // u8 container
    DeleteInventory, // u8 slot
    CloseNPCTrade, // none
    MarketLeave, // none
    BuddyStatusChange, // u32 buddy, u8 status
    EditGuildMessage, // text
    RemoveGraphicalEffect, // position, u16 effect type
    TextMessage, // u8 mode, text; for the modes that carry neither channel nor numbers
    ChannelTextMessage, // u8 mode, u16 channel, text; for the modes of a server channel's texts
    BugReportsAllowed, // u8 permission
    ScreenshotEvent, // u8 event
};

// Writes server messages of the game protocol, byte for byte as a game server
// sends them, independently of the client's own readers so that tests check
// one against the other. The map's messages are the map message writer's.
// Objects carry the extra bytes their callers give them.
class TServerMessageWriter {
public:
    using TFieldSource = std::function<std::vector<TFieldThing>(const TWorldPosition &)>;
    using TFlatField = std::variant<quint64, QString, TWorldPosition>;

    // Every text the messages carry but an empty one ends in the tag, as
    // from a server whose texts all hold markup.
    explicit TServerMessageWriter(QString textTag = QString());

    QByteArray takeBytes();
    const QByteArray &bytes() const { return m_Bytes; }

    // Throws std::invalid_argument for fields that do not fit the message's
    // shape: a number where text belongs, too few fields, a value too wide.
    void flat(EFlatMessage message, const std::vector<TFlatField> &fields = {});

    // The store's pictures come from below storeImageBaseUrl; coins are
    // transferred in packets of creditPacketSize.
    void loginSuccess(quint32 playerID, quint16 speedParameter, double speedA, double speedB, double speedC,
        quint8 worldType, const QString &storeImageBaseUrl = QString(), quint16 creditPacketSize = 0);
    void pendingStateEntered();
    void worldEntered();
    void ping();
    void pingBack();
    // Why the session ends: 0 is a logout.
    void sessionEnd(quint8 reason);
    void loginError(const QString &text);
    // Words spoken at a place, in a mode that carries a position (say,
    // whisper, yell, spells, monster talk).
    void talk(const QString &speaker, quint8 mode, const TWorldPosition &where, const QString &text);
    // Words of any mode: the mode decides whether the place or the channel
    // is written.
    struct TStatement {
        QString speaker;
        quint16 speakerLevel = 0;
        quint8 mode = 0;
        TWorldPosition position;
        quint16 channelID = 0;
        QString text;
    };
    void talk(const TStatement &statement);
    struct TChannel {
        quint16 id = 0;
        QString name;
    };
    // The channels the player may join.
    void channels(const std::vector<TChannel> &channels);
    // A channel the player has joined, with who takes part and who is invited.
    void openChannel(const TChannel &channel, const std::vector<QString> &participants = {},
        const std::vector<QString> &invited = {});
    // The server ends the player's membership of a channel.
    void closeChannel(quint16 channelID);
    // A server message that shows numbers on the map at a place: damage or
    // healing (one or two values, each with a palette colour) or experience.
    struct TValueMessage {
        quint8 mode = 0;
        TWorldPosition position;
        qint64 value = 0;
        quint8 valueColour = 0;
        qint32 secondValue = 0;
        quint8 secondValueColour = 0;
        QString text;
    };
    void valueMessage(const TValueMessage &message);
    // The whole streamed volume around the new position.
    void fullMap(const TWorldPosition &position, const TFieldSource &fields);
    // The row or column that comes into view after the position moved by one
    // field; the position given is the new one.
    void topRow(const TWorldPosition &newPosition, const TFieldSource &fields);
    void bottomRow(const TWorldPosition &newPosition, const TFieldSource &fields);
    void leftColumn(const TWorldPosition &newPosition, const TFieldSource &fields);
    void rightColumn(const TWorldPosition &newPosition, const TFieldSource &fields);
    void moveCreature(const TWorldPosition &from, quint8 stackPosition, const TWorldPosition &to);
    void turnCreature(const TCreatureDescription &creature);
    // A creature the client does not know, described off the map.
    void creatureData(const TCreatureDescription &creature);
    void createOnMap(const TWorldPosition &position, quint8 stackPosition, const TFieldThing &thing);
    void changeOnMap(const TWorldPosition &position, quint8 stackPosition, const TFieldThing &thing);
    void deleteOnMap(const TWorldPosition &position, quint8 stackPosition);
    void snapBack(quint8 direction);
    void ambientLight(quint8 intensity, quint8 colour);
    void worldTime(quint8 hour, quint8 minute);
    // With prey accessible the character has reached the main world.
    // With the ids of the spells the character has learnt.
    void playerDataBasic(bool premium, quint32 premiumUntil, quint8 vocation, bool preyAccessible = false,
        const std::vector<quint16> &knownSpells = {});
    struct TPlayerValues {
        quint32 hitpoints = 0, maxHitpoints = 0, capacity = 0;
        quint64 experience = 0;
        quint16 level = 1;
        // Base, low-level bonus, store boost and hunting factor, in percent.
        std::array<quint16, 4> experienceGain { 100, 0, 0, 100 };
        quint32 mana = 0, maxMana = 0;
        quint8 soulpoints = 0;
        // Stamina and offline training in minutes, food in seconds.
        quint16 staminaMinutes = 0, baseSpeed = 0, foodSeconds = 0, offlineTrainingMinutes = 0;
    };
    void playerDataCurrent(const TPlayerValues &values);
    // A spell just cast and the group it blocks, each for a time.
    void spellDelay(quint16 spellID, quint32 milliseconds);
    void spellGroupDelay(quint8 spellGroup, quint32 milliseconds);
    struct TSkill {
        quint16 value = 0, baseValue = 0, loyaltyValue = 0;
        quint16 percentHundredths = 0;
    };
    struct TPlayerSkills {
        // Magic level, fist, club, sword, axe, distance, shielding, fishing.
        std::array<TSkill, 8> skills {};
        quint32 totalCapacity = 0, baseCapacity = 0;
    };
    void playerSkills(const TPlayerSkills &skills);
    // Balances of the types 30, 60 and 80 can be negative and travel as
    // signed 32 bits; every other balance as unsigned 64 bits.
    void resourceBalance(quint8 type, qint64 balance);
    // The death value is sent only with death type 0.
    void dead(quint8 deathType, quint8 deathValue, bool flag);
    void premiumTrigger(const std::vector<quint8> &triggers);
    // The sound an effect makes where it shows; the source is the one the
    // client's sound options sort it by (0 none, 1 own, 2 another player,
    // 3 a creature).
    struct TEffectSound {
        quint8 source = 0;
        quint16 soundID = 0;
    };
    // One graphical effect on a field, without delay, and the sound it makes.
    void graphicalEffect(
        const TWorldPosition &position, quint16 effectType, std::optional<TEffectSound> sound = std::nullopt);
    // An object in one of the character's inventory slots. `details` are the
    // bytes the object's kind carries after its type id, as the client reads
    // them by the appearance's flags: a pile's count, a tier, a container's
    // flags and so on.
    void setInventory(quint8 slot, quint16 objectTypeID, const QByteArray &details = {});
    // The floor that comes into view above or below after the player went up
    // or down; the position given is the new one.
    void topFloor(const TWorldPosition &newPosition, const TFieldSource &fields);
    void bottomFloor(const TWorldPosition &newPosition, const TFieldSource &fields);
    void fieldData(const TWorldPosition &position, const std::vector<TFieldThing> &things);
    struct TBuddy {
        quint32 id = 0;
        QString name, description;
        quint32 icon = 0;
        bool notify = false;
        quint8 status = 0;
        std::vector<quint8> groups;
    };
    void buddyData(const TBuddy &buddy);
    // A message dialog of the given kind (70: the player carries too much).
    void showMessageDialog(quint8 kind, const QString &text);
    struct TBuddyGroup {
        quint8 id = 0;
        QString name;
        bool flag = false;
    };
    void buddyGroupData(const std::vector<TBuddyGroup> &groups, quint8 value);
    // The store asks for the target world of a bought world transfer. The
    // hindrances are red skull, black skull, guild leadership, house and
    // open coin offers, in this order.
    struct TTransferWorld {
        QString name;
        bool premiumOnly = false;
        bool lockedForTransfer = false;
        quint8 pvpType = 0;
    };
    void worldTransferPurchaseData(quint32 offerID, bool express, const std::vector<TTransferWorld> &worlds,
        const std::array<bool, 5> &hindrances);
    // The store asks which character becomes the account's main character.
    struct TMainCharacterCandidate {
        QString name, world, vocation;
        quint16 level = 0;
    };
    void mainCharacterPurchaseData(quint32 offerID, const std::vector<TMainCharacterCandidate> &candidates);
    // The store (TServerMessageWriterStore.cpp): its category tree (a parent
    // before its subcategories), a page of offers (the reserved categories
    // "Home" and "Search" or a category's name; one quantity each, priced in
    // coins) and a page of the coin history.
    struct TStoreCategoryEntry {
        QString name;
        QString parent;
        // The image service's key of the category's icon.
        QString icon {};
    };
    struct TStoreOfferEntry {
        // How an offer is pictured: by the image service's offer-<offer
        // id>.png, or as the object, the mount or the outfit it sells.
        enum EPicture { OfferImage, ObjectPicture, MountPicture, OutfitPicture };

        quint32 offerID;
        QString name;
        quint32 price;
        // A service the server asks the player about before selling it.
        bool needsConfiguration = false;
        EPicture picture = OfferImage;
        // The object's type id or the mount's or outfit's look type.
        quint16 appearanceTypeID = 0;
        // Why the character cannot buy it, shown beside its buy button;
        // empty while it is for sale.
        QString disabledReason = QString();
    };
    struct TStoreHistoryEntry {
        quint32 transactionID;
        quint32 time;
        qint32 amount;
        QString description;
        bool hasDetails = false;
        // Coins given to another character, which only transferable coins pay.
        bool gift = false;
    };
    // What the market made of coins bought by one character.
    struct TStoreCoinPurchase {
        quint32 transactionID;
        quint32 time;
        QString description;
        QString characterName;
        qint32 coins;
        quint64 piecePrice;
        qint64 goldChange;
    };
    void storeCategories(const std::vector<TStoreCategoryEntry> &categories);
    // The home page shows `banner` (a picture right below the image
    // service) for the category `bannerCategory`; no banner without it.
    // The store shows the preselected offer of the page first, 0 for none.
    void storeOffers(const QString &category, const std::vector<TStoreOfferEntry> &offers,
        const QString &banner = QString(), const QString &bannerCategory = QString(),
        quint32 preselectedOfferID = 0);
    void storeTransactionHistory(quint32 page, quint32 pages, const std::vector<TStoreHistoryEntry> &entries);
    // The account's coins, of which `transferable` may be given away.
    void storeBalance(qint32 total, qint32 transferable);
    // The answer to a purchase (kind 0) or a transfer (kind 1), and a refusal
    // of a purchase (0) or a transfer (3).
    void storeSuccess(quint8 kind, const QString &text);
    // The text the store shows below an offer's picture.
    void storeOfferDescription(quint32 offerID, const QString &text);
    void storeError(quint8 kind, const QString &text);
    void storeTransactionDetails(const TStoreCoinPurchase &purchase);
    // A kind of object: its type id and the byte of its variant (liquid or tier).
    struct TObjectKind {
        quint16 typeID = 0;
        quint8 data = 0;
    };
    // The names of kinds of object the client asked for.
    void objectInfo(const std::vector<std::pair<TObjectKind, QString>> &names);
    // How many of each kind of object the player carries.
    void playerInventory(const std::vector<std::pair<TObjectKind, quint16>> &amounts);
    // What the supply stash holds, by type, and how many more kinds fit.
    void stash(const std::map<quint16, quint32> &contents, quint16 freeSlots);
    // A kind of object as the market and the depot search name it: the tier
    // follows only for a kind that the client counts as upgradeable.
    struct TMarketKind {
        quint16 typeID = 0;
        std::optional<quint8> tier;
    };
    // The depot search: the kinds found in depot and stash with their counts;
    // the objects of one kind in the depot (the first 255 of depotTotal; the
    // inbox holds none) and how many the stash keeps; the end of the search.
    void depotSearchResult(const std::vector<std::pair<TMarketKind, quint32>> &counts);
    void depotSearchDetailList(const TMarketKind &kind, const std::vector<TFieldThing> &depotObjects,
        quint32 depotTotal, quint32 stashed);
    void closeDepotSearch();

    // A container the player opened, with the objects of its first page.
    struct TContainerView {
        quint8 id = 0;
        TFieldThing object;
        QString name;
        quint8 capacity = 0;
        bool hasParent = false;
        quint16 totalObjects = 0;
        quint16 firstIndex = 0;
        std::vector<TFieldThing> objects;
        // The window offers a depot search (a locker's).
        bool depotSearch = false;
    };
    void container(const TContainerView &view);
    void closeContainer(quint8 containerID);
    void createInContainer(quint8 containerID, quint16 slot, const TFieldThing &thing);
    void changeInContainer(quint8 containerID, quint16 slot, const TFieldThing &thing);
    // An object leaves a container; with a page, the object that moves into
    // view at its end follows.
    void deleteInContainer(quint8 containerID, quint16 slot, const TFieldThing *pMovedIntoView = nullptr);
    void deleteInventory(quint8 slot);

    // The wares of a non-player trader; prices in the currency, 0 for a ware
    // the trader does not buy or sell.
    struct TNpcWare {
        quint16 typeID = 0;
        quint8 data = 0;
        QString name;
        quint32 weight = 0;
        quint32 buyPrice = 0;
        quint32 sellPrice = 0;
    };
    void npcOffer(const QString &trader, quint16 currencyTypeID, const std::vector<TNpcWare> &wares);
    // What the player carries that a trader might buy.
    void playerGoods(const std::vector<std::pair<quint16, quint16>> &goods);
    void closeNpcTrade();

    // The market as the player enters it: the offers of the player and what
    // the depot holds, by kind.
    void marketEnter(quint8 activeOffers, const std::vector<std::pair<TMarketKind, quint16>> &depotObjects);
    // A kind's description (23 texts, empty ones included) and the statistics
    // of buy and sell offers by day.
    struct TMarketDay {
        quint32 transactions = 0;
        quint64 totalPrice = 0, highestPrice = 0, lowestPrice = 0;
    };
    void marketDetail(const TMarketKind &kind, const std::vector<QString> &texts,
        const std::vector<TMarketDay> &buyStatistics, const std::vector<TMarketDay> &sellStatistics);
    struct TMarketOffer {
        quint32 timestamp = 0;
        quint16 counter = 0;
        TMarketKind kind;
        quint16 amount = 0;
        quint64 piecePrice = 0;
        // Kind 1 only: 1 cancelled, 2 expired, 3 accepted.
        quint8 state = 0;
        QString trader;
    };
    // Kind 1 the player's history, 2 the player's offers, 3 the offers for
    // one kind of object (which the offers then do not repeat).
    void marketBrowse(quint8 browseKind, const TMarketKind &kind, const std::vector<TMarketOffer> &buyOffers,
        const std::vector<TMarketOffer> &sellOffers);
    void marketLeave();

    // The average market prices of the world, by kind of object.
    void marketStatistics(const std::vector<std::pair<TMarketKind, quint64>> &prices);

    // The bestiary: its classifications with how many races the player
    // knows of each, the races of one classification, one race in as much
    // detail as the player's kills reveal, and the race whose details just
    // became known.
    struct TBestiaryClassification {
        QString name;
        quint16 totalRaces = 0;
        quint16 knownRaces = 0;
    };
    void monsterCyclopedia(const std::vector<TBestiaryClassification> &classifications);
    struct TBestiaryEntry {
        quint16 raceID = 0;
        // 0 unknown to 4 complete.
        quint8 progress = 0;
        quint8 rarity = 0;
    };
    void monsterCyclopediaMonsters(const QString &classification, const std::vector<TBestiaryEntry> &races);
    struct TBestiaryLoot {
        quint16 typeID = 0;
        quint8 lootRarity = 0;
        QString name;
        // 0 one at a time, 1 several.
        quint8 dropCount = 0;
    };
    struct TBestiaryRace {
        quint16 raceID = 0;
        QString classification;
        quint8 progress = 0;
        quint32 kills = 0;
        std::array<quint16, 3> killsForDetails {};
        quint8 difficulty = 0;
        quint8 rarity = 0;
        std::vector<TBestiaryLoot> loot;
        quint16 bonusPoints = 0;
        // 0 melee, 1 ranged, 2 none.
        quint8 attackType = 0;
        quint32 hitpoints = 0;
        quint32 experience = 0;
        quint16 speed = 0;
        quint16 armor = 0;
        // Damage type and percent of the damage taken.
        std::vector<std::pair<quint8, qint16>> sensitivities;
        std::vector<QString> locations;
    };
    // Written as far as the race's progress reveals it.
    void monsterCyclopediaRace(const TBestiaryRace &race);
    void monsterCyclopediaNewDetails(quint16 raceID);
    // A charm: what it costs in bonus points and whether the player has it.
    struct TBestiaryCharm {
        quint8 id = 0;
        QString name;
        QString description;
        quint16 price = 0;
        bool unlocked = false;
    };
    // No charm is assigned and no race is offered; a world without a limit
    // of assignments sends NoCharmAssignmentLimit.
    static constexpr quint8 NoCharmAssignmentLimit = 255;
    void monsterCyclopediaBonusEffects(
        qint32 bonusPoints, const std::vector<TBestiaryCharm> &charms, quint8 remainingAssignments);

    // The bosscodex: per category (bane, archfoe, nemesis) three values, for
    // prowess, expertise and mastery.
    using TBosscodexGradeTable = std::array<std::array<quint16, 3>, 3>;
    void bosscodexStaticData(const TBosscodexGradeTable &unlockKills, const TBosscodexGradeTable &bossPoints);
    struct TBosscodexBoss {
        quint32 raceID = 0;
        // 0 bane, 1 archfoe, 2 nemesis.
        quint8 category = 0;
        quint32 kills = 0;
        bool tracked = false;
    };
    void bosscodex(const std::vector<TBosscodexBoss> &bosses);
    struct TBossSlot {
        bool unlocked = false;
        // Only for a locked slot.
        quint32 unlockBossPoints = 0;
        // 0: an open slot without a boss.
        quint32 raceID = 0;
        quint8 category = 0;
        quint32 kills = 0;
        quint16 lootBonus = 0;
        quint8 killBonus = 0;
        quint32 resetPrice = 0;
        bool boosted = false;
    };
    // The player's two slots, the boosted boss and the bosses a slot may take.
    struct TBossSlots {
        quint32 currentBossPoints = 0;
        quint32 maximumBossPoints = 0;
        quint16 currentLootBonus = 0;
        quint16 nextLootBonus = 0;
        TBossSlot first;
        TBossSlot second;
        TBossSlot boosted;
        std::vector<TBosscodexBoss> assignable;
    };
    void bossSlots(const TBossSlots &bossSlots);
    // The creatures the player tracks: kind 0 the monsters, 1 the bosses.
    struct TTrackedCreature {
        quint16 raceID = 0;
        quint32 kills = 0;
        std::array<quint16, 3> killsForDetails {};
        bool fullyUnlocked = false;
    };
    void bestiaryTracker(quint8 kind, const std::vector<TTrackedCreature> &creatures);
    // The tracked bosses with the second each can be fought again.
    struct TBossCooldown {
        quint32 raceID = 0;
        quint64 cooldownEnd = 0;
    };
    void bossTracking(const std::vector<TBossCooldown> &bosses);

    // The prey slots and hunting tasks (TServerMessageWriterPrey.cpp).
    struct TPreyMonster {
        QString name;
        quint16 lookType = 0;
        quint8 head = 0, body = 0, legs = 0, feet = 0;
    };
    // A slot's state decides which fields go out: 0 the unlock option; 2
    // the first monster, the bonus and the seconds left; 3 the monsters, 4
    // with the bonus before them; 5 the races, 6 with the bonus before them.
    struct TPreySlot {
        quint8 slot = 0;
        quint8 state = 1;
        quint8 unlockOption = 0;
        std::vector<TPreyMonster> monsters;
        quint8 bonusType = 0;
        quint16 bonusValue = 0;
        quint8 bonusGrade = 0;
        quint16 secondsLeft = 0;
        std::vector<quint16> races;
        quint32 secondsUntilFreeReroll = 0;
        quint8 automaticExtension = 0;
    };
    void preyData(const TPreySlot &slot);
    void preyTimeLeft(quint8 slot, quint16 seconds);
    struct TPreyPrices {
        quint32 listReroll = 0;
        quint8 bonusReroll = 0;
        quint8 choosePrey = 0;
        quint32 huntingTaskListReroll = 0;
        quint32 huntingTaskCancel = 0;
        quint8 huntingTaskRaceSelection = 0;
        quint8 huntingTaskRewardReroll = 0;
    };
    void preyPrices(const TPreyPrices &prices);
    // States 0 the unlock option; 2 and 3 the offered races; 4 and 5 the
    // hunted race (the first) and the task.
    struct THuntingTaskSlot {
        quint8 slot = 0;
        quint8 state = 1;
        quint8 unlockOption = 0;
        std::vector<std::pair<quint16, bool>> racesWithBigAmountUnlocked;
        bool bigAmountSelected = false;
        quint16 amountToHunt = 0;
        quint16 amountHunted = 0;
        quint8 rewardRating = 0;
        quint32 secondsUntilFreeReroll = 0;
    };
    void preyHuntingTaskData(const THuntingTaskSlot &slot);
    struct THuntingTaskReward {
        quint8 difficulty = 0;
        quint8 rating = 0;
        quint16 smallAmount = 0, smallReward = 0, bigAmount = 0, bigReward = 0;
    };
    void preyHuntingTaskBaseData(const std::vector<std::pair<quint16, quint8>> &raceDifficulties,
        const std::vector<THuntingTaskReward> &rewards);

    // The general statistics of a character, as the cyclopedia's character
    // information shows them.
    struct TCharacterStatistics {
        TPlayerValues values;
        quint8 levelPercent = 0;
        quint16 speed = 0;
        quint32 freeCapacity = 0;
        TPlayerSkills skills;
    };
    void characterInfoGeneralStatistics(const TCharacterStatistics &statistics);
    // The other kinds of a character's information: its box, its deaths and
    // kills page by page, its items, outfits and mounts, its equipment and
    // its titles, or the refusal of a kind.
    void characterInfoBaseInformation(
        const TCreatureDescription &character, const QString &vocation, quint16 level, const QString &title);
    struct TCharacterEvent {
        quint32 time = 0;
        QString description;
        // Kills only: 0 justified, 1 unjustified, 2 guild war, 3 assisted, 4 arena.
        quint8 kind = 0;
    };
    // The combat page's values; percentages in hundredths of a percent.
    struct TCombatStatistics {
        // Value and base value of critical hit chance, critical extra damage,
        // life leech, mana leech, onslaught, ruse, momentum, transcendence.
        std::array<std::pair<quint16, quint16>, 8> percentSkills {};
        quint8 blessings = 0;
        quint8 possibleBlessings = 0;
        quint16 attack = 0;
        // Elements as the resistances number them, 0 physical to 11.
        quint8 attackElement = 0;
        quint8 specialAttackConversion = 0;
        quint8 specialAttackElement = 0;
        quint16 defense = 0;
        quint16 armor = 0;
        double mitigationPercent = 0;
        std::vector<std::pair<quint8, qint16>> damageReductions;
    };
    void characterInfoCombatStatistics(const TCombatStatistics &statistics);
    void characterInfoRecentDeaths(quint16 page, quint16 pages, const std::vector<TCharacterEvent> &deaths);
    void characterInfoRecentKills(quint16 page, quint16 pages, const std::vector<TCharacterEvent> &kills);
    // Per place (inventory, store inbox, stash, depot, inbox): type, the
    // tier of a type that has tiers, and count.
    struct TItemCount {
        quint16 typeID = 0;
        std::optional<quint8> tier;
        quint32 count = 0;
    };
    using TItemPlace = std::vector<TItemCount>;
    void characterInfoItemSummary(const std::array<TItemPlace, 5> &places);
    // The character's achievements: none yet.
    void characterInfoNoAchievements();
    // What the character bought in the store, as its summary lists it: the
    // house items, each with type, name and count. No boosts, blessings,
    // prey extensions or hirelings are sold.
    struct TStoreObjectCount {
        quint16 typeID = 0;
        QString name;
        quint8 count = 0;
    };
    void characterInfoStorePurchases(const std::vector<TStoreObjectCount> &objects);
    struct TCollectedOutfit {
        quint16 id = 0;
        QString name;
        quint8 addons = 0;
        // 0 standard, 1 quest, 2 store.
        quint8 source = 0;
    };
    void characterInfoOutfits(const std::vector<TCollectedOutfit> &outfits,
        const TCreatureDescription &colours, const std::vector<TCollectedOutfit> &mounts);
    struct TTitle {
        quint8 id = 0;
        QString name;
        QString description;
        bool permanent = false;
        bool unlocked = false;
    };
    void characterInfoTitles(quint8 currentTitle, const std::vector<TTitle> &titles);

    // The cyclopedia map: the areas the player unlocked with the sub-areas
    // explored and explorable, and the area the player stands in.
    struct TUnlockedArea {
        quint16 areaID = 0;
        // 0 to 3.
        quint8 state = 0;
        quint8 sharePercent = 0;
    };
    void cyclopediaMapAreaUnlock(const std::vector<TUnlockedArea> &areas,
        const std::vector<quint16> &explored, const std::vector<quint16> &explorable);
    void cyclopediaMapPlayerArea(quint16 areaID);

    // The houses of a town as they stand now: unoccupied, or rented (with
    // their renter).
    struct THouseState {
        quint32 houseID = 0;
        bool rentable = true;
        // 0 auctioned, 1 unoccupied, 2 rented.
        quint8 state = 1;
        QString renter;
        quint32 paidUntil = 0;
        bool ownHouse = false;
        // Auctioned only; no bidder, no bid.
        QString highestBidder;
        quint32 auctionEnd = 0;
        quint64 highestBid = 0;
    };
    void cyclopediaCurrentHouseData(const std::vector<THouseState> &houses);
    // What the houses of the world are to the character, which the map marks
    // by them: the houses the character owns of the most it may own, then
    // the houses marked as owned and those marked as on auction.
    void cyclopediaStaticHouseData(quint8 ownedHouses, quint8 mostHouses, const std::vector<quint32> &owned,
        const std::vector<quint32> &onAuction);

    // The server's own dialogs: texts to read or edit, a modal dialog with
    // buttons and choices, blessings and inspection lists
    // (TServerMessageWriterDialogs.cpp).
    struct TLabelledValue {
        QString label;
        quint8 value = 0;
    };
    struct TInspectedObject {
        QString name;
        TFieldThing object;
        std::vector<quint16> imbuementIcons;
        std::vector<std::pair<QString, QString>> details;
        // Only in a player's list: the equipment slot.
        quint8 slot = 0;
    };
    void editText(quint32 editID, const TFieldThing &object, quint16 maximumLength, const QString &text,
        const QString &author, bool recentlyTraded, const QString &date);
    void editList(quint8 listKind, quint32 editID, const QString &text);
    void modalDialog(quint32 dialogID, const QString &title, const QString &text,
        const std::vector<TLabelledValue> &buttons, const std::vector<TLabelledValue> &choices,
        quint8 escapeButton, quint8 enterButton, bool keepOpen);
    void blessingsDialog(const std::vector<std::array<quint16, 3>> &blessings, bool promoted);
    // The client's window the list is for.
    static constexpr quint8 InspectionDialogWindow = 0;
    static constexpr quint8 ItemInformationWindow = 1;
    void objectInspection(const std::vector<TInspectedObject> &objects, quint8 window);
    void playerInspection(const std::vector<TInspectedObject> &equipment, const QString &name,
        const TCreatureDescription &player, const std::vector<std::pair<QString, QString>> &details);
    // The cyclopedia's inspection of a character: its equipment and outfit.
    void characterInfoInspection(
        const std::vector<TInspectedObject> &equipment, const TCreatureDescription &character);
    // A character's skill wheel; without slots, the character has none.
    struct TSkillWheelGem {
        quint16 id = 0;
        bool locked = false;
        quint8 domain = 0;
        quint8 basicMod1 = 0;
        std::optional<quint8> basicMod2;
        // Only with a second basic mod.
        std::optional<quint8> supremeMod;
    };
    struct TSkillWheel {
        quint32 creatureID = 0;
        // 0 read-only, 1 points may be added and removed, 2 only added.
        quint8 changeMode = 0;
        // The creature vocation, 1 knight to 4 druid.
        quint8 vocation = 0;
        quint16 regularPoints = 0;
        quint16 specialPoints = 0;
        std::array<quint16, 36> slotPoints {};
        std::vector<quint16> bonusPointItemTypes;
        std::vector<quint16> socketedGems;
        std::vector<TSkillWheelGem> gems;
        std::vector<std::pair<quint8, quint8>> basicModGrades;
        std::vector<std::pair<quint8, quint8>> supremeModGrades;
    };
    void skillWheel(const TSkillWheel &wheel);
    void noSkillWheel(quint32 creatureID);
    // The gem the player has just revealed.
    void gemRevealed(quint16 gemID);
    // The outfit dialog's request: what the player wears and may choose.
    struct TOfferedOutfit {
        quint16 id = 0;
        QString name;
        // Bit 0 the first, bit 1 the second add-on (outfits only).
        quint8 addOns = 0;
        // 0 owned, 1 sold in the store (with its offer), 2 and 3 out of reach.
        quint8 availability = 0;
        quint32 offerID = 0;
    };
    struct TOutfitChoice {
        quint16 outfitID = 0;
        std::array<quint8, 4> outfitColours {};
        quint8 addOns = 0;
        quint16 mountID = 0;
        std::array<quint8, 4> mountColours {};
        quint16 summonID = 0;
        bool mounted = false;
        bool randomMount = false;
    };
    void outfitDialog(const TOutfitChoice &current, const std::vector<TOfferedOutfit> &outfits,
        const std::vector<TOfferedOutfit> &mounts, const std::vector<TOfferedOutfit> &summons);
    // What a creature wears from now on: its outfit with colours and
    // add-ons, and the mount it rides, or none.
    void creatureOutfit(quint32 creatureID, const TOutfitChoice &worn);
    // The outfit dialog of a hireling: its outfit and the outfits it may wear.
    void hirelingOutfitDialog(
        const TOutfitChoice &current, const std::vector<TOfferedOutfit> &outfits, quint32 hirelingID);
    // A creature podium: the skin it shows, the race of its creature, the
    // skins to choose from, where it stands and what it shows.
    struct TPodiumSkin {
        quint16 race = 0;
        QString name;
        quint16 outfitID = 0;
        std::array<quint8, 4> colours {};
    };
    struct TPodium {
        TWorldPosition position;
        quint16 objectTypeID = 0;
        quint8 stackPosition = 0;
        bool showPodium = false;
        bool showCreature = false;
        quint8 lookDirection = 0;
    };
    void configureCreaturePodium(
        const TPodiumSkin &shown, const std::vector<TPodiumSkin> &skins, const TPodium &podium);
    void hirelingNameChange(quint32 creatureID, quint32 objectID);
    // Who owns the golden and the token outfit in each grade (base, one
    // add-on, full), and what each grade costs.
    struct TMemorialOutfit {
        std::array<quint32, 3> prices {};
        std::array<QStringList, 3> owners;
    };
    void outfitMemorial(const TMemorialOutfit &golden, const std::array<quint16, 6> &tokens,
        const std::array<QStringList, 3> &tokenOwners);

    // The hunting analysers' messages: experience gained without and with
    // bonuses, damage or healing by the player or damage taken from a
    // source, an object the player looted or used up, and a kill with its
    // loot.
    void xpChanged(qint64 baseExperience, qint64 actualExperience);
    enum EImpactKind : quint8 { ImpactHealing = 0, ImpactDamageDealt = 1, ImpactDamageReceived = 2 };
    void impactTracking(
        EImpactKind kind, quint32 amount, quint8 damageType, const QString &source = QString());
    void itemLooted(const TFieldThing &object, const QString &name);
    void itemWasted(quint16 objectType);
    void killTracking(const TCreatureDescription &creature, const std::vector<TFieldThing> &loot);
    // The party's shared hunting session: how long it runs, its leader, the
    // loot prices (0 market, 1 the leader's) and each member's figures, the
    // names after them.
    struct TPartyMember {
        quint32 characterID = 0;
        QString name;
        bool inParty = true;
        quint64 gain = 0, waste = 0, damage = 0, healing = 0;
    };
    void partyHuntAnalyser(
        quint32 sessionSeconds, quint32 leaderID, quint8 lootType, const std::vector<TPartyMember> &members);

    void outfitDialogLists(const TOutfitChoice &current, const std::vector<TOfferedOutfit> &outfits,
        const std::vector<TOfferedOutfit> &mounts, const std::vector<TOfferedOutfit> &summons);
    void podiumOutfit(quint16 outfitID, const std::array<quint8, 4> &colours);
    void stringList(const QStringList &texts);
    // A trade between players (TServerMessageWriterPlayerTrade.cpp): what the
    // player offers, what the partner offers, and its end.
    void playerTradeOffer(bool own, const QString &name, const std::vector<TFieldThing> &objects);
    void closePlayerTrade();
    // The auction of the own character (TServerMessageWriterCharacterTrade.cpp):
    // the character with its conditions of a sale, the objects and facts it
    // may highlight, and what a checked auction costs and lacks.
    struct TCharacterAuctionBase {
        const TCreatureDescription *player = nullptr;
        quint16 level = 1;
        quint8 vocation = 0;
        quint32 earliestEnd = 0, latestEnd = 0;
        quint16 minimumBid = 0;
        std::vector<std::pair<QString, bool>> conditions;
    };
    void characterTradeBaseData(const TCharacterAuctionBase &base);
    struct TAuctionObject {
        TMarketKind kind;
        quint32 amount = 1;
    };
    void characterTradeObjects(bool storeObjects, const std::vector<TAuctionObject> &objects);
    struct TAuctionFactCategory {
        quint8 category = 0;
        QString name;
        std::vector<std::pair<quint16, QString>> facts;
    };
    void characterTradeFacts(const std::vector<TAuctionFactCategory> &categories);
    void characterTradeSummary(quint16 fee, const QStringList &problems);
    // The quest log (TServerMessageWriterQuestLog.cpp): the character's quest
    // lines, the missions of one, and the tracked missions, as a full list
    // with the allowance or as one single update.
    struct TQuestLineEntry {
        quint16 id = 0;
        QString name;
        bool completed = false;
    };
    void questLog(const std::vector<TQuestLineEntry> &lines);
    struct TQuestMission {
        quint16 questflagID = 0;
        QString name;
        QString description;
    };
    void questLine(quint16 questLineID, const std::vector<TQuestMission> &missions);
    struct TTrackedMission {
        QString questLineName;
        TQuestMission mission;
    };
    void trackedQuestflags(quint8 allowance, const std::vector<TTrackedMission> &missions);
    void trackedQuestflagUpdate(const TQuestMission &mission);
    // The daily rewards (TServerMessageWriterRewards.cpp): the wall's rewards
    // with the resting-area bonuses, the opened wall with its streak, the
    // collection state and the history.
    struct TRewardObject {
        quint16 typeID = 0;
        QString name;
        // The weight of one for a pick, the count of a fixed reward.
        quint32 value = 0;
    };
    struct TDailyRewardOffer {
        // 0 the player picks `pickCount` of the objects, else they are given.
        quint8 pickCount = 0;
        std::vector<TRewardObject> objects;
        quint8 preyWildcards = 0;
        quint16 xpBoost = 0;
    };
    void dailyRewardBasic(const std::vector<std::pair<TDailyRewardOffer, TDailyRewardOffer>> &rewards,
        const std::vector<std::pair<QString, quint8>> &bonuses, quint8 maxFreeBonusStreak);
    struct TRewardWall {
        bool atShrine = false;
        quint32 unlockTime = 0;
        quint8 nextPosition = 0;
        // 2 running with its end, else the state alone.
        quint8 streakState = 2;
        quint32 streakEnd = 0;
        quint16 jokersNeeded = 0;
        quint16 streakLength = 0;
    };
    void openRewardWall(const TRewardWall &wall);
    void dailyRewardCollectionState(bool ready);
    struct TRewardHistoryEntry {
        quint32 time = 0;
        QString description;
        quint16 streakLength = 0;
    };
    void dailyRewardHistory(const std::vector<TRewardHistoryEntry> &entries);
    // Who may locate the character (TServerMessageWriterLocateOptions.cpp):
    // the six permissions, then the names added to and removed from the
    // character and the guild white lists.
    struct TLocateOptions {
        std::array<bool, 6> flags {};
        std::set<QString> characters;
        std::set<QString> guilds;
    };
    void updateLocateOptions(const std::array<bool, 6> &flags, const std::array<QStringList, 4> &changes);
    // A page of a highscores list (TServerMessageWriterHighscores.cpp), or
    // an error reply when the result code is not 0.
    struct THighscoreRow {
        quint32 rank = 0;
        QString name;
        QString loyaltyTitle;
        quint8 vocation = 0;
        bool promoted = false;
        QString world;
        quint16 level = 0;
        bool ownCharacter = false;
        quint64 score = 0;
    };
    struct THighscoresPage {
        quint8 resultCode = 0;
        QStringList worlds;
        QString selectedWorld;
        std::vector<quint8> worldTypes;
        std::vector<std::pair<qint32, QString>> vocations;
        qint32 selectedVocation = -1;
        std::vector<std::pair<quint8, QString>> categories;
        quint8 selectedCategory = 0;
        quint16 currentPage = 1;
        quint16 totalPages = 1;
        std::vector<THighscoreRow> rows;
        qint8 selectedIndex = -1;
        bool showLoyaltyTitle = false;
        // 0 skill, 1 points, 2 score.
        quint8 valueType = 1;
        // How long ago the list was worked out.
        quint32 dataAgeSeconds = 0;
    };
    void highscores(const THighscoresPage &page);
    // The team finder (TServerMessageWriterTeamFinder.cpp): a team's
    // settings, the own team with its members and applicants, the teams
    // others listed with the player's status towards each, and the news that
    // either changed.
    struct TTeamSettings {
        quint16 minLevel = 0;
        quint16 maxLevel = 0;
        // Bit v for vocation v (1 knight .. 4 druid).
        quint8 vocationBits = 0;
        quint16 teamSize = 0xffff;
        quint16 slotCount = 0xffff;
        // 1: at once.
        quint32 startTime = 1;
        // 0 none, 1 boss, 2 hunt, 3 quest, 4 other; the ids the kind needs.
        quint8 activity = 0;
        quint16 firstId = 0;
        quint16 secondId = 0;
    };
    struct TTeamMember {
        quint32 characterID = 0;
        QString name;
        quint16 level = 0;
        quint8 vocation = 0;
        quint8 status = 0;
    };
    struct TListedTeam {
        quint32 teamID = 0;
        QString leader;
        TTeamSettings settings;
        quint8 status = 0;
    };
    void ownTeam(const TTeamSettings &settings, const std::vector<TTeamMember> &members);
    void listedTeams(const std::vector<TListedTeam> &teams);
    void ownTeamNews();
    void listedTeamsNews();
    // The friend system (TServerMessageWriterFriends.cpp): the account's
    // friends, invitations, blacklist, badges and visibility settings, an
    // account search's answer, the notices of a new invitation or friendship.
    struct TFriendCharacter {
        quint32 accountID = 0;
        quint32 characterID = 0;
        QString name;
        QString title;
        QString world;
        QString vocation;
        quint16 level = 0;
        quint16 outfitID = 0;
        std::array<quint8, 4> colours {};
        quint8 addOns = 0;
    };
    struct TFriend {
        TFriendCharacter character;
        // 0 no friend, 1 contact, 2 friend, 3 close friend.
        quint8 group = 0;
    };
    struct TFriendInvite {
        bool sentByPlayer = false;
        quint32 accountID = 0;
        QString mainCharacter;
        QString title;
        QString inviter;
        quint32 date = 0;
    };
    struct TBlacklistedAccount {
        quint32 accountID = 0;
        QString mainCharacter;
        quint32 date = 0;
    };
    struct TFriendBadge {
        quint32 badgeID = 0;
        QString name;
        QString description;
        bool unlocked = false;
        bool visible = false;
    };
    struct TFriendVisibility {
        quint8 group = 0;
        bool showCharacterInfo = false;
        bool showAccountInfo = false;
        bool allowInspect = false;
    };
    struct TSearchedCharacter {
        TFriendCharacter character;
        bool mainCharacter = false;
        bool online = false;
    };
    struct TFoundAccount {
        quint32 accountID = 0;
        bool friendOrInvited = false;
        bool blacklisted = false;
        bool showsAccountInfo = false;
        bool online = false;
        quint32 lastLogin = 0;
        bool premium = false;
        QString loyaltyTitle;
        std::vector<std::pair<quint32, QString>> badges;
        std::vector<TSearchedCharacter> characters;
    };
    static constexpr quint8 NewFriendInvitation = 1;
    static constexpr quint8 NewFriendship = 7;
    void friendList(const std::vector<TFriend> &friends);
    void friendInvites(const std::vector<TFriendInvite> &invites);
    void friendBlacklist(const std::vector<TBlacklistedAccount> &accounts);
    void friendAccountFound(const TFoundAccount &account);
    void friendAccountNotFound();
    void friendBadges(const std::vector<TFriendBadge> &badges);
    void friendVisibility(const std::vector<TFriendVisibility> &settings);
    void friendNotice(quint8 kind);
    // News of a type for the client (TServerMessageWriterNews.cpp).
    void showGameNews(quint32 newsType, bool notificationOnly);
    // Imbuing (TServerMessageWriterImbuing.cpp): an imbuement as the shrine
    // offers it, the slots of the item being imbued, and the remaining times
    // of the imbuements on the items the player wears.
    struct TImbuement {
        quint32 id = 0;
        QString name, description, category;
        quint16 icon = 0;
        quint32 durationSeconds = 0;
        bool premiumOnly = false;
        struct TSource {
            quint16 typeID = 0;
            QString name;
            quint16 count = 0;
        };
        std::vector<TSource> sources;
        quint32 gold = 0;
        quint8 successPercent = 0;
        quint32 protectionGold = 0;
    };
    struct TImbuementSlot {
        std::optional<TImbuement> imbuement;
        quint32 secondsLeft = 0;
        quint32 clearingGold = 0;
    };
    void imbuingDialogRefresh(const TFieldThing &item, const std::vector<TImbuementSlot> &slotRecords,
        const std::vector<TImbuement> &offers, const std::vector<std::pair<quint16, quint16>> &stock);
    void closeImbuingDialog();
    struct TWornImbuement {
        QString name;
        quint16 icon = 0;
        quint32 secondsLeft = 0;
    };
    struct TImbuedItem {
        quint8 inventorySlot = 0;
        TFieldThing object;
        std::vector<std::optional<TWornImbuement>> imbuements;
    };
    void imbuementDurations(const std::vector<TImbuedItem> &items);
    // The exaltation forge (TServerMessageWriterForge.cpp): its prices and
    // rates, the objects it offers, a page of its history and an outcome.
    struct TForgeBaseData {
        // (classification, tier, gold), (target tier, cores), (tier, gold).
        std::vector<std::tuple<quint8, quint8, quint64>> fusionGold;
        std::vector<std::pair<quint8, quint8>> transferCores;
        std::vector<std::pair<quint8, quint64>> convergenceFusionGold;
        quint8 dustPerSliver = 20, sliversPerConversion = 3, sliversPerCore = 50;
        quint8 dustLimitCostBase = 75;
        quint16 currentDustLimit = 100, maximumDustLimit = 225;
        quint8 fusionDust = 100, convergenceFusionDust = 130, transferDust = 100,
               convergenceTransferDust = 160;
        quint8 successChance = 50, successChanceBonus = 15, improvedTierLossChance = 50;
    };
    void exaltationBaseData(const TForgeBaseData &data);
    struct TForgeObject {
        quint16 typeID = 0;
        quint8 tier = 0;
        quint16 count = 0;
    };
    // Every fusion group holds objects of one kind and tier, a convergence
    // fusion group those of one tier whatever their kind; a transfer group's
    // sources give their tier to its targets.
    struct TForgeOffers {
        std::vector<std::vector<TForgeObject>> fusionGroups;
        std::vector<std::vector<TForgeObject>> convergenceFusionGroups;
        std::vector<std::pair<std::vector<TForgeObject>, std::vector<TForgeObject>>> transferGroups;
    };
    void exaltationDialogRefresh(const TForgeOffers &offers, quint16 dustLimit);
    struct TForgeHistoryEntry {
        quint32 timestamp = 0;
        quint8 kind = 0;
        QString details;
        bool highlighted = false;
    };
    void exaltationHistory(quint16 page, quint16 pageCount, const std::vector<TForgeHistoryEntry> &entries);
    // A fusion (kind 0) or transfer (1) of the input into the result.
    void exaltationResult(quint8 kind, bool convergence, bool successful, const TForgeObject &input,
        const TForgeObject &result);
    void u8(quint8 value);
    void u16(quint16 value);
    void u32(quint32 value);
    void u64(quint64 value);
    // A text the client shows, tagged.
    void string16(const QString &text);
    // An address or a name the client fetches with, never tagged.
    void untaggedString16(const QString &text);
    void position(const TWorldPosition &position);
    void fixedPoint(double value, quint8 precision);

private:
    void append(const QByteArray &bytes);
    void bossSlot(const TBossSlot &slot);
    void teamSettings(const TTeamSettings &settings);
    void thing(const TFieldThing &thing);
    void marketKind(const TMarketKind &kind);
    // Name, object, imbuement icons and details of one inspected object.
    void inspectedObject(const TInspectedObject &object);
    // The objects of a player's equipment, each after its slot.
    void inspectedEquipment(const std::vector<TInspectedObject> &equipment);
    // Level, base level, loyalty level and progress in hundredths of a percent.
    void skill(const TSkill &skill);

    QString m_TextTag;
    QByteArray m_Bytes;
};

} // namespace dravo::testserver
