/*
 * Makes the appearance instances of objects, outfits, effects and missiles, from plain ids, from
 * stored type ids or from protocol messages. Each path first resolves its id to a type, falling
 * back to a built-in type of the same category, and then has the shared tracker make the instance,
 * except for show-off sockets. The protocol methods only decode a message and choose the kind; the
 * making is left to the create methods for single kinds. getObjectDisplayProperties goes the other
 * way and reduces an instance to a type id from which createObjectInstanceFromTypeID can make one
 * again.
 */
#include "appearances/factory/TAppearanceInstanceFactory.h"

#include "animation/animator/TAnimator.h"
#include "appearances/factory/PlainProtocolObject.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/AppearanceConversion.h"
#include "proto/SharedStructures.pb.h"

#include <typeinfo>

namespace dravo::appearances {

namespace {

constexpr std::uint16_t LootHighlightEffectID = 252;
// Indexed by the marker kind, so the order matters: kind 0 is effect 56 and kind 1 is effect 57.
constexpr std::uint16_t TutorialMarkerEffectIDs[] = { 56, 57 };
constexpr std::uint32_t FirstAddOnBit = 1;
constexpr std::uint32_t SecondAddOnBit = 2;
// Bits of the flags field of a container message; they tell which of its other fields
// createObjectInstanceFromProtocol takes over.
constexpr std::uint32_t ContainerCategoriesBit = 1U << 0;
constexpr std::uint32_t ContainerValueBit = 1U << 1;
constexpr std::uint32_t ContainerLootHighlightBit = 1U << 2;
constexpr std::uint32_t ContainerObtainCategoriesBit = 1U << 3;
constexpr ::shared::TMilliseconds MillisecondsPerSecond = 1000;
constexpr std::uint8_t RidingMountPattern = 1;

// A colour index normalised through the palette: anything off it is white.
std::uint8_t normalisedColorIndex(std::uint32_t index)
{
    // Checked before the cast, which would keep the low byte only and turn 300 into the unrelated
    // colour 44.
    if (index > 0xFF)
        return 0;
    return findOutfitColorIndex(outfitColorFromIndex(static_cast<std::uint8_t>(index)));
}

// Bits 1 to 31 of a mask name object categories.
std::set<common::EObjectCategory> categoriesOfMask(std::uint32_t mask)
{
    std::set<common::EObjectCategory> categories;
    // Bit 0 is passed over, so a mask of 0x0B gives categories 1 and 3 only. The shifted 1 is
    // unsigned because bit 31 is tested too.
    for (int bit = 1; bit < 32; ++bit) {
        if ((mask & (1U << bit)) != 0)
            categories.insert(static_cast<common::EObjectCategory>(bit));
    }
    return categories;
}

} // namespace

TAppearanceInstanceFactory::TAppearanceInstanceFactory(
    std::shared_ptr<TAppearancesManager> pAppearancesManager,
    std::shared_ptr<TAppearanceInstanceTracker> pTracker, ::shared::TMilliseconds missileFlyDelay)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTracker(std::move(pTracker))
    , m_MissileFlyDelay(missileFlyDelay)
{
    // One fallback type for each category that the create methods ask for. typeOrDefault hands out
    // references to these entries, so they must stay in place and unchanged after construction.
    for (const EAppearanceCategory category : { APPEARANCE_CATEGORY_OBJECT, APPEARANCE_CATEGORY_OUTFIT,
             APPEARANCE_CATEGORY_EFFECT, APPEARANCE_CATEGORY_MISSILE }) {
        TAppearanceType type;
        // The category lets completion give the outfit its idle and moving
        // groups; without them an unknown outfit id could not be made at all.
        type.m_Category = category;
        type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL] = TFrameGroup();
        m_BuiltInTypes.emplace(category, completeFrameGroups(std::move(type)));
    }
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

// The look-up behind every create method that starts from an id. It returns a reference, not a
// copy, and the fallback exists only for the four categories the constructor fills in, so a new
// category needs an entry there first.
inline const TAppearanceType &TAppearanceInstanceFactory::typeOrDefault(
    std::int32_t category, std::uint16_t typeID) const
{
    // Unknown ids come from the wire, possibly for every thing of a map
    // description: looked up, not thrown per thing.
    if (const TAppearanceType *pType = m_pAppearancesManager->findAppearanceType(category, typeID))
        return *pType;
    return m_BuiltInTypes.at(category);
}

// The inline look-up is defined in this source file alone, so callers elsewhere come through this
// method.
const TAppearanceType &TAppearanceInstanceFactory::getAppearanceTypeOrDefault(
    std::int32_t category, std::uint16_t typeID) const
{
    return typeOrDefault(category, typeID);
}

// Asks the manager alone: an id for which this is false still gets a type from
// getAppearanceTypeOrDefault, namely the built-in one.
bool TAppearanceInstanceFactory::hasAppearanceType(std::int32_t category, std::uint16_t typeID) const
{
    return m_pAppearancesManager->hasAppearanceType(category, typeID);
}

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_pTracker;
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstance(
    std::uint16_t typeID, const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo)
{
    const TAppearanceType &type = typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID);
    // The type decides the class, not the caller. A hangable object is made without the field,
    // while a pattern object is handed it.
    if (type.m_IsHangable)
        return m_pTracker->make_shared<THangableObjectAppearanceInstance>(type, animationInfo);
    return m_pTracker->make_shared<TPatternObjectAppearanceInstance>(type, field, animationInfo);
}

