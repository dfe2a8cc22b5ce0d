/*
 * Carries two enumerations on a QObject so that the meta-object system can show them to QML; it
 * adds no state.
 */
#pragma once

#include <QObject>

namespace dravo::qmlcomponents {

// Enumerations that QML reads as DravoEnums.
class TDravoEnumsQmlType : public QObject {
    Q_OBJECT

public:
    enum EDailyRewardState {
        // The numbers are written out, so reordering the lines leaves the values unchanged.
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
    };
    Q_ENUM(EDailyRewardState)

    enum EAntialiasingMode {
        AntialiasingModeNone = 0,
        AntialiasingModeAntialiasing = 1,
        AntialiasingModeRetro = 2,
    };
    Q_ENUM(EAntialiasingMode)
};

} // namespace dravo::qmlcomponents
