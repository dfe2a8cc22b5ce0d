/*
 * Keeps the list of chat channels and sorts each arriving line into the right one. A line is first
 * made into an entry and then goes to the channel it names, to the local chat, or to every channel
 * that shows server messages. openChatChannel is the one place where channels are created, and it
 * limits their number, so callers must cope with a null result. A channel closed by the server
 * stays listed and can be reopened; closeChatChannel takes it off the list. Signals are emitted
 * during this work, and their readers may call back into the storage.
 */
#include "chat/storage/TChatChannelStorage.h"

#include "chat/channel/ServerChannelIds.h"
#include "chat/channel/TChatChannel.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "creatures/creature/TCreature.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/ShortenedText.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace dravo::chat {
namespace {

// The sounds of a line that arrives: in its own channel, and a private
// message that has no conversation open and lands in the local chat.
constexpr int ChatMessageArrivedSound = 2782;
constexpr int PrivateMessageInLocalChatSound = 2783;

const QColor ParticipantsColor = QColor(shared::style::MessageColor);

// Null means "not a server channel", and callers use it as that test. The kind is asked first, so
// the cast is tried only on identifiers that claim to be one.
const TChannelIDChatChannelIdentifier *asServerChannel(const TChatChannelIdentifierBase &identifier)
{
    if (!isOfKind(identifier, EChatChannelIdentifierKind::CHANNEL_ID))
        return nullptr;
    return dynamic_cast<const TChannelIDChatChannelIdentifier *>(&identifier);
}

// The base of all entries built here: it leaves the kind at its default, and the callers that need
// another one set it afterwards.
TChatEntry plainEntry(const QDateTime &time, const QColor &color, const QString &text)
{
    TChatEntry entry;
    entry.time = time;
    entry.text = text;
    entry.color = color;
    return entry;
}

TChatEntry statementEntry(const QDateTime &time, const QColor &color, const QString &text,
    const QString &speakerName, std::uint16_t level, bool traded, std::uint32_t statementId)
{
    TChatEntry entry = plainEntry(time, color, text);
    entry.kind = EChatEntryKind::NAMED_WITH_LEVEL;
    entry.speakerName = speakerName;
    entry.speakerLevel = level;
    entry.traded = traded;
    entry.statementId = statementId;
    return entry;
}

} // namespace

TChatChannelStorage::TChatChannelStorage(
    std::uint32_t maximumNumberOfEntries, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory)
    : m_MaximumNumberOfEntries(maximumNumberOfEntries)
    , m_pClientChatEntryFactory(std::move(pClientChatEntryFactory))
{
    // These two signals reach no outside reader, since nobody can connect before the constructor
    // is done. Readers that come later find the two channels through getChatChannelIdentifiers.
    m_pLocalChatChannel = openChatChannel(std::make_shared<TLocalChatChannelIdentifier>(), true);
    m_pServerLogChannel = openChatChannel(std::make_shared<TServerLogChannelIdentifier>(), true);
}

TChatChannelStorage::~TChatChannelStorage() = default;

void TChatChannelStorage::addToServerMessageChannels(const TChatEntry &entry)
{
    // By index: a reader that reacts to the line may open or remove channels.
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        // The copied pointer keeps the channel alive while it takes the line, even if a reader
        // removes it from the list meanwhile.
        const std::shared_ptr<TChatChannel> pChannel = m_Channels[index];
        if (pChannel->showsServerMessages())
            pChannel->addEntry(entry);
    }
}

// The player's own lines arrive silently, all others with the sound. m_PlayerName is already in
// small letters, so only the speaker's name is converted. While the player is not known yet the
// name is empty, and each line counts as somebody else's.
void TChatChannelStorage::addStatement(TChatChannel &channel, const TChatEntry &entry, int soundId)
{
    if (!m_PlayerName.isEmpty() && entry.speakerName.toLower() == m_PlayerName)
        channel.addEntry(entry);
    else
        channel.addEntryWithSound(entry, soundId);
}

void TChatChannelStorage::addSystemMessage(const QDateTime &time, const QColor &color, const QString &text)
{
    addToServerMessageChannels(plainEntry(time, color, text));
}

void TChatChannelStorage::addLootMessage(const QDateTime &time, const QColor &color, const QString &text)
{
    TChatEntry entry = plainEntry(time, color, text);
    entry.kind = EChatEntryKind::LOOT;
    // With a loot channel open, loot goes there and nowhere else; otherwise it is shown like a
    // server message.
    if (m_pLootChannel)
        m_pLootChannel->addEntry(entry);
    else
        addToServerMessageChannels(entry);
}

