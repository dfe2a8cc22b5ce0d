#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace dravo::network {

class TGameserverNetworkPacketReader;
class TGameserverNetworkPacketWriter;

// Drives the reader whenever the socket has new bytes and emits every complete
// packet; hands packets to send to the writer.
class TGameserverNetworkPacketProcessor : public QObject {
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> pReader,
        std::shared_ptr<TGameserverNetworkPacketWriter> pWriter);
    ~TGameserverNetworkPacketProcessor() override;

    virtual void writePacket(const TGameserverNetworkPacket &packet);
    virtual void resetReader();
    // Stops delivering the bytes still buffered: the connection they came on
    // has been ended while a packet of it was being handled.
    virtual void cancelDelivery();

signals:
    void packetReceived(dravo::network::TGameserverNetworkPacket NetworkPacket);
    // The byte stream cannot be cut into packets any more.
    void framingError(QString ErrorDescription);

public slots:
    virtual void onNewPacketDataAvailable();

private:
    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    std::atomic_bool m_busy { false };
    bool m_cancelled = false;
};

} // namespace dravo::network
