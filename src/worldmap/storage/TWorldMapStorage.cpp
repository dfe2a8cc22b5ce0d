/*
 * Keeps the fields of a movable window of the world map and answers questions about them.
 * setStoredVolume moves the window and drops the fields that fall out of it; fieldOrCreate and
 * setField fill it, and neither adds a field outside it. Dropped fields go through retireField
 * onto a pile that makeField draws on. A change to a field reaches the storage through the field's
 * listener pointer and leaves as a signal, once something has connected to that signal. Slots may
 * run in the middle of these methods and change the map, which decides much of the order of their
 * steps. The two free functions at the end look up through the floors for what covers a
 * coordinate.
 */
#include "worldmap/storage/TWorldMapStorage.h"

#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/CreatureDirections.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "minimap/tiles/TMinimapDataOfOneField.h"
#include "minimap/tiles/TWaypointCostMap.h"
#include "shared/clock/IClockService.h"
#include "shared/sanitizers/AddressSanitizer.h"
#include "worldmap/storage/TWorldMapField.h"

#include <QMetaMethod>
#include <QString>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace dravo::worldmap {

namespace {

// The last floor firstRoofFloorAbove looks at. Floors are numbered downwards, so it searches from
// 0, the topmost, to this one.
constexpr int HighestRoofFloor = 6;

// About a stored volume's worth (2,016 fields above ground): a floor change
// forgets most of the map and makes it anew, a scroll a row or column of it.
constexpr std::size_t MaximumSpareFields = 2048;

// When false, retireField lets go of each field at once, the pile stays empty and makeField
// allocates every time.
constexpr bool SpareFieldsKept = !::shared::AddressSanitizerActive;

QString coordinateText(const TWorldMapCoordinate &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.x).arg(c.y).arg(c.z);
}

bool sameVolume(const TWorldMapCuboid &a, const TWorldMapCuboid &b)
{
    const TWorldMapExtent &ea = a.extent();
    const TWorldMapExtent &eb = b.extent();
    return a.origin() == b.origin() && ea.x == eb.x && ea.y == eb.y && ea.z == eb.z;
}

// Clamps into [low, high]; a range without fields leaves nothing to find.
std::int64_t clampInto(std::int64_t value, std::int64_t low, std::int64_t high)
{
    // The lower bound wins when the range is empty: 5 clamped into [10, 9] gives 10.
    return std::max(low, std::min(value, high));
}

} // namespace

TWorldMapStorage::TWorldMapStorage(
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pClock(std::move(pClock))
{
    // Queued connections copy a signal's arguments through the meta type system, so both types
    // must be registered before a signal carrying them is queued.
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
    qRegisterMetaType<TWorldMapCuboid>("TWorldMapCuboid");
}

TWorldMapStorage::~TWorldMapStorage()
{
    // A field kept beyond its storage is heard by nobody.
    m_Fields.forEach([this](const TWorldMapCoordinate &, const std::shared_ptr<TWorldMapField> &pField) {
        // Fields are shared and may outlive the storage, while their listener is a plain pointer
        // that would be left dangling.
        disconnectField(pField);
    });
}

// The margins widen the volume on both sides: origin x 100 and width 18 with margins of 1 left and
// 2 right are stored as origin x 99 and width 21. The floors stay as given.
void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid &volume)
{
    const TWorldMapCoordinate &origin = volume.origin();
    const TWorldMapExtent &extent = volume.extent();
    const TWorldMapCuboid grown(
        TWorldMapCoordinate(origin.x - m_LeftMargin, origin.y - m_TopMargin, origin.z),
        TWorldMapExtent(
            extent.x + m_LeftMargin + m_RightMargin, extent.y + m_TopMargin + m_BottomMargin, extent.z));
    // Compared before the member is overwritten. An unchanged volume skips only the signal; the
    // steps around it still run.
    const bool changed = !sameVolume(grown, m_StoredVolume);
    // A copy, since a slot of the signal below may set yet another volume and overwrite the
    // member.
    const TWorldMapCuboid previous = m_StoredVolume;
    m_StoredVolume = grown;
    // The cells are laid out for the new volume before the signal, whose slots may already insert
    // fields into it. A field that meets a slot still held by a leaving one waits until
    // forgetFieldsOutsideStoredVolume calls settle().
    m_Fields.cover(m_StoredVolume);
    if (changed)
        emit storedVolumeHasChanged(m_StoredVolume);
    // Runs after the signal, so its slots can still find the fields about to leave.
    forgetFieldsOutsideStoredVolume(previous);
}

