#include "protocol/writer/TGameActionContextHelper.h"

#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "proto/SharedStructures.pb.h"

namespace dravo::protocol {

namespace in = dravo::input;
namespace pp = dravo::protobuf::protocol;

namespace {

void setCoordinate(pp::Coordinate &target, const dravo::worldmap::TWorldMapCoordinate &coordinate)
{
    target.set_x(static_cast<std::uint32_t>(coordinate.x));
    target.set_y(static_cast<std::uint32_t>(coordinate.y));
    target.set_z(static_cast<std::uint32_t>(coordinate.z));
}

void fillContainerPosition(
    const in::TLocationContainerWithSlotGameActionContext &context, pp::ContainerObjectPosition &container)
{
    container.set_container_id(context.getContainerID());
    switch (context.getSlot()) {
    case in::TLocationContainerWithSlotGameActionContext::NoSlot:
        container.set_special_slot_255(true);
        break;
    case in::TLocationContainerWithSlotGameActionContext::MoveUpSlot:
        container.set_special_slot_254(true);
        break;
    default:
        container.set_slot(static_cast<std::uint32_t>(context.getSlot()));
        break;
    }
}

} // namespace

void TGameActionContextHelper::fillObjectPosition(
    const std::shared_ptr<in::IGameActionContext> &pContext, pp::ObjectPosition &position) const
{
    if (!pContext) {
        return;
    }
    const in::IGameActionContext *pRaw = pContext.get();
    switch (pContext->getKind()) {
    case in::TLocationInventoryGameActionContext::Kind:
        if (const auto *p = dynamic_cast<const in::TLocationInventoryGameActionContext *>(pRaw)) {
            position.mutable_inventory()->set_slot(p->getSlot());
        }
        break;
    case in::TLocationContainerWithSlotGameActionContext::Kind:
        if (const auto *p = dynamic_cast<const in::TLocationContainerWithSlotGameActionContext *>(pRaw)) {
            fillContainerPosition(*p, *position.mutable_container());
        }
        break;
    case in::TLocationWorldMapCoordinateContext::Kind:
        if (const auto *p = dynamic_cast<const in::TLocationWorldMapCoordinateContext *>(pRaw)) {
            setCoordinate(*position.mutable_worldmap()->mutable_coordinate(), p->getCoordinate());
        }
        break;
    case in::TLocationWorldMapCoordinateWithStackPositionContext::Kind:
        if (const auto *p =
                dynamic_cast<const in::TLocationWorldMapCoordinateWithStackPositionContext *>(pRaw)) {
            pp::WorldmapObjectPosition *pWorldmap = position.mutable_worldmap();
            setCoordinate(*pWorldmap->mutable_coordinate(), p->getCoordinate());
            pWorldmap->set_stack_position(p->getStackPosition());
        }
        break;
    case in::TLocationUnknownContext::Kind:
        position.set_unknown_location(true);
        break;
    case in::TLocationDepotSearchDepotItemGameActionContext::Kind:
        if (const auto *p = dynamic_cast<const in::TLocationDepotSearchDepotItemGameActionContext *>(pRaw)) {
            position.mutable_depot_search_depot()->set_index(static_cast<std::uint32_t>(p->getIndex()));
        }
        break;
    case in::TLocationDepotSearchInboxItemGameActionContext::Kind:
        if (const auto *p = dynamic_cast<const in::TLocationDepotSearchInboxItemGameActionContext *>(pRaw)) {
            position.mutable_depot_search_inbox()->set_index(static_cast<std::uint32_t>(p->getIndex()));
        }
        break;
    default:
        break;
    }
}

void TGameActionContextHelper::fillObjectIdentifier(
    const std::shared_ptr<in::IGameActionContext> &pContext, pp::ObjectIdentifier &identifier) const
{
    if (!pContext || pContext->getKind() != in::TObjectApperanceTypeGameActionContext::Kind) {
        return;
    }
    const auto *pObject = dynamic_cast<const in::TObjectApperanceTypeGameActionContext *>(pContext.get());
    if (!pObject) {
        return;
    }
    identifier.set_type_id(pObject->getAppearanceTypeID());
    switch (pObject->getVariant()) {
    case in::TLiquidObjectApperanceTypeGameActionContext::Variant:
        if (const auto *p = dynamic_cast<const in::TLiquidObjectApperanceTypeGameActionContext *>(pObject)) {
            identifier.set_data(static_cast<std::uint32_t>(p->getLiquidType()));
        }
        break;
    case in::TUpgradeableObjectApperanceTypeGameActionContext::Variant:
        if (const auto *p =
                dynamic_cast<const in::TUpgradeableObjectApperanceTypeGameActionContext *>(pObject)) {
            identifier.set_data(p->getUpgradeTier());
        }
        break;
    default:
        break;
    }
}

} // namespace dravo::protocol
