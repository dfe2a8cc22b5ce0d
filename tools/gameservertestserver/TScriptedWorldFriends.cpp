// The friend system of the village: the player's friends, invitations,
// blacklist, badges and visibility settings, and the accounts a search finds.
#include "gameservertestserver/TScriptedWorld.h"
#include "worldobjects/WorldObjectTypes.h"

#include <algorithm>
#include <array>

namespace dravo::testserver {

namespace {

using TWriter = TServerMessageWriter;
namespace wo = dravo::worldobjects;

// First byte of a friend request, which settles what answerFriendSystemAction reads next. The
// values must stay as they are, since the client sends them. There is no 14 among them, and a
// request with it gets no answer.
enum EFriendAction : quint8 {
    RequestFriendList = 0,
    RequestInvites = 1,
    RequestBlacklist = 2,
    InviteAccount = 3,
    AcceptInvite = 4,
    DeclineInvite = 5,
    WithdrawInvite = 6,
    BlacklistAccount = 7,
    UnblacklistAccount = 8,
    RemoveFriend = 9,
    ChangeFriendGroup = 10,
    SearchAccount = 11,
    RequestBadges = 12,
    SetBadgeVisibility = 13,
    RequestVisibility = 15,
    StoreVisibility = 16,
};

// Base of the times in the friend data; the others are fixed distances from it, such as 60 or 180
// later. No clock is read, so the same actions give the same times in each run.
constexpr quint32 FriendSince = 1718000000;

// Gives 0 when the outfit table has no such type.
quint16 citizenOutfit()
{
    const wo::TOutfitType *pType = wo::findOutfitType(QStringLiteral("citizen"));
    return pType ? pType->id : 0;
}

// Each character in colours of its own (head, body, legs, feet), none in the
// player's.
TWriter::TFriendCharacter character(quint32 accountID, quint32 characterID, const char *name,
    const char *vocation, quint16 level, std::array<quint8, 4> colours)
{
    // Gives every character the same world and outfit. Level, vocation and look can later be
    // replaced by asTheWorldKnowsThem.
    return { accountID, characterID, QLatin1String(name), QString(), QLatin1String(TScriptedWorld::WorldName),
        QLatin1String(vocation), level, citizenOutfit(), colours, 0 };
}

// Every account the world knows beside the player's, with its characters,
// the main character first.
struct TKnownAccount {
    quint32 accountID = 0;
    bool online = false;
    bool premium = false;
    QString loyaltyTitle;
    std::vector<std::pair<quint32, QString>> badges;
    // Must hold at least one character, because front() is taken as the main one without a check.
    std::vector<TWriter::TFriendCharacter> characters;
};

// The one table behind searches, invitations, friends and the VIP list. It is built at the first
// call and not changed afterwards, so pointers into it stay good; what the player changes is kept
// in the world's own lists.
const std::vector<TKnownAccount> &knownAccounts()
{
    static const std::vector<TKnownAccount> accounts {
        { TScriptedWorld::MiraAccountID, true, true, QStringLiteral("Guardian of the Village"),
            { { 1, QStringLiteral("Founder") }, { 4, QStringLiteral("Hunter") } },
            { character(TScriptedWorld::MiraAccountID, 3001, "Mira", "Druid", 61, { 0, 87, 85, 0 }),
                character(
                    TScriptedWorld::MiraAccountID, 3002, "Mira Alt", "Knight", 12, { 19, 101, 106, 19 }) } },
        { TScriptedWorld::BertramAccountID, true, false, QString(), {},
            { character(
                TScriptedWorld::BertramAccountID, 3003, "bertram", "Paladin", 33, { 57, 38, 72, 57 }) } },
        { TScriptedWorld::AnsgarAccountID, false, false, QString(), {},
            { character(
                TScriptedWorld::AnsgarAccountID, 3004, "Ansgar", "Sorcerer", 25, { 95, 114, 114, 95 }) } },
        { TScriptedWorld::OdoAccountID, false, true, QString(), {},
            { character(TScriptedWorld::OdoAccountID, 3005, "Odo", "Knight", 40, { 2, 10, 122, 2 }) } },
        // The player who stands in the village, with his level, vocation and
        // outfit as the world file gives them.
        { TScriptedWorld::TomasAccountID, true, false, QString(), {},
            { character(TScriptedWorld::TomasAccountID, 3006, "Tomas Ashdown", "", 0, { 2, 86, 76, 114 }) } },
        { TScriptedWorld::HellaAccountID, true, false, QString(), {},
            { character(TScriptedWorld::HellaAccountID, 3010, "Hella", "Druid", 19, { 79, 112, 80, 79 }) } },
        { TScriptedWorld::RurikAccountID, false, false, QString(), {},
            { character(TScriptedWorld::RurikAccountID, 3011, "Rurik", "Knight", 22, { 58, 122, 46, 58 }) } },
        { TScriptedWorld::GrumboldAccountID, false, false, QString(), {},
            { character(
                TScriptedWorld::GrumboldAccountID, 3020, "Grumbold", "Sorcerer", 50, { 114, 0, 0, 114 }) } },
    };
    return accounts;
}

// Returns null for an account not in the table, which includes the player's own. A request can
// carry any number, so callers that take the id from one must test the result.
const TKnownAccount *accountWithID(quint32 accountID)
{
    const auto &accounts = knownAccounts();
    const auto found = std::find_if(accounts.begin(), accounts.end(),
        [accountID](const TKnownAccount &account) { return account.accountID == accountID; });
    return found == accounts.end() ? nullptr : &*found;
}

// Removes every entry of the account, not just the first, and does nothing when there is none.
// accountOf reads the account from an entry, as friends keep it inside their character while
// invitations and blacklist entries hold it directly.
template<typename TEntries, typename TAccountOf>
void eraseAccount(TEntries &entries, quint32 accountID, TAccountOf accountOf)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [&](const auto &entry) { return accountOf(entry) == accountID; }),
        entries.end());
}

} // namespace

