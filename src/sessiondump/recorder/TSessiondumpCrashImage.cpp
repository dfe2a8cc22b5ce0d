#include "sessiondump/recorder/TSessiondumpCrashImage.h"

#include "sessiondump/format/TSessiondumpFormat.h"
#include "shared/crashhandler/SignalSafeWriting.h"

#include <algorithm>

namespace dravo::sessiondump {

namespace sessiondumpcrashimage {

constexpr std::size_t LeastRecordCapacity = 1024;

bool writeByteArray(int fileDescriptor, const QByteArray &bytes)
{
    return ::shared::signalsafe::writeBytes(
        fileDescriptor, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace sessiondumpcrashimage

using namespace sessiondumpcrashimage;

TSessiondumpCrashImage::TSessiondumpCrashImage()
    : m_pRecords(std::make_shared<TRecordStore>())
{
    m_pRecords->reserve(LeastRecordCapacity);
    publish();
}

void TSessiondumpCrashImage::setHead(const QByteArray &head)
{
    m_Head = head;
    publish();
}

void TSessiondumpCrashImage::appendPacketRecord(const QByteArray &record)
{
    const std::size_t kept = m_pRecords->size() - m_FirstRecord;
    if (m_pRecords->size() == m_pRecords->capacity() || m_FirstRecord > kept) {
        auto pRecords = std::make_shared<TRecordStore>();
        pRecords->reserve(std::max(2 * (kept + 1), LeastRecordCapacity));
        pRecords->insert(pRecords->end(), m_pRecords->begin() + static_cast<std::ptrdiff_t>(m_FirstRecord),
            m_pRecords->end());
        m_pRecords = std::move(pRecords);
        m_FirstRecord = 0;
    }
    m_pRecords->push_back(record);
    publish();
}

void TSessiondumpCrashImage::dropOldestPacketRecords(std::size_t count)
{
    m_FirstRecord = std::min(m_FirstRecord + count, m_pRecords->size());
    publish();
}

void TSessiondumpCrashImage::dropAllPacketRecords()
{
    m_pRecords = std::make_shared<TRecordStore>();
    m_pRecords->reserve(LeastRecordCapacity);
    m_FirstRecord = 0;
    m_PendingPacketHead.clear();
    m_PendingMessageRecords.clear();
    publish();
}

void TSessiondumpCrashImage::setPendingPacket(std::uint32_t packetTime, const QByteArray &messageRecords)
{
    m_PendingMessageRecords = messageRecords;
    m_PendingPacketHead = messageRecords.isEmpty()
        ? QByteArray()
        : writeSessiondumpPacketHead(packetTime, static_cast<std::uint32_t>(messageRecords.size()));
    publish();
}

void TSessiondumpCrashImage::publish()
{
    m_PublishedView.publish([this](TView &view) {
        view.head = m_Head;
        view.pRecords = m_pRecords;
        view.firstRecord = m_FirstRecord;
        view.endRecord = m_pRecords->size();
        view.pendingPacketHead = m_PendingPacketHead;
        view.pendingMessageRecords = m_PendingMessageRecords;
    });
}

bool TSessiondumpCrashImage::writeTo(int fileDescriptor) const
{
    bool written = false;
    m_PublishedView.read([fileDescriptor, &written](const TView &view) {
        if (!writeByteArray(fileDescriptor, view.head))
            return;
        const QByteArray *pRecords = view.pRecords->data();
        for (std::size_t index = view.firstRecord; index < view.endRecord; ++index) {
            if (!writeByteArray(fileDescriptor, pRecords[index]))
                return;
        }
        written = writeByteArray(fileDescriptor, view.pendingPacketHead) &&
            writeByteArray(fileDescriptor, view.pendingMessageRecords);
    });
    return written;
}

} // namespace dravo::sessiondump
