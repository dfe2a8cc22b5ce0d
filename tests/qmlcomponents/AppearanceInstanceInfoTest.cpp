// What QML data classes read of appearance instances, and the info objects
// QML declares for the renderer items.
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::appearances;
using TObjectInfo = dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using TOutfitInfo = dravo::qmlcomponents::TOutfitAppearanceInstanceQmlType;
using dravo::qmlcomponents::TAppearanceInstanceInfoQmlType;

// A single default-made sprite info fills the group. The conversions tested below read numbers and
// classes, so no picture has to stand behind it.
TFrameGroup oneSpriteGroup()
{
    TFrameGroup group;
    group.m_Sprites.push_back(std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
    return group;
}

TAppearanceType objectType(std::uint16_t id)
{
    TAppearanceType type;
    type.m_ID = id;
    type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL] = oneSpriteGroup();
    return type;
}

// Fills the idle and the moving group alike, where objectType fills just the initial one, so an
// outfit has a sprite for standing and for walking.
TAppearanceType outfitType(std::uint16_t id)
{
    TAppearanceType type;
    type.m_ID = id;
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE] = oneSpriteGroup();
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_MOVING] = oneSpriteGroup();
    return type;
}

// A hook direction no wall has.
class TBrokenHangable : public THangableObjectAppearanceInstance {
public:
    using THangableObjectAppearanceInstance::THangableObjectAppearanceInstance;
    // Overriding the getter, instead of calling setHookDirection, brings the value to the
    // conversion whatever the setter would do with it.
    std::uint8_t getHookDirection() const override { return 4; }
};

// The getters are static and take a pointer to the base class, so they have to find out the
// instance's real class themselves. A null pointer or an instance of an unsuitable class is no
// error: it yields a neutral value such as 0, EMPTY, NONE, black or false.
TEST(AppearanceInstanceConversionTest, ValuesOfTheMatchingInstanceClassOrTheNeutralValue)
{
    const TAppearanceType type = objectType(3031);
    const std::shared_ptr<TAppearanceInstance> none;
    const std::shared_ptr<TAppearanceInstance> plain =
        std::make_shared<TObjectAppearanceInstance>(type, TAnimationInfo {});
    const std::shared_ptr<TAppearanceInstance> pile =
        std::make_shared<TCumulativeObjectAppearanceInstance>(type, 37, TAnimationInfo {});
    const std::shared_ptr<TAppearanceInstance> upgraded =
        std::make_shared<TUpgradeableObjectAppearanceInstance>(type, 2, TAnimationInfo {});
    const std::shared_ptr<TAppearanceInstance> kit =
        std::make_shared<TDecoItemKitAppearanceInstance>(type, 4711, TAnimationInfo {});

    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlTypeID(plain), 3031);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlTypeID(none), 0);
    EXPECT_EQ(TObjectInfo::getQmlCumulativeCount(pile), 37);
    // The neutral count is 1, not 0: an object that is no pile still counts as one, and a null
    // pointer reads the same.
    EXPECT_EQ(TObjectInfo::getQmlCumulativeCount(plain), 1);
    EXPECT_EQ(TObjectInfo::getQmlCumulativeCount(none), 1);
    EXPECT_EQ(TObjectInfo::getQmlUpgradeTier(upgraded), 2);
    EXPECT_EQ(TObjectInfo::getQmlUpgradeTier(plain), 0);
    EXPECT_EQ(TObjectInfo::getQmlUpgradeTier(none), 0);
    EXPECT_EQ(TObjectInfo::getQmlDecoItemObjectID(kit), 4711);
    // The pile is a valid instance but no kit, so its own number, 37, must not turn up as an
    // object ID.
    EXPECT_EQ(TObjectInfo::getQmlDecoItemObjectID(pile), 0);
    EXPECT_EQ(TObjectInfo::getQmlLiquidType(plain), TObjectInfo::EMPTY);
    EXPECT_EQ(TObjectInfo::getQmlHookDirection(none), TObjectInfo::NONE);
    EXPECT_EQ(TOutfitInfo::getQmlHeadColor(plain), QColor(Qt::black));
    EXPECT_FALSE(TOutfitInfo::getQmlFirstAddOn(none));
}

