/*
 * Applies the server's creature messages to the creature storage and the world map. Most of them
 * carry a CreatureData and share one path: the handler passes its name and the data to
 * handleCreatureMessage, updateOrCreateCreatureFromProtobuf finds or creates the creature, and
 * applyCreatureData copies the fields that are present. Listeners are notified through the storage
 * once the values are set. Moves, marks, cleared targets and the player's own ID do not carry such
 * data and are handled separately.
 */
#include "creaturehandlers/TCreatureProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "proto/CreatureMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/MapMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/clock/IClockService.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "shared/exception/TUntrustedServerDataError.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EVocation.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QtDebug>

#include <optional>
#include <stdexcept>

namespace dravo::creatures {

namespace {

namespace pp = protobuf::protocol;

// Shares its byte with the colour indices, so index 255 is not available as a permanent mark
// colour. It has to be tested before a permanent colour is set.
constexpr std::uint8_t NoPermanentMark = 255;
// The highest numbers accepted from the server for the two icon sets, each counted from 0. A new
// icon at the end of a set needs its bound raised here.
constexpr std::uint8_t HighestPlayerIcon = 22;
constexpr std::uint8_t HighestCreatureIcon = 7;
// The group travels with the icon number, which keeps icon 3 of the player set distinct from icon
// 3 of the creature set.
constexpr std::int32_t PlayerIconGroup = 0;
constexpr std::int32_t CreatureIconGroup = 1;
constexpr std::uint32_t TemporaryMark = 1;
constexpr std::uint32_t PermanentMark = 2;

// Drops the higher bits and does not clamp: 200 stays 200, while 300 becomes 44.
std::uint8_t lowByte(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value);
}

// Takes the value at full width, so that the check comes before any narrowing; cut to a byte
// first, 256 would look like icon 0.
std::uint8_t checkedIcon(std::int32_t value, std::uint8_t highest)
{
    return shared::checkedEnum(value, std::uint8_t { 0 }, highest);
}

// The icon a creature of the type shows for one element of the icon list:
// the creature set for every type but players, else the player set.
std::optional<TCreatureIcon> iconOf(const pp::CreatureOtherIcons &icon, bool isPlayer)
{
    // Keeps the low 16 bits, so 65537 would become 1. Both icon sets use the same count.
    const auto count = static_cast<std::uint16_t>(icon.value());
    // For a creature that is not a player, the special icon wins when an element has both. With
    // only the plain icon it falls through to the player set below.
    if (icon.has_special_icon() && !isPlayer)
        return TCreatureIcon { CreatureIconGroup, checkedIcon(icon.special_icon(), HighestCreatureIcon),
            count };
    if (icon.has_icon())
        return TCreatureIcon { PlayerIconGroup, checkedIcon(icon.icon(), HighestPlayerIcon), count };
    // Reached when the element has nothing for this type, for example a player's element with only
    // a special icon. The caller then skips that element.
    return std::nullopt;
}

} // namespace

// All four pointers must be non-null, as the methods below use them without a check.
TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