// Tells whether createObjectInstance would make an instance of this very class and type for the
// id, so its choice of class must match the one made there. The field and the animation info are
// not compared.
bool TAppearanceInstanceFactory::isPlainObjectInstanceOf(
    const TWorldMapAppearanceInstance &instance, std::uint16_t typeID) const
{
    const TAppearanceType &type = typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID);
    // Types are compared by address, not by id, so ids that fall back to the built-in object type
    // all count as the same type here.
    if (&instance.getConstructedAppearanceType() != &type)
        return false;
    // The kinds that derive from these carry more than the type id.
    return type.m_IsHangable ? typeid(instance) == typeid(THangableObjectAppearanceInstance)
                             : typeid(instance) == typeid(TPatternObjectAppearanceInstance);
}

std::shared_ptr<TCumulativeObjectAppearanceInstance>
TAppearanceInstanceFactory::createCumulativeObjectInstance(
    std::uint16_t typeID, std::uint8_t count, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TCumulativeObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), count, animationInfo);
}

std::shared_ptr<TLiquidObjectAppearanceInstance> TAppearanceInstanceFactory::createLiquidObjectInstance(
    std::uint16_t typeID, ELiquidType liquidType, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TLiquidObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), liquidType, animationInfo);
}

std::shared_ptr<TDecoItemKitAppearanceInstance> TAppearanceInstanceFactory::createDecoItemKitInstance(
    std::uint16_t typeID, std::uint16_t decorationObjectID, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TDecoItemKitAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), decorationObjectID, animationInfo);
}

std::shared_ptr<TContainerObjectAppearanceInstance> TAppearanceInstanceFactory::createContainerObjectInstance(
    std::uint16_t typeID, const std::set<common::EObjectCategory> &lootCategories,
    const std::set<common::EObjectCategory> &obtainCategories, bool isValueValid, std::uint32_t value,
    bool hasLootHighlight, const TAnimationInfo &animationInfo)
{
    // Stays null without the highlight flag, so a null pointer is what marks a container that has
    // no highlight.
    std::shared_ptr<TFieldEffectInstance> pHighlight;
    if (hasLootHighlight)
        pHighlight = createFieldEffectInstance(
            LootHighlightEffectID, worldmap::TWorldMapCoordinate(0, 0, 0), 0, animationInfo);
    auto pContainer = m_pTracker->make_shared<TContainerObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), animationInfo);
    // The constructor takes only the type and the animation info, so the container's own data is
    // filled in before the pointer is handed out.
    pContainer->m_LootCategories = lootCategories;
    pContainer->m_ObtainCategories = obtainCategories;
    pContainer->m_IsValueValid = isValueValid;
    pContainer->m_Value = value;
    pContainer->m_pLootHighlight = std::move(pHighlight);
    return pContainer;
}

