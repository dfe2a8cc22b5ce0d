#include "friends/handlers/TFriendsProtocolMessageHandler.h"

#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/SocialMessages.pb.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(friendsHandlerLog, "dravo.friends.handler")

namespace dravo::friends {

namespace pp = dravo::protobuf::protocol;

namespace {

enum EFriendSystemDataType {
    ErrorAnswer = 0,
    NewInvitation = 1,
    FriendListData = 2,
    InvitationLists = 3,
    BlacklistData = 4,
    AccountSearchResult = 5,
    AccountBadges = 6,
    NewFriendship = 7,
    VisibilitySettings = 8,
};

enum EFriendSystemErrorKind {
    CannotUseFriendSystem = 0,
    ErrorWithText = 1,
    NoAccountFound = 2,
};

constexpr std::int32_t AcceptInvitationAction = 4;
constexpr std::int32_t SearchAccountAction = 11;

constexpr std::uint32_t FirstAddonBit = 0x1;
constexpr std::uint32_t SecondAddonBit = 0x2;

QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

TAccountCharacterListEntry characterOf(const pp::FriendCharacterData &data)
{
    TAccountCharacterListEntry character;
    character.isMainCharacter = data.is_main_character();
    character.accountId = data.account_id();
    character.characterId = data.character_id();
    character.name = textOf(data.name());
    character.title = textOf(data.title());
    character.world = textOf(data.world());
    character.vocation = textOf(data.vocation());
    character.level = static_cast<std::uint16_t>(data.level());
    const pp::Outfit &outfit = data.outfit();
    character.outfitId = static_cast<std::uint16_t>(outfit.look_type());
    character.headColor = static_cast<std::uint8_t>(outfit.colors().head());
    character.torsoColor = static_cast<std::uint8_t>(outfit.colors().body());
    character.legsColor = static_cast<std::uint8_t>(outfit.colors().legs());
    character.detailColor = static_cast<std::uint8_t>(outfit.colors().feet());
    character.addon1 = (outfit.addons() & FirstAddonBit) != 0;
    character.addon2 = (outfit.addons() & SecondAddonBit) != 0;
    return character;
}

TFriendEntries friendListOf(const pp::GameserverMessageFriendSystemData &message)
{
    TFriendEntries friends;
    friends.reserve(static_cast<std::size_t>(message.friends_size()));
    for (const pp::FriendListEntry &entry : message.friends()) {
        TFriendList::TFriendEntry friendEntry;
        static_cast<TAccountCharacterListEntry &>(friendEntry) = characterOf(entry.character());
        friendEntry.isOnline = false;
        friendEntry.friendGroup = friendGroupFromProtocol(entry.friend_group());
        friends.push_back(std::move(friendEntry));
    }
    return friends;
}

TInviteList::TInviteListEntry inviteOf(const pp::FriendInviteListEntry &entry)
{
    const pp::FriendCharacterData &character = entry.character();
    TInviteList::TInviteListEntry invite;
    invite.isMainCharacter = character.is_main_character();
    invite.accountId = character.account_id();
    invite.mainCharacterName = textOf(character.name());
    invite.title = textOf(character.title());
    invite.inviterName = textOf(entry.inviter_name());
    invite.inviteDate = entry.invite_date();
    return invite;
}

TBlacklist::TBlacklistEntry blacklistEntryOf(const pp::FriendBlacklistEntry &entry)
{
    const pp::FriendCharacterData &character = entry.character();
    TBlacklist::TBlacklistEntry blacklisted;
    blacklisted.isMainCharacter = character.is_main_character();
    blacklisted.accountId = character.account_id();
    blacklisted.mainCharacterName = textOf(character.name());
    blacklisted.blacklistDate = entry.blacklist_date();
    return blacklisted;
}

TAccountSearchResult searchResultOf(const pp::FriendAccountSearchResults &results)
{
    TAccountSearchResult result;
    result.accountId = results.account_id();
    result.isFriendOrInvited = results.search_flag_4();
    result.isOnBlacklist = results.search_flag_5();
    result.showAccountInfo = results.search_flag_1();
    // An account that hides its information hides it even where the server filled it.
    if (result.showAccountInfo) {
        result.lastGameLogin = results.search_value_7();
        result.isOnline = results.search_flag_2();
        result.isPremium = results.search_flag_3();
        result.loyaltyTitle = textOf(results.search_text_8());
        for (const pp::FriendAccountSearchBadgeInfo &badge : results.badges())
            result.badges.push_back({ badge.badge_id(), textOf(badge.badge_name()), QString(), true, true });
    }
    for (const pp::FriendCharacterData &data : results.characters()) {
        TAccountCharacterListEntry character = characterOf(data);
        character.accountId = 0;
        character.isOnline = data.is_online();
        result.characters.push_back(std::move(character));
    }
    return result;
}

std::vector<TAccountBadge> badgesOf(const pp::GameserverMessageFriendSystemData &message)
{
    std::vector<TAccountBadge> badges;
    badges.reserve(static_cast<std::size_t>(message.badges_size()));
    for (const pp::FriendBadgeEntry &badge : message.badges()) {
        badges.push_back({ badge.badge_id(), textOf(badge.badge_name()), textOf(badge.badge_description()),
            badge.is_unlocked(), badge.is_visible() });
    }
    return badges;
}

std::vector<TVisibilitySetting> visibilitySettingsOf(const pp::GameserverMessageFriendSystemData &message)
{
    std::vector<TVisibilitySetting> settings;
    settings.reserve(static_cast<std::size_t>(message.group_settings_size()));
    for (const pp::FriendSettingsEntry &entry : message.group_settings()) {
        settings.push_back({ friendGroupFromProtocol(entry.friend_group()), entry.show_character_info(),
            entry.show_account_info(), entry.allow_inspection() });
    }
    return settings;
}

} // namespace

TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(
    std::shared_ptr<TFriendsStorage> pFriendsStorage)
    : m_pFriendsStorage(std::move(pFriendsStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

void TFriendsProtocolMessageHandler::sendAccountSearch(const QString &CharacterName)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(SearchAccountAction);
    message.set_text_4(CharacterName.toStdString());
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::sendInviteAnswer(std::uint32_t AccountID, EFriendGroup Group)
{
    const std::int32_t group = friendshipGroupToProtocol(Group);
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(AcceptInvitationAction);
    message.set_value_2(AccountID);
    message.set_value_3(group);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(
    const pp::GameserverMessageFriendSystemData &FriendSystemDataMessage)
{
    try {
        applyFriendSystemData(FriendSystemDataMessage);
    } catch (const std::runtime_error &error) {
        // The list under construction is dropped before it reaches a storage.
        qCWarning(friendsHandlerLog) << "Dropping friend system data of type"
                                     << FriendSystemDataMessage.kind() << ":" << error.what();
    }
}

void TFriendsProtocolMessageHandler::applyFriendSystemData(
    const pp::GameserverMessageFriendSystemData &message)
{
    switch (message.kind()) {
    case ErrorAnswer:
        handleError(message);
        break;
    case NewInvitation:
        emit newFriendInviteReceived();
        break;
    case FriendListData:
        m_pFriendsStorage->getFriendsFriendListStorage()->replaceFriendList(friendListOf(message));
        break;
    case InvitationLists: {
        TInviteEntries sent;
        TInviteEntries received;
        for (const pp::FriendInviteListEntry &entry : message.invites())
            (entry.direction_flag() ? sent : received).push_back(inviteOf(entry));
        m_pFriendsStorage->getFriendsInviteStorage()->replaceInviteLists(
            std::move(sent), std::move(received));
        break;
    }
    case BlacklistData: {
        TBlacklistEntries blacklist;
        blacklist.reserve(static_cast<std::size_t>(message.blacklist_size()));
        for (const pp::FriendBlacklistEntry &entry : message.blacklist())
            blacklist.push_back(blacklistEntryOf(entry));
        m_pFriendsStorage->getFriendsInviteStorage()->replaceBlacklist(std::move(blacklist));
        break;
    }
    case AccountSearchResult:
        m_pFriendsStorage->getFriendsAccountSearchStorage()->setSearchResult(
            searchResultOf(message.account_search_results()));
        break;
    case AccountBadges:
        m_pFriendsStorage->replaceAccountBadges(badgesOf(message));
        break;
    case NewFriendship:
        emit newFriendshipReceived();
        break;
    case VisibilitySettings:
        m_pFriendsStorage->replaceVisibilitySettings(visibilitySettingsOf(message));
        break;
    default:
        qCWarning(friendsHandlerLog) << "Ignoring friend system data of the unknown type" << message.kind();
        break;
    }
}

void TFriendsProtocolMessageHandler::handleError(const pp::GameserverMessageFriendSystemData &message)
{
    const pp::FriendDataError &error = message.error();
    switch (error.error_kind()) {
    case CannotUseFriendSystem:
        emit cannotUseFriendSystemError();
        break;
    case ErrorWithText:
        emit genericFriendSystemError(textOf(error.error_text()));
        break;
    case NoAccountFound: {
        const auto &pSearchStorage = m_pFriendsStorage->getFriendsAccountSearchStorage();
        pSearchStorage->setSearchResult({});
        pSearchStorage->announceNoResultsFound();
        break;
    }
    default:
        break;
    }
    emit errorReceived();
}

} // namespace dravo::friends
