/*
 * Applies the server's map, light and time messages to the client's storages. Full maps, scrolls
 * and floor changes take one path: set the map position, move the stored volume with
 * applyPositionChange, then read the streamed fields with applyMapFieldData. Messages about a
 * single thing go straight to its field. The map position is shared state that scrolls and floor
 * changes step from, so messages must be handled in the order they come, starting with a full map.
 * Creature entries pass through the creature handler first, and the creature's placeholder then
 * stands on the field.
 */
#include "worldmap/handler/TWorldmapProtocolMessageHandler.h"

#include "appearances/factory/PlainProtocolObject.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "proto/MapMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "worldmap/handler/ICreatureProtocolMessageHandler.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QDebug>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace dravo::worldmap {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr std::uint32_t HighestWireCoordinate = 0xFFFF;
constexpr std::uint8_t NoStackPosition = TWorldMapField::NoStackPosition;

// A coordinate as the wire can carry it: x and y of 16 bits, a floor of the
// world. Anything else is refused before it reaches any arithmetic.
std::optional<TWorldMapCoordinate> worldCoordinateOf(const pp::Coordinate &coordinate)
{
    // The limits are checked on the wire values before the casts: x 65535 passes, 65536 is
    // refused.
    if (coordinate.x() > HighestWireCoordinate || coordinate.y() > HighestWireCoordinate ||
        coordinate.z() > static_cast<std::uint32_t>(HighestFloor))
        return std::nullopt;
    return TWorldMapCoordinate(static_cast<std::int32_t>(coordinate.x()),
        static_cast<std::int32_t>(coordinate.y()), static_cast<std::int32_t>(coordinate.z()));
}

QString text(const pp::Coordinate &coordinate)
{
    return QStringLiteral("[%1,%2,%3]").arg(coordinate.x()).arg(coordinate.y()).arg(coordinate.z());
}

QString text(const TWorldMapCoordinate &coordinate)
{
    return QStringLiteral("[%1,%2,%3]").arg(coordinate.x).arg(coordinate.y).arg(coordinate.z);
}

