#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>

namespace dravo::shared {
class TIODeviceWriter;
class TRsaHelper;
}

namespace dravo::protobuf::protocol {
class GameclientMessage;
class GameclientMessageBuyToContainerChanged;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
class ObjectIdentifier;
class ObjectPosition;
}

namespace dravo::protocol {

class TProtobufObjectPositionHelper;
class TProtocolWriter;

// Turns a client message into its binary form: the opcode byte, then the body
// written by the writer of its type. Payload-less types are the opcode alone.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> pProtocolWriter,
                                     std::shared_ptr<dravo::shared::TRsaHelper> pRsaHelper,
                                     std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper);
    virtual ~TProtobufClientMessageTranslator();

    // Returns false, with a warning, for a message whose extension has no
    // writer here; the opcode byte is written all the same. Writers throw
    // for values they cannot put on the wire.
    virtual bool translate(const std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> &pMessage);
    // Throw std::invalid_argument from the RSA helper, before writing anything,
    // for a block too long for the key.
    virtual void writeLogin(const dravo::protobuf::protocol::GameclientMessageLogin &message);
    virtual void writeSecondaryLogin(const dravo::protobuf::protocol::GameclientMessageSecondaryLogin &message);
    virtual void writeBuyToContainerChanged(const dravo::protobuf::protocol::GameclientMessageBuyToContainerChanged &message);

    // How the bodies name an object: its position as a coordinate, then the
    // object type and the stack-position byte. Throw std::out_of_range for a
    // container number that does not fit its byte.
    virtual void writeObjectPosition(const dravo::protobuf::protocol::ObjectPosition &position);
    virtual void writeObjectTriple(const dravo::protobuf::protocol::ObjectPosition &position,
                                   const dravo::protobuf::protocol::ObjectIdentifier &identifier);
    static quint8 objectStackPosition(const dravo::protobuf::protocol::ObjectPosition &position,
                                      const dravo::protobuf::protocol::ObjectIdentifier &identifier);

protected:
    QByteArray encipherBlock(const std::function<void(dravo::shared::TIODeviceWriter &)> &writePlaintext);

private:
    using TWriter = std::function<bool(TProtobufClientMessageTranslator &,
                                       const dravo::protobuf::protocol::GameclientMessage &)>;
    static const std::map<int, TWriter> &writers();

    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<dravo::shared::TIODeviceWriter> m_pBinaryWriter;
    std::shared_ptr<dravo::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pObjectPositionHelper;
};

} // namespace dravo::protocol