// The friends the village starts with, each paired with its group. The accounts named here must be
// in knownAccounts, as the lookup is not checked.
std::vector<TServerMessageWriter::TFriend> TScriptedWorld::villageFriends()
{
    std::vector<TWriter::TFriend> friends;
    for (const auto &[accountID, group] : std::vector<std::pair<quint32, quint8>> {
             { MiraAccountID, 3 }, { BertramAccountID, 2 }, { AnsgarAccountID, 1 }, { OdoAccountID, 2 } }) {
        // A copy, so the title set next belongs to this friend entry and not to the shared table.
        TWriter::TFriendCharacter main = accountWithID(accountID)->characters.front();
        main.title = accountID == MiraAccountID ? QStringLiteral("Herbalist") : QString();
        friends.push_back({ main, group });
    }
    return friends;
}

// Starts with one invitation in each direction: Hella has invited the player, and the player has
// invited Rurik. Only Hella's can thus be accepted.
std::vector<TServerMessageWriter::TFriendInvite> TScriptedWorld::villageFriendInvites()
{
    return {
        { false, HellaAccountID, QStringLiteral("Hella"), QString(), QStringLiteral("Hella"), FriendSince },
        { true, RurikAccountID, QStringLiteral("Rurik"), QString(), QStringLiteral("Alma"), FriendSince + 60 }
    };
}

// Sends the notice alone and leaves m_FriendInvites unchanged; the invitations themselves go out
// when the client asks for them.
void TScriptedWorld::announceFriendInvitation()
{
    sendToClient([](TWriter &writer) { writer.friendNotice(TWriter::NewFriendInvitation); });
}