void TChatChannelStorage::addLocalChatEntry(const QDateTime &time, const QColor &color, const QString &text,
    const QString &speakerName, std::uint16_t level, bool traded, std::uint32_t statementId)
{
    // Level 0 stands for a speaker without a level. Such a line becomes a NAMED entry and drops
    // the traded mark and the statement id, so the context menu offers a typo report for it and no
    // statement report.
    if (level != 0) {
        m_pLocalChatChannel->addEntry(
            statementEntry(time, color, text, speakerName, level, traded, statementId));
        return;
    }
    TChatEntry entry = plainEntry(time, color, text);
    entry.kind = EChatEntryKind::NAMED;
    entry.speakerName = speakerName;
    m_pLocalChatChannel->addEntry(entry);
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openNpcChannel()
{
    // Every line of the conversation brings its tab forward again.
    return openChatChannel(std::make_shared<TNpcChatChannelIdentifier>(), true);
}

void TChatChannelStorage::addNpcMessage(
    const QDateTime &time, const QColor &color, const QString &text, const QString &speakerName)
{
    TChatEntry entry = plainEntry(time, color, text);
    entry.kind = EChatEntryKind::NAMED;
    entry.speakerName = speakerName;
    // Null when the channel had to be created and the limit was already reached; the line is then
    // dropped.
    if (const std::shared_ptr<TChatChannel> pChannel = openNpcChannel())
        pChannel->addEntryWithSound(entry, ChatMessageArrivedSound);
}

void TChatChannelStorage::addNpcChatEntry(const QDateTime &time, const QColor &color, const QString &text,
    const QString &speakerName, std::uint16_t level)
{
    // Passes false and 0 for the traded mark and the statement id, as the caller supplies neither,
    // and adds the line without a sound, unlike addNpcMessage.
    if (const std::shared_ptr<TChatChannel> pChannel = openNpcChannel())
        pChannel->addEntry(statementEntry(time, color, text, speakerName, level, false, 0));
}

void TChatChannelStorage::addChannelMessage(const QDateTime &time, const QColor &color,
    std::uint16_t channelId, const QString &text, const QString &speakerName, std::uint16_t level,
    bool traded, std::uint32_t statementId)
{
    // A message for a channel that is not open, or that the server has closed, is dropped without
    // a trace. addChannelText differs here: it falls back to the channels that show server
    // messages.
    if (const std::shared_ptr<TChatChannel> pChannel = getOpenServerChannel(channelId)) {
        addStatement(*pChannel, statementEntry(time, color, text, speakerName, level, traded, statementId),
            ChatMessageArrivedSound);
    }
}

void TChatChannelStorage::addChannelText(
    const QDateTime &time, const QColor &color, std::uint16_t channelId, const QString &text)
{
    if (const std::shared_ptr<TChatChannel> pChannel = getOpenServerChannel(channelId))
        pChannel->addEntry(plainEntry(time, color, text));
    else
        addToServerMessageChannels(plainEntry(time, color, text));
}

void TChatChannelStorage::addChannelTextIfOpen(
    const QDateTime &time, const QColor &color, std::uint16_t channelId, const QString &text)
{
    if (const std::shared_ptr<TChatChannel> pChannel = getOpenServerChannel(channelId))
        pChannel->addEntry(plainEntry(time, color, text));
}

void TChatChannelStorage::addPrivateMessageEntry(const QDateTime &time, const QColor &color,
    const QString &partnerName, const QString &text, const QString &speakerName, std::uint16_t level,
    bool traded, std::uint32_t statementId)
{
    const TChatEntry entry = statementEntry(time, color, text, speakerName, level, traded, statementId);
    // The conversation is looked up by the partner, while the entry names the speaker, who may be
    // the player. The lookup opens nothing: without a conversation the line lands in the local
    // chat, with a sound of its own.
    if (const std::shared_ptr<TChatChannel> pConversation =
            getChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(partnerName)))
        addStatement(*pConversation, entry, ChatMessageArrivedSound);
    else
        addStatement(*m_pLocalChatChannel, entry, PrivateMessageInLocalChatSound);
}

void TChatChannelStorage::addServerLogStatement(const QDateTime &time, const QColor &color,
    const QString &text, const QString &speakerName, std::uint16_t level, bool traded,
    std::uint32_t statementId)
{
    addToServerMessageChannels(statementEntry(time, color, text, speakerName, level, traded, statementId));
}