// The marker behind the last liquid type still converts, and the value after it throws: 21 gives
// _ELiquidType_AfterLast, 22 gives std::invalid_argument. Both literals depend on the present
// length of ELiquidType.
TEST(AppearanceInstanceConversionTest, EnumerationValuesPastTheLastAreReported)
{
    const TAppearanceType type = objectType(2874);
    const std::shared_ptr<TAppearanceInstance> afterLast = std::make_shared<TLiquidObjectAppearanceInstance>(
        type, static_cast<ELiquidType>(21), TAnimationInfo {});
    const std::shared_ptr<TAppearanceInstance> beyond = std::make_shared<TLiquidObjectAppearanceInstance>(
        type, static_cast<ELiquidType>(22), TAnimationInfo {});
    EXPECT_EQ(TObjectInfo::getQmlLiquidType(afterLast), TObjectInfo::_ELiquidType_AfterLast);
    EXPECT_THROW(TObjectInfo::getQmlLiquidType(beyond), std::invalid_argument);

    auto hangable = std::make_shared<THangableObjectAppearanceInstance>(type, TAnimationInfo {});
    hangable->setHookDirection(2);
    EXPECT_EQ(TObjectInfo::getQmlHookDirection(hangable), TObjectInfo::EAST);
    const std::shared_ptr<TAppearanceInstance> broken =
        std::make_shared<TBrokenHangable>(type, TAnimationInfo {});
    // An unknown direction throws instead of reading as NONE, which is the answer for a null
    // pointer.
    EXPECT_THROW(TObjectInfo::getQmlHookDirection(broken), std::invalid_argument);
}

TEST(AppearanceInstanceConversionTest, OutfitColoursAndAddOnsOfACustomizableOutfit)
{
    const TAppearanceType type = outfitType(128);
    TOutfitConfiguration configuration;
    // The configuration holds palette indices, not colours: 133 reads back as black, while the
    // head, left at its default index, reads as white.
    configuration.m_TorsoColor = 133;
    configuration.m_HasSecondAddOn = 1;
    const std::shared_ptr<TAppearanceInstance> outfit =
        std::make_shared<TCustomizableOutfitAppearanceInstance>(type, 2, configuration, TAnimationInfo {});
    EXPECT_EQ(TOutfitInfo::getQmlHeadColor(outfit), QColor(Qt::white));
    EXPECT_EQ(TOutfitInfo::getQmlTorsoColor(outfit), QColor(Qt::black));
    // Only the second add-on is set, so a getter that mixed up the two flags would fail here or on
    // the next line.
    EXPECT_FALSE(TOutfitInfo::getQmlFirstAddOn(outfit));
    EXPECT_TRUE(TOutfitInfo::getQmlSecondAddOn(outfit));
}

TEST(AppearanceInstanceInfoTest, ScaleFactorComparesTheDrawnPartWithTheSprite)
{
    TObjectInfo info;
    // Before any geometry is set there is no ratio to form, and the factor is 0.
    EXPECT_EQ(info.calculatedScaleFactorForZoom(), 0.0F);
    QSignalSpy sizes(&info, &TAppearanceInstanceInfoQmlType::spriteSizeChanged);
    // QRect built from two corners includes both, so x from 16 to 47 is 32 wide and y from 0 to 63
    // is 64 high. The ratios are 64 / 32 = 2 and 64 / 64 = 1, and the smaller one counts.
    info.setDrawnGeometry(QSize(64, 64), QRect(QPoint(16, 0), QPoint(47, 63)));
    EXPECT_FLOAT_EQ(info.calculatedScaleFactorForZoom(), 1.0F);
    // Now 32 x 32 of the 64 x 64 sprite is drawn, and both ratios are 2.
    info.setDrawnGeometry(QSize(64, 64), QRect(QPoint(16, 16), QPoint(47, 47)));
    EXPECT_FLOAT_EQ(info.calculatedScaleFactorForZoom(), 2.0F);
    EXPECT_EQ(sizes.count(), 2);
}

TEST(AppearanceInstanceInfoTest, ObjectPropertiesSignalRealChangesTwice)
{
    TObjectInfo info;
    QSignalSpy properties(&info, &TObjectInfo::propertyChanged);
    QSignalSpy instance(&info, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    // The ID is cut to 16 bits: 65541 becomes 5. Setting 5 next is therefore no change and emits
    // nothing.
    info.setDecoItemObjectID(65536 + 5);
    EXPECT_EQ(info.decoItemObjectID(), 5U);
    info.setDecoItemObjectID(5);
    // EMPTY is already the initial liquid type, so this call is silent as well.
    info.setLiquidType(TObjectInfo::EMPTY);
    info.setLiquidType(TObjectInfo::MANAFLUID);
    // Two real changes remain, the first ID and MANAFLUID, and each emits both the object's own
    // signal and the one of the base class.
    EXPECT_EQ(properties.count(), 2);
    EXPECT_EQ(instance.count(), 2);
}

TEST(AppearanceInstanceInfoTest, OutfitColoursAreStoredAsPaletteIndices)
{
    TOutfitInfo info;
    EXPECT_EQ(info.lookDirection(), TOutfitInfo::SOUTH);
    EXPECT_EQ(info.movementSpeedInMillisecondsPerField(), 1000);
    QSignalSpy configuration(&info, &TOutfitInfo::outfitConfigurationChanged);
    info.setHeadColor(QColor(Qt::black));
    // The same colour gives the same index, so the second call must not signal again.
    info.setHeadColor(QColor(Qt::black));
    EXPECT_EQ(info.headColorIndex(), 133);
    EXPECT_EQ(configuration.count(), 1);
}

} // namespace
