#include "WorldMapMessageApplication.h"

#include "TStandInCreatureProtocolMessageHandler.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "effects/storage/TEffectStorage.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/clock/IClockService.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "worldmap/handler/TWorldmapProtocolMessageHandler.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <iterator>
#include <map>

namespace {

namespace pp = dravo::protobuf::protocol;
namespace wm = dravo::worldmap;

class TStillClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return 1000000; }
    std::int64_t getCurrentTime() override { return 1000000000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return 1000000000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(1000000); }
};

constexpr std::uint64_t EffectCap = 400;

QString text(const wm::TWorldMapCoordinate &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.x).arg(c.y).arg(c.z);
}

bool sameVolume(const wm::TWorldMapCuboid &a, const wm::TWorldMapCuboid &b)
{
    return a.origin() == b.origin() && a.end() == b.end();
}

QString brokenFieldInvariant(const wm::TWorldMapStorage &storage)
{
    std::map<std::uint32_t, wm::TWorldMapCoordinate> fieldOfCreature;
    QString broken;
    storage.forEachField([&](const wm::TWorldMapCoordinate &coordinate, const wm::TWorldMapField &field) {
        if (!broken.isEmpty())
            return;
        if (!storage.isInStoredVolume(coordinate)) {
            broken = QStringLiteral("field %1 outside the stored volume").arg(text(coordinate));
            return;
        }
        if (field.appearanceInstances().size() > 10) {
            broken = QStringLiteral("%1 things on %2")
                         .arg(field.appearanceInstances().size())
                         .arg(text(coordinate));
            return;
        }
        for (const auto &pCreature : field.creatures()) {
            if (!pCreature)
                continue;
            const auto [found, inserted] = fieldOfCreature.emplace(pCreature->getID(), coordinate);
            if (!inserted) {
                broken = QStringLiteral("creature %1 on %2 and %3")
                             .arg(pCreature->getID())
                             .arg(text(found->second), text(coordinate));
                return;
            }
        }
    });
    return broken;
}

} // namespace

namespace {

// Knowing no type, the factory keeps nothing of a map but the counts of live
// instances, which go back to zero with the map: one serves every map of the
// process, and the fuzz target does not build it again for every input.
std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> factoryWithoutTypes()
{
    static const auto pFactory = [] {
        auto pMapping = std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
        return std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(
            std::make_shared<dravo::appearances::TAppearancesManager>(pMapping),
            std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(pMapping), 150);
    }();
    return pFactory;
}

using Handler = wm::TWorldmapProtocolMessageHandler;

// Hands the message to the map handler when it is of this kind.
template<const auto &Extension, auto Handle>
bool handleIfPresent(Handler &handler, const pp::GameserverMessage &message)
{
    if (!message.HasExtension(Extension))
        return false;
    (handler.*Handle)(message.GetExtension(Extension));
    return true;
}

// The messages the map handler takes, each under its opcode, the number of
// its extension. No other message changes the map or what the translator
// keeps of it (the map position).
struct TWorldMapMessageKind {
    int opcode;
    bool (*handleIfPresent)(Handler &, const pp::GameserverMessage &);
};
const TWorldMapMessageKind WorldMapMessageKinds[] = {
    { pp::kGameserverFullMapFieldNumber,
        &handleIfPresent<pp::gameserver_full_map, &Handler::handleFullMapMessage> },
    { pp::kGameserverLeftColumnFieldNumber,
        &handleIfPresent<pp::gameserver_left_column, &Handler::handleLeftColumnMessage> },
    { pp::kGameserverRightColumnFieldNumber,
        &handleIfPresent<pp::gameserver_right_column, &Handler::handleRightColumnMessage> },
    { pp::kGameserverTopRowFieldNumber,
        &handleIfPresent<pp::gameserver_top_row, &Handler::handleTopRowMessage> },
    { pp::kGameserverBottomRowFieldNumber,
        &handleIfPresent<pp::gameserver_bottom_row, &Handler::handleBottomRowMessage> },
    { pp::kGameserverTopFloorFieldNumber,
        &handleIfPresent<pp::gameserver_top_floor, &Handler::handleTopFloorMessage> },
    { pp::kGameserverBottomFloorFieldNumber,
        &handleIfPresent<pp::gameserver_bottom_floor, &Handler::handleBottomFloorMessage> },
    { pp::kGameserverFieldDataFieldNumber,
        &handleIfPresent<pp::gameserver_field_data, &Handler::handleFieldDataMessage> },
    { pp::kGameserverCreateOnMapFieldNumber,
        &handleIfPresent<pp::gameserver_create_on_map, &Handler::handleCreateOnMapMessage> },
    { pp::kGameserverChangeOnMapFieldNumber,
        &handleIfPresent<pp::gameserver_change_on_map, &Handler::handleChangeOnMapMessage> },
    { pp::kGameserverDeleteOnMapFieldNumber,
        &handleIfPresent<pp::gameserver_delete_on_map, &Handler::handleDeleteOnMapMessage> },
    { pp::kGameserverAmbientLightFieldNumber,
        &handleIfPresent<pp::gameserver_ambient_light, &Handler::handleAmbientLightMessage> },
    { pp::kGameserverDravoTimeFieldNumber,
        &handleIfPresent<pp::gameserver_dravo_time, &Handler::handleDravoTimeMessage> },
};

bool isWorldMapOpcode(quint8 opcode)
{
    return std::any_of(std::begin(WorldMapMessageKinds), std::end(WorldMapMessageKinds),
        [opcode](const TWorldMapMessageKind &kind) { return kind.opcode == opcode; });
}

// The server messages of a payload one by one, so that a caller that stops
// early does not pay for translating the rest.
class TServerMessageReading {
public:
    enum class TMessages { All, WorldMapOnly };

