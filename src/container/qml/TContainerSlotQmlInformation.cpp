#include "container/qml/TContainerSlotQmlInformation.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "container/storage/TInventoryContainer.h"

namespace dravo::container {

namespace {

template<typename TInstance>
const TInstance *objectAs(const std::shared_ptr<appearances::TAppearanceInstance> &pObject)
{
    return dynamic_cast<const TInstance *>(pObject.get());
}

// Stores the value; true when it differs from the one held before.
template<typename T>
bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QObject *pParent)
    : QObject(pParent)
{
}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

uint TContainerSlotQmlInformation::objectID() const
{
    return m_pObject ? m_pObject->getAppearanceType().m_ID : 0;
}

uint TContainerSlotQmlInformation::objectCount() const
{
    const auto *pPile = objectAs<appearances::TCumulativeObjectAppearanceInstance>(m_pObject);
    return pPile ? pPile->getCount() : 1;
}

uint TContainerSlotQmlInformation::upgradeTier() const
{
    const auto *pUpgradeable = objectAs<appearances::TUpgradeableObjectAppearanceInstance>(m_pObject);
    return pUpgradeable ? pUpgradeable->getTier() : 0;
}

uint TContainerSlotQmlInformation::liquidType() const
{
    const auto *pLiquid = objectAs<appearances::TLiquidObjectAppearanceInstance>(m_pObject);
    return pLiquid ? static_cast<uint>(pLiquid->getLiquidType()) : 0;
}

uint TContainerSlotQmlInformation::hookDirection() const
{
    const auto *pHangable = objectAs<appearances::THangableObjectAppearanceInstance>(m_pObject);
    return pHangable ? pHangable->getHookDirection() : 0;
}

uint TContainerSlotQmlInformation::decoItemObjectID() const
{
    const auto *pKit = objectAs<appearances::TDecoItemKitAppearanceInstance>(m_pObject);
    return pKit ? pKit->getDecorationObjectID() : 0;
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString &image)
{
    if (assign(m_BackgroundImage, image))
        emit backgroundImageChanged();
}

void TContainerSlotQmlInformation::update(const TInventorySlotDescription &description)
{
    const bool textChanged = assign(m_Text, description.text);
    const bool slotIDChanged = assign(m_SlotID, static_cast<uint>(description.slotID));
    const bool appearanceChanged = assign(m_pObject, description.pObject);
    const bool acceptsDropChanged = assign(m_AcceptsDrop, description.acceptsDrop);
    const bool isUpdatableChanged = assign(m_IsUpdatable, description.isUpdatable);
    const bool tutorialMarkerIDChanged =
        assign(m_TutorialMarkerID, static_cast<uint>(description.tutorialMarkerID));
    const bool tooltipChanged = assign(m_ManagedContainerTooltip, description.managedContainerTooltip);
    if (textChanged)
        emit this->textChanged();
    if (slotIDChanged)
        emit this->slotIDChanged();
    if (appearanceChanged)
        emit this->appearanceChanged();
    if (acceptsDropChanged)
        emit this->acceptsDropChanged();
    if (isUpdatableChanged)
        emit this->isUpdatableChanged();
    if (tutorialMarkerIDChanged)
        emit this->tutorialMarkerIDChanged();
    if (tooltipChanged)
        emit managedContainerTooltipChanged();
}

} // namespace dravo::container