// Changes only what the message contains, which lets one method serve both full descriptions and
// updates of a single value. The order matters in places: the direction and the type are set
// before the steps that read them back. It takes the shared pointer because the storage
// notifications at the end need it.
void TCreatureProtocolMessageHandler::applyCreatureData(
    const std::shared_ptr<TCreature> &pCreature, const pp::CreatureData &data)
{
    TCreature &creature = *pCreature;
    // An absent protobuf field reads as its default, normally empty or zero. Without these has_
    // tests, an update carrying just the health would also wipe the name and stop the creature.
    if (data.has_name())
        creature.setName(QString::fromStdString(data.name()));
    if (data.has_health())
        creature.setHealthPercent(lowByte(data.health()));
    if (data.has_update_value())
        creature.setManaPercent(lowByte(data.update_value()));
    // Has to precede applyOutfit and applyMount, which build their instances for the current look
    // direction.
    if (data.has_direction())
        creature.setLookDirection(static_cast<std::uint8_t>(data.direction()));
    // The intensity decides for both values: a light colour sent without it changes nothing.
    if (data.has_light_intensity()) {
        creature.setLight({ lowByte(data.light_intensity()),
            dravo::shared::colorFromEightBitIndex(lowByte(data.light_color())) });
    }
    if (data.has_speed())
        creature.setSpeed(static_cast<std::uint16_t>(data.speed()));
    if (data.has_skull())
        creature.setPlayerKillerMark(static_cast<std::uint8_t>(data.skull()));
    if (data.has_party())
        creature.setPartyFlag(static_cast<std::uint8_t>(data.party()));
    if (data.has_creature_value_b())
        creature.setInspectionState(lowByte(data.creature_value_b()));
    if (data.has_new_creature_marker())
        creature.setGuildFlag(static_cast<std::uint8_t>(data.new_creature_marker()));
    // Set before the icons are handled, since their choice depends on whether the creature is a
    // player.
    if (data.has_creature_type())
        creature.setType(static_cast<std::uint8_t>(data.creature_type()));
    if (data.has_owner_creature_id())
        creature.setSummonerID(data.owner_creature_id());
    if (data.has_creature_sub_kind())
        creature.setNpcCategory(static_cast<std::uint8_t>(data.creature_sub_kind()));
    if (data.has_unpassable())
        creature.setUnpassable(data.unpassable() ? 1 : 0);
    // The byte is either a colour index or the value for no mark: 255 clears the mark, 254 sets
    // the colour of index 254.
    if (data.has_creature_value_a()) {
        const std::uint8_t markIndex = lowByte(data.creature_value_a());
        if (markIndex == NoPermanentMark)
            creature.clearPermanentMark();
        else
            creature.setPermanentMarkColor(dravo::shared::colorFromEightBitIndex(markIndex));
    }
    if (data.has_update_flag())
        creature.setInSharedExperienceDistance(data.update_flag() ? 1 : 0);
    // The range from None to Druid is checked on the value as sent, before it is turned into a
    // byte.
    if (data.has_vocation())
        creature.setVocation(::shared::vocationByte(
            shared::checkedEnum(data.vocation(), ::shared::EVocation::None, ::shared::EVocation::Druid)));
    // A repeated protobuf field cannot tell "no icons" from "not sent", so a separate field does.
    // Its presence counts, not its value: present with an empty list, it removes all icons;
    // absent, the old icons stay.
    if (data.has_icons_set()) {
        creature.clearIcons();
        for (const pp::CreatureOtherIcons &icon : data.icons()) {
            if (const std::optional<TCreatureIcon> creatureIcon = iconOf(icon, creature.isPlayer()))
                creature.addIcon(*creatureIcon);
        }
    }
    // The appearance comes last so that a direction in the same message already applies to the new
    // outfit and mount.
    applyOutfit(data, pCreature);
    applyMount(data, pCreature);
}

// Builds a new instance for each outfit received instead of changing the one in use.
void TCreatureProtocolMessageHandler::applyOutfit(
    const pp::CreatureData &data, const std::shared_ptr<TCreature> &pCreature)
{
    if (!data.has_outfit())
        return;
    pCreature->setOutfitAppearanceInstance(m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(
        data.outfit(), pCreature->getLookDirection()));
    // Sent after the new instance is in place, so that a listener that reads the creature finds
    // the new outfit.
    m_pCreatureStorage->notifyCreatureAppearanceUpdated(pCreature, OUTFIT);
}

// Look type 0 means that the creature is not riding. A message without a mount field, in contrast,
// leaves the riding state as it was.
void TCreatureProtocolMessageHandler::applyMount(
    const pp::CreatureData &data, const std::shared_ptr<TCreature> &pCreature)
{
    if (!data.has_mount())
        return;
    if (data.mount().look_type() != 0) {
        // The instance is set before the mounted flag, so the creature is not marked as riding
        // while it still has the previous mount.
        pCreature->setMountAppearanceInstance(m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(
            data.mount(), pCreature->getLookDirection()));
        pCreature->setMounted(1);
    } else {
        // Dismounting keeps the mount's instance for the next ride.
        pCreature->setMounted(0);
    }
    // Sent for mounting and dismounting alike, since both change how the creature looks.
    m_pCreatureStorage->notifyCreatureAppearanceUpdated(pCreature, MOUNT);
}

