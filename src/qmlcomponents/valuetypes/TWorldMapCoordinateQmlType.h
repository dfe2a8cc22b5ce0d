#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QObject>

namespace dravo::qmlcomponents {

// A map field's coordinate as QML sees it.
class TWorldMapCoordinateQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY coordinateChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapCoordinateQmlType(QObject *pParent = nullptr);

    // A new object without parent that the QML engine owns.
    static TWorldMapCoordinateQmlType *create(const worldmap::TWorldMapCoordinate &coordinate);

    const worldmap::TWorldMapCoordinate &coordinate() const { return m_Coordinate; }
    int x() const { return m_Coordinate.x; }
    int y() const { return m_Coordinate.y; }
    int z() const { return m_Coordinate.z; }
    void setX(int value);
    void setY(int value);
    void setZ(int value);

    Q_INVOKABLE bool equals(dravo::qmlcomponents::TWorldMapCoordinateQmlType *pOther) const;
    // The straight distance in fields on the map plane, truncated; floors do not count.
    Q_INVOKABLE int distanceTo(dravo::qmlcomponents::TWorldMapCoordinateQmlType *pOther) const;

signals:
    void coordinateChanged();

private:
    void setComponent(std::int32_t &component, int value);

    worldmap::TWorldMapCoordinate m_Coordinate;
};

// A position in sub-fields as QML sees it.
class TWorldMapSubfieldCoordinateQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ subfieldX WRITE setSubfieldX NOTIFY coordinateChanged)
    Q_PROPERTY(int subfieldY READ subfieldY WRITE setSubfieldY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapSubfieldCoordinateQmlType(QObject *pParent = nullptr);

    // A new object without parent that the QML engine owns.
    static TWorldMapSubfieldCoordinateQmlType *create(
        const worldmap::TWorldMapSubfieldCoordinate &coordinate);

    const worldmap::TWorldMapSubfieldCoordinate &coordinate() const { return m_Coordinate; }
    int subfieldX() const { return m_Coordinate.x; }
    int subfieldY() const { return m_Coordinate.y; }
    int z() const { return m_Coordinate.z; }
    void setSubfieldX(int value);
    void setSubfieldY(int value);
    void setZ(int value);

    Q_INVOKABLE bool equals(dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *pOther) const;

signals:
    void coordinateChanged();

private:
    void setComponent(std::int32_t &component, int value);

    worldmap::TWorldMapSubfieldCoordinate m_Coordinate;
};

} // namespace dravo::qmlcomponents
