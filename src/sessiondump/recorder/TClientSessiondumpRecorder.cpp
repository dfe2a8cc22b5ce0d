#include "sessiondump/recorder/TClientSessiondumpRecorder.h"

#include "game/IGameSession.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "sessiondump/recorder/TClientPartialSessiondump.h"
#include "sessiondump/recorder/TSessiondumpCrashImage.h"
#include "shared/clock/TClockService.h"

#include <QDateTime>

#include <string>

namespace dravo::sessiondump {

namespace pp = dravo::protobuf::protocol;

namespace sessiondumprecorder {
constexpr int LoginSuccessMessageType = 23;
} // namespace sessiondumprecorder

using namespace sessiondumprecorder;

TClientSessiondumpRecorder::TClientSessiondumpRecorder(
    const std::shared_ptr<game::IGameSession> &pGameSession, std::int64_t maximumSize,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pGameSession(pGameSession)
    , m_MaximumSize(maximumSize)
    , m_pCrashImage(std::make_shared<TSessiondumpCrashImage>())
    , m_pClock(std::move(pClock))
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

std::int64_t TClientSessiondumpRecorder::recordingMilliseconds() const
{
    return m_pClock->getCurrentTimeMilliseconds() - m_RecordingStart;
}

void TClientSessiondumpRecorder::startRecording(const std::shared_ptr<game::TGameSessionMetaInfo> &pMetaInfo)
{
    // Its own clock tells the time of day too: the header names when the recording began.
    if (!m_pClock)
        m_pClock = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
    m_RecordingStart = m_pClock->getCurrentTimeMilliseconds();
    m_pPartialSessiondump = std::make_shared<TClientPartialSessiondump>(m_pCrashImage);
    m_pPartialSessiondump->finishPacket();

    const auto *pLive = dynamic_cast<const game::TGameserverGameSessionMetaInfo *>(pMetaInfo.get());
    if (!pLive)
        return;
    const game::TGameserverLoginData &loginData = pLive->getLoginData();
    m_CurrentPeriodMetadata.worldName = loginData.worldName;
    // The client knows its server by the world's name.
    m_CurrentPeriodMetadata.serverName = loginData.worldName;
    m_CurrentPeriodMetadata.characterName = loginData.characterName;
    m_CurrentPeriodMetadata.version = SessiondumpVersion;
    m_CurrentPeriodMetadata.clientVersion = SessiondumpClientVersion;
    m_CurrentPeriodMetadata.messageEncoding = ProtobufMessageEncoding;
    // Until the first change of period the recording reaches back to its start.
    if (!m_CurrentPeriodMetadata.timestamp.isValid())
        m_CurrentPeriodMetadata.timestamp = m_pClock->getCurrentDateTime().toUTC();
    m_KeptPeriodMetadata = m_CurrentPeriodMetadata;
    m_pPartialSessiondump->setHeaderMetadata(m_KeptPeriodMetadata);
}

QByteArray TClientSessiondumpRecorder::sessiondumpFileContent()
{
    if (!m_pPartialSessiondump)
        return QByteArray();
    m_pPartialSessiondump->finishPacket();
    return m_pPartialSessiondump->fileContent();
}

void TClientSessiondumpRecorder::changePeriod(std::int64_t now)
{
    m_KeptPeriodStart = m_CurrentPeriodStart;
    m_KeptPeriodMetadata = m_CurrentPeriodMetadata;
    m_CurrentPeriodStart = now;
    m_CurrentPeriodMetadata.timestamp = m_pClock->getCurrentDateTime().toUTC();
    m_pPartialSessiondump->setHeaderMetadata(m_KeptPeriodMetadata);
    m_pPartialSessiondump->dropPacketsBefore(m_KeptPeriodStart);
}

QByteArray TClientSessiondumpRecorder::stampedMessage(
    const pp::GameserverMessage &message, std::int64_t now) const
{
    // A stored message followed by a message holding only metadata reads back
    // as one message with that metadata merged in: the recording's time is
    // stamped on the stored bytes, not on the message that the session's
    // handlers share.
    pp::GameserverMessage stamp;
    stamp.mutable_metadata()->set_timestamp(static_cast<std::uint64_t>(now));
    std::string bytes = message.SerializeAsString();
    bytes += stamp.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

void TClientSessiondumpRecorder::handleAnyMessage(std::shared_ptr<pp::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage || !m_pPartialSessiondump)
        return;
    const pp::GameserverMessage &message = *pGameserverMessage;
    if (message.type() == LoginSuccessMessageType && message.HasExtension(pp::gameserver_login_success)) {
        const std::uint32_t value = message.GetExtension(pp::gameserver_login_success).first_value();
        m_KeptPeriodMetadata.loginSuccessValue = value;
        m_CurrentPeriodMetadata.loginSuccessValue = value;
    }

    const std::int64_t now = recordingMilliseconds();
    if (m_CurrentPeriodStart + m_PeriodSeconds * 1000 < now)
        changePeriod(now);

    const std::uint64_t packetValue = message.has_metadata() ? message.metadata().sequence_number() : 0U;
    // A packet begins when its first message arrives, also one of packet value 0.
    if (packetValue != m_pPartialSessiondump->pendingPacketValue() ||
        !m_pPartialSessiondump->hasPendingMessages())
        m_pPartialSessiondump->startPacket(packetValue, now);

    const QByteArray record = writeSessiondumpMessageRecord(stampedMessage(message, recordingMilliseconds()));
    if (record.isEmpty() || record.size() > m_MaximumSize)
        return;
    // A packet that would pass the bound alone goes on in a packet of its own.
    if (m_pPartialSessiondump->pendingSize() + record.size() > m_MaximumSize)
        m_pPartialSessiondump->startPacket(packetValue, now);
    m_pPartialSessiondump->appendMessageRecord(record);
    m_pPartialSessiondump->dropPacketsBeyond(m_MaximumSize);
}

} // namespace dravo::sessiondump
