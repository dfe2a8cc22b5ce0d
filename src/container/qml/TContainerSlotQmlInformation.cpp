/*
 * Holds the last known state of one inventory slot for QML and signals only what really changed.
 * New values arrive as a whole description through update, while the background image is set
 * separately. Values that depend on the object are not stored but read from the held instance on
 * each access.
 */
#include "container/qml/TContainerSlotQmlInformation.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "container/qml/ObjectQmlValues.h"
#include "container/storage/TInventoryContainer.h"

namespace dravo::container {

namespace {

// Stores the value; true when it differs from the one held before.
template<typename T>
bool assign(T &member, const T &value)
{
    // Returning before the write keeps QML bindings from being evaluated again for an equal value.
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
    return objectTypeIdOf(m_pObject.get());
}

uint TContainerSlotQmlInformation::objectCount() const
{
    return objectCountOf(m_pObject.get());
}

uint TContainerSlotQmlInformation::upgradeTier() const
{
    return upgradeTierOf(m_pObject.get());
}

uint TContainerSlotQmlInformation::liquidType() const
{
    return liquidTypeOf(m_pObject.get());
}

uint TContainerSlotQmlInformation::hookDirection() const
{
    return hookDirectionOf(m_pObject.get());
}

uint TContainerSlotQmlInformation::decoItemObjectID() const
{
    return decoItemObjectIdOf(m_pObject.get());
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
    // Compares the pointers, not the objects: a pile whose count changes within the same instance
    // raises no signal here. One appearanceChanged stands for all six properties read from the
    // object.
    const bool appearanceChanged = assign(m_pObject, description.pObject);
    const bool acceptsDropChanged = assign(m_AcceptsDrop, description.acceptsDrop);
    const bool isUpdatableChanged = assign(m_IsUpdatable, description.isUpdatable);
    const bool tutorialMarkerIDChanged =
        assign(m_TutorialMarkerID, static_cast<uint>(description.tutorialMarkerID));
    const bool tooltipChanged = assign(m_ManagedContainerTooltip, description.managedContainerTooltip);
    // Signals go out only after every member is stored, so a handler for the text that also reads
    // the object already sees the new one. The local flags hide the signals of the same name,
    // hence the this-> in the emits.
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
