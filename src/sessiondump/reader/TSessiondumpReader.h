#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <QtGlobal>

#include <memory>

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::sessiondump {

class TSessiondumpFactory;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;

// The three record readers of one dump on one binary reader. It goes from
// closed to open to the header read; a closed reader is not used again.
class TSessiondumpReader {
public:
    enum EState { Closed = 0, Open = 1, MetadataRead = 2 };

    TSessiondumpReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader,
        std::shared_ptr<TSessiondumpFactory> pFactory);
    virtual ~TSessiondumpReader();

    virtual void open();
    virtual void close();
    // Also true one byte before the end: a single trailing byte holds no record.
    // Asking a file its size is a system call: the size is asked again only
    // once the reading reaches the size last seen, which still finds the new
    // end of a file that grows.
    virtual bool atEnd() const;
    virtual int state() const;
    // Reads the header if it has arrived; invalid until it has.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> metadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> packetReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> messageReader() const;

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pReader;
    std::shared_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    int m_State = Closed;
    // The device's size when it was last asked; the reading is not at its
    // end while it is before it.
    mutable qint64 m_KnownSize = 0;
};

} // namespace dravo::sessiondump