std::shared_ptr<TFieldEffectInstance> TAppearanceInstanceFactory::createFieldEffectInstance(
    std::uint16_t effectID, const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation,
    const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TFieldEffectInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_EFFECT, effectID), field, elevation, animationInfo);
}

std::shared_ptr<TMissileEffectInstance> TAppearanceInstanceFactory::createMissileEffectInstance(
    std::uint16_t missileID, const worldmap::TWorldMapCoordinate &start, std::uint8_t startElevation,
    const worldmap::TWorldMapCoordinate &target, std::uint8_t targetElevation,
    const TAnimationInfo &animationInfo)
{
    // The fly delay is the one given to the factory's constructor and is therefore the same for
    // every missile made here.
    return m_pTracker->make_shared<TMissileEffectInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_MISSILE, missileID), start, startElevation, target, targetElevation,
        m_MissileFlyDelay, animationInfo);
}

std::shared_ptr<TUpgradeableObjectAppearanceInstance>
TAppearanceInstanceFactory::createUpgradeableObjectInstance(
    std::uint16_t typeID, std::uint8_t tier, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TUpgradeableObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), tier, animationInfo);
}

std::shared_ptr<TWearoutObjectAppearanceInstance> TAppearanceInstanceFactory::createWearoutObjectInstance(
    std::uint16_t typeID, std::uint32_t charges, bool isNotYetUsed, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TWearoutObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), charges, isNotYetUsed, animationInfo);
}

std::shared_ptr<TExpireObjectAppearanceInstance> TAppearanceInstanceFactory::createExpireObjectInstance(
    std::uint16_t typeID, ::shared::TMilliseconds remainingDuration, bool isNotYetUsed, bool isPaused,
    const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TExpireObjectAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), remainingDuration, isNotYetUsed, isPaused,
        animationInfo);
}

// Makes an instance again from its reduced form. Kinds without a case of their own leave the
// switch and become a hangable or a pattern object, as the type demands.
std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstanceFromTypeID(
    const TObjectAppearanceInstanceTypeID &typeID, const TAnimationInfo &animationInfo)
{
    switch (typeID.m_Kind) {
    case TObjectAppearanceInstanceTypeID::KIND_LIQUID:
        return createLiquidObjectInstance(typeID.m_TypeID, typeID.m_LiquidType, animationInfo);
    case TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE:
        return createCumulativeObjectInstance(typeID.m_TypeID, typeID.m_Count, animationInfo);
    case TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE:
        return createUpgradeableObjectInstance(typeID.m_TypeID, typeID.m_Tier, animationInfo);
    case TObjectAppearanceInstanceTypeID::KIND_DECO_ITEM_KIT:
        return createDecoItemKitInstance(typeID.m_TypeID, typeID.m_DecorationObjectID, animationInfo);
    default:
        break;
    }
    // A type id carries no field, so the object is made as if it lay on 0, 0, 0.
    std::shared_ptr<TObjectAppearanceInstance> pInstance =
        createObjectInstance(typeID.m_TypeID, worldmap::TWorldMapCoordinate(0, 0, 0), animationInfo);
    if (typeID.m_Kind == TObjectAppearanceInstanceTypeID::KIND_HANGABLE) {
        // createObjectInstance goes by the type's own flag, so an id marked hangable may still
        // yield a pattern object, for instance when the id is unknown and the built-in type is
        // used. The cast then gives null and the hook direction is dropped.
        if (const auto pHangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pInstance))
            pHangable->setHookDirection(static_cast<std::uint8_t>(typeID.m_HookDirection));
    }
    return pInstance;
}

