#include "sessiondump/recorder/TClientPartialSessiondump.h"

#include "sessiondump/recorder/TSessiondumpCrashImage.h"

namespace dravo::sessiondump {

TClientPartialSessiondump::TClientPartialSessiondump(std::shared_ptr<TSessiondumpCrashImage> pCrashImage)
    : m_pCrashImage(std::move(pCrashImage))
{
    m_pCrashImage->dropAllPacketRecords();
    m_pCrashImage->setHead(writeSessiondumpHead(m_HeaderMetadata));
}

void TClientPartialSessiondump::finishPacket()
{
    if (!m_PendingBytes.isEmpty()) {
        // Packet times are the recording clock's milliseconds in 32 bits.
        TFinishedPacket packet { m_PendingPacketValue, m_PendingStartTime,
            writeSessiondumpPacketRecord(static_cast<std::uint32_t>(m_PendingStartTime), m_PendingBytes) };
        m_pCrashImage->appendPacketRecord(packet.record);
        m_FinishedSize += packet.record.size();
        m_FinishedPackets.push_back(std::move(packet));
    }
    m_PendingPacketValue = 0;
    m_PendingStartTime = 0;
    m_PendingBytes.clear();
    m_pCrashImage->setPendingPacket(0, m_PendingBytes);
}

void TClientPartialSessiondump::startPacket(std::uint64_t packetValue, std::int64_t startTime)
{
    finishPacket();
    m_PendingPacketValue = packetValue;
    m_PendingStartTime = startTime;
}

void TClientPartialSessiondump::appendMessageRecord(const QByteArray &record)
{
    m_PendingBytes.append(record);
    m_pCrashImage->setPendingPacket(static_cast<std::uint32_t>(m_PendingStartTime), m_PendingBytes);
}

void TClientPartialSessiondump::dropPacketsBefore(std::int64_t time)
{
    std::size_t dropped = 0;
    while (!m_FinishedPackets.empty() && m_FinishedPackets.front().startTime < time) {
        m_FinishedSize -= m_FinishedPackets.front().record.size();
        m_FinishedPackets.pop_front();
        ++dropped;
    }
    if (dropped > 0)
        m_pCrashImage->dropOldestPacketRecords(dropped);
}

void TClientPartialSessiondump::dropPacketsBeyond(std::int64_t maximumSize)
{
    std::size_t dropped = 0;
    while (!m_FinishedPackets.empty() && m_FinishedSize + m_PendingBytes.size() > maximumSize) {
        m_FinishedSize -= m_FinishedPackets.front().record.size();
        m_FinishedPackets.pop_front();
        ++dropped;
    }
    if (dropped > 0)
        m_pCrashImage->dropOldestPacketRecords(dropped);
}

void TClientPartialSessiondump::setHeaderMetadata(const TSessiondumpMetadata &metadata)
{
    m_HeaderMetadata = metadata;
    m_pCrashImage->setHead(writeSessiondumpHead(m_HeaderMetadata));
}

QByteArray TClientPartialSessiondump::fileContent() const
{
    QByteArray image = writeSessiondumpHead(m_HeaderMetadata);
    for (const TFinishedPacket &packet : m_FinishedPackets)
        image.append(packet.record);
    return image;
}

} // namespace dravo::sessiondump
