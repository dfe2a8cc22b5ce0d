/*
 * Keeps the graphical effects in one vector in drawing order and the numbers in one deque per
 * field, and lets both grow only while their common total is below the cap. Each update advances
 * everything first and then sweeps out what reports itself finished or expired. Tutorial markers
 * are held twice, in the drawn vector and in a list of their own through which they are stopped
 * together. The count of numbers is kept by hand, so code that adds or erases numbers must adjust
 * it too.
 */
#include "effects/storage/TEffectStorage.h"

#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "effects/storage/TNumericalEffect.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <algorithm>

namespace dravo::effects {

namespace {

// The effect's field projected onto the cuboid's top floor, as the stored map
// volume counts its fields: an effect lies inside when that field does.
bool liesIn(const worldmap::TWorldMapSubfieldCoordinate &position, const worldmap::TWorldMapCuboid &volume)
{
    const worldmap::TWorldMapCoordinate &origin = volume.origin();
    const worldmap::TWorldMapCoordinate &end = volume.end();
    // Each floor below the top one moves the field by one in x and y. With the top floor at 5,
    // field (110, 210) on floor 7 has a shift of 2 and is tested as (112, 212). The floor itself
    // is tested unshifted, and the end is exclusive on all three axes.
    const std::int64_t floorShift = std::int64_t { position.z } - origin.z;
    const std::int64_t x = position.x / worldmap::SubfieldsPerField + floorShift;
    const std::int64_t y = position.y / worldmap::SubfieldsPerField + floorShift;
    return origin.x <= x && x < end.x && origin.y <= y && y < end.y && origin.z <= position.z &&
        position.z < end.z;
}

template<typename TEffects, typename TPredicate>
std::size_t eraseIf(TEffects &effects, TPredicate predicate)
{
    // remove_if keeps the order of what remains, which the drawing order and the newest-first
    // order rely on. The count must be taken before the erase, which invalidates the iterator.
    const auto firstErased = std::remove_if(effects.begin(), effects.end(), predicate);
    const auto erasedCount = static_cast<std::size_t>(std::distance(firstErased, effects.end()));
    effects.erase(firstErased, effects.end());
    return erasedCount;
}

const TEffectStorage::TNumericalEffects &noNumericalEffects()
{
    static const TEffectStorage::TNumericalEffects none;
    return none;
}

} // namespace

TEffectStorage::TEffectStorage(std::uint64_t maximumNumberOfEffects)
    : m_MaximumNumberOfEffects(maximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

bool TEffectStorage::isFull() const
{
    // With a cap of 5, three graphical effects and two numbers fill the storage for both kinds.
    return totalEffectCount() >= m_MaximumNumberOfEffects;
}

std::size_t TEffectStorage::graphicalEffectCount() const
{
    return m_GraphicalEffects.size();
}

void TEffectStorage::addGraphicalEffect(std::shared_ptr<appearances::TEffectInstance> pEffect)
{
    if (pEffect && !isFull())
        m_GraphicalEffects.push_back(std::move(pEffect));
}

void TEffectStorage::removeGraphicalEffects(
    std::uint16_t typeID, const worldmap::TWorldMapSubfieldCoordinate &position)
{
    eraseIf(m_GraphicalEffects, [typeID, &position](const auto &pEffect) {
        return pEffect->getSubfieldPosition() == position && pEffect->getAppearanceType().m_ID == typeID;
    });
}

const std::shared_ptr<appearances::TEffectInstance> &TEffectStorage::graphicalEffectAt(
    std::size_t index) const
{
    // The reference points into the vector, so adding or removing effects can leave it dangling;
    // copy the pointer to keep the effect.
    return m_GraphicalEffects.at(index);
}

TEffectStorage::TGraphicalEffects TEffectStorage::graphicalEffectsInVolume(
    const worldmap::TWorldMapCuboid &volume) const
{
    TGraphicalEffects inside;
    graphicalEffectsInVolume(volume, inside);
    return inside;
}

void TEffectStorage::graphicalEffectsInVolume(
    const worldmap::TWorldMapCuboid &volume, TGraphicalEffects &effects) const
{
    // Old content is dropped but the vector's capacity stays, so a reused vector grows only when
    // more effects lie inside than before.
    effects.clear();
    std::copy_if(m_GraphicalEffects.begin(), m_GraphicalEffects.end(), std::back_inserter(effects),
        [&volume](const auto &pEffect) { return liesIn(pEffect->getSubfieldPosition(), volume); });
}

TEffectStorage::TGraphicalEffects TEffectStorage::graphicalEffects() const
{
    return m_GraphicalEffects;
}

void TEffectStorage::addTutorialMarkerEffect(
    std::shared_ptr<appearances::TTutorialFieldEffectInstance> pMarker)
{
    if (!pMarker)
        return;
    // The copy comes first, because the move on the next line empties the pointer. Both lists then
    // share the same marker.
    m_TutorialMarkerEffects.push_back(pMarker);
    addGraphicalEffect(std::move(pMarker));
}

void TEffectStorage::removeTutorialMarkerEffects()
{
    // Stopping alone does not take a marker out of the drawn vector; the sweep at the end does
    // that for those that then report themselves finished. Markers that the cap kept out, or that
    // were removed earlier, are still in this list and are stopped as well.
    for (const auto &pMarker : m_TutorialMarkerEffects)
        pMarker->stop();
    m_TutorialMarkerEffects.clear();
    removeFinishedGraphicalEffects();
}

void TEffectStorage::addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect)
{
    if (!pEffect)
        return;
    // Merging is tried before the cap is checked, so a full storage can still raise a number
    // already shown. The newest number is asked first, and the first one that accepts ends the
    // search.
    const auto atField = m_NumericalEffects.find(pEffect->coordinate());
    if (atField != m_NumericalEffects.end()) {
        for (const auto &pShown : atField->second) {
            if (pShown->mergeWith(*pEffect))
                return;
        }
    }
    if (isFull())
        return;
    // The index creates the field's deque for its first number. It comes after the cap check, so a
    // dropped number leaves no empty deque behind.
    m_NumericalEffects[pEffect->coordinate()].push_front(std::move(pEffect));
    ++m_NumericalEffectCount;
}

std::uint64_t TEffectStorage::numericalEffectCount() const
{
    return m_NumericalEffectCount;
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::numericalEffectsBegin(
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto atField = m_NumericalEffects.find(coordinate);
    // Begin and end fall back to the same static empty deque, since iterators of different
    // containers may not be compared.
    return atField == m_NumericalEffects.end() ? noNumericalEffects().begin() : atField->second.begin();
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::numericalEffectsEnd(
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto atField = m_NumericalEffects.find(coordinate);
    return atField == m_NumericalEffects.end() ? noNumericalEffects().end() : atField->second.end();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::coordinatesWithNumericalEffects(
    int firstFloor, int lastFloor) const
{
    std::vector<worldmap::TWorldMapCoordinate> coordinates;
    for (const auto &atField : m_NumericalEffects) {
        if (firstFloor <= atField.first.z && atField.first.z <= lastFloor)
            coordinates.push_back(atField.first);
    }
    return coordinates;
}

bool TEffectStorage::hasNumericalEffectsAt(const worldmap::TWorldMapCoordinate &coordinate) const
{
    // The key alone is enough of an answer, because a field's entry is erased together with its
    // last number.
    return m_NumericalEffects.find(coordinate) != m_NumericalEffects.end();
}

std::uint64_t TEffectStorage::totalEffectCount() const
{
    return graphicalEffectCount() + numericalEffectCount();
}

void TEffectStorage::update(::shared::TMilliseconds now)
{
    // Advancing comes before removing, so an effect that ends at this time is gone after the same
    // call.
    advanceGraphicalEffects(now);
    advanceNumericalEffects(now);
    removeFinishedEffects();
}

void TEffectStorage::removeFinishedEffects()
{
    removeFinishedGraphicalEffects();
    removeExpiredNumericalEffects();
}

void TEffectStorage::removeEffectsOutside(const worldmap::TWorldMapCuboid &volume)
{
    // Uses the same test as graphicalEffectsInVolume, so exactly the effects that it would return
    // for this volume stay.
    eraseIf(m_GraphicalEffects,
        [&volume](const auto &pEffect) { return !liesIn(pEffect->getSubfieldPosition(), volume); });
}

std::uint64_t TEffectStorage::maximumNumberOfEffects() const
{
    return m_MaximumNumberOfEffects;
}

void TEffectStorage::advanceGraphicalEffects(::shared::TMilliseconds now)
{
    for (const auto &pEffect : m_GraphicalEffects)
        pEffect->updateAnimation(now);
}

void TEffectStorage::advanceNumericalEffects(::shared::TMilliseconds now)
{
    for (const auto &atField : m_NumericalEffects) {
        for (const auto &pEffect : atField.second)
            pEffect->update(now);
    }
}

void TEffectStorage::removeFinishedGraphicalEffects()
{
    eraseIf(m_GraphicalEffects, [](const auto &pEffect) { return pEffect->isFinished(); });
}

void TEffectStorage::removeExpiredNumericalEffects()
{
    for (auto atField = m_NumericalEffects.begin(); atField != m_NumericalEffects.end();) {
        // The erased numbers must leave the count here, or the cap would go on counting them and
        // in time block new effects.
        m_NumericalEffectCount -=
            eraseIf(atField->second, [](const auto &pEffect) { return pEffect->isExpired(); });
        // Erasing from the map invalidates the iterator, so the loop goes on from the one that
        // erase returns.
        atField = atField->second.empty() ? m_NumericalEffects.erase(atField) : std::next(atField);
    }
}

} // namespace dravo::effects
