/*
 * Builds the readers and processors of a dump pipeline and joins them into one
 * TSessiondumpProcessor. createProcessor works from the bottom up: a reader on the binary input, a
 * message processor that feeds the sink, a packet processor around that, and the whole on top. It
 * obtains the inner parts through the virtual create methods, so a derived factory can replace a
 * single part and keep the wiring.
 */
#include "sessiondump/reader/TSessiondumpFactory.h"

#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "sessiondump/reader/TSessiondumpRecordReaders.h"

namespace dravo::sessiondump {

TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(
    const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader)
{
    return std::make_shared<TSessiondumpMetadataReader>(pReader);
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(
    const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader)
{
    return std::make_shared<TSessiondumpPacketReader>(pReader);
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(
    const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader)
{
    return std::make_shared<TSessiondumpMessageReader>(pReader);
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(
    const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader)
{
    // The reader receives a shared pointer to this factory; shared_from_this throws
    // std::bad_weak_ptr when no shared_ptr owns the factory.
    return std::make_shared<TSessiondumpReader>(pReader, shared_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor> TSessiondumpFactory::createMessageProcessor(
    const std::shared_ptr<TSessiondumpMessageReader> &pMessageReader,
    const std::shared_ptr<protocol::TProtocolServerMessageProcessor> &pSink)
{
    return std::make_shared<TSessiondumpMessageProcessor>(pMessageReader, pSink);
}

std::shared_ptr<TSessiondumpPacketProcessor> TSessiondumpFactory::createPacketProcessor(
    const std::shared_ptr<TSessiondumpPacketReader> &pPacketReader,
    const std::shared_ptr<TSessiondumpMessageProcessor> &pMessageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(pPacketReader, pMessageProcessor);
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(
    const std::shared_ptr<dravo::shared::TIODeviceReader> &pReader,
    const std::shared_ptr<protocol::TProtocolServerMessageProcessor> &pSink)
{
    const std::shared_ptr<TSessiondumpReader> pSessiondumpReader = createReader(pReader);
    // The record readers come from pSessiondumpReader instead of createMessageReader and
    // createPacketReader, because TSessiondumpProcessor fetches its own from that same object.
    const auto pMessageProcessor = createMessageProcessor(pSessiondumpReader->messageReader(), pSink);
    return std::make_shared<TSessiondumpProcessor>(
        pSessiondumpReader, createPacketProcessor(pSessiondumpReader->packetReader(), pMessageProcessor));
}

} // namespace dravo::sessiondump
