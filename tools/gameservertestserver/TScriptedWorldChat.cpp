// Talk in the scripted world: the player's words heard where the player
// stands, conversations with non-player characters, private messages to the
// other players and the channels.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QRegularExpression>

namespace dravo::testserver {

namespace {

// How far a non-player character hears the player, in fields.
constexpr int Earshot = 3;

// Matches the keyword as a whole word only: "hi" is found in "hi there" but not in "this". The
// match is case-sensitive, so words that answerAsNpc has lowered match lower-case keywords only.
bool says(const QString &words, const QString &keyword)
{
    // Escaping keeps a keyword with characters such as "?" or "." literal instead of letting it
    // act as a pattern.
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(keyword)))
        .match(words)
        .hasMatch();
}

bool saysAnyOf(const QString &words, std::initializer_list<const char *> keywords)
{
    return std::any_of(keywords.begin(), keywords.end(),
        [&](const char *keyword) { return says(words, QLatin1String(keyword)); });
}

} // namespace

// Null for a creature that is no non-player character; callers that dereference the result must
// pass an id out of m_Npcs.
const TWorldDescription::TNpc *TScriptedWorld::npc(quint32 creatureID) const
{
    for (const TWorldDescription::TNpc &npc : m_Npcs) {
        if (npc.creature.id == creatureID)
            return &npc;
    }
    return nullptr;
}

// Earshot is a square on the player's own floor, not a circle: 3 fields east and 3 south is still
// heard, 4 east is not.
bool TScriptedWorld::hearsPlayer(quint32 npcID) const
{
    const TWorldPosition player = playerPosition();
    const TWorldPosition at = creaturePosition(npcID);
    return at.z == player.z && std::abs(at.x - player.x) <= Earshot && std::abs(at.y - player.y) <= Earshot;
}

// Returns 0 when nobody hears the player, which the callers take as "no one answers".
quint32 TScriptedWorld::npcInEarshot() const
{
    // The current partner comes first, so another character standing nearby does not cut into a
    // running conversation. Otherwise the first in the order of m_Npcs answers, even if a later
    // one stands closer.
    if (m_ConversationPartner != 0 && hearsPlayer(m_ConversationPartner))
        return m_ConversationPartner;
    for (const TWorldDescription::TNpc &npc : m_Npcs) {
        if (hearsPlayer(npc.creature.id))
            return npc.creature.id;
    }
    return 0;
}

void TScriptedWorld::sayAsNpc(quint32 npcID, const QString &text, TWriter &writer)
{
    // Filled in on a copy, since the text belongs to the world's description and has to keep its
    // placeholder for the next character played.
    QString filled = text;
    filled.replace(QStringLiteral("$player"), creature(playerID()).name);
    writer.talk({ npc(npcID)->creature.name, 0, NpcFromMode, creaturePosition(npcID), 0, filled });
}

// Conversation and trade are compared separately because they can belong to different characters;
// ending one leaves the other's state alone.
void TScriptedWorld::endConversation(quint32 npcID, TWriter &writer)
{
    if (m_ConversationPartner == npcID)
        m_ConversationPartner = 0;
    if (m_TradePartner == npcID) {
        m_TradePartner = 0;
        writer.closeNpcTrade();
    }
}

void TScriptedWorld::endConversationsOutOfEarshot(TWriter &writer)
{
    if (m_ConversationPartner != 0 && !hearsPlayer(m_ConversationPartner)) {
        const quint32 partner = m_ConversationPartner;
        // The farewell goes out first, then the state is cleared. If the partner was also the
        // trader, endConversation has zeroed m_TradePartner and the check below does nothing.
        sayAsNpc(partner, npc(partner)->farewell, writer);
        endConversation(partner, writer);
    }
    // The trader of an earlier talk, when the player greeted another since.
    if (m_TradePartner != 0 && !hearsPlayer(m_TradePartner))
        endConversation(m_TradePartner, writer);
}

void TScriptedWorld::talk(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 mode = reader.u8();
    // Channel and receiver are in the message only for their own modes and come before the text;
    // reading them for another mode would shift everything after.
    const quint16 channelID = mode == ChannelMode || mode == GamemasterChannelMode ? reader.u16() : 0;
    const QString receiver =
        mode == PrivateToMode || mode == PrivateToLocalMode ? reader.string() : QString();
    const QString text = reader.string();
    switch (mode) {
    case SayMode:
    case WhisperMode:
    case YellMode: {
        // Words that cast a spell end here: they are not repeated by this method, not signalled
        // and not heard by any non-player character. Whispers and yells never cast.
        if (mode == SayMode && castSpell(text, writer))
            return;
        emit playerSaid(text);
        // The client shows the player's own words as the world repeats them.
        writer.talk({ creature(playerID()).name, m_Character.values.level, mode, playerPosition(), 0, text });
        // Answered after the player's own words are written, so the client shows question and
        // answer in that order.
        if (const quint32 npcID = npcInEarshot())
            answerAsNpc(npcID, text, writer);
        return;
    }
    case NpcToMode:
        if (const quint32 npcID = npcInEarshot())
            answerAsNpc(npcID, text, writer);
        return;
    case PrivateToMode:
    case PrivateToLocalMode:
        answerPrivately(receiver, writer);
        return;
    case ChannelMode:
    case GamemasterChannelMode:
        talkInChannel(channelID, text, writer);
        return;
    default:
        return;
    }
}

