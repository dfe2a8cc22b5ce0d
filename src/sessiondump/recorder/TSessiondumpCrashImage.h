#pragma once

#include "shared/crashhandler/TSignalSafePublisher.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::sessiondump {

// The file image of a recording kept ready for a crash: the crash handler
// writes it with write(2) alone, without allocating and without touching the
// recorder or its session, which may be in any state when the crash comes.
// The recorder changes it after every message; each change publishes a new
// view, and a crash on another thread reads one whole view.
class TSessiondumpCrashImage {
public:
    TSessiondumpCrashImage();

    void setHead(const QByteArray &head);
    void appendPacketRecord(const QByteArray &record);
    void dropOldestPacketRecords(std::size_t count);
    void dropAllPacketRecords();
    // The packet still being filled; empty bytes mean there is none.
    void setPendingPacket(std::uint32_t packetTime, const QByteArray &messageRecords);

    // Signal-safe: writes the published view to the descriptor.
    bool writeTo(int fileDescriptor) const;

private:
    // Records are only appended while a view may be reading the store: a view
    // reads the records it was published with, which are never changed or
    // moved; a full or mostly dropped store is replaced by a new one.
    using TRecordStore = std::vector<QByteArray>;

    struct TView {
        QByteArray head;
        std::shared_ptr<const TRecordStore> pRecords;
        std::size_t firstRecord = 0;
        std::size_t endRecord = 0;
        QByteArray pendingPacketHead;
        QByteArray pendingMessageRecords;
    };

    void publish();

    QByteArray m_Head;
    std::shared_ptr<TRecordStore> m_pRecords;
    std::size_t m_FirstRecord = 0;
    QByteArray m_PendingPacketHead;
    QByteArray m_PendingMessageRecords;
    ::shared::TSignalSafePublisher<TView> m_PublishedView;
};

} // namespace dravo::sessiondump