void TWorldMapStorage::forgetFieldsOutsideStoredVolume(const TWorldMapCuboid &previous)
{
    // Taken out while it runs: a slot of the signals below that sets another
    // volume forgets into a list of its own.
    std::vector<TWorldMapCoordinate> leaving = std::move(m_Leaving);
    // A moved-from vector has no guaranteed content, so it is emptied before use.
    leaving.clear();
    // Every stored field lies in the previous volume, so the fields to forget
    // are those of its cells that the new volume no longer covers.
    m_Fields.forEachInVolume(previous, m_StoredVolume,
        [&leaving](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &) {
            // Only the coordinates are gathered here: take() moves other fields about inside the
            // cells, which must not happen during the walk.
            leaving.push_back(coordinate);
        });
    // Slots of the signal may change the map; only a volume they set removes
    // fields outside this one, and those are not found again.
    for (const TWorldMapCoordinate &coordinate : leaving) {
        std::shared_ptr<TWorldMapField> pField = m_Fields.take(coordinate);
        if (!pField)
            continue;
        // The listener goes first, so that nothing retireField does to the field is reported back
        // to this storage.
        disconnectField(pField);
        // Gone before it is announced, as a field set empty is.
        retireField(std::move(pField));
        announceInformationAt(coordinate);
    }
    // The leaving fields have freed their slots, so fields that had to wait beside the ring can
    // move in.
    m_Fields.settle();
    leaving.clear();
    // Handed back for its capacity, so that the next scroll need not allocate the list again.
    m_Leaving = std::move(leaving);
}