// Chooses between the customizable and the simple outfit class. The simple one is not given the
// configuration, so colours and add-ons have no effect on it.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitInstance(
    std::uint16_t outfitID, std::uint8_t direction, const TOutfitConfiguration &configuration,
    const TAnimationInfo &animationInfo)
{
    const TAppearanceType &type = typeOrDefault(APPEARANCE_CATEGORY_OUTFIT, outfitID);
    const TFrameGroup &group = type.getInitialFrameGroup();
    const bool hasAddOns = configuration.m_HasFirstAddOn != 0 || configuration.m_HasSecondAddOn != 0;
    // Two layers are enough for the customizable class, whatever the add-ons. With a single layer
    // it takes both a second pattern row and an add-on that is worn: height 3 with the first
    // add-on is customizable, height 3 without add-ons is not. Only the initial frame group is
    // asked, not the others of the type.
    if (group.m_Layers >= 2 || (group.m_PatternHeight >= 2 && hasAddOns))
        return createCustomizableOutfitInstanceOfType(type, direction, configuration, animationInfo);
    return createOutfitInstanceOfType(type, direction, animationInfo);
}

// Takes the resolved type instead of an id, so that createOutfitInstance, which has already looked
// it up to inspect its layers, need not do so again.
std::shared_ptr<TCustomizableOutfitAppearanceInstance>
TAppearanceInstanceFactory::createCustomizableOutfitInstanceOfType(const TAppearanceType &type,
    std::uint8_t direction, const TOutfitConfiguration &configuration, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TCustomizableOutfitAppearanceInstance>(
        type, direction, configuration, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitInstanceOfType(
    const TAppearanceType &type, std::uint8_t direction, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TOutfitAppearanceInstance>(type, direction, animationInfo);
}

// Skips the test of layers and add-ons made by createOutfitInstance, so even a type with several
// layers becomes a simple outfit here.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createUncolouredOutfitInstance(
    std::uint16_t outfitID, std::uint8_t direction, const TAnimationInfo &animationInfo)
{
    return createOutfitInstanceOfType(
        typeOrDefault(APPEARANCE_CATEGORY_OUTFIT, outfitID), direction, animationInfo);
}

// The id names an object although the result is an outfit, hence the look-up among the objects and
// not among the outfits.
std::shared_ptr<TObjectOutfitAppearanceInstance> TAppearanceInstanceFactory::createObjectOutfitInstance(
    std::uint16_t objectTypeID, const TAnimationInfo &animationInfo)
{
    return m_pTracker->make_shared<TObjectOutfitAppearanceInstance>(
        typeOrDefault(APPEARANCE_CATEGORY_OBJECT, objectTypeID), animationInfo);
}

std::shared_ptr<TTutorialFieldEffectInstance> TAppearanceInstanceFactory::createTutorialFieldEffectInstance(
    std::int32_t markerKind, const worldmap::TWorldMapCoordinate &field)
{
    // The range is checked while the kind is still signed; as a size, -1 would be a huge index. A
    // kind outside the table gives a null pointer, which callers must expect.
    if (markerKind < 0 || markerKind >= static_cast<std::int32_t>(std::size(TutorialMarkerEffectIDs)))
        return {};
    auto pMarker = m_pTracker->make_shared<TTutorialFieldEffectInstance>(
        typeOrDefault(
            APPEARANCE_CATEGORY_EFFECT, TutorialMarkerEffectIDs[static_cast<std::size_t>(markerKind)]),
        field, 0, TAnimationInfo {});
    // The marker goes on playing: with this flag set, the animator returns to phase 0 after its
    // last phase before it looks at the loop count, so a counted loop does not finish. A sequence
    // may have no animator, and then there is nothing to set.
    if (const auto pAnimator = pMarker->getSpriteSequence()->getAnimator())
        pAnimator->m_RestartAfterLastPhase = true;
    return pMarker;
}

// Turns the wire form of an outfit into a configuration. Each colour goes through the palette, and
// the add-ons are separate bits, so a value of 3 sets both.
TOutfitConfiguration getOutfitColorsAndAddons(const protobuf::protocol::Outfit &outfit)
{
    const protobuf::protocol::OutfitColor &colors = outfit.colors();
    TOutfitConfiguration configuration;
    configuration.m_HeadColor = normalisedColorIndex(colors.head());
    configuration.m_TorsoColor = normalisedColorIndex(colors.body());
    configuration.m_LegsColor = normalisedColorIndex(colors.legs());
    configuration.m_DetailColor = normalisedColorIndex(colors.feet());
    configuration.m_HasFirstAddOn = (outfit.addons() & FirstAddOnBit) != 0 ? 1 : 0;
    configuration.m_HasSecondAddOn = (outfit.addons() & SecondAddOnBit) != 0 ? 1 : 0;
    return configuration;
}

// A look type takes precedence over an object look type. Presence is tested, not the value, so a
// look type of 0 that was sent still makes an outfit. With neither present the result is null,
// which the show-off socket below relies on for an absent figure or mount.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitInstanceFromProtocol(
    const protobuf::protocol::Outfit &outfit, std::uint8_t direction)
{
    if (outfit.has_look_type())
        return createOutfitInstance(static_cast<std::uint16_t>(outfit.look_type()), direction,
            getOutfitColorsAndAddons(outfit), TAnimationInfo {});
    if (outfit.has_object_look_type())
        return createObjectOutfitInstance(
            static_cast<std::uint16_t>(outfit.object_look_type()), TAnimationInfo {});
    return {};
}

