/*
 * Turns a creature ID, or an object at a location, into the actions a player can choose for it,
 * appended to the caller's list. The creature path looks the creature up and hands parts of the
 * work to the name, party and inspect providers; the object path reads the appearance type's flags
 * and the kind of location. Both also wrap one action as the smart click, and the object path
 * borrows the creature's smart click for creature placeholders. Attack and follow targets, loot
 * list and premium status are read on each call, so a list describes only the moment it was built.
 */
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"

#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"
#include "creaturehandlers/providers/TPartyGameActionProvider.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/premium/IPremiumStatusProvider.h"
#include "input/gameactioncontexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "inputhandling/providers/ILootListMembership.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"

namespace dravo::input {
namespace {

using appearances::TAppearanceType;

constexpr std::uint8_t NpcCreatureType = 2;
constexpr std::uint8_t HirelingNpcCategory = 7;

// The lens-help topics of creatures and containers; places and other objects
// bring their own from the appearances.
enum ELensTopic : std::int32_t { OtherCreatureLens = 1000, OwnCreatureLens = 1001, ContainerLens = 1002 };

// What the appearances say a click on the object does.
enum EDefaultAction : std::int32_t { NoAction = 0, Look = 1, Use = 2, Open = 3, AutoWalkHighlight = 4 };

// A container that holds loot to take: a corpse, not a player's.
bool isLootCorpse(const TAppearanceType &type)
{
    // The flags alone do not decide: a type outside the object category is turned down even when
    // it is marked as a container and a corpse.
    return type.m_IsContainer && type.m_IsCorpse && !type.m_IsPlayerCorpse &&
        type.m_Category == appearances::APPEARANCE_CATEGORY_OBJECT;
}

std::uint8_t stackCount(const appearances::TAppearanceInstance &object)
{
    // Anything that does not stack counts as one piece. A stack of 40 gives 40, and a stackable
    // type whose instance is not of the cumulative class falls back to 1.
    if (!object.getAppearanceType().m_IsCumulative)
        return 1;
    const auto *pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&object);
    return pCumulative ? pCumulative->getCount() : 1;
}

std::shared_ptr<creatures::TCreature> creatureOf(
    const std::shared_ptr<appearances::TAppearanceInstance> &pObject)
{
    // Ordinary objects fail the cast and give null, which addObjectGameActions reads as "not a
    // creature".
    const auto pPlaceholder =
        std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pObject);
    return pPlaceholder ? pPlaceholder->getCreature() : nullptr;
}

} // namespace

TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TGenericChatGameActionProvider> pPlayerNameProvider,
    std::shared_ptr<creatures::TPartyGameActionProvider> pPartyProvider,
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
    std::shared_ptr<ILootListMembership> pQuickLootListStorage)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerNameProvider(std::move(pPlayerNameProvider))
    , m_pPartyProvider(std::move(pPartyProvider))
    , m_pInspectPlayerProvider(std::move(pInspectPlayerProvider))
    , m_pQuickLootListStorage(std::move(pQuickLootListStorage))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

void TGenericObjectGameActionProvider::setPremiumStatusProvider(
    std::shared_ptr<game::IPremiumStatusProvider> pPremiumStatusProvider)
{
    // Until a provider is set, offersQuickLoot treats the player as not premium.
    m_pPremiumStatusProvider = std::move(pPremiumStatusProvider);
}

std::shared_ptr<creatures::TCreature> TGenericObjectGameActionProvider::getCreature(
    std::uint32_t creatureID) const
{
    return m_pCreatureStorage->getCreature(creatureID);
}

