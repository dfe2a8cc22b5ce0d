#include "sessiondump/reader/TSessiondumpReader.h"

#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpRecordReaders.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::sessiondump {

TSessiondumpReader::TSessiondumpReader(
    std::shared_ptr<dravo::shared::TIODeviceReader> pReader, std::shared_ptr<TSessiondumpFactory> pFactory)
    : m_pReader(std::move(pReader))
    , m_pFactory(std::move(pFactory))
{
    if (!m_pFactory)
        return;
    m_pMetadataReader = m_pFactory->createMetadataReader(m_pReader);
    m_pPacketReader = m_pFactory->createPacketReader(m_pReader);
    m_pMessageReader = m_pFactory->createMessageReader(m_pReader);
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    if (m_State != Closed)
        return;
    if (!m_pReader->isOpen())
        m_pReader->open(QIODevice::ReadOnly);
    m_State = Open;
}

void TSessiondumpReader::close()
{
    m_pReader->close();
    m_State = Closed;
    m_KnownSize = 0;
    m_pMetadataReader.reset();
}

bool TSessiondumpReader::atEnd() const
{
    const auto position = static_cast<qint64>(m_pReader->pos());
    if (position < m_KnownSize - 1)
        return false;
    m_KnownSize = static_cast<qint64>(m_pReader->size());
    return position >= m_KnownSize - 1;
}

int TSessiondumpReader::state() const
{
    return m_State;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    if (m_State == Closed)
        open();
    if (!m_pMetadataReader)
        return TSessiondumpMetadata();
    if (!m_pMetadataReader->isLoaded()) {
        m_pMetadataReader->read();
        if (m_pMetadataReader->isLoaded())
            m_State = MetadataRead;
    }
    return m_pMetadataReader->metadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::metadataReader() const
{
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::packetReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::messageReader() const
{
    return m_pMessageReader;
}

} // namespace dravo::sessiondump