TWorldMapCuboid TWorldMapStorage::storedVolume() const
{
    // This volume includes the margins, so it can be larger than the one given to setStoredVolume.
    return m_StoredVolume;
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate &coordinate) const
{
    // Each floor is covered one field further west and north than the floor above it. With origin
    // (100, 100, 0) and a width of 18, floor 7 reaches from x 93 to x 110.
    return isInProjectedVolume(m_StoredVolume, coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate &coordinate) const
{
    return m_Fields.find(coordinate) != nullptr;
}

// The pointer returned shares ownership: as long as a caller keeps it, retireField will not put
// the field on the pile for use at another coordinate.
std::shared_ptr<TWorldMapField> TWorldMapStorage::field(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> *pField = m_Fields.find(coordinate);
    return pField ? *pField : nullptr;
}

std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> TWorldMapStorage::fieldsInVolume(
    const TWorldMapCuboid &volume) const
{
    std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> result;
    // Room for every field held is the most the result can need, so it does not grow during the
    // walk.
    result.reserve(m_Fields.size());
    fieldsInVolume(volume, result);
    return result;
}

// Lets a caller use one vector again and again: its old entries are dropped while its memory
// stays. The fields come ordered by x, then y, then floor.
void TWorldMapStorage::fieldsInVolume(const TWorldMapCuboid &volume,
    std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> &fields) const
{
    fields.clear();
    m_Fields.forEachInVolume(volume,
        [&fields](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField) {
            fields.emplace_back(coordinate, pField);
        });
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapStorage::creaturesInVolume(
    const TWorldMapCuboid &volume) const
{
    std::vector<std::shared_ptr<creatures::TCreature>> result;
    m_Fields.forEachInVolume(
        volume, [&result](const TWorldMapCoordinate &, const std::shared_ptr<TWorldMapField> &pField) {
            // Held in a variable so that begin and end below belong to the same vector.
            const std::vector<std::shared_ptr<creatures::TCreature>> creatures = pField->creatures();
            result.insert(result.end(), creatures.begin(), creatures.end());
        });
    return result;
}

// Returns null for a coordinate outside the stored volume that has no field, so callers must check
// the result.
std::shared_ptr<TWorldMapField> TWorldMapStorage::fieldOrCreate(const TWorldMapCoordinate &coordinate)
{
    if (const std::shared_ptr<TWorldMapField> *pFound = m_Fields.find(coordinate))
        return *pFound;
    if (!isInStoredVolume(coordinate))
        return nullptr;
    std::shared_ptr<TWorldMapField> pField = makeField(coordinate);
    m_Fields.insert(coordinate, pField);
    connectField(pField);
    // Announced last, when a slot can already find the field. Should a slot remove it again, the
    // local pointer still keeps it alive for the caller.
    announceInformationAt(coordinate);
    return pField;
}

// Puts a field at the coordinate, or removes the one there when given null. The coordinate is
// announced in either case, even if it was empty before and stays so.
void TWorldMapStorage::setField(
    const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField)
{
    if (!isInStoredVolume(coordinate))
        return;
    // Points into the cells and is valid only until they change, so it is not used after insert or
    // take.
    std::shared_ptr<TWorldMapField> *pFound = m_Fields.find(coordinate);
    // The old field stops reporting before it is replaced. Setting the same field again is
    // harmless, as connectField below restores its listener.
    if (pFound)
        disconnectField(*pFound);
    if (pField) {
        if (pFound)
            *pFound = pField;
        else
            m_Fields.insert(coordinate, pField);
        connectField(pField);
    } else if (pFound) {
        // take() hands over the storage's own reference, so retireField sees a count of one unless
        // someone else holds the field.
        retireField(m_Fields.take(coordinate));
    }
    announceInformationAt(coordinate);
}

// The result tells only whether the coordinate lies in the stored volume. With the signal
// connected, a coordinate without a field is announced twice: when fieldOrCreate makes the field
// and when setField removes it.
bool TWorldMapStorage::makeAndRemoveEmptyField(const TWorldMapCoordinate &coordinate)
{
    if (!isInStoredVolume(coordinate))
        return false;
    if (m_InformationConnected) {
        fieldOrCreate(coordinate);
        setField(coordinate, nullptr);
    }
    return true;
}

void TWorldMapStorage::moveCreature(
    const TWorldMapCoordinateWithStackPosition &from, const TWorldMapCoordinate &target)
{
    // This look-up and the two checks after it throw before anything is changed, so a move they
    // refuse leaves the creature where it was.
    const TPlaceholder pPlaceholder = creaturePlaceholderAt(from);
    if (!hasField(target))
        throw std::runtime_error("target field not existing");
    const std::shared_ptr<creatures::TCreature> pCreature = pPlaceholder->getCreature();
    if (!pCreature) {
        throw std::runtime_error(
            QStringLiteral("pCreatureInstance is not linked to a creature which should be placed at [%1]")
                .arg(coordinateText(target))
                .toStdString());
    }

    const std::shared_ptr<TWorldMapField> pStartField = field(from.coordinate);
    // Both elevations are read before the creature leaves one stack and joins the other, so they
    // describe the fields as they were when the step began.
    const std::uint8_t startElevation = elevationAt(from.coordinate);
    const std::uint8_t targetElevation = elevationAt(target);
    // The local placeholder pointer keeps the instance alive between the two fields.
    pStartField->takeCreaturePlaceholderAt(from.stackPosition);
    placeCreature(pPlaceholder, target);

    const std::uint32_t step = creatures::getDirectionBetween(from.coordinate, target);
    pCreature->setLookDirection(creatures::lookDirectionOfMove(step, pCreature->getLookDirection()));
    startCreatureStep(*pCreature, from.coordinate, target, startElevation, targetElevation);
}

void TWorldMapStorage::placeCreature(const TPlaceholder &pPlaceholder, const TWorldMapCoordinate &coordinate)
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    if (!pField)
        throw std::runtime_error("target field not existing");
    // A null placeholder is treated like one without a creature and ends in the same exception,
    // before the field is touched.
    const std::shared_ptr<creatures::TCreature> pCreature =
        pPlaceholder ? pPlaceholder->getCreature() : nullptr;
    if (!pCreature) {
        throw std::runtime_error(
            QStringLiteral("pCreatureInstance is not linked to a creature which should be placed at [%1]")
                .arg(coordinateText(coordinate))
                .toStdString());
    }
    pField->addAppearanceInstance(pPlaceholder);
    pCreature->setPosition(coordinate);
}

std::shared_ptr<appearances::TWorldMapAppearanceInstance> TWorldMapStorage::instanceAt(
    const TWorldMapCoordinateWithStackPosition &position) const
{
    const std::shared_ptr<TWorldMapField> pField = field(position.coordinate);
    return pField ? pField->appearanceInstanceAt(position.stackPosition) : nullptr;
}

// Never returns null: a missing field, an empty place, a thing that is no outfit and an outfit
// that is no creature placeholder all end in the exception, whose text says what was found.
TWorldMapStorage::TPlaceholder TWorldMapStorage::creaturePlaceholderAt(
    const TWorldMapCoordinateWithStackPosition &position) const
{
    const std::shared_ptr<appearances::TWorldMapAppearanceInstance> pEntry = instanceAt(position);
    if (pEntry && pEntry->isOutfit()) {
        if (auto pPlaceholder =
                std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pEntry))
            return pPlaceholder;
    }
    const QString found = pEntry
        ? QStringLiteral("FoundAppearanceInstance::AppearanceType( %1 ), FoundAppearanceInstanceTypeId( %2 )")
              .arg(pEntry->getAppearanceType().m_ID)
              .arg(QString::fromLatin1(typeid(appearances::TWorldMapAppearanceInstance).name()))
        : QStringLiteral("null");
    throw std::runtime_error(
        QStringLiteral("No creature found at coordinate(%1)/position(%2). Found appearance was %3")
            .arg(coordinateText(position.coordinate))
            .arg(position.stackPosition)
            .arg(found)
            .toStdString());
}

