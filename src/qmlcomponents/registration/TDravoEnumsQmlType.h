#pragma once

#include <QObject>

namespace dravo::qmlcomponents {

// Enumerations that QML reads as DravoEnums.
class TDravoEnumsQmlType : public QObject {
    Q_OBJECT

public:
    enum EDailyRewardState {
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

    // The corner a popup or badge is anchored at.
    enum ECorner {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(ECorner)

    // Where an outfit of the outfit dialog comes from.
    enum EOutfitSource {
        OutfitSourceStandard = 0,
    };
    Q_ENUM(EOutfitSource)

    // How the player holds an outfit of the outfit dialog; the values are the server's.
    enum EOutfitType {
        OutfitTypeOwned = 0,
        OutfitTypeStoreSold = 1,
        OutfitTypeUnavailableGoldenOutfit = 2,
        OutfitTypeUnavailableTokenOutfit = 3,
    };
    Q_ENUM(EOutfitType)

    // The mark of a line in a list of checks: met, not met, or a warning.
    enum EYesNoWarning {
        Yes = 0,
        No = 1,
        Warning = 2,
    };
    Q_ENUM(EYesNoWarning)

    // A player's join status towards a team of the team finder; the values
    // are the server's.
    enum ETeamFinderStatus {
        TeamFinderStatusNotInTeam = 0,
        TeamFinderStatusRequest = 1,
        TeamFinderStatusInvited = 2,
        TeamFinderStatusAccepted = 3,
        TeamFinderStatusRejected = 4,
        _TeamFinderStatus_AfterLast = 5,
    };
    Q_ENUM(ETeamFinderStatus)
    // How much of an imbuement is left: three hours and more, one to three
    // hours, less than an hour.
    enum EVisualizationType {
        AlmostNew = 0,
        Used = 1,
        AlmostGone = 2,
    };
    Q_ENUM(EVisualizationType)
};

} // namespace dravo::qmlcomponents
