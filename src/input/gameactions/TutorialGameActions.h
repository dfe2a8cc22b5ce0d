#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <cstdint>

namespace dravo::input {

using TTutorialMarkerID = std::int32_t;

// The next marker id of the program: 1 first, never reset, never reused. The
// markers of the tutorial's actions and of the QML tutorial helper share it.
TTutorialMarkerID nextUniqueTutorialMarkerID();

// Marks an element of the interface or a place for the tutorial. The marker
// takes its id when it is made.
class TGameActionAddGUITutorialMarker : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = EGameActionType::AddGuiTutorialMarker;

    TGameActionAddGUITutorialMarker(TGameActionContextPointer pLocation, TGameActionContextPointer pObject);

    EGameActionType getActionType() const override { return ActionType; }
    TTutorialMarkerID getMarkerID() const { return m_markerID; }
    // A marker on a creature moves to the creature's field before the overlays see it.
    using TGameActionOnObject::setLocation;

private:
    TTutorialMarkerID m_markerID;
};

// A hint text at a marker: rich text in a box beside the marked element,
// optionally with a blinking frame around it.
struct TTutorialHintAtMarker {
    TTutorialMarkerID markerID = 0;
    QString text;
    // Where the box sits: "topLeft", "topCenter", ..., "rightBottom".
    QString textAnchor = QStringLiteral("topLeft");
    bool border = true;
};

// A mouse animation from one marker to another.
struct TTutorialMouseTrailHint {
    static constexpr std::int32_t DragAndDrop = 1;
    static constexpr std::int32_t MultiUse = 2;

    TTutorialMarkerID sourceMarkerID = 0;
    TTutorialMarkerID destinationMarkerID = 0;
    std::int32_t animationType = MultiUse;
};

using TGameActionRemoveAllTutorialMarkers = TGameActionOfType<EGameActionType::RemoveAllTutorialMarkers>;
using TGameActionAddHintAtTutorialMarker =
    TGameActionValue<EGameActionType::AddHintAtTutorialMarker, TTutorialHintAtMarker>;
using TGameActionAddMouseTrailHintAtTutorialMarker =
    TGameActionValue<EGameActionType::AddMouseTrailHintAtTutorialMarker, TTutorialMouseTrailHint>;
// Reserved for starting a session-dump playback; nothing makes it.
using TGameActionSessiondumpStart = TGameActionOfType<EGameActionType::SessiondumpStart>;

} // namespace dravo::input
