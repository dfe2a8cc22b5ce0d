#pragma once

#include "network/packet/ConnectionTypes.h"

#include <QByteArray>
#include <QMetaType>

namespace dravo::network {

// A set of two flags: bit 0 the unprotected, bit 1 the protected connection.
enum class EConnectionsUsed : qint32 {
    NoConnection = 0,
    UnprotectedOnly = 1,
    ProtectedOnly = 2,
    BothConnections = 3,
};

// One game-server packet on its way through the connection stack: the raw
// payload as framed on the wire, or after processing the plain message bytes.
struct TGameserverNetworkPacket {
    enum EKind : qint32 {
        Plain = 0,
        Login = 1,
        Enciphered = 2,
    };
    enum ECompression : qint32 {
        NoCompression = 0,
        PacketCompression = 1,
        StreamCompression = 2,
    };

    TPacketSequenceNumber sequence = 0;
    qint32 origin = 0;
    QByteArray data;
    quint64 reserved = 0;
    qint32 kind = Plain;
    qint32 compression = NoCompression;
    EConnectionType connectionType = EConnectionType::ProtectedConnection;
    EConnectionsUsed connectionsUsed = EConnectionsUsed::NoConnection;
};

// The most payload bytes the 16-bit size field can announce (it counts the
// 4-byte sequence word too).
constexpr int MaxPacketPayloadSize = 0xFFFF - 4;

} // namespace dravo::network

Q_DECLARE_METATYPE(dravo::network::TGameserverNetworkPacket)
Q_DECLARE_METATYPE(dravo::network::EConnectionType)
Q_DECLARE_METATYPE(dravo::network::EConnectionsUsed)
