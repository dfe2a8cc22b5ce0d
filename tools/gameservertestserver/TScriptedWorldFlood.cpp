// A hostile world's floods: what no sound world sends, as a broken or
// malicious one may, each at the pace the connection takes it.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

// Messages per frame where they are small; a long line fills a frame alone.
constexpr int FloodBatch = 50;
// Flooded channels start one above FloodChannelID, so none of the first ones takes the number of
// the channel that carries the long lines.
constexpr quint16 FirstFloodedChannelID = TScriptedWorld::FloodChannelID + 1;
constexpr quint32 FloodDialogID = 4899;
// The kind of message box the daily reward shows the server's text in.
constexpr quint8 DailyRewardMessageKind = 40;

} // namespace

// Opens the channel once, then sends the same prepared line in a frame of its own each time. The
// channel has to come first because every line is spoken into it.
void TScriptedWorld::floodWithLongLines(int lines, int length, int wordLength)
{
    QString line(std::clamp(length, 0, 0xffff), QLatin1Char('w'));
    // Breaks the line into words: length 10 with wordLength 3 puts blanks at 3 and 7, giving "www
    // www ww". A wordLength of zero or less leaves one unbroken word; the test also keeps a step
    // of zero from looping for ever.
    for (int blank = wordLength; wordLength > 0 && blank < line.size(); blank += wordLength + 1)
        line[blank] = QLatin1Char(' ');
    sendToClient([](TWriter &writer) { writer.openChannel({ FloodChannelID, QStringLiteral("Flood") }); });
    for (int sent = 0; sent < lines; ++sent) {
        sendToClient([&](TWriter &writer) {
            writer.talk({ QStringLiteral("Shouter"), 20, ChannelMode, {}, FloodChannelID, line });
        });
    }
}

void TScriptedWorld::floodWithChannels(int channels)
{
    // The loop head has no step, as the inner loop advances sent. With 120 channels the frames
    // hold 50, 50 and 20. This relies on sendToClient running the function before it returns.
    for (int sent = 0; sent < channels;) {
        sendToClient([&](TWriter &writer) {
            for (const int end = std::min(channels, sent + FloodBatch); sent < end; ++sent) {
                const auto id = static_cast<quint16>(FirstFloodedChannelID + sent);
                writer.openChannel({ id, QStringLiteral("Room %1").arg(sent) });
            }
        });
    }
}

// Sends one overlong text to each of several views: speech, private message, look text, edit
// window and dialog. The letter differs from message to message, so a text on the screen can be
// traced to the one that brought it.
void TScriptedWorld::floodViewsWithLongTexts(int length)
{
    const int bounded = std::clamp(length, 0, 0xffff);
    const auto text = [](int letters, char letter) { return QString(letters, QLatin1Char(letter)); };
    // A long text fills a frame alone; the question's title and choice are
    // as long as the frame leaves room for beside its text.
    sendToClient([&](TWriter &writer) {
        writer.talk(QStringLiteral("Shouter"), SayMode, playerPosition(), text(bounded, 's'));
    });
    sendToClient([&](TWriter &writer) {
        writer.talk({ QStringLiteral("Whisperer"), 20, PrivateFromMode, {}, 0, text(bounded, 'p') });
    });
    sendToClient([&](TWriter &writer) {
        writer.flat(EFlatMessage::TextMessage, { quint64 { LookMode }, text(bounded, 'l') });
    });
    sendToClient([&](TWriter &writer) {
        // The sign exists just for this message and is put nowhere in the world. The object table
        // must hold a type named "sign".
        TWorldObject sign;
        sign.typeID = worldobjects::findObjectType(QLatin1String("sign"))->id;
        writer.editText(0, sign.thing(), 0, text(bounded, 't'), QString(), false, QString());
    });
    // A length of 65535 gives a title and choice of 1200 letters beside a text of 65535; a length
    // of 500 gives all three 500.
    const int besideText = std::min(bounded, 1200);
    sendToClient([&](TWriter &writer) {
        writer.modalDialog(FloodDialogID, text(besideText, 'd'), text(bounded, 'd'),
            { { QStringLiteral("Ok"), 1 } }, { { text(besideText, 'd'), 1 } }, 1, 0, false);
    });
}

