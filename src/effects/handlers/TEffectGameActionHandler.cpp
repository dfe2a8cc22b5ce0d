/*
 * Turns the tutorial's add-marker action into two effects on one map field, and its remove-all
 * action into a clearing of the markers. The action's location is first reduced to a map field;
 * without one, nothing is placed. The instances come from the factory and go straight to the
 * storage, so no marker state is kept here.
 */
#include "effects/handlers/TEffectGameActionHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "effects/storage/TEffectStorage.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/TutorialGameActions.h"

#include <optional>
#include <stdexcept>

namespace dravo::effects {

namespace {

// Only places on the map get a marker here; the other kinds mark interface elements.
std::optional<worldmap::TWorldMapCoordinate> mapFieldOf(const input::IGameActionContext *pContext)
{
    if (!pContext)
        return std::nullopt;
    // The kind decides the cast, so each case must name the class whose Kind it tests. The
    // coordinate is returned as a copy that does not depend on the context's lifetime.
    switch (pContext->getKind()) {
    case input::TLocationWorldMapCoordinateContext::Kind:
        return static_cast<const input::TLocationWorldMapCoordinateContext &>(*pContext).getCoordinate();
    case input::TLocationWorldMapCoordinateWithStackPositionContext::Kind:
        // The stack position is not used: a marker belongs to the field as a whole.
        return static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext &>(*pContext)
            .getCoordinate();
    default:
        return std::nullopt;
    }
}

} // namespace

TEffectGameActionHandler::TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
    // Tests the members, since the parameters were moved from above and are null by now.
    if (!m_pEffectStorage || !m_pAppearanceInstanceFactory)
        throw std::invalid_argument("the effect game-action handler needs its storage and factory");
}

TEffectGameActionHandler::~TEffectGameActionHandler() = default;

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionAddGUITutorialMarker::ActionType: {
        const auto &marker = static_cast<const input::TGameActionAddGUITutorialMarker &>(*pGameAction);
        if (const auto field = mapFieldOf(marker.getLocation().get())) {
            // Kind 1 first, so that kind 0 is drawn over it.
            for (const std::int32_t markerKind : { 1, 0 })
                m_pEffectStorage->addTutorialMarkerEffect(
                    m_pAppearanceInstanceFactory->createTutorialFieldEffectInstance(markerKind, *field));
        }
        break;
    }
    case input::TGameActionRemoveAllTutorialMarkers::ActionType:
        // Covers the markers of all fields at once; the storage remembers them, so the action's
        // content is not read.
        m_pEffectStorage->removeTutorialMarkerEffects();
        break;
    default:
        break;
    }
}

} // namespace dravo::effects