    TServerMessageReading(const QByteArray &payload, TMessages messages)
        : m_pDeviceReader(std::make_shared<dravo::shared::TIODeviceReader>(payload))
        , m_messages(messages)
        , m_translator(std::make_shared<dravo::protocol::TProtocolReader>(m_pDeviceReader),
              dravo::protocol::TSpecialAppearancesForProtocolParsing {})
    {
    }

    // Null at the end of the payload, at the first message that cannot be
    // read and, when only world-map messages are read, at the first other.
    std::shared_ptr<pp::GameserverMessage> next()
    {
        if (m_pDeviceReader->isAtEnd() ||
            (m_messages == TMessages::WorldMapOnly && !isWorldMapOpcode(m_pDeviceReader->peekUInt8())))
            return nullptr;
        try {
            return m_translator.readGameserverMessage();
        } catch (const std::exception &) {
            m_pDeviceReader->close();
            return nullptr;
        }
    }

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pDeviceReader;
    TMessages m_messages;
    dravo::protocol::TProtobufServerMessageTranslator m_translator;
};

// Whether the message is of one of these kinds.
template<const auto &...Extensions>
bool isAnyOf(const pp::GameserverMessage &message)
{
    return (message.HasExtension(Extensions) || ...);
}

// The messages that rebuild or move the stored volume, by kind, and how many
// of each an input may hold: one more would only repeat what its kind reached.
struct TVolumeChangeKind {
    bool (*isOfKind)(const pp::GameserverMessage &);
    int maxPerInput;
};
const TVolumeChangeKind VolumeChangeKinds[] = {
    // A full map rebuilds the whole streamed volume, so it costs as much as
    // every other message of an input together. The first builds a map and
    // the second replaces one, keeping the creatures it still shows; a third
    // only runs that replacement again. Inputs that chain more would make the
    // fuzzer spend its time rebuilding maps.
    { &isAnyOf<pp::gameserver_full_map>, 2 },
    // A floor change drops the floors the map leaves and describes those it
    // comes to, and it can be three bytes long (floors of skipped fields): a
    // few kilobytes chained more than a thousand of them, and such inputs ran
    // up to thirty times as long as the usual one. Thirty floor changes take
    // the map from the sky to the deepest floor and back; more only run the
    // same again.
    { &isAnyOf<pp::gameserver_top_floor, pp::gameserver_bottom_floor>, 30 },
    // A scroll moves the map by one field and can be one byte long (a row the
    // message does not describe, which the handler refuses once it has
    // moved): the longest inputs of a long run chained thousands of them and
    // took a third of its time. Sixty-four scrolls cross the stored volume
    // three times either way; more only move it again.
    { &isAnyOf<pp::gameserver_top_row, pp::gameserver_bottom_row, pp::gameserver_left_column,
          pp::gameserver_right_column>,
        64 },
};

// Counts an input's messages of each volume-changing kind, and says when one
// more would go beyond what its kind may hold; the rest of the input is then
// not read.
class TVolumeChanges {
public:
    bool admit(const pp::GameserverMessage &message)
    {
        for (std::size_t kind = 0; kind < std::size(VolumeChangeKinds); ++kind) {
            if (VolumeChangeKinds[kind].isOfKind(message))
                return ++m_Counts[kind] <= VolumeChangeKinds[kind].maxPerInput;
        }
        return true;
    }

private:
    std::array<int, std::size(VolumeChangeKinds)> m_Counts {};
};

} // namespace

