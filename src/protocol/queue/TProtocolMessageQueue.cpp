/*
 * Keeps two first-in, first-out lists, one for server and one for client messages, and hands them
 * to receivers by signal. With an interval of 0 a message goes out inside the enqueue call;
 * otherwise the first waiting message starts a single-shot timer, and the pass it triggers empties
 * the whole list. A flag for each direction keeps passes from nesting, so the order of arrival is
 * also the order of delivery.
 */
#include "protocol/queue/TProtocolMessageQueue.h"

#include <QMetaType>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Clears a delivery flag when a pass ends, also when a receiver throws.
class TDeliveryGuard {
public:
    // Built after the re-entrancy check, so a nested call that returns early does not clear the
    // flag of the pass still running.
    explicit TDeliveryGuard(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~TDeliveryGuard() { m_flag = false; }
    TDeliveryGuard(const TDeliveryGuard &) = delete;
    TDeliveryGuard &operator=(const TDeliveryGuard &) = delete;

private:
    bool &m_flag;
};

void startIfInactive(QTimer &timer)
{
    // A running timer is not restarted, or a steady stream of messages would keep pushing delivery
    // back. With an interval of 100 ms, messages enqueued at 0 and 60 ms both go out at about 100
    // ms.
    if (!timer.isActive()) {
        timer.start();
    }
}

} // namespace

TProtocolMessageQueue::TProtocolMessageQueue(
    std::shared_ptr<TProtocolMessageQueueConfiguration> pConfiguration)
{
    // A null configuration stands for both intervals being 0, which means immediate delivery.
    if (!pConfiguration) {
        pConfiguration = std::make_shared<TProtocolMessageQueueConfiguration>();
    }
    m_gameserverTimer.setSingleShot(true);
    m_gameclientTimer.setSingleShot(true);
    // The timers take a signed 32-bit interval: the low 32 bits of the setting.
    m_gameserverTimer.setInterval(
        static_cast<int>(static_cast<std::uint32_t>(pConfiguration->simulatedGameserverLag)));
    m_gameclientTimer.setInterval(
        static_cast<int>(static_cast<std::uint32_t>(pConfiguration->simulatedGameclientLag)));
    connect(&m_gameserverTimer, &QTimer::timeout, this,
        &TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage);
    connect(&m_gameclientTimer, &QTimer::timeout, this,
        &TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage);
    // Qt needs these types registered before it can copy them as arguments of a queued connection.
    registerEnvelopeTypes();
    registerMessageTypes();
}

void TProtocolMessageQueue::registerEnvelopeTypes()
{
    qRegisterMetaType<std::shared_ptr<pp::GameserverMessage>>(
        "std::shared_ptr<dravo::protobuf::protocol::GameserverMessage>");
    qRegisterMetaType<std::shared_ptr<pp::GameclientMessage>>(
        "std::shared_ptr<dravo::protobuf::protocol::GameclientMessage>");
    qRegisterMetaType<pp::EGameclientMessageType>("dravo::protobuf::protocol::EGameclientMessageType");
}

void TProtocolMessageQueue::enqueueGameserverMessage(
    std::shared_ptr<pp::GameserverMessage> pGameserverMessage)
{
    m_pendingGameserverMessages.push_back(std::move(pGameserverMessage));
    if (m_gameserverTimer.interval() == 0) {
        fireEmitSignalForNewProtocolMessage();
    } else {
        startIfInactive(m_gameserverTimer);
    }
}

void TProtocolMessageQueue::enqueueGameclientMessage(
    std::shared_ptr<pp::GameclientMessage> pGameclientMessage)
{
    m_pendingGameclientMessages.push_back(pGameclientMessage);
    // Goes out at once whatever the interval is; the simulated lag delays
    // clientMessageReadyToProcess alone. The message is already in the list, so one that a
    // receiver enqueues from here lines up behind it.
    emit sendMessage(pGameclientMessage);
    if (m_gameclientTimer.interval() == 0) {
        fireEmitSignalForNewClientProtocolMessage();
    } else {
        startIfInactive(m_gameclientTimer);
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    // A receiver that enqueues another message re-enters here; the running
    // pass delivers that message after the current one.
    if (m_deliveringGameserverMessages) {
        // If the running pass ends early, this timer delivers what is left; otherwise it finds an
        // empty list and does nothing.
        startIfInactive(m_gameserverTimer);
        return;
    }
    TDeliveryGuard guard(m_deliveringGameserverMessages);
    while (!m_pendingGameserverMessages.empty()) {
        const auto pMessage = m_pendingGameserverMessages.front();
        // Removed before the signals, so the message is not delivered twice if a receiver throws.
        // The local copy of the pointer keeps it alive until both signals are done.
        m_pendingGameserverMessages.pop_front();
        emit receivedMessage(pMessage);
        emitTypedSignal(*pMessage);
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    // This direction has a flag of its own, so a client message enqueued by a receiver of a server
    // message can still be delivered at once.
    if (m_deliveringGameclientMessages) {
        startIfInactive(m_gameclientTimer);
        return;
    }
    TDeliveryGuard guard(m_deliveringGameclientMessages);
    while (!m_pendingGameclientMessages.empty()) {
        const auto pMessage = m_pendingGameclientMessages.front();
        m_pendingGameclientMessages.pop_front();
        emit clientMessageReadyToProcess(pMessage);
    }
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(
    std::shared_ptr<pp::GameclientMessage> pGameclientMessage,
    pp::EGameclientMessageType GameclientMessageType)
{
    pGameclientMessage->set_type(GameclientMessageType);
    enqueueGameclientMessage(std::move(pGameclientMessage));
}

void TProtocolMessageQueue::handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

template<typename TExtension, typename TMessage>
void TProtocolMessageQueue::wrapAndEnqueue(
    const TExtension &extension, const TMessage &message, pp::EGameclientMessageType type)
{
    auto pGameclientMessage = std::make_shared<pp::GameclientMessage>();
    // The extension identifier chooses the field of the envelope. The content is copied, so the
    // caller's message stays its own.
    pGameclientMessage->MutableExtension(extension)->CopyFrom(message);
    prepareAndEnqueueGameclientMessage(std::move(pGameclientMessage), type);
}

#include "protocol/queue/ProtocolMessageQueueTable.inc"

} // namespace dravo::protocol
