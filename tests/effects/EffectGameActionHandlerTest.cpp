/*
 * Drives the handler with game actions and reads the outcome from the effect storage it was given.
 * A marker action carries a location context, and the kind of that context decides whether effects
 * are added; the removal action takes the marker effects out again. The test walks one storage
 * through these steps, so each count builds on the ones before it.
 */
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "effects/handlers/TEffectGameActionHandler.h"
#include "effects/storage/TEffectStorage.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TutorialGameActions.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::input;
using dravo::appearances::TAnimationInfo;
using dravo::appearances::TAppearanceInstanceFactory;
using dravo::effects::TEffectGameActionHandler;
using dravo::effects::TEffectStorage;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

// In subfields, 32 to a field, this is 100 * 32 = 3200 and 101 * 32 = 3232, the position expected
// of the markers.
const TWorldMapCoordinate Field(100, 101, 7);

class EffectGameActionHandlerTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    // The location may be null, which one step below uses on purpose.
    static std::shared_ptr<IGameAction> markerAt(TGameActionContextPointer pLocation)
    {
        return std::make_shared<TGameActionAddGUITutorialMarker>(std::move(pLocation), nullptr);
    }

    // The factory is a member of the fixture; the handler shares it without owning it.
    std::shared_ptr<void> m_pFactoryOwner = std::make_shared<int>(0);
    std::shared_ptr<TEffectStorage> m_pStorage = std::make_shared<TEffectStorage>(400);
    // Initialised from the storage and the owner above, so it has to be declared after both.
    TEffectGameActionHandler m_Handler { m_pStorage,
        std::shared_ptr<TAppearanceInstanceFactory>(m_pFactoryOwner, &m_Factory) };
};

TEST_F(EffectGameActionHandlerTest, MarkersArePlacedOnMapFieldsOnlyAndGoAllAtOnce)
{
    // A server effect that the tutorial's removal must leave alone.
    m_pStorage->addGraphicalEffect(m_Factory.createFieldEffectInstance(13, Field, 0, TAnimationInfo { 0 }));

    // A container slot is no place on the map, and a null location names none; both leave the
    // count at 1.
    m_Handler.handleGameAction(markerAt(std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 0)));
    m_Handler.handleGameAction(markerAt(nullptr));
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 1U);

    m_Handler.handleGameAction(markerAt(std::make_shared<TLocationWorldMapCoordinateContext>(Field)));
    // One marker consists of two effects, 1 + 2 = 3.
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 3U);
    // Starts at 1 because index 0 holds the server effect.
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(m_pStorage->graphicalEffectAt(i)->getSubfieldPosition(),
            TWorldMapSubfieldCoordinate(3200, 3232, 7));
    // A context that also names a stack position counts as a map field too and adds another pair,
    // 3 + 2 = 5.
    m_Handler.handleGameAction(
        markerAt(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2)));
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 5U);

    // Other actions, even about markers at the same field, change nothing.
    m_Handler.handleGameAction(std::make_shared<TGameActionDeleteMinimapMarker>(Field));
    // A null action is accepted and ignored.
    m_Handler.handleGameAction(nullptr);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 5U);

    m_Handler.handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    // The four marker effects are gone, from both fields' contexts at once. The type check below
    // proves that the one left is the server effect and not a marker.
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    EXPECT_EQ(m_pStorage->graphicalEffectAt(0)->getAppearanceType().m_ID, 13);
}

} // namespace
