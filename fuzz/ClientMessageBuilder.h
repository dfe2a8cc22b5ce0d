#pragma once

#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessage;
}

// A typed client message made from fuzz bytes, and the message that the
// recorded client-message reader has to give back for its written bytes.
struct TBuiltClientMessage {
    std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> pWritten;
    std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> pReadBack;
    // False for the messages that the reader knows by their opcode only: it
    // reads the opcode byte and leaves the body.
    bool bodyReadBack = false;
};

// Makes client messages from fuzz bytes. The messages that recorded sessions
// read back are filled field by field with values of their wire width, so
// that reading them back must give exactly what was written; every other
// message is parsed from the body as the protobuf encoding of its extension
// (the opcode is the extension number), which reaches every writer.
class TClientMessageBuilder {
public:
    explicit TClientMessageBuilder(
        dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet upgradeable);

    // Null pWritten when the body is no valid encoding of the extension.
    TBuiltClientMessage build(quint8 opcode, const QByteArray &body) const;

private:
    dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet m_upgradeable;
};
