/*
 * Wraps map positions, in whole fields and in sub-fields, as objects that QML can read, change and
 * compare. C++ code obtains filled objects through the static factories, which also hand them to
 * the JavaScript garbage collector. Writes from QML go through one shared helper per type, so a
 * change signal follows a real change only.
 */
#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"

#include <QQmlEngine>

#include <algorithm>
#include <climits>
#include <cmath>

namespace dravo::qmlcomponents {

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject *pParent)
    : QObject(pParent)
    , m_Coordinate(0, 0, 0)
{
}

TWorldMapCoordinateQmlType *TWorldMapCoordinateQmlType::create(
    const worldmap::TWorldMapCoordinate &coordinate)
{
    // The coordinate is written directly, without a signal, since nothing can be connected to the
    // new object yet.
    auto *pObject = new TWorldMapCoordinateQmlType;
    pObject->m_Coordinate = coordinate;
    // Set explicitly because Qt does not pass ownership to JavaScript for objects returned by a
    // property read. Callers must not delete the result.
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

// The reference must point into this object's own coordinate, as the signal reports a change of
// that coordinate.
void TWorldMapCoordinateQmlType::setComponent(std::int32_t &component, int value)
{
    // Writing the same value again stays silent, which keeps bindings that write back from
    // triggering each other endlessly.
    if (component == value)
        return;
    component = value;
    emit coordinateChanged();
}

void TWorldMapCoordinateQmlType::setX(int value)
{
    setComponent(m_Coordinate.x, value);
}

void TWorldMapCoordinateQmlType::setY(int value)
{
    setComponent(m_Coordinate.y, value);
}

void TWorldMapCoordinateQmlType::setZ(int value)
{
    setComponent(m_Coordinate.z, value);
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType *pOther) const
{
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

// Offsets of 3 and 4 fields give 5; offsets of 1 and 1 give 1.41, cut to 1. A null object yields
// 0, the same as an equal position, so callers who must tell them apart check first.
int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType *pOther) const
{
    if (pOther == nullptr)
        return 0;
    // In double, so that coordinates far apart do not overflow the squares.
    const double dx = static_cast<double>(pOther->m_Coordinate.x) - m_Coordinate.x;
    const double dy = static_cast<double>(pOther->m_Coordinate.y) - m_Coordinate.y;
    // Corners of the coordinate range lie further apart than an int reaches.
    return static_cast<int>(std::min(std::sqrt(dx * dx + dy * dy), static_cast<double>(INT_MAX)));
}

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject *pParent)
    : QObject(pParent)
    , m_Coordinate(0, 0, 0)
{
}

TWorldMapSubfieldCoordinateQmlType *TWorldMapSubfieldCoordinateQmlType::create(
    const worldmap::TWorldMapSubfieldCoordinate &coordinate)
{
    auto *pObject = new TWorldMapSubfieldCoordinateQmlType;
    pObject->m_Coordinate = coordinate;
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

void TWorldMapSubfieldCoordinateQmlType::setComponent(std::int32_t &component, int value)
{
    if (component == value)
        return;
    // Stored before the signal, so that handlers reading the property back see the new value.
    component = value;
    emit coordinateChanged();
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int value)
{
    setComponent(m_Coordinate.x, value);
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int value)
{
    setComponent(m_Coordinate.y, value);
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int value)
{
    setComponent(m_Coordinate.z, value);
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType *pOther) const
{
    // The null test comes first and guards the access behind it; null equals nothing.
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

} // namespace dravo::qmlcomponents
