#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <memory>

namespace dravo::sessiondump {

class TSessiondumpCrashImage;

// The recording in memory: the header's values, the finished packet records
// oldest first and the packet still being filled. Every change is mirrored
// into the crash image, so that a crash can write it as it stands.
class TClientPartialSessiondump {
public:
    struct TFinishedPacket {
        std::uint64_t packetValue = 0;
        std::int64_t startTime = 0;
        QByteArray record;
    };

    explicit TClientPartialSessiondump(std::shared_ptr<TSessiondumpCrashImage> pCrashImage);

    // Closes the pending packet into a packet record, if it holds any message.
    void finishPacket();
    void startPacket(std::uint64_t packetValue, std::int64_t startTime);
    std::uint64_t pendingPacketValue() const { return m_PendingPacketValue; }
    bool hasPendingMessages() const { return !m_PendingBytes.isEmpty(); }
    void appendMessageRecord(const QByteArray &record);
    // Drops the finished packets that started before `time`.
    void dropPacketsBefore(std::int64_t time);
    // Drops the oldest finished packets until all packets fit `maximumSize` bytes.
    void dropPacketsBeyond(std::int64_t maximumSize);
    std::int64_t pendingSize() const { return m_PendingBytes.size(); }
    void setHeaderMetadata(const TSessiondumpMetadata &metadata);
    const TSessiondumpMetadata &headerMetadata() const { return m_HeaderMetadata; }
    const std::deque<TFinishedPacket> &finishedPackets() const { return m_FinishedPackets; }
    // The file image: head and every finished packet record.
    QByteArray fileContent() const;

private:
    std::shared_ptr<TSessiondumpCrashImage> m_pCrashImage;
    std::uint64_t m_PendingPacketValue = 0;
    std::int64_t m_PendingStartTime = 0;
    QByteArray m_PendingBytes;
    TSessiondumpMetadata m_HeaderMetadata;
    std::deque<TFinishedPacket> m_FinishedPackets;
    std::int64_t m_FinishedSize = 0;
};

} // namespace dravo::sessiondump
