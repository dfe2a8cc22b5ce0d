#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "shared/valuetypes/EWorldType.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
class GameclientMessageClientDetails;
class GameclientMessageEnterWorld;
class GameclientMessageInspectObject;
class GameserverMessageDead;
class GameserverMessageInspectionList;
class GameserverMessageLoginSuccess;
class GameserverMessageOutfitMemorial;
class GameserverMessagePendingStateEntered;
class GameserverMessageSessionDumpStart;
class GameserverMessageSessionEndInformation;
class GameserverMessageSpellDataModification;
class InspectObjectInformation;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}
namespace dravo::appearances {
class TAppearanceInstanceFactory;
}
namespace dravo::creatures {
class TCreatureMovementSpeedCalculator;
}

namespace dravo::game {

class TSpellInfoStorage;

// The session's handler of the messages about the session as a whole: the
// login, its end, a death, inspection lists, the outfit memorial and the
// server's changes to spells. It sends the client's details after the login
// and asks to enter the world when the server waits for it, unless a death
// dialog must be answered first.
class TGameProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TGameProtocolMessageHandler(
        std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pMovementSpeedCalculator,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TSpellInfoStorage> pSpellInfoStorage);
    ~TGameProtocolMessageHandler() override;

    // The system the client runs on, as the client details tell the server;
    // the product name of the system until it is set.
    void setOperatingSystemDescription(const QString &description);

signals:
    void sendEnterWorldMessage(const dravo::protobuf::protocol::GameclientMessageEnterWorld &);
    void sendInspectObject(
        const dravo::protobuf::protocol::GameclientMessageInspectObject &InspectObjectMessage);
    void sendClientDetails(
        const dravo::protobuf::protocol::GameclientMessageClientDetails &ClientDetailsMessage);
    void loginSuccess();
    void sessionEndInformation(dravo::game::ESessionEndInformation Reason);
    void requestOpenDeathDialog(dravo::game::EDeathType DeathType,
        dravo::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(::shared::EWorldType WorldType);
    void inspectObjectDataReceived(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        dravo::game::EInspectionListWindow ClientWindow);
    void requestOpenInspectPlayerDialog(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        std::uint32_t InspectedPlayerID);
    void requestOpenOutfitMemorialDialog(dravo::game::TOutfitMemorialData OutfitMemorialData);

public slots:
    virtual void handleLoginSuccessMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginSuccess &LoginSuccessMessage);
    virtual void handleSessionEndInformationMessage(
        const dravo::protobuf::protocol::GameserverMessageSessionEndInformation &Message);
    virtual void handleSessionDumpStartMessage(
        const dravo::protobuf::protocol::GameserverMessageSessionDumpStart &SessionDumpStartMessage);
    virtual void handlePendingStateEnteredMessage(
        const dravo::protobuf::protocol::GameserverMessagePendingStateEntered &PendingStateEnteredMessage);
    virtual void handleDeadMessage(const dravo::protobuf::protocol::GameserverMessageDead &DeadMessage);
    virtual void handleInspectionListMessage(
        const dravo::protobuf::protocol::GameserverMessageInspectionList &InspectionListMessage);
    virtual void handleOutfitMemorialMessage(
        const dravo::protobuf::protocol::GameserverMessageOutfitMemorial &OutfitMemorialMessage);
    virtual void handleSpellDataModificationMessage(
        const dravo::protobuf::protocol::GameserverMessageSpellDataModification
            &SpellDataModificationMessage);
    // Sends enter world; the death dialog's accept button calls it.
    virtual void emitSendEnterWorldMessage();

private:
    void applySpeedFormula(std::uint32_t serverBeat, double a, double b, double c);
    gamewindow::TInspectObjectData makeInspectObjectData(
        const dravo::protobuf::protocol::InspectObjectInformation &information) const;

    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pMovementSpeedCalculator;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TSpellInfoStorage> m_pSpellInfoStorage;
    // After a death the waiting world is entered only from the death dialog.
    bool m_EnterWorldOnPendingState = true;
    QString m_OperatingSystemDescription;
};

} // namespace dravo::game
