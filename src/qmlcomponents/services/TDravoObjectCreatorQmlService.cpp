/*
 * Builds coordinate, colour and preset objects on the heap and answers raw pointers that QML uses
 * as values. Objects with given contents come from the static create() of their type, while empty
 * ones are made here with new and handed to the JavaScript engine explicitly. The service keeps no
 * pointer to what it made.
 */
#include "qmlcomponents/services/TDravoObjectCreatorQmlService.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"

#include <QQmlEngine>

namespace dravo::qmlcomponents {

TDravoObjectCreatorQmlService::TDravoObjectCreatorQmlService(QObject *pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType *TDravoObjectCreatorQmlService::worldMapSubfieldCoordinate(
    int x, int y, int z) const
{
    return TWorldMapSubfieldCoordinateQmlType::create(worldmap::TWorldMapSubfieldCoordinate(x, y, z));
}

TWorldMapCoordinateQmlType *TDravoObjectCreatorQmlService::worldMapCoordinate(int x, int y, int z) const
{
    return TWorldMapCoordinateQmlType::create(worldmap::TWorldMapCoordinate(x, y, z));
}

TOutfitColorQmlType *TDravoObjectCreatorQmlService::createOutfitColor() const
{
    auto *pColor = new TOutfitColorQmlType;
    // From here the garbage collector deletes the object, so native code must neither delete it
    // nor keep the pointer.
    QQmlEngine::setObjectOwnership(pColor, QQmlEngine::JavaScriptOwnership);
    return pColor;
}

TOutfitColorQmlType *TDravoObjectCreatorQmlService::createOutfitColor(
    int HeadIndex, int TorsoIndex, int LegsIndex, int DetailIndex) const
{
    return TOutfitColorQmlType::create(HeadIndex, TorsoIndex, LegsIndex, DetailIndex);
}

TOutfitPresetQmlType *TDravoObjectCreatorQmlService::outfitPreset() const
{
    auto *pPreset = new TOutfitPresetQmlType;
    // Same hand-over as for an empty outfit colour.
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    return pPreset;
}

} // namespace dravo::qmlcomponents
