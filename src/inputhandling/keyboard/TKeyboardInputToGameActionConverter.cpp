/*
 * Turns the movement keys currently held into one movement intent and remembers the last one
 * computed. The interpreter is asked through a fixed table of tests, and the first that holds
 * supplies a step or a turn; if none holds, the intent is to stop. takeChangedMovementIntent
 * compares the new result with the remembered one, so callers can act on changes alone.
 */
#include "inputhandling/keyboard/TKeyboardInputToGameActionConverter.h"

#include "creatures/movement/CreatureDirections.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/keyboard/TPlayerMovementInputInterpreter.h"

#include <array>

namespace dravo::input {

namespace {

using THeldTest = bool (TPlayerMovementInputInterpreter::*)() const;

// One table row: the interpreter test to call, and the step or turn it stands for. Row order is
// priority: if isGoNorthHeld and isRotateEastHeld are both true, the result is MOVE_NORTH.
struct TKeyMeaning {
    THeldTest isHeld;
    bool isRotation;
    std::uint32_t direction;
};

// The first meaning that holds decides.
const std::array<TKeyMeaning, 12> KeyMeanings { {
    { &TPlayerMovementInputInterpreter::isGoNorthHeld, false, creatures::MOVE_NORTH },
    { &TPlayerMovementInputInterpreter::isGoSouthHeld, false, creatures::MOVE_SOUTH },
    { &TPlayerMovementInputInterpreter::isGoWestHeld, false, creatures::MOVE_WEST },
    { &TPlayerMovementInputInterpreter::isGoEastHeld, false, creatures::MOVE_EAST },
    { &TPlayerMovementInputInterpreter::isGoNorthWestHeld, false, creatures::MOVE_NORTH_WEST },
    { &TPlayerMovementInputInterpreter::isGoNorthEastHeld, false, creatures::MOVE_NORTH_EAST },
    { &TPlayerMovementInputInterpreter::isGoSouthWestHeld, false, creatures::MOVE_SOUTH_WEST },
    { &TPlayerMovementInputInterpreter::isGoSouthEastHeld, false, creatures::MOVE_SOUTH_EAST },
    { &TPlayerMovementInputInterpreter::isRotateNorthHeld, true, creatures::LOOK_NORTH },
    { &TPlayerMovementInputInterpreter::isRotateEastHeld, true, creatures::LOOK_EAST },
    { &TPlayerMovementInputInterpreter::isRotateWestHeld, true, creatures::LOOK_WEST },
    { &TPlayerMovementInputInterpreter::isRotateSouthHeld, true, creatures::LOOK_SOUTH },
} };

} // namespace

// Starting with a stop intent gives the first comparison a non-null predecessor, so a first call
// with no keys held reports no change.
TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter)
    : m_pInterpreter(std::move(pInterpreter))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::computeMovementIntent()
{
    // Stays in place when no test holds, which is how releasing the last key becomes a stop.
    m_pCurrentIntent = std::make_shared<TMovementIntentStop>();
    for (const TKeyMeaning &meaning : KeyMeanings) {
        if (!((*m_pInterpreter).*meaning.isHeld)())
            continue;
        if (meaning.isRotation)
            m_pCurrentIntent =
                std::make_shared<TMovementIntentRotate>(static_cast<std::uint8_t>(meaning.direction));
        else
            m_pCurrentIntent = std::make_shared<TMovementIntentDirection>(meaning.direction);
        break;
    }
    return m_pCurrentIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::getCurrentMovementIntent() const
{
    return m_pCurrentIntent;
}

// Computing also updates the remembered intent, so a change is reported once. A separate call to
// computeMovementIntent in between absorbs the change, and this method then returns null for it.
std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::takeChangedMovementIntent()
{
    // Must be read before computing, which overwrites the member; the shared pointer keeps the old
    // intent alive for the comparison.
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = getCurrentMovementIntent();
    const std::shared_ptr<TPlayerMovementIntent> pNext = computeMovementIntent();
    // Intents compare by value: the same direction or turn again is no change.
    if (pPrevious->getKind() != pNext->getKind())
        return pNext;
    if ((pNext->getKind() == TPlayerMovementIntent::Direction ||
            pNext->getKind() == TPlayerMovementIntent::Rotate) &&
        *pPrevious != *pNext)
        return pNext;
    // Null means unchanged, not stop: going from a step to no keys returns a stop intent, and a
    // second stop in a row returns null.
    return nullptr;
}

} // namespace dravo::input
