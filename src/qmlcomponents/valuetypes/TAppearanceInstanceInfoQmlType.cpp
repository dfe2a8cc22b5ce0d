/*
 * Turns appearance instances into plain values for QML, and keeps the values of the info objects
 * that QML and the renderers share. The static getters take any instance, find its class by
 * dynamic_cast and fall back to a neutral value when it is another class or null. The setters
 * store a value and signal only if it differs, except setColorIndices, which signals on each call.
 * Changes to object values and to an outfit's look also raise the base's
 * appearanceInstancePropertyChanged, while the base's own setters raise just the signal of their
 * property.
 */
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/types/TAppearanceType.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"

#include <stdexcept>

namespace dravo::qmlcomponents {
namespace {

using appearances::TAppearanceInstance;
using TInstancePointer = std::shared_ptr<TAppearanceInstance>;

// The outfit configuration of a customizable outfit, or nothing.
const appearances::TOutfitConfiguration *outfitConfigurationOf(const TInstancePointer &pInstance)
{
    // A null instance gives a null cast, so the caller needs a single check. The returned pointer
    // leads into the instance and is good only as long as that lives.
    const auto *pOutfit =
        dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance *>(pInstance.get());
    return pOutfit != nullptr ? &pOutfit->getOutfitConfiguration() : nullptr;
}

// Reads one palette index, chosen by the member pointer, and turns it into a colour. The parameter
// is a reference to someone else's pointer, so the local copy holds the instance until the
// configuration behind the raw pointer has been read. Black stands for an instance without an
// outfit configuration.
QColor outfitPartColor(
    const TInstancePointer &pInstance, std::uint8_t appearances::TOutfitConfiguration::*pPart)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pConfiguration = outfitConfigurationOf(pHeld);
    return pConfiguration != nullptr ? appearances::outfitColorFromIndex(pConfiguration->*pPart)
                                     : QColor(Qt::black);
}

// Add-ons are stored as bytes; a value other than 0 counts as worn. Holds the instance in the same
// way as outfitPartColor.
bool outfitAddOn(const TInstancePointer &pInstance, std::uint8_t appearances::TOutfitConfiguration::*pPart)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pConfiguration = outfitConfigurationOf(pHeld);
    return pConfiguration != nullptr && pConfiguration->*pPart != 0;
}

} // namespace

TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject *pParent)
    : QObject(pParent)
{
}

std::uint16_t TAppearanceInstanceInfoQmlType::getQmlTypeID(const TInstancePointer &pInstance)
{
    // The copy keeps the instance alive between the null check and the read, even if the caller's
    // pointer is reset meanwhile.
    const TInstancePointer pHeld = pInstance;
    return pHeld ? pHeld->getAppearanceType().m_ID : 0;
}

void TAppearanceInstanceInfoQmlType::setTypeID(int value)
{
    // An equal value ends here without a signal, which lets QML bindings that write back to each
    // other come to rest. The other guarded setters rely on the same check.
    if (m_TypeID == value)
        return;
    m_TypeID = value;
    emit typeIDChanged();
}

void TAppearanceInstanceInfoQmlType::setPosition(const QPoint &value)
{
    if (m_Position == value)
        return;
    m_Position = value;
    emit positionChanged();
}

void TAppearanceInstanceInfoQmlType::setCurrentElevation(int value)
{
    if (m_CurrentElevation == value)
        return;
    m_CurrentElevation = value;
    emit currentElevationChanged();
}

// Takes the smaller of the two ratios, so that the drawn part fits the sprite in both directions.
// A sprite of 64x64 with a drawn part of 32x16 gives min(2, 4) = 2; at 4 the width would grow to
// 128. An empty rectangle returns 0 before the division, which also covers the time before the
// first drawing, when the rectangle is still the default one.
float TAppearanceInstanceInfoQmlType::calculatedScaleFactorForZoom() const
{
    const int width = m_BoundingRect.width();
    const int height = m_BoundingRect.height();
    if (width == 0 || height == 0)
        return 0.0F;
    return std::min(static_cast<float>(m_SpriteSize.width()) / static_cast<float>(width),
        static_cast<float>(m_SpriteSize.height()) / static_cast<float>(height));
}

