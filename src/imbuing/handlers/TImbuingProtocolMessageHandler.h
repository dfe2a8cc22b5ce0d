/*
 * Connects the protocol layer with the imbuing views: server messages come in through the slots,
 * and client messages go out through the signals beginning with send. The slots fill a storage or
 * emit a request signal; the send signals are emitted on this object from outside, for example by
 * the dialog controller after a confirmation. The handler keeps no message state of its own, just
 * shared pointers to its storages and helpers.
 */
#pragma once

#include "proto/ClientFeatureMessages.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::protobuf::protocol {
// Declarations are enough for the server messages, which the slots take by reference; client
// messages travel by value through the signals, so their full types have to be included.
class GameserverMessageCloseImbuingDialog;
class GameserverMessageDead;
class GameserverMessageImbuementDurations;
class GameserverMessageImbuingDialogRefresh;
class GameserverMessageShowMessageDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace shared {
class IClockService;
}

namespace dravo::imbuing {

class TImbuementDurationsStorage;
class TImbuingStorage;

// Turns the server's imbuing messages into the two storages and into
// requests to the imbuing dialog; the dialog and the sidebar's tracker send
// their client messages through its signals.
class TImbuingProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // None of the four may be null, as the slots use them unchecked.
    TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
        std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);

signals:
    // Comes after the storage has its new content.
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    void requestShowResultDialog(const QString &ResultMessage);
    void sendApplyImbuement(dravo::protobuf::protocol::GameclientMessageApplyImbuement ApplyImbuementMessage);
    void sendApplyClearingCharm(
        dravo::protobuf::protocol::GameclientMessageApplyClearingCharm ApplyClearingCharmMessage);
    // The dialog controller emits this whenever it closes with a handler at hand, also when the
    // close was requested by the server.
    void sendCloseImbuingDialog(
        dravo::protobuf::protocol::GameclientMessageCloseImbuingDialog CloseImbuingDialogCharmMessage);
    void sendTrackImbuementsMessage(dravo::protobuf::protocol::GameclientMessageTrackImbuements Message);

public slots:
    void handleImbuingDialogRefreshMessage(
        const dravo::protobuf::protocol::GameserverMessageImbuingDialogRefresh &ImbuingDialogRefreshMessage);
    void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &ShowMessageDialogMessage);
    void handleCloseImbuingDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseImbuingDialog &CloseImbuingDialogMessage);
    void handleDeadMessage(const dravo::protobuf::protocol::GameserverMessageDead &DeadMessage);
    // An inventory position outside 1 to 13 throws std::runtime_error
    // ("unhandled enum value") before the storage changes.
    void handleImbuementDurationsMessage(
        const dravo::protobuf::protocol::GameserverMessageImbuementDurations &Message);

private:
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::imbuing