void TGenericObjectGameActionProvider::addCreatureGameActions(
    TGameActionList &actions, std::uint32_t creatureID) const
{
    // When the lookup finds nothing, the whole block is skipped and just the highlight entry at
    // the end is added.
    const auto pCreature = getCreature(creatureID);
    if (pCreature) {
        const auto creatureAction = [&](EGameActionType type) {
            return std::make_shared<TGameActionCreature>(type, creatureID);
        };
        // Read without regard to the creature's type. The hireling entries below also require the
        // NPC type, but the follow entry is withheld on this category alone.
        const bool isHireling = pCreature->getNpcCategory() == HirelingNpcCategory;
        if (pCreature->isPlayerCreature()) {
            // The request for the player's own outfit carries 0 and no creature ID; the hireling
            // request further down carries 2 and the hireling's ID.
            actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(0, std::uint16_t(0), 0u));
            if (pCreature->isMounted())
                actions.push_back(std::make_shared<TGameActionUnmountPlayer>());
            else
                actions.push_back(std::make_shared<TGameActionMountPlayer>());
            actions.push_back(std::make_shared<TGameActionOpenPreyDialog>(0));
        } else {
            if (pCreature->getType() == NpcCreatureType) {
                actions.push_back(std::make_shared<TGameActionStartTalkingToNPC>(creatureID));
                if (isHireling) {
                    actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(
                        2, std::uint16_t(0), creatureID));
                    // The report takes the ID as a signed number, so IDs from 2147483648 up become
                    // negative while keeping their 32 bits.
                    actions.push_back(std::make_shared<TGameActionReportHireling>(
                        pCreature->getName(), static_cast<std::int32_t>(creatureID)));
                    actions.push_back(std::make_shared<TGameActionBuyHirelingNameOrSexChange>(
                        store::TStoreOpenParameters::atCategoryType(store::HirelingCategoryType)));
                }
            } else {
                // The current target picks one of two opposite entries: with 500 as the attack
                // target, creature 500 gets StopAttack and creature 501 gets Attack. The follow
                // entry below works the same way with its own target.
                const bool attacked = m_pCreatureStorage->getAttackTarget() == creatureID;
                actions.push_back(
                    creatureAction(attacked ? EGameActionType::StopAttack : EGameActionType::Attack));
            }
            // Stands outside the NPC test, so ordinary NPCs can be followed although they cannot
            // be attacked.
            if (!isHireling) {
                const bool followed = m_pCreatureStorage->getFollowTarget() == creatureID;
                actions.push_back(
                    creatureAction(followed ? EGameActionType::StopFollow : EGameActionType::Follow));
            }
        }
        // The name actions and the bot report are for other players, while the party and inspect
        // providers are asked for the player's own character too.
        if (pCreature->isPlayer()) {
            if (!pCreature->isPlayerCreature()) {
                m_pPlayerNameProvider->addPlayerNameGameActions(actions, pCreature->getName());
                actions.push_back(std::make_shared<TGameActionReportCharacter>(
                    EGameActionType::ReportBot, pCreature->getName()));
            }
            m_pPartyProvider->addGameActions(actions, creatureID);
            m_pInspectPlayerProvider->addGameActions(actions, creatureID);
        }
        actions.push_back(creatureAction(EGameActionType::CopyCreatureName));
        // Only an ID is known here and no field, so the battle-list context takes the place of a
        // location and the creature itself is the target.
        actions.push_back(std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationBattleListGameActionContext>(),
            std::make_shared<TObjectCreatureGameActionContext>(creatureID)));
        actions.push_back(creatureAction(EGameActionType::LookAtCreature));
        addCreatureSmartClickAction(actions, pCreature);
    }
    // Added for unknown creatures as well, but then with ID 0 instead of the ID that was not
    // found.
    actions.push_back(std::make_shared<TGameActionCreature>(
        EGameActionType::HighlightCreature, pCreature ? creatureID : 0));
}

