#pragma once

#include "protocol/ClientWriterFixture.h"
#include "protocol/queue/TProtocolMessageQueue.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace inputhandling {

// Sends what handlers emit through the real message queue and the real
// client-message writer, and keeps the bytes of every message as hex, one
// entry per message in sending order.
class ClientMessageWireTest : public clientwriter::ClientWriterTest {
protected:
    ClientMessageWireTest()
    {
        QObject::connect(m_pQueue.get(), &dravo::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<clientwriter::pp::GameclientMessage> &pMessage) {
                const auto packet = process(pMessage);
                m_sent.push_back(packet ? packet->data.toHex().toStdString() : std::string("not written"));
            });
    }

    // A handler's send signal to the queue's slot of the same name, as the session wires it.
    template<typename Handler, typename Message>
    void wire(Handler *pHandler, void (Handler::*signal)(const Message &),
        void (dravo::protocol::TProtocolMessageQueue::*slot)(const Message &))
    {
        QObject::connect(pHandler, signal, m_pQueue.get(), slot);
    }

    // Hex digits with blanks that only group the fields.
    static std::string hex(std::string grouped)
    {
        grouped.erase(std::remove(grouped.begin(), grouped.end(), ' '), grouped.end());
        return grouped;
    }

    std::shared_ptr<dravo::protocol::TProtocolMessageQueue> m_pQueue =
        std::make_shared<dravo::protocol::TProtocolMessageQueue>(
            std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>());
    std::vector<std::string> m_sent;
};

} // namespace inputhandling
