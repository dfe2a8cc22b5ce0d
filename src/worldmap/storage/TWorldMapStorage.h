#pragma once

#include "effects/handlers/IFieldElevationProvider.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCoordinateWithStackPosition.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "minimap/tiles/IMinimapWorldMapStorage.h"
#include "shared/valuetypes/TimeTypes.h"
#include "worldmap/storage/IWorldMapFieldListener.h"
#include "worldmap/storage/TWorldMapFieldCells.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TWorldMapAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
} // namespace dravo::creatures

namespace dravo::input {
class TLocationWorldMapCoordinateWithStackPositionContext;
}

namespace dravo::minimap {
class TWaypointCostMap;
}

namespace dravo::worldmap {

class TWorldMapField;

// The part of the world the server has sent: the fields by coordinate inside
// one cuboid, the stored volume, that follows the player. Every change of a
// field or of the volume is announced, so that caches and views can follow.
//
// A field belongs to the stored volume when its projection onto the volume's
// top floor lies inside it: deeper floors are seen shifted one field west and
// north per floor.
class TWorldMapStorage : public QObject,
                         public minimap::IMinimapWorldMapStorage,
                         public effects::IFieldElevationProvider,
                         private IWorldMapFieldListener {
    Q_OBJECT

public:
    using TPlaceholder = std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>;

    TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TWorldMapStorage() override;

    // Grows the volume by the margins, keeps it and forgets every field
    // outside, even when the volume did not change.
    virtual void setStoredVolume(const TWorldMapCuboid &volume);
    TWorldMapCuboid storedVolume() const override;
    bool isInStoredVolume(const TWorldMapCoordinate &coordinate) const override;
    bool hasField(const TWorldMapCoordinate &coordinate) const override;
    virtual std::shared_ptr<TWorldMapField> field(const TWorldMapCoordinate &coordinate) const;
    virtual std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> fieldsInVolume(
        const TWorldMapCuboid &volume) const;
    // The same into a vector the caller keeps, so that a frame allocates nothing.
    virtual void fieldsInVolume(const TWorldMapCuboid &volume,
        std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>> &fields) const;
    // Calls visit(coordinate, field) for the fields of the volume, in the
    // order of fieldsInVolume, sharing no field: for walks that keep none.
    template<typename TVisitor>
    void forEachFieldInVolume(const TWorldMapCuboid &volume, TVisitor &&visit) const;
    // Calls visit(coordinate, field) for every stored field, in no order and
    // sharing no field: for checks of every field, which then look up no
    // coordinate of the volume that holds none.
    template<typename TVisitor>
    void forEachField(TVisitor &&visit) const;
    virtual std::vector<std::shared_ptr<creatures::TCreature>> creaturesInVolume(
        const TWorldMapCuboid &volume) const;
    // Empty outside the stored volume.
    virtual std::shared_ptr<TWorldMapField> fieldOrCreate(const TWorldMapCoordinate &coordinate);
    // An empty field pointer removes the field. Ignored outside the volume.
    virtual void setField(
        const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField);
    // For a coordinate without a field: what fieldOrCreate and then setField
    // with an empty pointer do, a field made and removed again, which only
    // their two announcements show; so unheard, no field is made. False
    // outside the volume, where neither does anything.
    bool makeAndRemoveEmptyField(const TWorldMapCoordinate &coordinate);
    // The creature standing at from steps to target: it turns, moves and its
    // step starts. Everything is checked before anything changes, so a move
    // that throws leaves the creature where it was.
    virtual void moveCreature(
        const TWorldMapCoordinateWithStackPosition &from, const TWorldMapCoordinate &target);
    // Throws std::runtime_error when there is no field at coordinate or the
    // placeholder's creature is gone.
    virtual void placeCreature(const TPlaceholder &pPlaceholder, const TWorldMapCoordinate &coordinate);
    virtual std::shared_ptr<appearances::TWorldMapAppearanceInstance> instanceAt(
        const TWorldMapCoordinateWithStackPosition &position) const;
    // Throws std::runtime_error when no creature placeholder is there.
    virtual TPlaceholder creaturePlaceholderAt(const TWorldMapCoordinateWithStackPosition &position) const;
    std::uint8_t elevationAt(const TWorldMapCoordinate &coordinate) const override;
    virtual int groundWaypointsAt(const TWorldMapCoordinate &coordinate) const;
    // 1 (blocked) where there is no field.
    virtual std::uint8_t walkabilityAt(const TWorldMapCoordinate &coordinate) const;
    virtual bool hasUnpassableObjectAt(const TWorldMapCoordinate &coordinate) const;
    virtual bool hasGroundAt(const TWorldMapCoordinate &coordinate) const;
    virtual bool hasTranslucentAt(const TWorldMapCoordinate &coordinate) const;
    virtual bool isUnderOpenSky(const TWorldMapCoordinate &coordinate) const;
    // Null when there is no such field or the position is past its top: game
    // actions name things that may have gone meanwhile.
    virtual appearances::TWorldMapAppearanceInstance *instanceAtChecked(
        const input::TLocationWorldMapCoordinateWithStackPositionContext &context) const;
    // A step to a neighbouring field on the same floor animates; anything else
    // ends the creature's step.
    virtual void startCreatureStep(creatures::TCreature &creature, const TWorldMapCoordinate &start,
        const TWorldMapCoordinate &target, std::uint8_t startElevation, std::uint8_t targetElevation);
    virtual void advanceAnimations(::shared::TMilliseconds now);
    // The walking costs of the start's floor for a path from start to target.
    virtual std::shared_ptr<minimap::TWaypointCostMap> waypointCostMap(
        const TWorldMapCoordinate &start, const TWorldMapCoordinate &target) const;
    // Take effect with the next stored volume.
    virtual void setHorizontalMargins(int left, int right);
    virtual void setVerticalMargins(int top, int bottom);
    std::shared_ptr<minimap::TMinimapDataOfOneField> minimapDataAt(
        const TWorldMapCoordinate &coordinate) const override;
    std::map<TWorldMapCoordinate, minimap::TMinimapDataOfOneField> minimapDataOfFloor(
        int floor) const override;
    virtual void fillMinimapData(const TWorldMapField &field, minimap::TMinimapDataOfOneField &record) const;

signals:
    void informationAtWorldMapCoordinateHasChanged(dravo::worldmap::TWorldMapCoordinate Coordinate);
    void storedVolumeHasChanged(dravo::worldmap::TWorldMapCuboid NewStoredVolume);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    // Once anything hears informationAtWorldMapCoordinateHasChanged, every
    // stored field is heard here and re-announced by its coordinate.
    void onFieldAppearanceInstancesChanged(const TWorldMapField *pWorldMapField) override;
    // Emits informationAtWorldMapCoordinateHasChanged once anything has been
    // connected to it: a map description changes every field many times,
    // and nothing in the client itself listens.
    void announceInformationAt(const TWorldMapCoordinate &coordinate);
    void forgetFieldsOutsideStoredVolume(const TWorldMapCuboid &previous);
    // A new field at the coordinate, renewed from the spare ones when there is
    // one.
    std::shared_ptr<TWorldMapField> makeField(const TWorldMapCoordinate &coordinate);
    // Ends a field the storage no longer holds: kept as a spare when nothing
    // else holds or hears it, so that the next new field needs no memory.
    void retireField(std::shared_ptr<TWorldMapField> &&pField);
    void connectField(const std::shared_ptr<TWorldMapField> &pField);
    void disconnectField(const std::shared_ptr<TWorldMapField> &pField);
    int firstRoofFloorAbove(int x, int y) const;

    TWorldMapCuboid m_StoredVolume;
    TWorldMapFieldCells m_Fields;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClock;
    int m_LeftMargin = 0;
    int m_RightMargin = 0;
    int m_TopMargin = 0;
    int m_BottomMargin = 0;
    // Room for the fields a new volume forgets, kept between scrolls.
    std::vector<TWorldMapCoordinate> m_Leaving;
    // Emptied fields that no one else knows, for the next new ones.
    std::vector<std::shared_ptr<TWorldMapField>> m_SpareFields;
    bool m_InformationConnected = false;
};

template<typename TVisitor>
void TWorldMapStorage::forEachFieldInVolume(const TWorldMapCuboid &volume, TVisitor &&visit) const
{
    m_Fields.forEachInVolume(volume,
        [&visit](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField) {
            visit(coordinate, static_cast<const TWorldMapField &>(*pField));
        });
}

template<typename TVisitor>
void TWorldMapStorage::forEachField(TVisitor &&visit) const
{
    m_Fields.forEach(
        [&visit](const TWorldMapCoordinate &coordinate, const std::shared_ptr<TWorldMapField> &pField) {
            visit(coordinate, static_cast<const TWorldMapField &>(*pField));
        });
}

// The smallest floor that is drawn when the view is centred on coordinate.
int firstVisibleFloor(const TWorldMapStorage &storage, const TWorldMapCoordinate &coordinate);

// Whether no field with a ground lies on the line of sight above coordinate,
// from the floor above it up to floor.
bool hasNoGroundAbove(const TWorldMapStorage &storage, const TWorldMapCoordinate &coordinate, int floor);

} // namespace dravo::worldmap