// Picks the one action a smart click performs on a creature. The caller must pass a creature that
// exists, as its ID is read at once.
void TGenericObjectGameActionProvider::addCreatureSmartClickAction(
    TGameActionList &actions, const std::shared_ptr<creatures::TCreature> &pCreature) const
{
    const std::uint32_t creatureID = pCreature->getID();
    std::shared_ptr<IGameAction> pInner;
    // The order of the tests matters. The player's own character and party members are looked at,
    // so a smart click never attacks them; the type test keeps an NPC out of this branch even if
    // it counts as a party member, leaving it to the talk branch. Whatever remains is attacked, or
    // released if it is already the attack target.
    if (pCreature->isPlayerCreature() ||
        (pCreature->getType() != NpcCreatureType && pCreature->isPartyMember()))
        pInner = std::make_shared<TGameActionCreature>(EGameActionType::LookAtCreature, creatureID);
    else if (pCreature->getType() == NpcCreatureType)
        pInner = std::make_shared<TGameActionStartTalkingToNPC>(creatureID);
    else
        pInner = std::make_shared<TGameActionCreature>(m_pCreatureStorage->getAttackTarget() == creatureID
                ? EGameActionType::StopAttack
                : EGameActionType::Attack,
            creatureID);
    actions.push_back(std::make_shared<TGameActionSmartClick>(pInner));
}

// Describes the object for the actions that refer to it. The first matching instance class wins
// and adds the one property that the type ID does not tell: liquid, tier or decoration. Other
// objects are described by their type ID alone.
TGameActionContextPointer TGenericObjectGameActionProvider::makeObjectContext(
    const std::shared_ptr<appearances::TAppearanceInstance> &pObject) const
{
    const std::uint16_t typeID = pObject->getAppearanceType().m_ID;
    if (const auto *pLiquid =
            dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(pObject.get()))
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(
            typeID, pLiquid->getLiquidType());
    if (const auto *pTiered =
            dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(pObject.get()))
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(typeID, pTiered->getTier());
    if (const auto *pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance *>(pObject.get()))
        return std::make_shared<TDecoItemKitObjectApperanceTypeGameActionContext>(
            typeID, pKit->getDecorationObjectID());
    return std::make_shared<TObjectApperanceTypeGameActionContext>(typeID);
}

// Three rules can allow quick loot: a loot corpse on the map, a loot corpse in a slot whose
// container flag is set, and, for premium players, an object in a slot whose loot-corpse flag is
// set. A location that is neither a map field nor a container slot never allows it.
bool TGenericObjectGameActionProvider::offersQuickLoot(
    const appearances::TAppearanceInstance &object, const IGameActionContext &location) const
{
    const TAppearanceType &type = object.getAppearanceType();
    // On the map the object alone decides; the flags used below exist only for container slots.
    if (location.getKind() == TLocationWorldMapCoordinateWithStackPositionContext::Kind)
        return isLootCorpse(type);
    const auto *pSlot = dynamic_cast<const TLocationContainerWithSlotGameActionContext *>(&location);
    if (!pSlot)
        return false;
    // A corpse that fails here is not refused yet, since the rule for premium players may still
    // admit it.
    if (isLootCorpse(type) && pSlot->getContainerFlag() != 0)
        return true;
    // Looks at the slot and not at the object, so it covers plain items too. Without a premium
    // provider the answer is no.
    return pSlot->getLootCorpseFlag() != 0 && m_pPremiumStatusProvider &&
        m_pPremiumStatusProvider->isPremium();
}