std::uint8_t TWorldMapStorage::elevationAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    return pField ? pField->elevation() : 0;
}

int TWorldMapStorage::groundWaypointsAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    // A coordinate without a field answers 255 here, and startCreatureStep passes that on as the
    // ground's cost.
    return pField ? pField->groundWaypoints() : 255;
}

std::uint8_t TWorldMapStorage::walkabilityAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    return pField ? pField->walkability() : TWorldMapField::Blocked;
}

// A coordinate without a field counts as unpassable, in line with walkabilityAt, whereas
// hasGroundAt and hasTranslucentAt answer false for it.
bool TWorldMapStorage::hasUnpassableObjectAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    return pField ? pField->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGroundAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    return pField && pField->hasGround();
}

bool TWorldMapStorage::hasTranslucentAt(const TWorldMapCoordinate &coordinate) const
{
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    return pField && pField->hasTranslucent();
}

bool TWorldMapStorage::isUnderOpenSky(const TWorldMapCoordinate &coordinate) const
{
    if (coordinate.z > GroundFloor)
        return false;
    // Behind a wall that blocks the view the sky is judged one field further
    // east and south.
    const std::shared_ptr<TWorldMapField> pField = field(coordinate);
    const int shift = pField && pField->blocksView() ? 1 : 0;
    // A roof does not cover its own floor: if the search returns 5, floors 4 and 5 are under open
    // sky and floor 6 is not. Without a roof it returns GroundFloor, which passes for every floor
    // that gets here.
    return firstRoofFloorAbove(coordinate.x + shift, coordinate.y + shift) >= coordinate.z;
}

