/*
 * Numbers tutorial markers from one counter and gives each marker action its id during
 * construction.
 */
#include "input/gameactions/TutorialGameActions.h"

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

TTutorialMarkerID nextUniqueTutorialMarkerID()
{
    // Markers are made on the main thread only.
    static TTutorialMarkerID nextID = 1;
    // Returns the value before the increment: 1, then 2, so 0 stays the hint records' unset
    // default.
    return nextID++;
}

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(
    TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
    , m_markerID(nextUniqueTutorialMarkerID())
{
}

} // namespace dravo::input