// Ignores case. The result points into m_OtherPlayers, so it must not be kept while that list
// changes, and is null for a name not in it.
const TWorldDescription::TOtherPlayer *TScriptedWorld::otherPlayerNamed(const QString &name) const
{
    const auto found = std::find_if(m_OtherPlayers.begin(), m_OtherPlayers.end(),
        [&name](const auto &player) { return player.creature.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == m_OtherPlayers.end() ? nullptr : &*found;
}

// Works on a copy and replaces level, vocation, outfit and colours when a player of that name
// stands in the world. This fills in Tomas Ashdown, whose table entry has level 0 and no vocation;
// a character not found there comes back unchanged.
TServerMessageWriter::TFriendCharacter TScriptedWorld::asTheWorldKnowsThem(
    TServerMessageWriter::TFriendCharacter character) const
{
    if (const TWorldDescription::TOtherPlayer *pPlayer = otherPlayerNamed(character.name)) {
        const TCreatureDescription &shown = pPlayer->creature;
        character.level = pPlayer->level;
        character.vocation = vocationName(pPlayer->vocation);
        character.outfitID = shown.lookType;
        character.colours = { shown.head, shown.body, shown.legs, shown.feet };
    }
    return character;
}

// Any character's name finds the whole account, whatever its case: "mira alt" finds Mira's. The
// first account that matches is answered and ends the search; with no match the client is told so,
// so each search gets one answer.
void TScriptedWorld::searchFriendAccount(const QString &name, TWriter &writer) const
{
    for (const TKnownAccount &account : knownAccounts()) {
        const bool owns = std::any_of(account.characters.begin(), account.characters.end(),
            [&name](const TWriter::TFriendCharacter &character) {
                return character.name.compare(name, Qt::CaseInsensitive) == 0;
            });
        if (!owns)
            continue;
        TWriter::TFoundAccount found;
        found.accountID = account.accountID;
        found.friendOrInvited = std::any_of(m_Friends.begin(), m_Friends.end(),
            [&](const TWriter::TFriend &entry) { return entry.character.accountID == account.accountID; });
        found.blacklisted = std::any_of(m_FriendBlacklist.begin(), m_FriendBlacklist.end(),
            [&](const TWriter::TBlacklistedAccount &entry) { return entry.accountID == account.accountID; });
        // Set for every account found, whatever visibility the player has stored, as those
        // settings are the player's own.
        found.showsAccountInfo = true;
        found.online = account.online;
        found.lastLogin = FriendSince + 86400;
        found.premium = account.premium;
        found.loyaltyTitle = account.loyaltyTitle;
        found.badges = account.badges;
        // The server lists the characters by name; the main one need not be first.
        for (std::size_t i = account.characters.size(); i-- > 0;)
            found.characters.push_back(
                { asTheWorldKnowsThem(account.characters[i]), i == 0, account.online && i == 0 });
        // The characters were added from last to first, so Mira Alt comes before Mira. The one at
        // index 0 of the table is marked as main and is the only one that can be shown online.
        writer.friendAccountFound(found);
        return;
    }
    writer.friendAccountNotFound();
}

// Answers requests for a list and carries out changes to the lists. Most changes are answered with
// the whole list, even when nothing changed, so the client's view comes back into line with the
// world's. Arguments are read in the order they are sent, before anything is decided.
void TScriptedWorld::answerFriendSystemAction(TClientMessageReader &reader, TWriter &writer)
{
    const auto friendAccount = [](const TWriter::TFriend &entry) { return entry.character.accountID; };
    const auto inviteAccount = [](const TWriter::TFriendInvite &entry) { return entry.accountID; };
    const quint8 action = reader.u8();
    switch (action) {
    case RequestFriendList:
        writer.friendList(m_Friends);
        return;
    case RequestInvites:
        writer.friendInvites(m_FriendInvites);
        return;
    case RequestBlacklist:
        writer.friendBlacklist(m_FriendBlacklist);
        return;
    case InviteAccount: {
        const quint32 accountID = reader.u32();
        // An unknown account is passed over. Nothing is written back in either case; the new
        // invitation shows when the client next asks for the list.
        if (const TKnownAccount *pAccount = accountWithID(accountID)) {
            m_FriendInvites.push_back({ true, accountID, pAccount->characters.front().name, QString(),
                QStringLiteral("Alma"), FriendSince + 120 });
        }
        return;
    }
    case AcceptInvite: {
        const quint32 accountID = reader.u32();
        const quint8 group = reader.u8();
        const TKnownAccount *pAccount = accountWithID(accountID);
        // Counts only invitations sent to the player. One the player sent, like that to Rurik,
        // cannot be accepted from this side.
        const bool invited = std::any_of(
            m_FriendInvites.begin(), m_FriendInvites.end(), [&](const TWriter::TFriendInvite &invite) {
                return !invite.sentByPlayer && invite.accountID == accountID;
            });
        // An unknown account, a missing invitation or a group outside 1 to 3 leaves everything as
        // it was, without an answer.
        if (pAccount == nullptr || !invited || group < 1 || group > 3)
            return;
        // Done before the lists are written, so the accepted invitation is already gone from the
        // one the client gets. It also removes an invitation the player sent to the same account.
        eraseAccount(m_FriendInvites, accountID, inviteAccount);
        m_Friends.push_back({ pAccount->characters.front(), group });
        writer.friendNotice(TWriter::NewFriendship);
        writer.friendInvites(m_FriendInvites);
        writer.friendList(m_Friends);
        return;
    }
    // Both come to the same: every invitation of the account goes, whichever side sent it.
    case DeclineInvite:
    case WithdrawInvite:
        eraseAccount(m_FriendInvites, reader.u32(), inviteAccount);
        writer.friendInvites(m_FriendInvites);
        return;
    case BlacklistAccount: {
        const quint32 accountID = reader.u32();
        // An unknown account adds nothing, but the list is still sent. A friend who is blacklisted
        // remains in the friend list.
        if (const TKnownAccount *pAccount = accountWithID(accountID))
            m_FriendBlacklist.push_back({ accountID, pAccount->characters.front().name, FriendSince + 180 });
        writer.friendBlacklist(m_FriendBlacklist);
        return;
    }
    case UnblacklistAccount:
        eraseAccount(m_FriendBlacklist, reader.u32(), [](const auto &entry) { return entry.accountID; });
        writer.friendBlacklist(m_FriendBlacklist);
        return;
    case RemoveFriend:
        eraseAccount(m_Friends, reader.u32(), friendAccount);
        writer.friendList(m_Friends);
        return;
    case ChangeFriendGroup: {
        const quint32 accountID = reader.u32();
        const quint8 group = reader.u8();
        // Without a friend of that account nothing changes, and the list goes out as it was.
        for (TWriter::TFriend &entry : m_Friends) {
            if (entry.character.accountID == accountID)
                entry.group = group;
        }
        writer.friendList(m_Friends);
        return;
    }
    case SearchAccount:
        searchFriendAccount(reader.string(), writer);
        return;
    case RequestBadges:
        writer.friendBadges(m_FriendBadges);
        return;
    case SetBadgeVisibility: {
        const quint32 badgeID = reader.u32();
        const bool visible = reader.u8() != 0;
        for (TWriter::TFriendBadge &badge : m_FriendBadges) {
            // A badge not yet unlocked keeps its setting; the full list sent afterwards shows the
            // client that the request had no effect.
            if (badge.badgeID == badgeID && badge.unlocked)
                badge.visible = visible;
        }
        writer.friendBadges(m_FriendBadges);
        return;
    }
    case RequestVisibility:
        writer.friendVisibility(m_FriendVisibility);
        return;
    case StoreVisibility: {
        // The group says which stored setting is replaced. The four bytes must be read in this
        // order, and a group without a stored setting adds none.
        TWriter::TFriendVisibility setting;
        setting.group = reader.u8();
        setting.showCharacterInfo = reader.u8() != 0;
        setting.showAccountInfo = reader.u8() != 0;
        setting.allowInspect = reader.u8() != 0;
        for (TWriter::TFriendVisibility &stored : m_FriendVisibility) {
            if (stored.group == setting.group)
                stored = setting;
        }
        writer.friendVisibility(m_FriendVisibility);
        return;
    }
    default:
        return;
    }
}

// Builds the entry for a name from three sources: creatures standing in the world, then the known
// accounts, then the player's own notes. An id of 0 in the result means that nobody of that name
// exists, and callers must test for it.
TServerMessageWriter::TBuddy TScriptedWorld::vipEntry(const QString &name) const
{
    constexpr quint8 Offline = 0, Online = 1, PlayerType = 0;
    TServerMessageWriter::TBuddy buddy;
    // The players who stand in the world are online; the others as their accounts are.
    for (const auto &[id, description] : m_Creatures) {
        // Passes over monsters and other creatures that are not players, and the player's own
        // character.
        if (description.type == PlayerType && id != playerID() &&
            description.name.compare(name, Qt::CaseInsensitive) == 0) {
            buddy.id = id;
            buddy.name = description.name;
            buddy.status = Online;
        }
    }
    for (const TKnownAccount &account : knownAccounts()) {
        for (const TWriter::TFriendCharacter &character : account.characters) {
            // The id test gives precedence to someone standing in the world, so the entry keeps
            // the creature's id, and with it the online state, over the account's. The same person
            // can thus have another id once they are no longer in the world.
            if (buddy.id == 0 && character.name.compare(name, Qt::CaseInsensitive) == 0) {
                buddy.id = character.characterID;
                buddy.name = character.name;
                buddy.status = account.online ? Online : Offline;
            }
        }
    }
    // Looks up by the name as the world spells it, not as it was typed, because addVip stores it
    // that way.
    const auto kept = m_Character.vips.find(buddy.name);
    if (buddy.id != 0 && kept != m_Character.vips.end()) {
        buddy.description = kept->second.description;
        buddy.icon = kept->second.icon;
        buddy.notify = kept->second.notify;
        buddy.groups = kept->second.groups;
    }
    return buddy;
}

// The notes are kept by name and hold no id, so each entry is rebuilt until one has the id asked
// for. The id 0 is ruled out, since it would match any name that is no longer found.
QString TScriptedWorld::vipNamed(quint32 buddyID) const
{
    for (const auto &vip : m_Character.vips) {
        if (buddyID != 0 && vipEntry(vip.first).id == buddyID)
            return vip.first;
    }
    return QString();
}

void TScriptedWorld::addVip(const QString &name, TWriter &writer)
{
    if (name.compare(creature(playerID()).name, Qt::CaseInsensitive) == 0) {
        refuse(QStringLiteral("You cannot add yourself to your VIP list."), writer);
        return;
    }
    // Finds the person and their proper spelling: "MIRA" becomes "Mira", and it is this name that
    // is stored.
    const TServerMessageWriter::TBuddy buddy = vipEntry(name);
    if (buddy.id == 0) {
        refuse(QStringLiteral("A player with this name does not exist."), writer);
        return;
    }
    // One step both checks and adds: emplace leaves an existing entry and its note alone and
    // reports that. Adding "Mira" and then "mira" is refused the second time, as both come to the
    // same key.
    if (!m_Character.vips.emplace(buddy.name, TVipNote()).second) {
        refuse(QStringLiteral("This player is already in your list."), writer);
        return;
    }
    writer.buddyData(buddy);
}

// Reads the whole request before judging it, then either stores the new note or refuses and leaves
// the old one as it is.
void TScriptedWorld::editVip(TClientMessageReader &reader, TWriter &writer)
{
    // A world keeps as much of a description as its VIP list shows, and
    // only the icons the list has.
    constexpr int LongestDescription = 128;
    constexpr quint32 HighestIcon = 10;
    const QString name = vipNamed(reader.u32());
    TVipNote edited;
    edited.description = reader.string();
    // Kept at its full 32 bits until it has been checked. Narrowed at once, 256 would become 0 and
    // pass as a valid icon.
    const quint32 icon = reader.u32();
    edited.notify = reader.u8() != 0;
    // A count comes first, then that many group numbers, one byte each.
    for (int count = reader.u8(); count > 0; --count)
        edited.groups.push_back(reader.u8());
    if (name.isEmpty()) {
        refuse(QStringLiteral("This player is not in your VIP list."), writer);
        return;
    }
    // A description of 128 characters is accepted and one of 129 refused. When both description
    // and icon are wrong, only the description is reported.
    const QString refusal = edited.description.size() > LongestDescription
        ? QStringLiteral("A VIP's description may hold %1 characters at most.").arg(LongestDescription)
        : icon > HighestIcon ? QStringLiteral("There is no such VIP icon.")
                             : QString();
    if (!refusal.isEmpty()) {
        refuse(refusal, writer);
        // Sends the stored entry back, so the client can replace the refused edit with what the
        // world still holds.
        writer.buddyData(vipEntry(name));
        return;
    }
    edited.icon = static_cast<quint8>(icon);
    // Replaces the whole note, groups included, so the request must carry every value that is to
    // stay. An accepted edit is not answered.
    m_Character.vips[name] = edited;
}

// Finds the name through the id, as the notes are kept by name. Nothing is written to the client.
void TScriptedWorld::removeVip(quint32 buddyID)
{
    m_Character.vips.erase(vipNamed(buddyID));
}

// Sends one message for each VIP, with the status as it is now. A name that belongs to nobody any
// more is passed over but stays in the notes.
void TScriptedWorld::writeVipList(TWriter &writer) const
{
    for (const auto &vip : m_Character.vips) {
        const TServerMessageWriter::TBuddy buddy = vipEntry(vip.first);
        if (buddy.id != 0)
            writer.buddyData(buddy);
    }
}

} // namespace dravo::testserver
