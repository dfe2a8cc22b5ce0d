#include "sessiondump/recorder/TClientSessiondumpRecorder.h"

#include "game/IGameSession.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "shared/clock/TClockService.h"

#include <QDateTime>
#include <QtDebug>

#include <string>

namespace dravo::game {

namespace pp = dravo::protobuf::protocol;

namespace sessiondumprecorder {
constexpr int LoginSuccessMessageType = 23;
} // namespace sessiondumprecorder

using namespace sessiondumprecorder;

TClientSessiondumpRecorder::TClientSessiondumpRecorder(const std::shared_ptr<IGameSession> &pGameSession,
    int maximumSize, std::shared_ptr<::shared::IClockService> pClock)
    : m_pGameSession(pGameSession)
    , m_MaximumSize(maximumSize)
    , m_pClock(std::move(pClock))
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::beginRecording(const TGameSessionMetaInfo &metaInfo)
{
    // Its own clock tells the time of day too: the header names when the recording began.
    if (!m_pClock)
        m_pClock = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
    m_RecordingStart = m_pClock->getCurrentTimeMilliseconds();
    m_FinishedPackets.clear();
    m_FinishedSize = 0;
    m_HasPendingPacket = false;
    m_PendingRecords.clear();

    m_Metadata = sessiondump::TSessiondumpMetadata();
    if (const auto *pLive = dynamic_cast<const TGameserverGameSessionMetaInfo *>(&metaInfo)) {
        const TGameserverLoginData &loginData = pLive->getLoginData();
        m_Metadata.version = sessiondump::SessiondumpVersion;
        m_Metadata.clientVersion = sessiondump::SessiondumpClientVersion;
        m_Metadata.messageEncoding = sessiondump::ProtobufMessageEncoding;
        m_Metadata.worldName = loginData.worldName;
        // The client knows its server by the world's name.
        m_Metadata.serverName = loginData.worldName;
        m_Metadata.characterName = loginData.characterName;
        m_Metadata.timestamp = m_pClock->getCurrentDateTime().toUTC();
    }
}

QByteArray TClientSessiondumpRecorder::recording() const
{
    QByteArray image = sessiondump::writeSessiondumpHead(m_Metadata);
    image.reserve(image.size() + static_cast<int>(m_FinishedSize) + m_PendingRecords.size() + 10);
    for (const TFinishedPacket &packet : m_FinishedPackets)
        image.append(packet.record);
    if (m_HasPendingPacket)
        image.append(sessiondump::writeSessiondumpPacketRecord(
            static_cast<std::uint32_t>(m_PendingPacketStart), m_PendingRecords));
    return image;
}

std::int64_t TClientSessiondumpRecorder::elapsedMilliseconds() const
{
    return m_pClock ? m_pClock->getCurrentTimeMilliseconds() - m_RecordingStart : 0;
}

void TClientSessiondumpRecorder::finishPacket()
{
    if (!m_HasPendingPacket)
        return;
    TFinishedPacket packet { sessiondump::writeSessiondumpPacketRecord(
        static_cast<std::uint32_t>(m_PendingPacketStart), m_PendingRecords) };
    m_FinishedSize += packet.record.size();
    m_FinishedPackets.push_back(std::move(packet));
    m_HasPendingPacket = false;
    m_PendingRecords.clear();
}

void TClientSessiondumpRecorder::handleAnyMessage(std::shared_ptr<pp::GameserverMessage> pMessage)
{
    if (!pMessage)
        return;
    if (pMessage->type() == LoginSuccessMessageType && pMessage->HasExtension(pp::gameserver_login_success))
        m_Metadata.loginSuccessValue = pMessage->GetExtension(pp::gameserver_login_success).first_value();

    const std::int64_t now = elapsedMilliseconds();
    // Shared with the handlers after the recorder: they see the recording time too.
    pMessage->mutable_metadata()->set_timestamp(static_cast<std::uint64_t>(now));
    const std::string bytes = pMessage->SerializeAsString();
    const QByteArray record =
        sessiondump::writeSessiondumpMessageRecord(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    if (record.isEmpty() || record.size() > m_MaximumSize) {
        qWarning() << "A server message of" << bytes.size() << "bytes is too long for the session dump";
        return;
    }

    const std::uint32_t packetValue = pMessage->metadata().sequence_number();
    // A packet that would pass the bound alone goes on in a packet of its own.
    if (!m_HasPendingPacket || packetValue != m_PendingPacketValue ||
        m_PendingRecords.size() + record.size() > m_MaximumSize) {
        finishPacket();
        m_HasPendingPacket = true;
        m_PendingPacketValue = packetValue;
        m_PendingPacketStart = now;
    }
    m_PendingRecords.append(record);
    while (!m_FinishedPackets.empty() && m_FinishedSize + m_PendingRecords.size() > m_MaximumSize) {
        m_FinishedSize -= m_FinishedPackets.front().record.size();
        m_FinishedPackets.pop_front();
    }
}

} // namespace dravo::game
