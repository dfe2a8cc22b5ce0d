#pragma once

#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TEffectInstance;
class TTutorialFieldEffectInstance;
} // namespace dravo::appearances

namespace dravo::worldmap {
class TWorldMapCuboid;
class TWorldMapSubfieldCoordinate;
} // namespace dravo::worldmap

namespace dravo::effects {

class TNumericalEffect;

// The short-lived things drawn on the map outside the fields' stacks:
// graphical effects and missiles, the tutorial's map markers among them, and
// the numbers that rise above fields. Both kinds share one cap, which bounds
// the work of every frame; what would pass it is dropped without a word.
class TEffectStorage : public QObject {
    Q_OBJECT

public:
    using TGraphicalEffects = std::vector<std::shared_ptr<appearances::TEffectInstance>>;
    // Newest first.
    using TNumericalEffects = std::deque<std::shared_ptr<TNumericalEffect>>;

    // A cap of 0 makes a storage that never holds an effect.
    explicit TEffectStorage(std::uint64_t maximumNumberOfEffects);
    ~TEffectStorage() override;

    virtual std::size_t graphicalEffectCount() const;
    virtual void addGraphicalEffect(std::shared_ptr<appearances::TEffectInstance> pEffect);
    // Every effect of the type at exactly that position; the rest keep their order.
    virtual void removeGraphicalEffects(
        std::uint16_t typeID, const worldmap::TWorldMapSubfieldCoordinate &position);
    // Throws std::out_of_range for an index at or past graphicalEffectCount.
    virtual const std::shared_ptr<appearances::TEffectInstance> &graphicalEffectAt(std::size_t index) const;
    virtual TGraphicalEffects graphicalEffectsInVolume(const worldmap::TWorldMapCuboid &volume) const;
    // The same into a vector the caller keeps, so that a frame allocates nothing.
    virtual void graphicalEffectsInVolume(
        const worldmap::TWorldMapCuboid &volume, TGraphicalEffects &effects) const;
    // In the order they were added, which is the order they are drawn in.
    virtual TGraphicalEffects graphicalEffects() const;
    // Remembered for removeTutorialMarkerEffects even when the cap drops it.
    virtual void addTutorialMarkerEffect(std::shared_ptr<appearances::TTutorialFieldEffectInstance> pMarker);
    virtual void removeTutorialMarkerEffects();
    // A number that merges into one already shown adds nothing to the count.
    virtual void addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect);
    virtual std::uint64_t numericalEffectCount() const;
    // The numbers above one field, newest first; an empty range for a field without any.
    virtual TNumericalEffects::const_iterator numericalEffectsBegin(
        const worldmap::TWorldMapCoordinate &coordinate) const;
    virtual TNumericalEffects::const_iterator numericalEffectsEnd(
        const worldmap::TWorldMapCoordinate &coordinate) const;
    // Fields on the floors firstFloor to lastFloor, both included, in coordinate order.
    virtual std::vector<worldmap::TWorldMapCoordinate> coordinatesWithNumericalEffects(
        int firstFloor, int lastFloor) const;
    virtual bool hasNumericalEffectsAt(const worldmap::TWorldMapCoordinate &coordinate) const;
    virtual std::uint64_t totalEffectCount() const;
    // Advances everything to now and drops what has finished.
    virtual void update(::shared::TMilliseconds now);
    virtual void removeFinishedEffects();
    // Numbers stay: they drop out on their own within a second.
    virtual void removeEffectsOutside(const worldmap::TWorldMapCuboid &volume);
    virtual std::uint64_t maximumNumberOfEffects() const;
    virtual void advanceGraphicalEffects(::shared::TMilliseconds now);
    virtual void advanceNumericalEffects(::shared::TMilliseconds now);
    virtual void removeFinishedGraphicalEffects();
    virtual void removeExpiredNumericalEffects();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    bool isFull() const;

    TGraphicalEffects m_GraphicalEffects;
    std::vector<std::shared_ptr<appearances::TTutorialFieldEffectInstance>> m_TutorialMarkerEffects;
    std::uint64_t m_MaximumNumberOfEffects;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffects> m_NumericalEffects;
    // Kept equal to the sum of the deques' sizes.
    std::uint64_t m_NumericalEffectCount = 0;
};

} // namespace dravo::effects