// Both values are stored before the one signal goes out, because the scale factor is worked out
// from the two together and a binding reads it as soon as the signal comes.
void TAppearanceInstanceInfoQmlType::setDrawnGeometry(const QSize &spriteSize, const QRect &boundingRect)
{
    if (m_SpriteSize == spriteSize && m_BoundingRect == boundingRect)
        return;
    m_SpriteSize = spriteSize;
    m_BoundingRect = boundingRect;
    emit spriteSizeChanged();
}

void TAppearanceInstanceInfoQmlType::setShift(const QPoint &value)
{
    if (m_Shift == value)
        return;
    m_Shift = value;
    emit shiftChanged();
}

void TAppearanceInstanceInfoQmlType::setElevation(int value)
{
    if (m_Elevation == value)
        return;
    m_Elevation = value;
    emit elevationChanged();
}

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject *pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

std::uint8_t TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(const TInstancePointer &pInstance)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pCumulative =
        dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pHeld.get());
    // An object that is not cumulative counts as one piece, hence 1 and not 0.
    return pCumulative != nullptr ? pCumulative->getCount() : 1;
}

std::uint8_t TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(const TInstancePointer &pInstance)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pUpgradeable =
        dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(pHeld.get());
    // Tier 0 is the answer both for an instance that cannot be upgraded and for an upgradeable one
    // whose tier is 0; the caller cannot tell them apart.
    return pUpgradeable != nullptr ? pUpgradeable->getTier() : 0;
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(
    const TInstancePointer &pInstance)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(pHeld.get());
    // No liquid object means EMPTY, the same answer as for a container whose liquid type is 0.
    if (pLiquid == nullptr)
        return EMPTY;
    // The number is carried over as it is, without a table, so ELiquidType has to keep the
    // numbering of the instance's own liquid type.
    const auto value = static_cast<std::uint32_t>(pLiquid->getLiquidType());
    if (value > _ELiquidType_AfterLast)
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlLiquidType called with unhandeld enum value");
    return static_cast<ELiquidType>(value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection
TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(const TInstancePointer &pInstance)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance *>(pHeld.get());
    // An object that cannot hang anywhere, or no object at all, has no hook direction and does not
    // reach the range check.
    if (pHangable == nullptr)
        return NONE;
    const std::uint32_t value = pHangable->getHookDirection();
    if (value > _EHookDirection_AfterLast)
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlHookDirection called with unhandeld enum value");
    return static_cast<EHookDirection>(value);
}

std::uint16_t TObjectAppearanceInstanceInfoQmlType::getQmlDecoItemObjectID(const TInstancePointer &pInstance)
{
    const TInstancePointer pHeld = pInstance;
    const auto *pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance *>(pHeld.get());
    return pKit != nullptr ? pKit->getDecorationObjectID() : 0;
}

// The common path of the object setters. T is deduced from both arguments, so a setter must cast
// its value to the exact type of the field or the call does not compile. One change raises two
// signals: propertyChanged for the QML bindings and the base's appearanceInstancePropertyChanged
// for those who know just the base class.
template<typename T>
void TObjectAppearanceInstanceInfoQmlType::assign(T &member, T value)
{
    if (member == value)
        return;
    member = value;
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int value)
{
    assign(m_CumulativeCount, value);
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType value)
{
    assign(m_LiquidType, static_cast<int>(value));
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection value)
{
    assign(m_HookDirection, static_cast<int>(value));
}