// Finds the kind of an object by the extension its message carries. The tests run in a fixed order
// and the first match wins, so a message with several extensions is made as the earliest of them.
// The field reaches only the objects made by createObjectInstance; the other kinds are made
// without it.
std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstanceFromProtocol(
    const protobuf::protocol::AppearanceInstance &object, const worldmap::TWorldMapCoordinate &field,
    const TAnimationInfo &animationInfo)
{
    namespace pb = protobuf::protocol;
    const auto typeID = static_cast<std::uint16_t>(object.type_id());
    // Must stay ahead of the extension tests: it settles plain objects with one size check and
    // saves them all the look-ups below.
    if (carriesTypeIdAlone(object))
        return createObjectInstance(typeID, field, animationInfo);
    if (object.HasExtension(pb::liquid_object)) {
        return createLiquidObjectInstance(typeID,
            static_cast<ELiquidType>(object.GetExtension(pb::liquid_object).liquid_type()), animationInfo);
    }
    if (object.HasExtension(pb::cumulative_object)) {
        // Piles beyond 255 show the largest picture anyway.
        const std::uint32_t count = object.GetExtension(pb::cumulative_object).count();
        // The limit is applied before the cast, which would otherwise turn a pile of 300 into one
        // of 44.
        return createCumulativeObjectInstance(
            typeID, static_cast<std::uint8_t>(std::min<std::uint32_t>(count, 0xFF)), animationInfo);
    }
    if (object.HasExtension(pb::container_object)) {
        const pb::ContainerObject &container = object.GetExtension(pb::container_object);
        const std::uint32_t flags = container.flags();
        std::set<common::EObjectCategory> lootCategories;
        std::set<common::EObjectCategory> obtainCategories;
        // Either bit is enough for both masks to be read. With neither set the two sets stay
        // empty, whatever the mask fields hold.
        if ((flags & (ContainerCategoriesBit | ContainerObtainCategoriesBit)) != 0) {
            lootCategories = categoriesOfMask(container.flag1_value());
            obtainCategories = categoriesOfMask(container.flag8_value());
        }
        // The value field counts only when its bit is set; otherwise 0 is passed on together with
        // the invalid mark, so 0 alone does not tell an unknown value from a worthless object.
        const bool isValueValid = (flags & ContainerValueBit) != 0;
        return createContainerObjectInstance(typeID, lootCategories, obtainCategories, isValueValid,
            isValueValid ? container.flag2_value() : 0, (flags & ContainerLootHighlightBit) != 0,
            animationInfo);
    }
    if (object.HasExtension(pb::show_off_socket_object)) {
        const pb::ShowOffSocketObject &socket = object.GetExtension(pb::show_off_socket_object);
        // Figure and mount are made with one and the same direction, so that rider and mount face
        // the same way.
        const auto direction = static_cast<std::uint8_t>(socket.direction());
        std::shared_ptr<TOutfitAppearanceInstance> pFigure =
            createOutfitInstanceFromProtocol(socket.outfit(), direction);
        std::shared_ptr<TOutfitAppearanceInstance> pMount =
            createOutfitInstanceFromProtocol(socket.mount(), direction);
        // Only a figure that has a mount is switched to the riding pattern. Either pointer may be
        // null here, and both are moved into the socket below, so this has to come first.
        if (pFigure && pMount)
            pFigure->setDirections(direction, direction, RidingMountPattern, false);
        // The socket itself is no tracked instance; its figure and mount are.
        return std::make_shared<TShowOffSocketAppearanceInstance>(
            typeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID), socket.flag(), std::move(pFigure),
            std::move(pMount), TAnimationInfo {});
    }
    if (object.HasExtension(pb::upgradeable_object)) {
        return createUpgradeableObjectInstance(typeID,
            static_cast<std::uint8_t>(object.GetExtension(pb::upgradeable_object).tier()), animationInfo);
    }
    if (object.HasExtension(pb::wearout_object)) {
        const pb::WearoutObject &wearout = object.GetExtension(pb::wearout_object);
        return createWearoutObjectInstance(typeID, wearout.value(), wearout.flag(), animationInfo);
    }
    if (object.HasExtension(pb::expire_object)) {
        const pb::ExpireObject &expire = object.GetExtension(pb::expire_object);
        // The message counts in seconds and the instance in milliseconds: 90 becomes 90000. The
        // cast comes before the multiplication so that the product is formed in the time type.
        return createExpireObjectInstance(typeID,
            static_cast<::shared::TMilliseconds>(expire.value()) * MillisecondsPerSecond, expire.flag(),
            expire.is_expire_stop(), animationInfo);
    }
    if (object.HasExtension(pb::deco_item_kit_object)) {
        return createDecoItemKitInstance(typeID,
            static_cast<std::uint16_t>(object.GetExtension(pb::deco_item_kit_object).decoration_type_id()),
            animationInfo);
    }
    // Reached by a message that holds more than the type id but none of the extensions tested
    // above; it is treated as a plain object.
    return createObjectInstance(typeID, field, animationInfo);
}