// Object and location must not be null, as both are dereferenced. The two flags switch only the
// stash and market entries at the end; the rest follows from the object's type, its location and
// the stores.
void TGenericObjectGameActionProvider::addObjectGameActions(TGameActionList &actions,
    const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
    const TGameActionContextPointer &pLocation, bool offerStashActions, bool offerMarketBrowse) const
{
    const TAppearanceType &type = pObject->getAppearanceType();
    const appearances::TSpecialMeaningAppearanceIds &specialIDs =
        appearances::TSpecialMeaningAppearanceIds::current();
    // The supply stash is a container with exceptions: it opens only in place and cannot have its
    // content stowed.
    const bool isSupplyStash = type.m_ID == specialIDs.m_SupplyStashID;
    const TGameActionContextPointer pContext = makeObjectContext(pObject);
    const auto pCreature = creatureOf(pObject);
    // Null for locations off the map. Lens help and auto-walk need the coordinate it holds.
    const auto pField =
        std::dynamic_pointer_cast<TLocationWorldMapCoordinateWithStackPositionContext>(pLocation);

    // Kept in a variable because the smart click falls back to this same action.
    const auto pLook = std::make_shared<TGameActionLook>(pLocation, pContext);
    actions.push_back(pLook);
    if (type.m_IsTakeable && !type.m_IsIgnoreLook)
        actions.push_back(std::make_shared<TGameActionInspectObject>(pLocation));

    // What using the object means; the smart click takes it up further down. Each of the three
    // branches sets it, so it is not null afterwards.
    std::shared_ptr<IGameAction> pPrimary;
    if (type.m_IsContainer) {
        const auto pOpen = std::make_shared<TGameActionOpen>(pLocation, pContext);
        actions.push_back(pOpen);
        // Stays null for the supply stash, so it must not become the primary action there.
        std::shared_ptr<IGameAction> pOpenInNewWindow;
        if (!isSupplyStash) {
            pOpenInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pContext);
            actions.push_back(pOpenInNewWindow);
        }
        actions.push_back(
            std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenManageLootContainers));
        // A container inside another one opens in place, while one on the map or elsewhere opens
        // in a new window. Counting the supply stash as in place keeps the null new-window action
        // from being chosen below.
        const bool opensInPlace =
            isSupplyStash || pLocation->getKind() == TLocationContainerWithSlotGameActionContext::Kind;
        pPrimary = opensInPlace ? std::shared_ptr<IGameAction>(pOpen) : pOpenInNewWindow;
    } else if (type.m_IsMultiUse) {
        pPrimary = std::make_shared<TGameActionUseWith>(pLocation, pContext);
        actions.push_back(pPrimary);
    } else {
        pPrimary = std::make_shared<TGameActionUse>(pLocation, pContext);
        actions.push_back(pPrimary);
    }

    if (type.m_ID == specialIDs.m_StandardRewardChestID)
        actions.push_back(std::make_shared<gameactions::TGameActionGatherAll>(pLocation, pContext));
    // A type flagged both ways gets just the wrap entry.
    if (type.m_IsWrappable)
        actions.push_back(std::make_shared<TGameActionWrap>(pLocation, pContext));
    else if (type.m_IsUnwrappable)
        actions.push_back(std::make_shared<TGameActionUnwrap>(pLocation, pContext));
    if (type.m_IsShowOffSocket)
        actions.push_back(std::make_shared<TGameActionConfigureShowOffSocket>(pLocation, pContext));
    // A show-off socket can be rotated even when its type lacks the rotatable flag.
    if (type.m_IsRotatable || type.m_IsShowOffSocket)
        actions.push_back(std::make_shared<TGameActionRotate>(pLocation, pContext));
    if (type.m_IsReportable)
        actions.push_back(std::make_shared<TGameActionGetTextForReport>(pLocation, pContext));
    if (type.m_IsTakeable && !type.m_IsUnmovable) {
        actions.push_back(std::make_shared<TGameActionPlayerTradeItem>(pLocation, pContext, 0u));
        // Nested in the trade condition, so only things that can be picked up and moved get a
        // loot-list entry, and corpses do not. The entry concerns the object's type, not this
        // single piece.
        if (m_pQuickLootListStorage && !type.m_IsCorpse && !type.m_IsPlayerCorpse) {
            actions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
                m_pQuickLootListStorage->isInCurrentList(type.m_ID)
                    ? EGameActionType::RemoveFromLootBlackWhitelist
                    : EGameActionType::AddToLootBlackWhitelist,
                type.m_ID));
        }
    }
    // The appearance names the type whose page is opened, which need not be the object's own ID.
    if (type.m_CyclopediaType) {
        TCyclopediaPage itemInformation;
        itemInformation.objectTypeID = *type.m_CyclopediaType;
        actions.push_back(std::make_shared<TGameActionOpenCyclopedia>(itemInformation));
    }
    // The full stack is used both for moving and for stowing below.
    const std::uint8_t amount = stackCount(*pObject);
    actions.push_back(std::make_shared<TGameActionMoveObject>(pLocation, pContext, amount, nullptr, false));

    // Another creature is passed on as a target by its ID. The player's own character goes the way
    // of plain objects, with the context built from its appearance type.
    const bool isOtherCreature = pCreature && !pCreature->isPlayerCreature();
    actions.push_back(std::make_shared<TGameActionTargetSelected>(pLocation,
        isOtherCreature ? TGameActionContextPointer(
                              std::make_shared<TObjectCreatureGameActionContext>(pCreature->getID()))
                        : pContext));

    // The first match wins: a creature, then the type's own topic, then the general container
    // topic. A container with lens-help ID 12 thus shows topic 12, not 1002. Zero means there is
    // no topic, and no entry is added.
    if (pField) {
        std::int32_t lensTopic = 0;
        if (pCreature)
            lensTopic = pCreature->isPlayerCreature() ? OwnCreatureLens : OtherCreatureLens;
        else if (type.m_LensHelpID != 0)
            lensTopic = static_cast<std::int32_t>(type.m_LensHelpID);
        else if (type.m_IsContainer)
            lensTopic = ContainerLens;
        if (lensTopic != 0)
            actions.push_back(std::make_shared<TGameActionShowLenshelp>(
                TLenshelpTopic { lensTopic, pField->getCoordinate(), QRectF() }));
    }

    if (offersQuickLoot(*pObject, *pLocation))
        actions.push_back(std::make_shared<TGameActionQuickLoot>(pLocation, pContext));

    // A default action from the appearances goes before the creature rules, so a creature
    // placeholder whose type has one does not get the attack or talk click. Starting with the look
    // covers each case that sets nothing else.
    if (type.m_DefaultAction) {
        std::shared_ptr<IGameAction> pSmart = pLook;
        switch (*type.m_DefaultAction) {
        case Use:
        case Open:
            pSmart = pPrimary;
            break;
        // Off the map there is no field to walk to, so the smart click remains a look.
        case AutoWalkHighlight:
            if (pField)
                pSmart = makePlayerMovementIntentToCoordinate(pField->getCoordinate(), true);
            break;
        default:
            // No action, look, and values newer than the client: the look
            // never does harm.
            break;
        }
        actions.push_back(std::make_shared<TGameActionSmartClick>(pSmart));
    } else if (pCreature) {
        // Gives a creature on the map the same smart click as its battle-list entry.
        addCreatureSmartClickAction(actions, pCreature);
    } else {
        // Without a default action, the usable flag decides between the primary action and the
        // look.
        actions.push_back(std::make_shared<TGameActionSmartClick>(type.m_IsUsable ? pPrimary : pLook));
    }

    if (offerStashActions) {
        // Stowing by type or by stack needs a type that both stacks and has market properties. The
        // stack action is built here with its amount and handed to the dialog action, which
        // carries it.
        if (type.m_IsCumulative && type.m_pMarketProperties) {
            actions.push_back(std::make_shared<TGameActionStashStowType>(pLocation, pContext));
            actions.push_back(std::make_shared<TGameActionStashOpenStowStackDialog>(
                std::make_shared<TGameActionStashStowStack>(pLocation, pContext, amount)));
        }
        // Independent of the test above: a container needs no market properties for its content to
        // be stowed.
        if (type.m_IsContainer && !isSupplyStash)
            actions.push_back(
                std::make_shared<TGameActionStashStowContainerContent>(pLocation, pContext, false));
    }
    if (offerMarketBrowse && type.m_pMarketProperties) {
        // The presence flag keeps "no tier" apart from "tier 0": an upgradeable object at tier 0
        // gives true and 0, any other object false and 0.
        TObjectTypeWithTier marketType { type.m_ID, false, 0 };
        if (const auto *pTiered =
                dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(pObject.get())) {
            marketType.tierPresent = true;
            marketType.tier = pTiered->getTier();
        }
        actions.push_back(std::make_shared<TGameActionMarketBrowse>(marketType));
    }
}

} // namespace dravo::input