void TObjectAppearanceInstanceInfoQmlType::setDecoItemObjectID(unsigned int value)
{
    // Only the low 16 bits are kept, and the comparison with the old value is made after the cut:
    // 0x12345 is stored as 0x2345, and 0x10000 becomes 0, which raises no signal if the field is
    // already 0.
    assign(m_DecoItemObjectID, static_cast<std::uint16_t>(value & 0xffffU));
}

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject *pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
    // The renderers redraw on the base's signal only: colours, add-ons, the
    // direction and the mount change the picture as well.
    connect(this, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged, this,
        &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    // movingChanged is not passed on in this way, so a change of moving or of the movement speed
    // raises that signal alone.
    connect(this, &TOutfitAppearanceInstanceQmlType::mountedChanged, this,
        &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
}

// Like the other static getters here, reads the instance that is passed in, not the colours stored
// in an info object.
QColor TOutfitAppearanceInstanceQmlType::getQmlHeadColor(const TInstancePointer &pInstance)
{
    return outfitPartColor(pInstance, &appearances::TOutfitConfiguration::m_HeadColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(const TInstancePointer &pInstance)
{
    return outfitPartColor(pInstance, &appearances::TOutfitConfiguration::m_TorsoColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlLegsColor(const TInstancePointer &pInstance)
{
    return outfitPartColor(pInstance, &appearances::TOutfitConfiguration::m_LegsColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlDetailColor(const TInstancePointer &pInstance)
{
    return outfitPartColor(pInstance, &appearances::TOutfitConfiguration::m_DetailColor);
}

bool TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(const TInstancePointer &pInstance)
{
    return outfitAddOn(pInstance, &appearances::TOutfitConfiguration::m_HasFirstAddOn);
}

bool TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(const TInstancePointer &pInstance)
{
    return outfitAddOn(pInstance, &appearances::TOutfitConfiguration::m_HasSecondAddOn);
}

QColor TOutfitAppearanceInstanceQmlType::headColor() const
{
    return outfitColorIndexToQColor(m_HeadColor);
}

QColor TOutfitAppearanceInstanceQmlType::torsoColor() const
{
    return outfitColorIndexToQColor(m_TorsoColor);
}

QColor TOutfitAppearanceInstanceQmlType::legsColor() const
{
    return outfitColorIndexToQColor(m_LegsColor);
}

QColor TOutfitAppearanceInstanceQmlType::detailColor() const
{
    return outfitColorIndexToQColor(m_DetailColor);
}

// The colour itself is not kept, just the index found for it, and the colour getters work back
// from that index. Two colours that lead to the same index are therefore one and the same here:
// setting the second after the first changes nothing and raises no signal.
void TOutfitAppearanceInstanceQmlType::setColorIndex(std::uint8_t &index, const QColor &color)
{
    const std::uint8_t newIndex = appearances::findOutfitColorIndex(color);
    if (index == newIndex)
        return;
    index = newIndex;
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor &color)
{
    setColorIndex(m_HeadColor, color);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor &color)
{
    setColorIndex(m_TorsoColor, color);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor &color)
{
    setColorIndex(m_LegsColor, color);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor &color)
{
    setColorIndex(m_DetailColor, color);
}

// Clamps each index before storing it, and signals once after all four are in place, so no
// listener sees a mix of old and new colours. The signal comes even when nothing changed.
void TOutfitAppearanceInstanceQmlType::setColorIndices(
    std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail)
{
    m_HeadColor = appearances::clampOutfitColorIndex(head);
    m_TorsoColor = appearances::clampOutfitColorIndex(torso);
    m_LegsColor = appearances::clampOutfitColorIndex(legs);
    m_DetailColor = appearances::clampOutfitColorIndex(detail);
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool value)
{
    if (m_FirstAddOn == value)
        return;
    m_FirstAddOn = value;
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool value)
{
    if (m_SecondAddOn == value)
        return;
    m_SecondAddOn = value;
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection value)
{
    // Narrowed to the type of the field before comparing, so that what is compared is what would
    // be stored.
    const auto direction = static_cast<std::uint8_t>(value);
    if (m_LookDirection == direction)
        return;
    m_LookDirection = direction;
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool value)
{
    if (m_Moving == value)
        return;
    m_Moving = value;
    emit movingChanged();
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool value)
{
    if (m_Mounted == value)
        return;
    m_Mounted = value;
    emit mountedChanged();
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int value)
{
    if (m_MovementSpeed == value)
        return;
    m_MovementSpeed = value;
    // The speed shares the signal of moving, so bindings on either property are evaluated again
    // when one of them changes.
    emit movingChanged();
}

} // namespace dravo::qmlcomponents
