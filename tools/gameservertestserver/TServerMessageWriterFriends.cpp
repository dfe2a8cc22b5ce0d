// The friend system's data, one message kind after the first byte.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the friend system's messages, all under one opcode, with a second byte that selects the
// layout of the rest. Each method writes both bytes itself and then its own body, so one call
// makes one whole message. Friends, invites and blacklisted accounts are counted in 16 bits, but
// badges, characters and visibility settings in 8.
constexpr quint8 FriendSystemData = 116;

// Goes out as the second byte of a message. friendNotice can send values that are not listed here,
// since it takes a plain quint8.
enum EFriendDataKind : quint8 {
    ErrorKind = 0,
    FriendListKind = 2,
    InvitesKind = 3,
    BlacklistKind = 4,
    AccountSearchKind = 5,
    BadgesKind = 6,
    VisibilityKind = 8,
};

// Follows ErrorKind as the third and last byte, so a search without a result goes out as 116, 0,
// 2.
constexpr quint8 NoAccountFoundError = 2;

} // namespace

void TServerMessageWriter::friendList(const std::vector<TFriend> &friends)
{
    u8(FriendSystemData);
    u8(FriendListKind);
    u16(static_cast<quint16>(friends.size()));
    for (const TFriend &entry : friends) {
        const TFriendCharacter &character = entry.character;
        u32(character.accountID);
        u32(character.characterID);
        string16(character.name);
        string16(character.title);
        string16(character.world);
        string16(character.vocation);
        u16(character.level);
        u16(character.outfitID);
        // No count stands before the colours, so the reader has to know their number; changing it
        // would shift every field behind them.
        for (const quint8 colour : character.colours)
            u8(colour);
        u8(character.addOns);
        u8(entry.group);
        u32(0); // not read by the client
    }
}

void TServerMessageWriter::friendInvites(const std::vector<TFriendInvite> &invites)
{
    u8(FriendSystemData);
    u8(InvitesKind);
    u16(static_cast<quint16>(invites.size()));
    for (const TFriendInvite &invite : invites) {
        u8(invite.sentByPlayer);
        u32(invite.accountID);
        string16(invite.mainCharacter);
        string16(invite.title);
        string16(invite.inviter);
        u32(invite.date);
    }
}

void TServerMessageWriter::friendBlacklist(const std::vector<TBlacklistedAccount> &accounts)
{
    u8(FriendSystemData);
    u8(BlacklistKind);
    u16(static_cast<quint16>(accounts.size()));
    for (const TBlacklistedAccount &account : accounts) {
        u32(account.accountID);
        string16(account.mainCharacter);
        u32(account.date);
    }
}

void TServerMessageWriter::friendAccountFound(const TFoundAccount &account)
{
    u8(FriendSystemData);
    u8(AccountSearchKind);
    u32(account.accountID);
    u8(account.friendOrInvited);
    u8(account.blacklisted);
    u8(account.showsAccountInfo);
    // The flag written just before tells the reader whether this block is there. If it is false,
    // nothing stands in for the online state, last login, premium state, loyalty title and badges:
    // the count of characters follows at once.
    if (account.showsAccountInfo) {
        u8(account.online);
        u32(account.lastLogin);
        u8(account.premium);
        string16(account.loyaltyTitle);
        u8(static_cast<quint8>(account.badges.size()));
        for (const auto &[badgeID, name] : account.badges) {
            u32(badgeID);
            string16(name);
        }
    }
    u8(static_cast<quint8>(account.characters.size()));
    for (const TSearchedCharacter &searched : account.characters) {
        // The same character type as in friendList, but in another layout: the account id is
        // missing, as it stands once at the head of the message, and the flags for main character
        // and online sit between the other fields. A change to one loop does not carry over to the
        // other.
        const TFriendCharacter &character = searched.character;
        u32(character.characterID);
        string16(character.name);
        u8(searched.mainCharacter);
        string16(character.title);
        string16(character.world);
        string16(character.vocation);
        u16(character.level);
        u8(searched.online);
        u16(character.outfitID);
        for (const quint8 colour : character.colours)
            u8(colour);
        u8(character.addOns);
    }
}

void TServerMessageWriter::friendAccountNotFound()
{
    u8(FriendSystemData);
    u8(ErrorKind);
    u8(NoAccountFoundError);
}

void TServerMessageWriter::friendBadges(const std::vector<TFriendBadge> &badges)
{
    u8(FriendSystemData);
    u8(BadgesKind);
    // There must be at most 255 badges: the cast would turn 256 into 0 while the loop still wrote
    // them all.
    u8(static_cast<quint8>(badges.size()));
    for (const TFriendBadge &badge : badges) {
        u32(badge.badgeID);
        string16(badge.name);
        string16(badge.description);
        u8(badge.unlocked);
        u8(badge.visible);
    }
}

void TServerMessageWriter::friendVisibility(const std::vector<TFriendVisibility> &settings)
{
    u8(FriendSystemData);
    u8(VisibilityKind);
    u8(static_cast<quint8>(settings.size()));
    for (const TFriendVisibility &setting : settings) {
        u8(setting.group);
        u8(setting.showCharacterInfo);
        u8(setting.showAccountInfo);
        u8(setting.allowInspect);
    }
}

void TServerMessageWriter::friendNotice(quint8 kind)
{
    u8(FriendSystemData);
    // Nothing follows the kind, so this suits only kinds without a body. FriendListKind, for one,
    // needs the count that friendList writes.
    u8(kind);
}

} // namespace dravo::testserver