// Returns the listed channel if there is one, otherwise a new one, or null when the list is full.
// A closed channel is still listed, so it comes back with its old lines. The activate flag counts
// only for a new channel; reopening a private conversation always sets it to true.
std::shared_ptr<TChatChannel> TChatChannelStorage::openChatChannel(
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier, bool activate)
{
    if (std::shared_ptr<TChatChannel> pChannel = getChatChannel(pIdentifier)) {
        pChannel->setClosed(false);
        emit chatChannelReopend(pIdentifier);
        if (isOfKind(*pIdentifier, EChatChannelIdentifierKind::MESSAGE_TO))
            pChannel->setActivatedOnOpen(true);
        return pChannel;
    }
    // Tested only after the search, so a channel that is already listed can be reopened even when
    // the list is full.
    if (m_Channels.size() >= MaximumNumberOfChannels) {
        logRefusedChannel(*pIdentifier);
        return nullptr;
    }
    auto pChannel = std::make_shared<TChatChannel>(m_MaximumNumberOfEntries, pIdentifier);
    pChannel->setActivatedOnOpen(activate);
    // The introduction is the channel's first line, there before anybody follows it.
    if (const TChannelIDChatChannelIdentifier *pServerChannel = asServerChannel(*pIdentifier)) {
        const std::uint16_t channelId = pServerChannel->getChannelId();
        if (isHelpChannelId(channelId))
            pChannel->addEntry(m_pClientChatEntryFactory->createHelpChannelIntroductionEntry());
        else if (isAdvertisingChannelId(channelId))
            pChannel->addEntry(m_pClientChatEntryFactory->createAdvertisingChannelIntroductionEntry());
    } else if (isOfKind(*pIdentifier, EChatChannelIdentifierKind::LOOT)) {
        // Remembered so that addLootMessage finds it without a search; closeChatChannel must clear
        // it again.
        m_pLootChannel = pChannel;
    }
    // Listed and connected before the signal goes out, so that a reader of newChatChannelOpened
    // can look the channel up and lines it adds at once are followed as well.
    m_Channels.push_back(pChannel);
    connect(
        pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    emit newChatChannelOpened(pIdentifier);
    return pChannel;
}

// The first refusal is logged, then the tenth, the hundredth and so on: a
// server that opens channels without end writes a handful of lines, not one
// for every channel.
void TChatChannelStorage::logRefusedChannel(const TChatChannelIdentifierBase &identifier)
{
    ++m_RefusedChannels;
    std::uint64_t logged = 1;
    // Finds the smallest power of ten that is not below the count, and logs only if the two are
    // equal. At 10 refusals the loop stops at 10 and the line is written; at 11 it goes on to 100
    // and nothing is.
    while (logged < m_RefusedChannels)
        logged *= 10;
    if (logged != m_RefusedChannels)
        return;
    // The name is shortened because it can come from the server and may be of any length.
    qWarning().noquote() << "The channel" << shared::shortenedText(identifier.getDisplayText(), 40)
                         << "is not opened:" << MaximumNumberOfChannels << "channels are open already,"
                         << m_RefusedChannels << "refused so far";
}

void TChatChannelStorage::openServerChannel(std::uint16_t channelId, const QString &name, bool own,
    const QStringList &participants, const QStringList & /*invited*/, const QDateTime &time)
{
    // For a channel that is still listed this reopens the old one, so the ownership is set anew
    // and the line of participants is added below the earlier lines.
    const std::shared_ptr<TChatChannel> pChannel =
        openChatChannel(std::make_shared<TChannelIDChatChannelIdentifier>(name, channelId), true);
    if (!pChannel)
        return;
    pChannel->setOwnChannel(own);
    if (!participants.isEmpty()) {
        pChannel->addEntry(plainEntry(time, ParticipantsColor,
            qtTrId("chat_channel_participants").arg(participants.join(QStringLiteral(", ")))));
    }
}

void TChatChannelStorage::openPrivateConversation(const QString &partnerName, bool activate)
{
    // The result is not needed: if the list is full, no conversation is opened, and
    // addPrivateMessageEntry keeps sending the partner's lines to the local chat.
    openChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(partnerName), activate);
}