int TWorldMapStorage::firstRoofFloorAbove(int x, int y) const
{
    const TWorldMapCoordinate &origin = m_StoredVolume.origin();
    const TWorldMapCoordinate &end = m_StoredVolume.end();
    // The clamping below needs at least one column and one row; an empty volume has no roof to
    // find.
    if (end.x <= origin.x || end.y <= origin.y)
        return GroundFloor;
    // A roof on floor 0 counts only together with one further down: roofs on 0 and 4 give 0, one
    // on 4 alone gives 4, and one on 0 alone gives GroundFloor.
    bool roofOnTopFloor = false;
    for (int floor = 0; floor <= HighestRoofFloor; ++floor) {
        const std::int64_t toTop = std::int64_t(floor) - origin.z;
        // Looks at the same x on every floor, pulled to the nearest column stored there. With
        // origin x 100, end x 118 and origin floor 0, floor 6 holds x 94 to 111, so x 115 becomes
        // 121, is clamped to 117 and ends as 111.
        const auto fieldX = static_cast<std::int32_t>(clampInto(x + toTop, origin.x, end.x - 1) - toTop);
        const auto fieldY = static_cast<std::int32_t>(clampInto(y + toTop, origin.y, end.y - 1) - toTop);
        const std::shared_ptr<TWorldMapField> pField = field(TWorldMapCoordinate(fieldX, fieldY, floor));
        if (!pField || !pField->isRoof())
            continue;
        if (floor == 0)
            roofOnTopFloor = true;
        else
            return roofOnTopFloor ? 0 : floor;
    }
    return GroundFloor;
}

appearances::TWorldMapAppearanceInstance *TWorldMapStorage::instanceAtChecked(
    const input::TLocationWorldMapCoordinateWithStackPositionContext &context) const
{
    // The shared pointer ends with this statement, so the plain one is valid only while the field
    // or someone else holds the instance. It can be null.
    return instanceAt({ context.getCoordinate(), context.getStackPosition() }).get();
}

void TWorldMapStorage::startCreatureStep(creatures::TCreature &creature, const TWorldMapCoordinate &start,
    const TWorldMapCoordinate &target, std::uint8_t startElevation, std::uint8_t targetElevation)
{
    const std::uint32_t direction = creatures::getDirectionBetween(start, target);
    // Directions beyond MOVE_NORTH_WEST are not walked: the creature has already been placed on
    // the target, and any movement under way is reset.
    if (direction > creatures::MOVE_NORTH_WEST) {
        creature.resetMovement();
        return;
    }
    // The duration depends on the ground of the field stepped onto, not of the one left.
    const std::int64_t duration = m_pSpeedCalculator->getStepDuration(
        creature, target - start, static_cast<std::uint16_t>(groundWaypointsAt(target)));
    const ::shared::TMilliseconds now = m_pClock->getCurrentTimeMilliseconds();
    creature.startMovement(
        now, now + duration, start, static_cast<std::uint8_t>(direction), startElevation, targetElevation);
}

void TWorldMapStorage::advanceAnimations(::shared::TMilliseconds now)
{
    m_Fields.forEachInVolume(
        m_StoredVolume, [now](const TWorldMapCoordinate &, const std::shared_ptr<TWorldMapField> &pField) {
            pField->advanceAnimations(now);
        });
}

// Covers only the floor of the start. Fields that are blocked or whose cost is 0 get no entry.
std::shared_ptr<minimap::TWaypointCostMap> TWorldMapStorage::waypointCostMap(
    const TWorldMapCoordinate &start, const TWorldMapCoordinate &target) const
{
    auto pCosts = std::make_shared<minimap::TWaypointCostMap>();
    m_Fields.forEachInVolume(m_StoredVolume,
        [&](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField) {
            if (coordinate.z != start.z)
                return;
            const auto cost = static_cast<std::uint8_t>(pField->groundWaypoints() & 0xFF);
            if (cost == 0 || pField->isPathBlocked())
                return;
            // Creatures and things to avoid do not hinder the first and last step.
            if (pField->hasAvoidOrCreature() && coordinate != start && coordinate != target)
                return;
            pCosts->setCost(coordinate, cost);
        });
    return pCosts;
}

