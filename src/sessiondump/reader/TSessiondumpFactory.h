#pragma once

#include <memory>

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::protocol {
class TProtocolServerMessageProcessor;
}

namespace dravo::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpProcessor;
class TSessiondumpReader;

// Makes the parts of a session-dump pipeline. Readers made by it hold it, so
// it must itself be held by a std::shared_ptr.
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory> {
public:
    virtual ~TSessiondumpFactory();

    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(
        const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(
        const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(
        const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader);
    virtual std::shared_ptr<TSessiondumpReader> createReader(
        const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader);
    virtual std::shared_ptr<TSessiondumpMessageProcessor> createMessageProcessor(
        const std::shared_ptr<TSessiondumpMessageReader> &pMessageReader,
        const std::shared_ptr<protocol::TProtocolServerMessageProcessor> &pSink);
    virtual std::shared_ptr<TSessiondumpPacketProcessor> createPacketProcessor(
        const std::shared_ptr<TSessiondumpPacketReader> &pPacketReader,
        const std::shared_ptr<TSessiondumpMessageProcessor> &pMessageProcessor);
    // A whole pipeline on the binary reader that hands its messages to the sink.
    virtual std::shared_ptr<TSessiondumpProcessor> createProcessor(
        const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader,
        const std::shared_ptr<protocol::TProtocolServerMessageProcessor> &pSink);
};

} // namespace dravo::sessiondump