TWorldMapMessageApplication::TWorldMapMessageApplication()
    : TWorldMapMessageApplication(std::make_shared<TStillClock>(), factoryWithoutTypes())
{
}

TWorldMapMessageApplication::TWorldMapMessageApplication(std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pFactory)
    : pClock(std::move(pClock))
    , pFactory(std::move(pFactory))
    , pCreatureStorage(std::make_shared<dravo::creatures::TCreatureStorage>())
    , pWorldMapStorage(std::make_shared<wm::TWorldMapStorage>(
          std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>(), this->pClock))
    , pAmbientLightStorage(std::make_shared<wm::TAmbientLightStorage>(10200))
    , pEffectStorage(std::make_shared<dravo::effects::TEffectStorage>(EffectCap))
    , pViewport(std::make_shared<wm::TWorldMapViewport>())
    , pCreatureHandler(std::make_shared<TStandInCreatureProtocolMessageHandler>(pCreatureStorage))
{
    // As the game session sets them up.
    pWorldMapStorage->setHorizontalMargins(0, 0);
    pWorldMapStorage->setVerticalMargins(0, 0);
    pViewport->setHorizontalMargins(1, 2);
    pViewport->setVerticalMargins(1, 2);
    pHandler = std::make_shared<wm::TWorldmapProtocolMessageHandler>(pWorldMapStorage, pAmbientLightStorage,
        pCreatureStorage, pEffectStorage, this->pFactory, this->pClock, pViewport, pCreatureHandler);
}

TWorldMapMessageApplication::~TWorldMapMessageApplication() = default;

bool TWorldMapMessageApplication::dispatch(const pp::GameserverMessage &message)
{
    return std::any_of(std::begin(WorldMapMessageKinds), std::end(WorldMapMessageKinds),
        [this, &message](
            const TWorldMapMessageKind &kind) { return kind.handleIfPresent(*pHandler, message); });
}

QString TWorldMapMessageApplication::brokenVolumeInvariant() const
{
    const wm::TWorldMapCuboid stored = pWorldMapStorage->storedVolume();
    // Until the first full map the storage has no volume and holds nothing.
    if (!sameVolume(stored, wm::TWorldMapCuboid()) &&
        !sameVolume(stored, wm::streamedMapVolumeAround(pHandler->mapPosition())))
        return QStringLiteral("stored volume is not the one around %1").arg(text(pHandler->mapPosition()));
    return QString();
}

QString TWorldMapMessageApplication::brokenInvariant() const
{
    const QString broken = brokenVolumeInvariant();
    if (!broken.isEmpty())
        return broken;
    // The walk shares no field: a field the map drops goes at once, as it
    // does in play. It visits the stored fields in the order they are held
    // rather than every cell of the volume in order, which took a tenth of
    // an input with one full map, and so also finds a field kept outside the
    // volume.
    return brokenFieldInvariant(*pWorldMapStorage);
}

std::vector<std::shared_ptr<pp::GameserverMessage>> TWorldMapMessageApplication::translate(
    const QByteArray &payload)
{
    TServerMessageReading reading(payload, TServerMessageReading::TMessages::All);
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    while (auto pMessage = reading.next())
        messages.push_back(std::move(pMessage));
    return messages;
}

TWorldMapApplicationResult applyWorldMapMessages(const QByteArray &payload)
{
    TWorldMapApplicationResult result;
    TServerMessageReading reading(payload, TServerMessageReading::TMessages::WorldMapOnly);
    // About half of what the fuzzer makes of its inputs has not even a first
    // message that reads (a full map cut or bent out of shape, a first byte
    // of another message). Such an input leaves the map as fresh as it came,
    // so the map is only set up once a message has come.
    auto pMessage = reading.next();
    if (!pMessage)
        return result;
    TWorldMapMessageApplication application;
    TVolumeChanges changes;
    for (; pMessage && changes.admit(*pMessage); pMessage = reading.next()) {
        ++result.messagesRead;
        try {
            application.dispatch(*pMessage);
        } catch (const std::exception &) {
            ++result.messagesRefused;
        }
        result.brokenInvariant = application.brokenVolumeInvariant();
        if (!result.brokenInvariant.isEmpty())
            return result;
    }
    result.brokenInvariant = application.brokenInvariant();
    return result;
}
