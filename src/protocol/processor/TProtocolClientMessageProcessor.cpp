/*
 * Turns one client message into a packet ready for the network. The translator writes the message
 * into a raw stream that this class shares, and the processor then rewinds the stream, takes all
 * its bytes and empties it for the next message. Logins are marked as their own kind of packet;
 * other messages are marked for enciphering and told which connections to use.
 */
#include "protocol/processor/TProtocolClientMessageProcessor.h"

#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/packet/ConnectionTypes.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

#include <QDebug>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;
using dravo::network::EConnectionsUsed;
using dravo::network::TGameserverNetworkPacket;

namespace {

bool isLogin(int type)
{
    return type == pp::GAMECLIENT_LOGIN || type == pp::GAMECLIENT_SECONDARY_LOGIN;
}

EConnectionsUsed connectionsUsed(const pp::GameclientMessage &message)
{
    // Everything but a ping answer goes out on both connections.
    if (message.type() != pp::GAMECLIENT_CONNECTION_PING_BACK)
        return EConnectionsUsed::BothConnections;
    // The answer belongs to the connection that carried the server's ping.
    const std::int32_t connectionType =
        message.GetExtension(pp::gameclient_connection_ping_back).connection_type();
    if (connectionType == network::protocolConnectionType(network::EConnectionType::ProtectedConnection))
        return EConnectionsUsed::ProtectedOnly;
    if (connectionType == network::protocolConnectionType(network::EConnectionType::UnprotectedConnection))
        return EConnectionsUsed::UnprotectedOnly;
    // A connection type that matches neither is given no connection, so the answer is not sent
    // over the wrong one.
    return EConnectionsUsed::NoConnection;
}

} // namespace

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> pStream)
    : m_pTranslator(std::move(pTranslator))
    , m_pStream(std::move(pStream))
{
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

std::optional<TGameserverNetworkPacket> TProtocolClientMessageProcessor::processMessage(
    const std::shared_ptr<pp::GameclientMessage> &pMessage)
{
    // Stays false when translate() throws, so an exception and a refused message take the same way
    // out below.
    bool written = false;
    try {
        written = m_pTranslator->translate(pMessage);
    } catch (const std::exception &exception) {
        qWarning().nospace() << "Client message " << pMessage->type()
                             << " could not be written: " << exception.what();
    }
    // Writing leaves the position behind the last byte, so reading has to start over from the
    // beginning.
    m_pStream->seek(0);
    const QByteArray bytes = m_pStream->readAllData();
    m_pStream->discardReadData();
    // Tested only after the stream is emptied; returning earlier would leave a half-written
    // message in front of the next one.
    if (!written)
        return std::nullopt;

    TGameserverNetworkPacket packet;
    packet.origin = 1;
    packet.data = bytes;
    if (isLogin(pMessage->type())) {
        packet.kind = TGameserverNetworkPacket::Login;
    } else {
        packet.kind = TGameserverNetworkPacket::Enciphered;
        packet.connectionsUsed = connectionsUsed(*pMessage);
    }
    return packet;
}

} // namespace dravo::protocol
