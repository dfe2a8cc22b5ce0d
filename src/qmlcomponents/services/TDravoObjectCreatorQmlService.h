/*
 * Declares the factory with forward-declared result types, since it deals in pointers alone. The
 * signatures spell out the namespace because moc records type names as written.
 */
#pragma once

#include <QObject>

namespace dravo::qmlcomponents {

class TOutfitColorQmlType;
class TOutfitPresetQmlType;
class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// Makes the small value objects for QML ("DravoObjects"); every object it
// answers belongs to the QML engine.
class TDravoObjectCreatorQmlService : public QObject {
    Q_OBJECT

public:
    explicit TDravoObjectCreatorQmlService(QObject *pParent = nullptr);

    Q_INVOKABLE dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *worldMapSubfieldCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    // Left-out coordinates are 0, so worldMapCoordinate(5) means (5, 0, 0).
    Q_INVOKABLE dravo::qmlcomponents::TWorldMapCoordinateQmlType *worldMapCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    Q_INVOKABLE dravo::qmlcomponents::TOutfitColorQmlType *createOutfitColor() const;
    // HeadIndex has no default, as a call without arguments would otherwise be ambiguous with the
    // overload above.
    Q_INVOKABLE dravo::qmlcomponents::TOutfitColorQmlType *createOutfitColor(
        int HeadIndex, int TorsoIndex = 0, int LegsIndex = 0, int DetailIndex = 0) const;
    Q_INVOKABLE dravo::qmlcomponents::TOutfitPresetQmlType *outfitPreset() const;
};

} // namespace dravo::qmlcomponents
