// A hostile world's floods: what no sound world sends, as a broken or
// malicious one may, each at the pace the connection takes it.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

// Messages per frame where they are small; a long line fills a frame alone.
constexpr int FloodBatch = 50;
constexpr quint16 FirstFloodedChannelID = TScriptedWorld::FloodChannelID + 1;

} // namespace

void TScriptedWorld::floodWithLongLines(int lines, int length)
{
    const QString line(std::clamp(length, 0, 0xffff), QLatin1Char('w'));
    sendToClient([](TWriter &writer) { writer.openChannel({ FloodChannelID, QStringLiteral("Flood") }); });
    for (int sent = 0; sent < lines; ++sent) {
        sendToClient([&](TWriter &writer) {
            writer.talk({ QStringLiteral("Shouter"), 20, ChannelMode, {}, FloodChannelID, line });
        });
    }
}

void TScriptedWorld::floodWithChannels(int channels)
{
    for (int sent = 0; sent < channels;) {
        sendToClient([&](TWriter &writer) {
            for (const int end = std::min(channels, sent + FloodBatch); sent < end; ++sent) {
                const auto id = static_cast<quint16>(FirstFloodedChannelID + sent);
                writer.openChannel({ id, QStringLiteral("Room %1").arg(sent) });
            }
        });
    }
}

void TScriptedWorld::floodWithStrangers(int strangers)
{
    const TWorldPosition player = playerPosition();
    TWorldPosition beside = player;
    for (const auto &[dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) {
        if (isWalkable({ player.x + dx, player.y + dy, player.z })) {
            beside = { player.x + dx, player.y + dy, player.z };
            break;
        }
    }
    TCreatureDescription stranger = creature(MonsterID);
    stranger.name = QStringLiteral("Stranger");
    for (int sent = 0; sent < strangers;) {
        sendToClient([&](TWriter &writer) {
            for (const int end = std::min(strangers, sent + FloodBatch); sent < end; ++sent) {
                stranger.id = m_NextCreatureID++;
                addCreature(stranger, beside);
                placeCreature(stranger.id, beside, writer);
                removeCreature(stranger.id, writer);
                m_Creatures.erase(stranger.id);
            }
        });
    }
}

} // namespace dravo::testserver