void TScriptedWorld::answerAsNpc(quint32 npcID, const QString &text, TWriter &writer)
{
    const TWorldDescription::TNpc &speaker = *npc(npcID);
    const QString words = text.trimmed().toLower();
    const auto reply = [&](const QString &answer) { sayAsNpc(npcID, answer, writer); };
    // Tested before the partner check, as a greeting is what makes the speaker the partner. "hi
    // and bye" therefore greets and does not end the talk.
    if (saysAnyOf(words, { "hi", "hello", "greetings" })) {
        m_ConversationPartner = npcID;
        reply(speaker.greeting);
        return;
    }
    // Only who has been greeted is listened to.
    if (m_ConversationPartner != npcID)
        return;
    if (saysAnyOf(words, { "bye", "farewell" })) {
        reply(speaker.farewell);
        endConversation(npcID, writer);
        return;
    }
    // The first keyword found decides, and later ones in the same sentence are ignored; the answer
    // is spoken before its action runs.
    for (const auto &[keyword, answer] : speaker.answers) {
        if (!says(words, keyword))
            continue;
        reply(answer.text);
        if (answer.action == TWorldDescription::TNpcAnswer::OpenTrade) {
            openTrade(npcID, writer);
        } else if (answer.action == TWorldDescription::TNpcAnswer::StartMission) {
            startMission(answer.mission, writer);
        } else if (answer.action == TWorldDescription::TNpcAnswer::Heal) {
            writer.graphicalEffect(
                playerPosition(), worldobjects::findEffectType(QStringLiteral("sparkle"))->id);
            restorePlayer(m_Character.values.maxHitpoints, 0, writer);
        }
        return;
    }
}

void TScriptedWorld::answerPrivately(const QString &receiver, TWriter &writer)
{
    const auto other = std::find_if(m_OtherPlayers.begin(), m_OtherPlayers.end(),
        [&](const auto &player) { return player.creature.name.compare(receiver, Qt::CaseInsensitive) == 0; });
    // The name matches in either case. An unknown receiver is refused, while a known one without
    // replies stays silent.
    if (other == m_OtherPlayers.end()) {
        refuse(QStringLiteral("A player with this name is not online."), writer);
        return;
    }
    if (other->replies.empty())
        return;
    // The player's own words the client keeps itself; the answer comes back.
    const QString &text = other->replies[m_NextReply++ % other->replies.size()];
    writer.talk({ other->creature.name, other->level, PrivateFromMode, {}, 0, text });
}

// Repeats the player's words to the channel, then lets each other player who is in it and has
// replies answer once. An unknown channel is ignored without an answer.
void TScriptedWorld::talkInChannel(quint16 channelID, const QString &text, TWriter &writer)
{
    const bool known = std::any_of(m_Channels.begin(), m_Channels.end(),
        [channelID](const TServerMessageWriter::TChannel &channel) { return channel.id == channelID; });
    if (!known)
        return;
    writer.talk({ creature(playerID()).name, m_Character.values.level, ChannelMode, {}, channelID, text });
    for (const TWorldDescription::TOtherPlayer &other : m_OtherPlayers) {
        if (std::count(other.channels.begin(), other.channels.end(), channelID) == 0 || other.replies.empty())
            continue;
        // With the counter at 0 and two members of two replies each, the first says reply 0 and
        // the second reply 1; the next message starts at 2 and gives the same pair again.
        const QString &reply = other.replies[m_NextReply++ % other.replies.size()];
        writer.talk({ other.creature.name, other.level, ChannelMode, {}, channelID, reply });
    }
}

// Answers with the channel and its participants, the player first. Nothing is stored about the
// joining, and an unknown id gets no answer.
void TScriptedWorld::joinChannel(quint16 channelID, TWriter &writer)
{
    for (const TServerMessageWriter::TChannel &channel : m_Channels) {
        if (channel.id != channelID)
            continue;
        std::vector<QString> participants { creature(playerID()).name };
        for (const TWorldDescription::TOtherPlayer &other : m_OtherPlayers) {
            if (std::count(other.channels.begin(), other.channels.end(), channelID) != 0)
                participants.push_back(other.creature.name);
        }
        writer.openChannel(channel, participants);
        return;
    }
}

} // namespace dravo::testserver