// Reduces an instance to its type id, its kind and the one property that goes with that kind. The
// pointer is dereferenced at once and must not be null. An instance that matches none of the
// classes keeps the kind a fresh type id starts with.
TObjectAppearanceInstanceTypeID getObjectDisplayProperties(
    const std::shared_ptr<TObjectAppearanceInstance> &pInstance)
{
    TObjectAppearanceInstanceTypeID typeID;
    typeID.m_TypeID = pInstance->getAppearanceType().m_ID;
    // These casts also accept derived classes, and the first that succeeds decides. A new class
    // that derives from one of them must therefore be tested before its base.
    if (const auto liquid = std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(pInstance)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_LIQUID;
        typeID.m_LiquidType = liquid->getLiquidType();
    } else if (const auto pile = std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(pInstance)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE;
        typeID.m_Count = pile->getCount();
    } else if (const auto hangable =
                   std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pInstance)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_HANGABLE;
        typeID.m_HookDirection = hangable->getHookDirection();
    } else if (const auto upgradeable =
                   std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(pInstance)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
        typeID.m_Tier = upgradeable->getTier();
    } else if (const auto kit = std::dynamic_pointer_cast<TDecoItemKitAppearanceInstance>(pInstance)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_DECO_ITEM_KIT;
        typeID.m_DecorationObjectID = kit->getDecorationObjectID();
        // A kit that holds a decoration goes by the decorated object's id: type 100 with
        // decoration 200 yields type id 200. Without a decoration, marked by 0, the kit keeps its
        // own id.
        if (kit->getDecorationObjectID() != 0)
            typeID.m_TypeID = kit->getDecorationObjectID();
    }
    return typeID;
}

} // namespace dravo::appearances
