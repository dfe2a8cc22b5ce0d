/*
 * Builds the action lists for the context menus of chat tabs and chat lines. For a tab, the
 * identifier leads to the channel in the storage, and the state of that channel decides which half
 * of each show/hide or mute/unmute pair is offered; without an identifier the list offers the open
 * channels for the secondary view. For a line, the kind of the entry decides what can be copied or
 * reported. Nothing is carried out here: the lists are built afresh on each call and reflect the
 * state at that moment.
 */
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
    // Going through a document removes the tags and also decodes entities: "<b>a &amp; b</b>"
    // becomes "a & b", which is what the user sees in the row.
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
    // Null when the storage does not list the channel. The menu then stops after the actions that
    // need no more than the identifier: clear, save and, if closable, close.
    const std::shared_ptr<TChatChannel> pChannel = m_pChatChannelStorage->getChatChannel(pIdentifier);
    const bool secondary = pChannel && pChannel->isShownAsSecondary();
    const bool closable = pIdentifier->isClosable();

    TGameActionList actions { std::make_shared<TGameActionContextMenu>(),
        channelAction(EGameActionType::ClearChatChannel, pIdentifier),
        std::make_shared<TGameActionVisibleChatChannel>(EGameActionType::SaveChatChannel, secondary) };
    if (closable)
        actions.push_back(channelAction(EGameActionType::CloseChatChannel, pIdentifier));
    if (!pChannel)
        return actions;
    // Only a closable channel can switch its server messages on or off; for the others the menu
    // offers no such choice. The action names what the click will do, so a channel that shows them
    // gets the hiding one.
    if (closable) {
        actions.push_back(
            channelAction(pChannel->showsServerMessages() ? EGameActionType::HideServerMessagesInChatChannel
                                                          : EGameActionType::ShowServerMessagesInChatChannel,
                pIdentifier));
    }
    const auto *pServerChannel = dynamic_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get());
    // The 0 is only a filler for channels without a server id; both uses below test pServerChannel
    // first, so it is never taken for a real id.
    const std::uint16_t channelId = pServerChannel ? pServerChannel->getChannelId() : 0;
    if (pChannel->isOwnChannel()) {
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(
            EGameActionType::InviteToOwnChatChannel, secondary));
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(
            EGameActionType::ExcludeFromOwnChatChannel, secondary));
        if (pServerChannel && isGuildChannelId(channelId))
            actions.push_back(std::make_shared<TGameActionGetGuildMessage>());
    }
    if (pServerChannel && hasJoinLeaveMessages(channelId)) {
        // This setting lives in the client options and not in the channel, so the action carries
        // no identifier, unlike the switches around it.
        const bool shown =
            m_pClientOptions->getBoolOption(config::EClientOption::consoleShowJoinLeaveMessages);
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(
            shown ? EGameActionType::HideJoinLeaveMessages : EGameActionType::ShowJoinLeaveMessages));
    }
    actions.push_back(
        channelAction(secondary ? EGameActionType::HideAsSecondaryChat : EGameActionType::ShowAsSecondaryChat,
            pIdentifier));
    // The server log gets no mute switch; every other channel found in the storage does.
    if (!isOfKind(*pIdentifier, EChatChannelIdentifierKind::SERVER_LOG)) {
        actions.push_back(channelAction(
            pChannel->isMuted() ? EGameActionType::UnmuteChatChannel : EGameActionType::MuteChatChannel,
            pIdentifier));
    }
    return actions;
}

TGameActionList TChatGameActionProvider::getSecondaryChannelChoices() const
{
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> identifiers =
        m_pChatChannelStorage->getChatChannelIdentifiers();
    // The order is that of QString's operator<, which compares code units, so capitals sort before
    // small letters: "Trade" comes before "help". Channels with the same text keep the order in
    // which the storage lists them.
    std::stable_sort(identifiers.begin(), identifiers.end(), [](const auto &pLeft, const auto &pRight) {
        return pLeft->getDisplayText() < pRight->getDisplayText();
    });
    TGameActionList actions { std::make_shared<TGameActionContextMenu>() };
    for (const auto &pIdentifier : identifiers)
        actions.push_back(channelAction(EGameActionType::SelectAsSecondaryChat, pIdentifier));
    return actions;
}

TGameActionList TChatGameActionProvider::getChatEntryGameActions(const QString &richText,
    const TChatEntry &entry, const QString &selectedText, const QString &playerName, bool secondaryView) const
{
    TGameActionList actions { std::make_shared<TGameActionContextMenu>(),
        std::make_shared<TGameActionVisibleChatChannel>(
            EGameActionType::SelectAllInChatChannel, secondaryView),
        std::make_shared<TGameActionCopyChatEntryToClipboard>(plainTextOf(richText)) };
    const bool named = entry.kind == EChatEntryKind::NAMED || entry.kind == EChatEntryKind::NAMED_WITH_LEVEL;
    if (named)
        actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(entry.speakerName));
    if (!selectedText.isEmpty()) {
        actions.push_back(std::make_shared<TGameActionCopyTextToClipboard>(
            input::EGameActionType::CopyTextToClipboard, selectedText));
    }
    // A typo can be reported for lines without a speaker level, a statement only for lines with
    // one. Loot lines match neither case and get just the copying actions.
    if (entry.kind == EChatEntryKind::PLAIN || entry.kind == EChatEntryKind::NAMED)
        actions.push_back(std::make_shared<TGameActionReportTypo>(entry.text, entry.speakerName));
    if (entry.kind == EChatEntryKind::NAMED_WITH_LEVEL) {
        // Players get no actions against themselves. The comparison is exact, case included, so
        // playerName has to be spelled as in the entry.
        if (entry.speakerName != playerName) {
            m_pGenericChatGameActionProvider->addPlayerNameGameActions(actions, entry.speakerName);
            actions.push_back(std::make_shared<TGameActionReportStatement>(
                entry.speakerName, static_cast<std::int32_t>(entry.statementId), entry.text));
        }
        // Outside the name check, so it depends only on the mark in the entry.
        if (entry.traded)
            actions.push_back(std::make_shared<TGameActionRecentlyTraded>(entry.speakerName));
    }
    return actions;
}

} // namespace dravo::chat
