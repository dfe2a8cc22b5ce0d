#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "appearances/instances/TAnimationInfo.h"
#include "appearances/instances/TOutfitConfiguration.h"
#include "appearances/types/EObjectCategory.h"
#include "appearances/types/TAppearanceType.h"

#include <map>
#include <memory>
#include <set>

namespace dravo::protobuf::protocol {
class AppearanceInstance;
class Outfit;
} // namespace dravo::protobuf::protocol

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::appearances {

class TAppearanceInstanceTracker;
class TAppearancesManager;
class TContainerObjectAppearanceInstance;
class TCumulativeObjectAppearanceInstance;
class TCustomizableOutfitAppearanceInstance;
class TDecoItemKitAppearanceInstance;
class TExpireObjectAppearanceInstance;
class TFieldEffectInstance;
class TLiquidObjectAppearanceInstance;
class TMissileEffectInstance;
class TObjectAppearanceInstance;
class TObjectOutfitAppearanceInstance;
class TOutfitAppearanceInstance;
class TTutorialFieldEffectInstance;
class TUpgradeableObjectAppearanceInstance;
class TWearoutObjectAppearanceInstance;
class TWorldMapAppearanceInstance;

// The one place where appearance instances are made. Unknown ids never
// fail: they give an instance of the empty built-in type of their category.
class TAppearanceInstanceFactory {
public:
    // missileFlyDelay: the configured milliseconds of flight per whole square
    // root of a missile's distance in fields.
    TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
        std::shared_ptr<TAppearanceInstanceTracker> pTracker, ::shared::TMilliseconds missileFlyDelay);
    virtual ~TAppearanceInstanceFactory();

    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstance(std::uint16_t typeID,
        const worldmap::TWorldMapCoordinate &field, const TAnimationInfo &animationInfo);
    // Whether the instance is of the kind and type that createObjectInstance
    // makes of the type id, so that a field described again with the same
    // plain objects can keep the things it holds.
    bool isPlainObjectInstanceOf(const TWorldMapAppearanceInstance &instance, std::uint16_t typeID) const;
    virtual std::shared_ptr<TCumulativeObjectAppearanceInstance> createCumulativeObjectInstance(
        std::uint16_t typeID, std::uint8_t count, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TLiquidObjectAppearanceInstance> createLiquidObjectInstance(
        std::uint16_t typeID, ELiquidType liquidType, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TDecoItemKitAppearanceInstance> createDecoItemKitInstance(
        std::uint16_t typeID, std::uint16_t decorationObjectID, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TContainerObjectAppearanceInstance> createContainerObjectInstance(
        std::uint16_t typeID, const std::set<common::EObjectCategory> &lootCategories,
        const std::set<common::EObjectCategory> &obtainCategories, bool isValueValid, std::uint32_t value,
        bool hasLootHighlight, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffectInstance(std::uint16_t effectID,
        const worldmap::TWorldMapCoordinate &field, std::uint8_t elevation,
        const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TMissileEffectInstance> createMissileEffectInstance(std::uint16_t missileID,
        const worldmap::TWorldMapCoordinate &start, std::uint8_t startElevation,
        const worldmap::TWorldMapCoordinate &target, std::uint8_t targetElevation,
        const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TUpgradeableObjectAppearanceInstance> createUpgradeableObjectInstance(
        std::uint16_t typeID, std::uint8_t tier, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TWearoutObjectAppearanceInstance> createWearoutObjectInstance(
        std::uint16_t typeID, std::uint32_t charges, bool isNotYetUsed, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TExpireObjectAppearanceInstance> createExpireObjectInstance(std::uint16_t typeID,
        ::shared::TMilliseconds remainingDuration, bool isNotYetUsed, bool isPaused,
        const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstanceFromTypeID(
        const TObjectAppearanceInstanceTypeID &typeID, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstance(std::uint16_t outfitID,
        std::uint8_t direction, const TOutfitConfiguration &configuration,
        const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TCustomizableOutfitAppearanceInstance> createCustomizableOutfitInstanceOfType(
        const TAppearanceType &type, std::uint8_t direction, const TOutfitConfiguration &configuration,
        const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstanceOfType(
        const TAppearanceType &type, std::uint8_t direction, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createUncolouredOutfitInstance(
        std::uint16_t outfitID, std::uint8_t direction, const TAnimationInfo &animationInfo);
    virtual std::shared_ptr<TObjectOutfitAppearanceInstance> createObjectOutfitInstance(
        std::uint16_t objectTypeID, const TAnimationInfo &animationInfo);
    // None when the message names neither an outfit nor an object.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstanceFromProtocol(
        const protobuf::protocol::Outfit &outfit, std::uint8_t direction);
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstanceFromProtocol(
        const protobuf::protocol::AppearanceInstance &object, const worldmap::TWorldMapCoordinate &field,
        const TAnimationInfo &animationInfo);
    virtual const TAppearanceType &getAppearanceTypeOrDefault(
        std::int32_t category, std::uint16_t typeID) const;
    virtual bool hasAppearanceType(std::int32_t category, std::uint16_t typeID) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> getAppearanceInstanceTracker() const;
    // Kind 0 and 1 are the tutorial's two markers; any other kind gives none.
    virtual std::shared_ptr<TTutorialFieldEffectInstance> createTutorialFieldEffectInstance(
        std::int32_t markerKind, const worldmap::TWorldMapCoordinate &field);

private:
    // What getAppearanceTypeOrDefault answers, inline in the factory's own
    // makers, which look up a type for every thing they make.
    const TAppearanceType &typeOrDefault(std::int32_t category, std::uint16_t typeID) const;

    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    std::map<std::int32_t, TAppearanceType> m_BuiltInTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker;
    ::shared::TMilliseconds m_MissileFlyDelay;
};

// The four palette indices and the two add-ons of a protocol outfit; colours
// outside the palette become white.
TOutfitConfiguration getOutfitColorsAndAddons(const protobuf::protocol::Outfit &outfit);

// The look of an object instance as createObjectInstanceFromTypeID takes it.
TObjectAppearanceInstanceTypeID getObjectDisplayProperties(
    const std::shared_ptr<TObjectAppearanceInstance> &pInstance);

} // namespace dravo::appearances