// The server's side of closing: the channel gets a last line and is marked closed, but keeps its
// place in the list so that its text can still be read. Since only open channels are searched, a
// second call for the same id finds nothing and adds no second line.
void TChatChannelStorage::closeServerChannel(std::uint16_t channelId)
{
    const std::shared_ptr<TChatChannel> pChannel = getOpenServerChannel(channelId);
    if (!pChannel)
        return;
    pChannel->addEntry(isTeamFinderChannelId(channelId)
            ? m_pClientChatEntryFactory->createTeamFinderChannelClosedEntry()
            : m_pClientChatEntryFactory->createChannelClosedEntry());
    pChannel->setClosed(true);
}

void TChatChannelStorage::clearAllChannels()
{
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        const std::shared_ptr<TChatChannel> pChannel = m_Channels[index];
        pChannel->clearEntries();
    }
}

// Removes the channel from the list altogether, whereas closeServerChannel only marks it.
// Identifiers that are not closable are ignored.
void TChatChannelStorage::closeChatChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    if (!pIdentifier || !pIdentifier->isClosable())
        return;
    const std::shared_ptr<TChatChannel> pChannel = getChatChannel(pIdentifier);
    if (!pChannel)
        return;
    // Announced while the channel is still listed, so readers can still find it.
    emit chatChannelRemoved(pChannel->getIdentifier());
    // Without this the pointer would keep the removed channel alive, and loot would go on
    // vanishing into it instead of returning to the channels with server messages.
    if (pChannel == m_pLootChannel)
        m_pLootChannel.reset();
    m_Channels.erase(std::find(m_Channels.begin(), m_Channels.end(), pChannel));
}

// Finds closed channels too, which is what lets openChatChannel reopen them. The kinds are
// compared first, so isEqual is only asked about an identifier of the same kind.
std::shared_ptr<TChatChannel> TChatChannelStorage::getChatChannel(
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
{
    if (!pIdentifier)
        return nullptr;
    for (const auto &pChannel : m_Channels) {
        const TChatChannelIdentifierBase &identifier = *pChannel->getIdentifier();
        if (identifier.getKind() == pIdentifier->getKind() && identifier.isEqual(*pIdentifier))
            return pChannel;
    }
    return nullptr;
}

// Skips closed channels, unlike getChatChannel, so that lines are not added to a channel the
// server has ended.
std::shared_ptr<TChatChannel> TChatChannelStorage::getOpenServerChannel(std::uint16_t channelId) const
{
    for (const auto &pChannel : m_Channels) {
        const TChannelIDChatChannelIdentifier *pIdentifier = asServerChannel(*pChannel->getIdentifier());
        if (pIdentifier && !pChannel->isClosed() && pIdentifier->getChannelId() == channelId)
            return pChannel;
    }
    return nullptr;
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::getOwnPrivateChannelIdentifier() const
{
    for (const auto &pChannel : m_Channels) {
        const TChannelIDChatChannelIdentifier *pIdentifier = asServerChannel(*pChannel->getIdentifier());
        // The static cast is enough because asServerChannel has just confirmed the type. If
        // several channels fit, the one listed first is returned.
        if (pIdentifier && pChannel->isOwnChannel() && isPrivateChannelId(pIdentifier->getChannelId()))
            return std::static_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
    }
    return nullptr;
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelStorage::getOwnPrivateChannel() const
{
    return getOwnPrivateChannelIdentifier();
}

std::vector<std::shared_ptr<TChatChannelIdentifierBase>>
TChatChannelStorage::getChatChannelIdentifiers() const
{
    // A copy in the order of the list, so the caller may sort it or open and close channels while
    // going through it.
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> identifiers;
    identifiers.reserve(m_Channels.size());
    for (const auto &pChannel : m_Channels)
        identifiers.push_back(pChannel->getIdentifier());
    return identifiers;
}

void TChatChannelStorage::setNpcKeywordTutorialMarker(std::int32_t markerId, const QString &keyword)
{
    // Looks the conversation up without opening it; if there is none, the marker is dropped and
    // not kept for later.
    if (const std::shared_ptr<TChatChannel> pChannel =
            getChatChannel(std::make_shared<TNpcChatChannelIdentifier>()))
        pChannel->setKeywordTutorialMarker(markerId, keyword);
}

void TChatChannelStorage::removeAllTutorialMarkers()
{
    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        const std::shared_ptr<TChatChannel> pChannel = m_Channels[index];
        pChannel->removeTutorialMarker();
    }
}

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Stored in small letters for the comparison in addStatement. If the creature is already gone,
    // the name known so far stays.
    if (const std::shared_ptr<creatures::TCreature> pCreature = pPlayer.lock())
        m_PlayerName = pCreature->getName().toLower();
}

} // namespace dravo::chat
