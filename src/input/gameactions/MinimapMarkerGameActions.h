/*
 * Carries requests about minimap markers in two families of actions: one holds just a coordinate,
 * for creating or deleting, the other a complete marker, for editing. Each base stores the action
 * type it is given and answers getActionType from it, so a derived class passes its compile-time
 * ActionType up and needs no override. The data has no setters and is read through const
 * references, which stay valid only while the action lives.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <utility>

namespace dravo::input {

// One marker as plain values. The text and time have no initialiser here, so Qt's defaults apply:
// a null string and an invalid QDateTime.
struct TMinimapMarkerData {
    worldmap::TWorldMapCoordinate coordinate;
    std::uint8_t symbol = 0;
    QString text;
    QDateTime time;
};

// An action on the map marker at a coordinate.
class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction {
public:
    TGameActionForMinimapMarkerUsingCoordinate(
        EGameActionType actionType, const worldmap::TWorldMapCoordinate &coordinate)
        : m_actionType(actionType)
        , m_coordinate(coordinate)
    {
    }

    EGameActionType getActionType() const override { return m_actionType; }
    const worldmap::TWorldMapCoordinate &getCoordinate() const { return m_coordinate; }

private:
    EGameActionType m_actionType;
    worldmap::TWorldMapCoordinate m_coordinate;
};

// The type is a template argument, so the create and delete aliases are distinct classes although
// they hold the same data.
template<EGameActionType Type>
class TGameActionForMinimapMarkerAtCoordinate : public TGameActionForMinimapMarkerUsingCoordinate {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionForMinimapMarkerAtCoordinate(const worldmap::TWorldMapCoordinate &coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(Type, coordinate)
    {
    }
};

// An action on a whole map marker.
class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction {
public:
    TGameActionForMinimapMarkerUsingFullMarkerData(EGameActionType actionType, TMinimapMarkerData marker)
        : m_actionType(actionType)
        , m_marker(std::move(marker))
    {
    }

    EGameActionType getActionType() const override { return m_actionType; }
    const TMinimapMarkerData &getMarker() const { return m_marker; }

private:
    EGameActionType m_actionType;
    TMinimapMarkerData m_marker;
};

// Edits a marker; the edited values start empty (zero coordinate, no text,
// the first second of the epoch) until the dialog fills them.
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ShowDialogEditMinimapMarker;

    explicit TGameActionShowDialogEditMinimapMarker(TMinimapMarkerData marker)
        : TGameActionForMinimapMarkerUsingFullMarkerData(ActionType, std::move(marker))
    {
        // A default QDateTime is invalid, so this line gives the edited marker a valid time; the
        // marker passed in keeps its own.
        m_editedMarker.time = QDateTime::fromSecsSinceEpoch(0);
    }

    const TMinimapMarkerData &getEditedMarker() const { return m_editedMarker; }

private:
    TMinimapMarkerData m_editedMarker;
};

using TGameActionShowDialogCreateMinimapMarker =
    TGameActionForMinimapMarkerAtCoordinate<EGameActionType::ShowDialogCreateMinimapMarker>;
using TGameActionDeleteMinimapMarker =
    TGameActionForMinimapMarkerAtCoordinate<EGameActionType::DeleteMinimapMarker>;

} // namespace dravo::input
