#include "chat/providers/TChatGameActionProvider.h"

#include "chat/channel/ServerChannelIds.h"
#include "chat/channel/TChatChannel.h"
#include "chat/storage/TChatChannelStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"

#include <QTextDocument>

#include <algorithm>

namespace dravo::chat {
namespace {

using namespace input;

std::shared_ptr<IGameAction> channelAction(
    EGameActionType type, const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    return std::make_shared<TGameActionChatChannel>(type, pIdentifier);
}

// What the row shows, without its markup.
QString plainTextOf(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

} // namespace

TChatGameActionProvider::TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

TGameActionList TChatGameActionProvider::getChannelGameActions(
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
{
    if (!pIdentifier)
        return getSecondaryChannelChoices();
    const std::shared_ptr<TChatChannel> pChannel = m_pChatChannelStorage->getChatChannel(pIdentifier);
    const bool secondary = pChannel && pChannel->isShownAsSecondary();
    const bool closable = pIdentifier->isClosable();

    TGameActionList actions { std::make_shared<TGameActionContextMenu>(),
        channelAction(GAME_ACTION_CLEAR_CHAT_CHANNEL, pIdentifier),
        std::make_shared<TGameActionVisibleChatChannel>(GAME_ACTION_SAVE_CHAT_CHANNEL, secondary) };
    if (closable)
        actions.push_back(channelAction(GAME_ACTION_CLOSE_CHAT_CHANNEL, pIdentifier));
    if (!pChannel)
        return actions;
    if (closable) {
        actions.push_back(
            channelAction(pChannel->showsServerMessages() ? GAME_ACTION_HIDE_SERVER_MESSAGES_IN_CHAT_CHANNEL
                                                          : GAME_ACTION_SHOW_SERVER_MESSAGES_IN_CHAT_CHANNEL,
                pIdentifier));
    }
    const auto *pServerChannel = dynamic_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get());
    const std::uint16_t channelId = pServerChannel ? pServerChannel->getChannelId() : 0;
    if (pChannel->isOwnChannel()) {
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(
            GAME_ACTION_INVITE_TO_OWN_CHAT_CHANNEL, secondary));
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(
            GAME_ACTION_EXCLUDE_FROM_OWN_CHAT_CHANNEL, secondary));
        if (pServerChannel && isGuildChannelId(channelId))
            actions.push_back(std::make_shared<TGameActionGetGuildMessage>());
    }
    if (pServerChannel && hasJoinLeaveMessages(channelId)) {
        const bool shown =
            m_pClientOptions->getBoolOption(config::EClientOption::consoleShowJoinLeaveMessages);
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(
            shown ? GAME_ACTION_HIDE_JOIN_LEAVE_MESSAGES : GAME_ACTION_SHOW_JOIN_LEAVE_MESSAGES));
    }
    actions.push_back(channelAction(
        secondary ? GAME_ACTION_HIDE_AS_SECONDARY_CHAT : GAME_ACTION_SHOW_AS_SECONDARY_CHAT, pIdentifier));
    if (!isOfKind(*pIdentifier, EChatChannelIdentifierKind::SERVER_LOG)) {
        actions.push_back(channelAction(
            pChannel->isMuted() ? GAME_ACTION_UNMUTE_CHAT_CHANNEL : GAME_ACTION_MUTE_CHAT_CHANNEL,
            pIdentifier));
    }
    return actions;
}

TGameActionList TChatGameActionProvider::getSecondaryChannelChoices() const
{
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> identifiers =
        m_pChatChannelStorage->getChatChannelIdentifiers();
    std::stable_sort(identifiers.begin(), identifiers.end(), [](const auto &pLeft, const auto &pRight) {
        return pLeft->getDisplayText() < pRight->getDisplayText();
    });
    TGameActionList actions { std::make_shared<TGameActionContextMenu>() };
    for (const auto &pIdentifier : identifiers)
        actions.push_back(channelAction(GAME_ACTION_SELECT_AS_SECONDARY_CHAT, pIdentifier));
    return actions;
}

TGameActionList TChatGameActionProvider::getChatEntryGameActions(const QString &richText,
    const TChatEntry &entry, const QString &selectedText, const QString &playerName, bool secondaryView) const
{
    TGameActionList actions { std::make_shared<TGameActionContextMenu>(),
        std::make_shared<TGameActionVisibleChatChannel>(
            GAME_ACTION_SELECT_ALL_IN_CHAT_CHANNEL, secondaryView),
        std::make_shared<TGameActionCopyChatEntryToClipboard>(plainTextOf(richText)) };
    const bool named = entry.kind == EChatEntryKind::NAMED || entry.kind == EChatEntryKind::NAMED_WITH_LEVEL;
    if (named)
        actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(entry.speakerName));
    if (!selectedText.isEmpty()) {
        actions.push_back(std::make_shared<TGameActionCopyTextToClipboard>(
            input::GAME_ACTION_COPY_TEXT_TO_CLIPBOARD, selectedText));
    }
    if (entry.kind == EChatEntryKind::PLAIN || entry.kind == EChatEntryKind::NAMED)
        actions.push_back(std::make_shared<TGameActionReportTypo>(entry.text, entry.speakerName));
    if (entry.kind == EChatEntryKind::NAMED_WITH_LEVEL) {
        if (entry.speakerName != playerName) {
            m_pGenericChatGameActionProvider->addPlayerNameGameActions(actions, entry.speakerName);
            actions.push_back(std::make_shared<TGameActionReportStatement>(
                entry.speakerName, static_cast<std::int32_t>(entry.statementId), entry.text));
        }
        if (entry.traded)
            actions.push_back(std::make_shared<TGameActionRecentlyTraded>(entry.speakerName));
    }
    return actions;
}

} // namespace dravo::chat