// Only remembers the margins; like the vertical ones, they take effect with the next
// setStoredVolume.
void TWorldMapStorage::setHorizontalMargins(int left, int right)
{
    m_LeftMargin = left;
    m_RightMargin = right;
}

void TWorldMapStorage::setVerticalMargins(int top, int bottom)
{
    m_TopMargin = top;
    m_BottomMargin = bottom;
}

std::shared_ptr<minimap::TMinimapDataOfOneField> TWorldMapStorage::minimapDataAt(
    const TWorldMapCoordinate &coordinate) const
{
    // Without a field the record is returned as constructed, so the result is never null.
    auto pRecord = std::make_shared<minimap::TMinimapDataOfOneField>();
    if (const std::shared_ptr<TWorldMapField> pField = field(coordinate))
        fillMinimapData(*pField, *pRecord);
    return pRecord;
}

std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> TWorldMapStorage::minimapDataOfFloor(
    int floor) const
{
    std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> result;
    m_Fields.forEachInVolume(m_StoredVolume,
        [&](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField) {
            // The subscript creates the entry and fills it in place, so only coordinates with a
            // field appear in the result.
            if (coordinate.z == floor)
                fillMinimapData(*pField, result[coordinate]);
        });
    return result;
}

void TWorldMapStorage::fillMinimapData(
    const TWorldMapField &field, minimap::TMinimapDataOfOneField &record) const
{
    constexpr int HighestMinimapWaypoints = 250;
    record.color = field.automapColor();
    // Limited before the cast, so that a larger cost cannot wrap: 255 and 300 both become 250.
    record.waypointCost =
        static_cast<std::uint8_t>(std::min(HighestMinimapWaypoints, field.groundWaypoints()));
    record.pathFlag = field.walkability() != TWorldMapField::Walkable || field.hasAvoidOrCreature();
    record.blocksPath = field.hasUnpassableObject();
}

void TWorldMapStorage::onFieldAppearanceInstancesChanged(const TWorldMapField *pWorldMapField)
{
    // The field's own coordinate is announced, so a field given to setField must carry the
    // coordinate it is stored under.
    announceInformationAt(pWorldMapField->coordinate());
}

void TWorldMapStorage::announceInformationAt(const TWorldMapCoordinate &coordinate)
{
    if (m_InformationConnected)
        emit informationAtWorldMapCoordinateHasChanged(coordinate);
}

void TWorldMapStorage::connectNotify(const QMetaMethod &signal)
{
    if (!m_InformationConnected &&
        signal == QMetaMethod::fromSignal(&TWorldMapStorage::informationAtWorldMapCoordinateHasChanged)) {
        // Set before the walk, because connectField does nothing while the flag is false. Fields
        // stored earlier get their listener here, later ones when they are stored.
        m_InformationConnected = true;
        m_Fields.forEach([this](const TWorldMapCoordinate &, const std::shared_ptr<TWorldMapField> &pField) {
            connectField(pField);
        });
    }
    QObject::connectNotify(signal);
}

std::shared_ptr<TWorldMapField> TWorldMapStorage::makeField(const TWorldMapCoordinate &coordinate)
{
    if (m_SpareFields.empty())
        return std::make_shared<TWorldMapField>(coordinate);
    std::shared_ptr<TWorldMapField> pField = std::move(m_SpareFields.back());
    m_SpareFields.pop_back();
    // A spare still carries the coordinate of its former place.
    pField->setCoordinate(coordinate);
    return pField;
}