void TScriptedWorld::floodNameAndMessageWithLongTexts(int length)
{
    const int bounded = std::clamp(length, 0, 0xffff);
    // A copy, so the long name and new id leave the world's own monster as it is.
    TCreatureDescription stranger = creature(MonsterID);
    stranger.name = QString(bounded, QLatin1Char('n'));
    stranger.id = m_NextCreatureID++;
    const TWorldPosition beside = fieldBesideThePlayer();
    // The creature is entered in the world before it is shown, since placeCreature is handed just
    // its id. It is not taken away again here.
    addCreature(stranger, beside);
    sendToClient([&](TWriter &writer) { placeCreature(stranger.id, beside, writer); });
    sendToClient([&](TWriter &writer) {
        writer.showMessageDialog(DailyRewardMessageKind, QString(bounded, QLatin1Char('m')));
    });
}

void TScriptedWorld::floodWithLongNames(ELongName where, int names, int length)
{
    const QString name(std::clamp(length, 0, 0xffff), QLatin1Char('n'));
    // Only a long speaker's name needs the channel, because its lines are spoken there.
    if (where == ELongName::Speaker)
        sendToClient([](TWriter &writer) {
            writer.openChannel({ FloodChannelID, QStringLiteral("Flood") });
        });
    // Looks for the first trader with something to sell, so wares.front() below has an element.
    // Without such a trader the Ware case writes nothing.
    const auto trader = std::find_if(
        m_Npcs.begin(), m_Npcs.end(), [](const TWorldDescription::TNpc &npc) { return !npc.wares.empty(); });
    // Looked up once, so all creatures of a run are piled on the same field.
    const TWorldPosition beside = fieldBesideThePlayer();
    // A long name fills a frame alone.
    for (int sent = 0; sent < names; ++sent) {
        sendToClient([&](TWriter &writer) {
            switch (where) {
            case ELongName::Channel:
                writer.openChannel({ static_cast<quint16>(FirstFloodedChannelID + sent), name });
                break;
            case ELongName::Creature: {
                TCreatureDescription stranger = creature(MonsterID);
                stranger.name = name;
                stranger.id = m_NextCreatureID++;
                addCreature(stranger, beside);
                placeCreature(stranger.id, beside, writer);
                break;
            }
            case ELongName::Speaker:
                writer.talk({ name, 20, ChannelMode, {}, FloodChannelID, QStringLiteral("hello") });
                break;
            case ELongName::Ware:
                if (trader != m_Npcs.end()) {
                    // The real type and prices are kept and just the name is replaced, so the
                    // offer differs from a normal one in that alone.
                    const TWorldDescription::TWare &ware = trader->wares.front();
                    writer.npcOffer(trader->creature.name,
                        worldobjects::findObjectType(QLatin1String("gold coin"))->id,
                        { { ware.typeID, 0, name, 0, ware.buyPrice, ware.sellPrice } });
                }
                break;
            }
        });
    }
}

// Tries x + 1, x - 1, y + 1 and y - 1 in that order and takes the first walkable field. If all
// four are blocked it falls back to the player's own field, so callers get a position in every
// case.
TWorldPosition TScriptedWorld::fieldBesideThePlayer() const
{
    const TWorldPosition player = playerPosition();
    for (const auto &[dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) {
        if (isWalkable({ player.x + dx, player.y + dy, player.z }))
            return { player.x + dx, player.y + dy, player.z };
    }
    return player;
}

void TScriptedWorld::floodWithStrangers(int strangers)
{
    const TWorldPosition beside = fieldBesideThePlayer();
    TCreatureDescription stranger = creature(MonsterID);
    stranger.name = QStringLiteral("Stranger");
    for (int sent = 0; sent < strangers;) {
        sendToClient([&](TWriter &writer) {
            for (const int end = std::min(strangers, sent + FloodBatch); sent < end; ++sent) {
                // Each stranger gets an id not used before, and appears and vanishes within one
                // frame. Its record is erased last, as placeCreature and removeCreature are handed
                // just the id; m_Creatures therefore does not grow with the flood.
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