std::uint8_t stackPositionOf(std::uint32_t wireValue)
{
    return static_cast<std::uint8_t>(wireValue & 0xFF);
}

} // namespace

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<ICreatureProtocolMessageHandler> pCreatureProtocolMessageHandler)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::move(pViewport))
    , m_pCreatureProtocolMessageHandler(std::move(pCreatureProtocolMessageHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

void TWorldmapProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    // May be null; both places that use it check first.
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

TWorldMapCoordinate TWorldmapProtocolMessageHandler::mapPosition() const
{
    return m_MapPosition;
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(const pp::GameserverMessageFullMap &message)
{
    const std::optional<TWorldMapCoordinate> position = worldCoordinateOf(message.position());
    if (!position) {
        qWarning() << "Full map at" << text(message.position())
                   << "ignored: the position lies outside the world";
        return;
    }
    // The position comes first because what follows works from it: the viewport's centre, the
    // stored volume and the order of the fields. Scrolls and floor changes do not set the
    // viewport's centre here.
    m_MapPosition = *position;
    m_pViewport->setCenter(m_MapPosition);
    applyPositionChange();
    // The creatures the description names are marked again as they are placed.
    m_pCreatureStorage->clearAllCreaturesOnMap();
    applyMapFieldData(
        message.area().field_data(), streamedMapVolumeAround(m_MapPosition), isUnderground(m_MapPosition));
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(const pp::GameserverMessageLeftColumn &message)
{
    // One step west; the area holds the column that comes into view, and its volume is worked out
    // from the position after the step.
    scroll(-1, 0, message.area(), &leftColumnVolume);
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(
    const pp::GameserverMessageRightColumn &message)
{
    scroll(1, 0, message.area(), &rightColumnVolume);
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const pp::GameserverMessageTopRow &message)
{
    scroll(0, -1, message.area(), &topRowVolume);
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(const pp::GameserverMessageBottomRow &message)
{
    scroll(0, 1, message.area(), &bottomRowVolume);
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const pp::GameserverMessageTopFloor &message)
{
    // Minus one is one floor up, since floor numbers grow downwards.
    changeFloor(-1, message.area(), &topFloorChangeVolume);
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(
    const pp::GameserverMessageBottomFloor &message)
{
    changeFloor(1, message.area(), &bottomFloorChangeVolume);
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(const pp::GameserverMessageFieldData &message)
{
    const std::optional<TWorldMapCoordinate> coordinate = worldCoordinateOf(message.position());
    if (!coordinate) {
        qWarning() << "Field data for" << text(message.position()) << "ignored: it lies outside the world";
        return;
    }
    // A volume of one field, so the data must account for exactly one or applyMapFieldData throws.
    // Whether the underground order applies follows from the map position, not from the field's
    // own floor.
    applyMapFieldData(message.area().field_data(), TWorldMapCuboid(*coordinate, TWorldMapExtent(1, 1, 1)),
        isUnderground(m_MapPosition));
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(
    const pp::GameserverMessageCreateOnMap &message)
{
    const std::optional<TWorldMapCoordinate> coordinate = worldCoordinateOf(message.position());
    const std::shared_ptr<TWorldMapField> pField =
        coordinate ? m_pWorldMapStorage->fieldOrCreate(*coordinate) : nullptr;
    // Also null when the coordinate was refused, so past this check the coordinate has a value.
    if (!pField) {
        qWarning() << "Create on map at" << text(message.position()) << "ignored: outside the stored map";
        return;
    }
    const std::shared_ptr<appearances::TWorldMapAppearanceInstance> pInstance =
        makeAppearanceInstance(message.thing(), *coordinate, animationStartingNow());
    // Nothing was made, for example because the creature is not in the storage: the field stays as
    // it was.
    if (!pInstance)
        return;
    const std::uint8_t stackPosition = stackPositionOf(message.stack_position());
    // What a full field pushes off is dropped.
    if (stackPosition == NoStackPosition)
        pField->addAppearanceInstance(pInstance);
    else
        pField->insertAppearanceInstance(pInstance, stackPosition);
    notifyMinimap(*coordinate);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(
    const pp::GameserverMessageChangeOnMap &message)
{
    if (!message.has_position()) {
        // Only the creature changes; the map keeps its place for it.
        m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(
            message.thing().GetExtension(pp::creature_data));
        return;
    }
    const std::optional<TWorldMapCoordinate> coordinate = worldCoordinateOf(message.position());
    const std::shared_ptr<TWorldMapField> pField =
        coordinate ? m_pWorldMapStorage->fieldOrCreate(*coordinate) : nullptr;
    if (!pField) {
        qWarning() << "Change on map at" << text(message.position()) << "ignored: outside the stored map";
        return;
    }
    const std::shared_ptr<appearances::TWorldMapAppearanceInstance> pInstance =
        makeAppearanceInstance(message.thing(), *coordinate, animationStartingNow());
    if (!pInstance)
        return;
    pField->replaceAppearanceInstance(stackPositionOf(message.stack_position()), pInstance);
    notifyMinimap(*coordinate);
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(
    const pp::GameserverMessageDeleteOnMap &message)
{
    // Two forms: a thing named by field and stack position, or a creature named only by its id.
    if (message.has_object_position()) {
        const pp::WorldmapObjectPosition &position = message.object_position();
        const std::optional<TWorldMapCoordinate> coordinate = worldCoordinateOf(position.coordinate());
        const std::shared_ptr<TWorldMapField> pField =
            coordinate ? m_pWorldMapStorage->fieldOrCreate(*coordinate) : nullptr;
        if (!pField) {
            qWarning() << "Delete on map at" << text(position.coordinate())
                       << "ignored: outside the stored map";
            return;
        }
        pField->removeAppearanceInstance(stackPositionOf(position.stack_position()));
        notifyMinimap(*coordinate);
        return;
    }
    // A creature that leaves the view stays on its field until the field is
    // described again; it only stops counting as on the map.
    const std::uint32_t creatureId = message.creature_id();
    if (!m_pCreatureStorage->getCreature(creatureId)) {
        qWarning() << "Delete on map of creature" << creatureId << "ignored: no such creature";
        return;
    }
    m_pCreatureStorage->clearCreatureOnMap(creatureId);
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(
    const pp::GameserverMessageAmbientLight &message)
{
    AmbientLightInfo light;
    light.intensity = static_cast<std::uint8_t>(message.light_intensity() & 0xFF);
    light.color =
        dravo::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(message.light_color() & 0xFF));
    m_pAmbientLightStorage->setTargetLight(light);
}

void TWorldmapProtocolMessageHandler::handleDravoTimeMessage(const pp::GameserverMessageDravoTime &message)
{
    // The part of the day that has gone: 24 hours or 1440 minutes make a day, so 18:30 gives 0.75
    // plus 0.0208, about 0.771.
    const float fraction =
        static_cast<float>(message.hour()) / 24.0f + static_cast<float>(message.minute()) / 1440.0f;
    m_pAmbientLightStorage->setTimeOfDay(fraction);
}

// Moves the map by one field and reads the strip that came into view. The position must change
// first, because volumeOf gets the new one, and the stored volume must follow before the fields
// are read, because fields outside it are not made. From (100,200,7) a dx of 1 leads to
// (101,200,7).
void TWorldmapProtocolMessageHandler::scroll(
    int dx, int dy, const pp::MapArea &area, TVolumeOfPosition volumeOf)
{
    m_MapPosition = TWorldMapCoordinate(m_MapPosition.x + dx, m_MapPosition.y + dy, m_MapPosition.z);
    applyPositionChange();
    applyMapFieldData(area.field_data(), volumeOf(m_MapPosition), isUnderground(m_MapPosition));
}

// Takes the same steps as scroll, with a sideways shift added. Direction 1 from (100,200,7) gives
// (99,199,8), and direction -1 from there leads back to the start.
void TWorldmapProtocolMessageHandler::changeFloor(
    int direction, const pp::MapArea &area, TVolumeOfPosition volumeOf)
{
    // Up one floor is one field east and south on the same line of sight.
    const TWorldMapCoordinate position(
        m_MapPosition.x - direction, m_MapPosition.y - direction, m_MapPosition.z + direction);
    // Checked on a copy, so a refused change leaves the position and the map alone. The message's
    // fields are not read either, as they describe a place the map did not move to.
    if (position.z < 0 || position.z > HighestFloor) {
        qWarning() << "Floor change from" << text(m_MapPosition) << "refused: it leaves the world's floors";
        return;
    }
    m_MapPosition = position;
    applyPositionChange();
    applyMapFieldData(area.field_data(), volumeOf(m_MapPosition), isUnderground(m_MapPosition));
}

// Brings what depends on the map position into line with it; called after every change of the
// position and before field data is applied.
void TWorldmapProtocolMessageHandler::applyPositionChange()
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(m_MapPosition);
    // The stored volume moves first, because marking void fields for the minimap below works on
    // it.
    m_pWorldMapStorage->setStoredVolume(streamed);
    m_pEffectStorage->removeEffectsOutside(streamed);
    if (m_pMinimapTileStorage) {
        m_pMinimapTileStorage->setCurrentFloor(m_MapPosition.z);
        m_pMinimapTileStorage->markVoidFieldsOfStoredVolume();
    }
    // Only a new position is passed on to the crash handler; a full map for the same place need
    // not repeat it.
    if (m_AnnotatedPosition == m_MapPosition)
        return;
    ::shared::TCrashHandler::instance().setCoordinateAnnotation(QStringLiteral("Position"), m_MapPosition);
    m_AnnotatedPosition = m_MapPosition;
}

// Walks the fields in protocol order. Each entry describes one field and then skips skip_count
// fields: an entry at index 4 with a skip of 3 puts the next at index 8. Skipped fields are left
// as they are but count as processed, so the sum must match the size of the area exactly.
void TWorldmapProtocolMessageHandler::applyMapFieldData(
    const pp::MapFieldData &data, const TWorldMapCuboid &volume, bool underground)
{
    const std::int64_t expected = fieldCountOf(volume);
    std::int64_t processed = 0;
    // The fields of one column follow each other southwards: only the first
    // field read in a column has its coordinate worked out from its index.
    TWorldMapCoordinate coordinate;
    std::int64_t coordinateIndex = 0;
    std::int64_t columnEnd = 0;
    // Taken once, so the animations of everything made from one message start at the same time.
    const appearances::TAnimationInfo animationInfo = animationStartingNow();
    if (data.has_fields()) {
        for (const pp::MapField &mapField : data.fields().fields()) {
            // Fields past the end are counted for the error below but not
            // applied: they would wrap round onto the area's first fields.
            if (processed < expected) {
                // In a column 14 high, the entry at index 0 works out its coordinate and sets the
                // end to 14; one at index 5 then only adds 5 to y. Index 16 lies past the end and
                // is worked out anew, with the end at 16 - 2 + 14 = 28.
                if (processed < columnEnd) {
                    coordinate.y += static_cast<std::int32_t>(processed - coordinateIndex);
                } else {
                    coordinate = fieldCoordinateInProtocolOrder(volume, processed, underground);
                    const std::int64_t height = volume.extent().y;
                    columnEnd = processed - processed % height + height;
                }
                coordinateIndex = processed;
                applyMapField(mapField, coordinate, animationInfo);
            }
            // Widened before the addition, so a huge skip count cannot wrap to a small number and
            // pass the check below.
            processed += std::int64_t(mapField.skip_count()) + 1;
        }
    }
    // Too few or too many fields mean that message and map disagree about the area. Fields already
    // applied stay applied when this throws; a message without fields ends here too unless the
    // area is empty.
    if (processed != expected) {
        throw std::runtime_error(QStringLiteral(
            "Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                                     .arg(processed)
                                     .arg(expected)
                                     .toStdString());
    }
}

// Three outcomes: an empty field that is not stored is made and removed at once, a field that
// already matches is kept, and any other is filled anew or removed. The minimap hears of a kept
// field too, although nothing on it changed.
void TWorldmapProtocolMessageHandler::applyMapField(const pp::MapField &mapField,
    const TWorldMapCoordinate &coordinate, const appearances::TAnimationInfo &animationInfo)
{
    // Described empty where no field is: nothing to make and nothing to
    // release, so the field made and removed at once need not be held.
    if (mapField.things().empty() && !m_pWorldMapStorage->hasField(coordinate)) {
        if (m_pWorldMapStorage->makeAndRemoveEmptyField(coordinate))
            notifyMinimap(coordinate);
        return;
    }
    const std::shared_ptr<TWorldMapField> pField = m_pWorldMapStorage->fieldOrCreate(coordinate);
    if (!pField)
        return;
    // A field described as it stands keeps its things, their animations
    // and ids: a scroll re-sends the fields the map kept beside its view, and
    // a full map those the player saw before.
    if (!holdsAlready(*pField, mapField)) {
        // The list is shared between calls, so it is emptied in case an exception cut short an
        // earlier field.
        m_FieldEntries.clear();
        for (const pp::AppearanceInstance &entry : mapField.things()) {
            if (std::shared_ptr<appearances::TWorldMapAppearanceInstance> pInstance =
                    makeAppearanceInstance(entry, coordinate, animationInfo))
                m_FieldEntries.push_back(std::move(pInstance));
        }
        // Also reached when things were named but none could be made; such a field is removed
        // instead of kept empty.
        if (m_FieldEntries.empty())
            m_pWorldMapStorage->setField(coordinate, nullptr);
        else
            pField->setAppearanceInstances(std::move(m_FieldEntries));
        // The field took the entries, the list keeps its room for the next field.
        m_FieldEntries.clear();
    }
    notifyMinimap(coordinate);
}

// True only if the field holds the same plain objects in the same order. An entry that carries
// more than its type id, such as a creature, gives false, so that its data is applied again.
bool TWorldmapProtocolMessageHandler::holdsAlready(
    const TWorldMapField &field, const pp::MapField &mapField) const
{
    const TWorldMapFieldEntries &entries = field.heldAppearanceInstances();
    const auto &things = mapField.things();
    // A field described empty goes, even an empty one.
    if (things.empty() || entries.size() != static_cast<std::size_t>(things.size()))
        return false;
    // The ids first: they tell most fields described otherwise at the least cost.
    const auto sameId = [](const TWorldMapField::TEntry &entry, const pp::AppearanceInstance &thing) {
        return entry->getConstructedAppearanceType().m_ID == thing.type_id();
    };
    // The second range is given without an end; the size check above keeps the comparison inside
    // it.
    if (!std::equal(entries.begin(), entries.end(), things.begin(), sameId))
        return false;
    // Matching ids are not enough: the instance on the field must be a plain object too, or it is
    // made anew.
    auto entry = entries.begin();
    for (const pp::AppearanceInstance &thing : things) {
        if (!appearances::carriesTypeIdAlone(thing) ||
            !m_pAppearanceInstanceFactory->isPlainObjectInstanceOf(
                **entry, static_cast<std::uint16_t>(thing.type_id())))
            return false;
        ++entry;
    }
    return true;
}

appearances::TAnimationInfo TWorldmapProtocolMessageHandler::animationStartingNow() const
{
    return appearances::TAnimationInfo { m_pClock->getCurrentTimeMilliseconds() };
}

// Inline in the loop over a field's things, for the plain objects most of
// them are; everything else is made out of line.
inline std::shared_ptr<appearances::TWorldMapAppearanceInstance>
TWorldmapProtocolMessageHandler::makeAppearanceInstance(const pp::AppearanceInstance &entry,
    const TWorldMapCoordinate &coordinate, const appearances::TAnimationInfo &animationInfo)
{
    // Plain objects first: they need no look for a creature.
    if (appearances::carriesTypeIdAlone(entry)) {
        return m_pAppearanceInstanceFactory->createObjectInstance(
            static_cast<std::uint16_t>(entry.type_id()), coordinate, animationInfo);
    }
    return makeCreatureOrSpecialObject(entry, coordinate, animationInfo);
}

// Returns the creature's own placeholder instead of making a new instance, so describing a
// creature moves it. On null the callers leave the entry out.
std::shared_ptr<appearances::TWorldMapAppearanceInstance>
TWorldmapProtocolMessageHandler::makeCreatureOrSpecialObject(const pp::AppearanceInstance &entry,
    const TWorldMapCoordinate &coordinate, const appearances::TAnimationInfo &animationInfo)
{
    if (!entry.HasExtension(pp::creature_data)) {
        return m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(
            entry, coordinate, animationInfo);
    }
    const pp::CreatureData &data = entry.GetExtension(pp::creature_data);
    // Must come before the lookup, since a creature named for the first time is put into the
    // storage by this call.
    m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(data);
    const std::shared_ptr<creatures::TCreature> pCreature =
        m_pCreatureStorage->getCreature(data.creature_id());
    if (!pCreature) {
        qWarning() << "Creature" << data.creature_id() << "at" << text(coordinate)
                   << "ignored: no such creature";
        return nullptr;
    }
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pPlaceholder =
        pCreature->getPlaceholderAppearanceInstance();
    // A creature stands on one field: when the server describes it elsewhere
    // without having taken it from where it stood, it leaves that field.
    if (const std::shared_ptr<TWorldMapField> pOldField =
            m_pWorldMapStorage->field(pCreature->getPosition())) {
        const std::uint8_t oldPosition = pOldField->stackPositionOf(pPlaceholder);
        // The creature's stored position alone does not prove that it stands there, so the
        // placeholder is looked for on that field before anything is removed.
        if (oldPosition != NoStackPosition) {
            pOldField->removeAppearanceInstance(oldPosition);
            // The field left behind changed too, and callers notify only for the field they fill.
            notifyMinimap(pOldField->coordinate());
        }
    }
    // Set only after the old position was used to find the field left behind.
    pCreature->setPosition(coordinate);
    return pPlaceholder;
}

void TWorldmapProtocolMessageHandler::notifyMinimap(const TWorldMapCoordinate &coordinate)
{
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->onWorldMapFieldChanged(coordinate);
}

} // namespace dravo::worldmap
