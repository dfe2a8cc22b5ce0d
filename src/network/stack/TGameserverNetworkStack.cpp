/*
 * Wires two TCP connections, a sequence filter and the raw-data processor into one path each way.
 * Received packets go from the dual connection to the flow processor, return through
 * onPacketForwarded to be decoded, and leave as packetDecoded. Outgoing packets are processed
 * first and only then prepared and sent by the dual connection. processNetworkTick has to be
 * called regularly, since it drives the connections and the check for an expired gap.
 */
#include "network/stack/TGameserverNetworkStack.h"

#include "network/connection/TGameserverNetworkPacketConnection.h"
#include "network/connection/TGameserverTCPConnection.h"
#include "network/dual/TDualConnectionInfo.h"
#include "network/dual/TDualConnectionUrlInfo.h"
#include "network/dual/TGameserverDualConnection.h"
#include "network/packet/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "shared/compression/TCompressionHelper.h"

#include <QTcpSocket>

namespace dravo::network {

TGameserverNetworkStack::TGameserverNetworkStack(std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<dravo::shared::TXteaHelper> pXteaHelper,
    std::shared_ptr<dravo::config::TClientOptions> pClientOptions)
    : m_pClock(pClock)
    , m_pRawDataProcessor(std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
          std::move(pXteaHelper), std::make_shared<dravo::shared::TCompressionHelper>()))
{
    TDualConnectionInfo::TConnections connections;
    // Both are built alike, each over a socket of its own; nothing at this point marks either as
    // the protected one.
    for (int i = 0; i < 2; ++i) {
        auto pTcpConnection = std::make_shared<TGameserverTCPConnection>(std::make_shared<QTcpSocket>());
        connections.push_back(std::make_shared<TGameserverNetworkPacketConnection>(pTcpConnection));
    }
    m_pDualConnection = std::make_shared<TGameserverDualConnection>(
        pClock, std::move(pClientOptions), std::make_shared<TDualConnectionInfo>(std::move(connections)));
    m_pSequenceFlowProcessor = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>(pClock);

    // These pointers do not own: the members keep both objects alive. flow is also the context
    // object of the lambda below, so Qt stops calling it once the flow processor is destroyed.
    TGameserverDualConnection *dual = m_pDualConnection.get();
    TGameserverNetworkPacketSequenceFlowProcessor *flow = m_pSequenceFlowProcessor.get();
    connect(dual, &TGameserverDualConnection::packetReceived, flow,
        [flow](const TGameserverNetworkPacket &packet) { flow->onPacketReceived(packet); });
    // Limits the flow processor's table of highest numbers to the connections in use.
    connect(dual, &TGameserverDualConnection::connectionsUsedChanged, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, this,
        &TGameserverNetworkStack::onPacketForwarded);
    // A stalled sequence ends the dual connection, with the stall's description as the error text.
    connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceStalled, dual,
        &TGameserverDualConnection::abortWithError);
}

TGameserverNetworkStack::~TGameserverNetworkStack() = default;

void TGameserverNetworkStack::connectToGameserver(
    const QUrl &protectedUrl, const QUrl &unprotectedUrl, const QString &worldName)
{
    auto pUrlInfo = std::make_shared<TDualConnectionUrlInfo>();
    // The flag tells the protected address from the unprotected one.
    pUrlInfo->addUrl(protectedUrl, true);
    pUrlInfo->addUrl(unprotectedUrl, false);
    m_pDualConnection->connectToGameserver(pUrlInfo, worldName);
}

void TGameserverNetworkStack::disconnectFromGameserver()
{
    m_pDualConnection->disconnectFromGameserver();
}

void TGameserverNetworkStack::processNetworkTick()
{
    m_pDualConnection->processPendingData();
    m_pDualConnection->processDisconnectEvents();
    // Asked after the disconnect events, so a close they bring about already counts in this step.
    if (!m_pDualConnection->isClosed())
        m_pDualConnection->requestConnection();
    // Comes last, so packets that the calls above hand to the flow processor can still fill a gap
    // before its age is judged.
    m_pSequenceFlowProcessor->checkForStalledSequence();
}

bool TGameserverNetworkStack::sendPacket(TGameserverNetworkPacket packet)
{
    // This refusal raises no signal, unlike the two below, which give their reason through
    // sendRefused.
    if (m_pDualConnection->connectionsUsed() == EConnectionsUsed::NoConnection)
        return false;
    try {
        m_pRawDataProcessor->processOutgoingPacket(packet);
    } catch (const std::exception &exception) {
        // Refused before numbering: a packet that is not sent takes no
        // sequence number.
        emit sendRefused(QString::fromStdString(exception.what()));
        return false;
    }
    // Measured after processing, because the processed payload is what has to fit the size field,
    // and before preparePacket, so that a refused packet uses up no number.
    if (packet.data.size() > MaxPacketPayloadSize) {
        emit sendRefused(
            QStringLiteral("Packet payload of %1 bytes does not fit the size field").arg(packet.data.size()));
        return false;
    }
    m_pDualConnection->preparePacket(packet);
    m_pDualConnection->sendPacket(packet);
    // True means the packet was handed to the dual connection, not that the server has received
    // it.
    return true;
}

// Shares ownership, so a holder can keep the object alive after the stack is gone.
std::shared_ptr<TGameserverDualConnection> TGameserverNetworkStack::dualConnection() const
{
    return m_pDualConnection;
}

std::shared_ptr<TGameserverNetworkPacketSequenceFlowProcessor>
TGameserverNetworkStack::sequenceFlowProcessor() const
{
    return m_pSequenceFlowProcessor;
}

void TGameserverNetworkStack::onPacketForwarded(TGameserverNetworkPacket packet)
{
    try {
        m_pRawDataProcessor->processIncomingPacket(packet);
    } catch (const std::exception &exception) {
        // A packet that cannot be read leaves the stream behind it unusable:
        // later packets may refer back into it (stream compression) and the
        // messages it held are lost.
        m_pDualConnection->abortWithError(QStringLiteral("Packet %1 could not be read: %2")
                                              .arg(packet.sequence)
                                              .arg(QString::fromUtf8(exception.what())));
        // Without this return, the receivers of packetDecoded would be given a packet whose
        // decoding failed.
        return;
    }
    // A try block of its own lets the error text say that handling the packet failed, not reading
    // it.
    try {
        emit packetDecoded(packet);
    } catch (const std::exception &exception) {
        // The packet's messages are handled inside this emission, straight
        // from a socket signal: nothing may go on into the event loop, and a
        // stream with a lost message cannot be trusted.
        m_pDualConnection->abortWithError(QStringLiteral("Packet %1 could not be handled: %2")
                                              .arg(packet.sequence)
                                              .arg(QString::fromUtf8(exception.what())));
    }
}

} // namespace dravo::network
