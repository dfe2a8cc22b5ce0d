#pragma once

#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <memory>
#include <vector>

// A session's stream of server messages: whole batches are read one after
// the other by one translator, which keeps the map view position from one
// batch to the next.
class TServerMessageStream {
public:
    explicit TServerMessageStream(
        const dravo::protocol::TSpecialAppearancesForProtocolParsing &specialObjects = {})
    {
        m_pBuffer->open(QIODevice::ReadWrite);
        pTranslator = std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolReader>(
                std::make_shared<dravo::shared::TIODeviceReader>(m_pBuffer)),
            specialObjects);
    }

    std::vector<dravo::protobuf::protocol::GameserverMessage> read(const QByteArray &bytes)
    {
        const qint64 start = m_pBuffer->size();
        m_pBuffer->seek(start);
        m_pBuffer->write(bytes);
        m_pBuffer->seek(start);
        std::vector<dravo::protobuf::protocol::GameserverMessage> messages;
        while (!m_pBuffer->atEnd())
            messages.push_back(*pTranslator->readGameserverMessage());
        return messages;
    }

    std::shared_ptr<dravo::protocol::TProtobufServerMessageTranslator> pTranslator;

private:
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
};
