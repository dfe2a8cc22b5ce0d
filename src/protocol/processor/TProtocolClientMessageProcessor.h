#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <memory>
#include <optional>

namespace dravo::network {
class TUnencryptedRawMessageStream;
}

namespace dravo::protobuf::protocol {
class GameclientMessage;
}

namespace dravo::protocol {

class TProtobufClientMessageTranslator;

// Builds the packet of one client message: its bytes, whether it is a login
// packet, and the connections it goes to.
class TProtocolClientMessageProcessor {
public:
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
        std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> pStream);
    virtual ~TProtocolClientMessageProcessor();

    // Empty for a message that cannot be written whole: it is not sent at
    // all, and nothing of it stays in the stream.
    virtual std::optional<dravo::network::TGameserverNetworkPacket> processMessage(
        const std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> &pMessage);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream;
};

} // namespace dravo::protocol
