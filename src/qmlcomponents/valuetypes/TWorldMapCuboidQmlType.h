#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <QObject>

namespace dravo::qmlcomponents {

class TWorldMapCoordinateQmlType;

// A block of map fields over several floors, fixed once made. Every read hands
// QML a fresh coordinate object.
class TWorldMapCuboidQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCoordinateQmlType *highestTopLeftCoordinate READ
            highestTopLeftCoordinate CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCoordinateQmlType *lowestBottomRightCoordinate READ
            lowestBottomRightCoordinate CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCoordinateQmlType *extent READ extent CONSTANT)

public:
    TWorldMapCuboidQmlType(const worldmap::TWorldMapCoordinate &highestTopLeft,
        const worldmap::TWorldMapCoordinate &lowestBottomRight, const worldmap::TWorldMapExtent &extent,
        QObject *pParent = nullptr);

    TWorldMapCoordinateQmlType *highestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType *lowestBottomRightCoordinate() const;
    TWorldMapCoordinateQmlType *extent() const;

    // Runs down a column first, then across the columns, then one floor lower;
    // every lower floor lies one field up and to the left. Indices past the
    // last floor wrap to the highest one again. A cuboid without fields, or a
    // negative index, gives the top-left coordinate.
    Q_INVOKABLE dravo::qmlcomponents::TWorldMapCoordinateQmlType *
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const;

private:
    worldmap::TWorldMapCoordinate m_HighestTopLeft;
    worldmap::TWorldMapCoordinate m_LowestBottomRight;
    worldmap::TWorldMapExtent m_Extent;
};

} // namespace dravo::qmlcomponents