// The server names the creature either by ID or by its field and stack position; the ID wins when
// it is present. Exceptions thrown by moveCreatureById end up in the surrounding wrapper, which is
// given this handler's name.
void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(
    const pp::GameserverMessageMoveCreature &message)
{
    dravo::shared::handleCatchingExceptions("handleMoveCreatureMessage", [&] {
        if (message.has_creature_id()) {
            moveCreatureById(message.creature_id(), message.to_position());
            // Leaves only the lambda. Without it, the move by position would follow the move by
            // ID.
            return;
        }
        m_pWorldMapStorage->moveCreature(
            worldmap::TWorldMapCoordinateWithStackPosition {
                protocol::worldMapCoordinateOf(message.from_position()), lowByte(message.stack_position()) },
            protocol::worldMapCoordinateOf(message.to_position()));
    });
}

// The player's ID can come from here or from the start of a session dump. Both use the same
// setter, so the storage does not depend on which of them began the session.
void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(
    const pp::GameserverMessageLoginSuccess &message)
{
    m_pCreatureStorage->setPlayerCreatureID(message.first_value());
}

void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    const pp::GameserverMessageSessionDumpStart &message)
{
    m_pCreatureStorage->setPlayerCreatureID(message.start_value());
}

// Passes its own name so that a logged error shows which message caused it. The message type does
// not limit what is applied: a health message whose creature data also has a speed changes both.
// The same holds for the other handlers of this form below.
void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(
    const pp::GameserverMessageCreatureUpdate &message)
{
    handleCreatureMessage("handleCreatureUpdateMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(
    const pp::GameserverMessageCreatureOutfit &message)
{
    handleCreatureMessage("handleCreatureOutfitMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(
    const pp::GameserverMessageCreatureHealth &message)
{
    handleCreatureMessage("handleCreatureHealthMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(
    const pp::GameserverMessageCreatureSpeed &message)
{
    handleCreatureMessage("handleCreatureSpeedMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(
    const pp::GameserverMessageCreatureSkull &message)
{
    handleCreatureMessage("handleCreatureSkullMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(
    const pp::GameserverMessageCreatureParty &message)
{
    handleCreatureMessage("handleCreaturePartyMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    const pp::GameserverMessageInspectionState &message)
{
    handleCreatureMessage("handleInspectionStateMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(
    const pp::GameserverMessageCreatureUnpass &message)
{
    handleCreatureMessage("handleCreatureUnpassMessage", message.creature());
}

// Carries a creature ID and a mark instead of a CreatureData, so it never creates a creature; for
// an unknown ID it logs a warning and changes nothing.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    const pp::GameserverMessageCreatureMarks &message)
{
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(message.creature_id());
    if (!pCreature) {
        qWarning().noquote() << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found")
                                    .arg(message.creature_id());
        return;
    }
    const std::uint8_t colorIndex = lowByte(message.mark_value());
    const QColor color = dravo::shared::colorFromEightBitIndex(colorIndex);
    // Value 255 is special for permanent marks only; for a temporary mark it is a colour index
    // like the others. A kind that is neither of the two has no effect.
    if (message.mark_kind() == PermanentMark) {
        if (colorIndex == NoPermanentMark)
            pCreature->clearPermanentMark();
        else
            pCreature->setPermanentMarkColor(color);
    } else if (message.mark_kind() == TemporaryMark) {
        // The current time goes along as the moment from which the temporary mark counts.
        pCreature->setTemporaryMark(color, m_pClockService->getCurrentTimeMilliseconds());
    }
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(
    const pp::GameserverMessageCreatureData &message)
{
    handleCreatureMessage("handleCreatureDataMessage", message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(
    const pp::GameserverMessageCreatureLight &message)
{
    handleCreatureMessage("handleCreatureLightMessage", message.creature());
}

// Clears a target only if it is still the one named. With attack target 7 and follow target 5, ID
// 5 ends the following, and ID 9 changes nothing, so a message about an earlier target does not
// cancel a newer one. If both targets have the same ID, only the attack is cleared.
void TCreatureProtocolMessageHandler::handleClearTargetMessage(
    const pp::GameserverMessageClearTarget &message)
{
    const TCreatureID id = message.creature_id();
    if (id == m_pCreatureStorage->getAttackTarget())
        m_pCreatureStorage->setAttackTarget(0);
    else if (id == m_pCreatureStorage->getFollowTarget())
        m_pCreatureStorage->setFollowTarget(0);
}

// Two IDs decide the case. With creature 40 and known creature 40, the stored creature is updated.
// With creature 40 and known creature 12, creature 12 is removed and 40 is created. Notifications
// come last, when the creature has its values.
void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const pp::CreatureData &data)
{
    const TCreatureID id = data.creature_id();
    const TCreatureID forgetID = data.known_creature_id();
    const bool isKnown = id == forgetID;
    std::shared_ptr<TCreature> pCreature;
    if (isKnown) {
        pCreature = m_pCreatureStorage->getCreature(id);
        // The server takes this creature as known, but the storage does not have it. The update is
        // dropped and no creature is made from it.
        if (!pCreature) {
            qWarning().noquote()
                << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(id);
            return;
        }
    } else {
        m_pCreatureStorage->removeCreature(forgetID);
        pCreature = m_pCreatureStorage->createCreature(id);
    }
    // Runs before the notifications, and before isPlayerCreature is asked, so that both work on a
    // filled creature.
    applyCreatureData(pCreature, data);
    // A serial is given once, on creation; later updates of the same creature keep it.
    if (!isKnown) {
        pCreature->assignNewSerial();
        if (pCreature->isPlayerCreature())
            m_pCreatureStorage->notifyPlayerAdded(pCreature);
    }
    // Reached for new and known creatures alike, after any outfit or mount notification that
    // applyCreatureData has sent.
    m_pCreatureStorage->notifyCreatureUpdated(pCreature);
}

// Gives the shared path its error handling: an ordinary exception costs this one message, which is
// logged under the name of its handler, and the session goes on.
void TCreatureProtocolMessageHandler::handleCreatureMessage(const char *where, const pp::CreatureData &data)
{
    // Catch clauses are tried from top to bottom, so the one that rethrows must stay above the
    // general one, which could otherwise swallow the error that is meant to end the session.
    try {
        updateOrCreateCreatureFromProtobuf(data);
    } catch (const dravo::shared::TUntrustedServerDataError &) {
        // Not this message's fault alone: the session ends on it.
        throw;
    } catch (const std::exception &error) {
        qWarning().nospace() << where << ": " << error.what();
    }
}

// Moves the placeholder from field to field and then starts the step. Each failed check throws
// before anything has changed, and handleMoveCreatureMessage deals with the exception.
void TCreatureProtocolMessageHandler::moveCreatureById(
    std::uint32_t creatureID, const pp::Coordinate &destination)
{
    const std::shared_ptr<TCreature> pCreature = m_pCreatureStorage->getCreature(creatureID);
    if (!pCreature)
        throw std::runtime_error(
            QStringLiteral("no creature with id %1 found").arg(creatureID).toStdString());
    const auto pPlaceholder = pCreature->getPlaceholderAppearanceInstance();
    if (!pPlaceholder)
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    // Read before the move, because both the lifting and the step need the place the creature
    // comes from.
    const worldmap::TWorldMapCoordinate source = pCreature->getPosition();
    const worldmap::TWorldMapCoordinate target = protocol::worldMapCoordinateOf(destination);
    // Checked before the placeholder leaves its field, so that a refused move
    // leaves the creature where it stands.
    if (!m_pWorldMapStorage->field(target))
        throw std::runtime_error("target field not existing");
    // The source field may be absent from the map storage. There is then nothing to lift, and the
    // creature is still placed on its target.
    if (const std::shared_ptr<worldmap::TWorldMapField> pSourceField = m_pWorldMapStorage->field(source)) {
        const std::uint8_t stackPosition = pSourceField->stackPositionOf(pPlaceholder);
        // The placeholder may not be on the field where the creature is said to stand; that result
        // is not a position and must not be used to take something from the stack.
        if (stackPosition != worldmap::TWorldMapField::NoStackPosition)
            pSourceField->takeCreaturePlaceholderAt(stackPosition);
    }
    // Comes after the lifting, so that the placeholder does not stand on two fields at once.
    m_pWorldMapStorage->placeCreature(pPlaceholder, target);
    // Gets both ends of the move with their elevations, as the step may lead between fields of
    // different height.
    m_pWorldMapStorage->startCreatureStep(*pCreature, source, target, m_pWorldMapStorage->elevationAt(source),
        m_pWorldMapStorage->elevationAt(target));
}

} // namespace dravo::creatures