// Expects a field, not null, and the caller's own reference moved in: a copy left behind would
// raise the count and keep the field off the pile.
void TWorldMapStorage::retireField(std::shared_ptr<TWorldMapField> &&pField)
{
    // A field someone still holds, or has connected to, or that is not one
    // of the storage's own kind goes its own way. Sanitized builds keep no
    // spares, so that a forgotten field used after all is still found there.
    const TWorldMapField &field = *pField;
    if (!SpareFieldsKept || m_SpareFields.size() >= MaximumSpareFields || pField.use_count() != 1 ||
        field.isHeard() || typeid(field) != typeid(TWorldMapField) || field.parent() != nullptr ||
        !field.children().isEmpty()) {
        pField.reset();
        return;
    }
    // This is the field's own release(), called before the field joins the pile to wait for
    // makeField.
    pField->release();
    m_SpareFields.push_back(std::move(pField));
}

void TWorldMapStorage::connectField(const std::shared_ptr<TWorldMapField> &pField)
{
    // Until something hears the storage's information, its fields' changes
    // have no one to go to: a field described whole announces each of its
    // things, and unheard they spare the call.
    if (m_InformationConnected)
        pField->setListener(this);
}

void TWorldMapStorage::disconnectField(const std::shared_ptr<TWorldMapField> &pField)
{
    // A field has one listener, and another may have taken this storage's place; that one is left
    // alone.
    if (pField->listener() == this)
        pField->setListener(nullptr);
}

// Finds the topmost floor to show from the coordinate, from what covers it and its direct
// neighbours. Each pass can only raise the number, so the neighbour covered by the lowest floor
// decides.
int firstVisibleFloor(const TWorldMapStorage &storage, const TWorldMapCoordinate &coordinate)
{
    const int x = coordinate.x;
    const int y = coordinate.y;
    const int z = coordinate.z;
    // At or above GroundFloor the search may reach floor 0. Below it, the search goes up at most
    // UndergroundRange floors and stops short of GroundFloor.
    int first =
        z <= GroundFloor ? 0 : std::max(GroundFloor + 1, std::min(HighestFloor, z - UndergroundRange));
    // A missing field hides nothing, and hasDontHide overrides both ground and bottoms.
    const auto hides = [](const std::shared_ptr<TWorldMapField> &pField, bool bottomsHide) {
        return pField && (pField->hasGround() || (bottomsHide && pField->hasBottom())) &&
            !pField->hasDontHide();
    };
    // The centre and its four direct neighbours.
    static constexpr int Neighbours[5][2] = { { 0, 0 }, { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } };
    for (const auto &offset : Neighbours) {
        const int i = x + offset[0];
        const int j = y + offset[1];
        if (i < 0 || j < 0)
            continue;
        const std::shared_ptr<TWorldMapField> pField = storage.field(TWorldMapCoordinate(i, j, z));
        // With a sight blocker on this spot, nothing above it is examined and it leaves the result
        // as it is.
        if (pField && pField->hasSightBlocker())
            continue;
        for (int k = z - 1; k >= first; --k) {
            const int shift = z - k;
            // Two fields can cover the spot: the one drawn over it, shifted east and south by a
            // field per floor, and the one straight above. For (100, 100, 7) and floor 5 these are
            // (102, 102, 5) and (100, 100, 5). Bottoms count only for the first.
            if (hides(storage.field(TWorldMapCoordinate(i + shift, j + shift, k)), true) ||
                hides(storage.field(TWorldMapCoordinate(i, j, k)), false)) {
                // The covering floor itself is hidden too. If floor 4 covers the centre, first
                // becomes 5, and the next neighbour is examined on floors 6 and 5 only.
                first = k + 1;
                break;
            }
        }
    }
    return first;
}

// Follows the same shifted line upwards, including the given floor: from floor 7 to floor 5 it
// tests (x+1, y+1, 6) and (x+2, y+2, 5). Missing fields count as having no ground, and a floor not
// above the coordinate's own gives true.
bool hasNoGroundAbove(const TWorldMapStorage &storage, const TWorldMapCoordinate &coordinate, int floor)
{
    for (int k = coordinate.z - 1; k >= floor; --k) {
        const int shift = coordinate.z - k;
        if (storage.hasGroundAt(TWorldMapCoordinate(coordinate.x + shift, coordinate.y + shift, k)))
            return false;
    }
    return true;
}

} // namespace dravo::worldmap
