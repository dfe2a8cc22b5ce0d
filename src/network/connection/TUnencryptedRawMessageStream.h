#pragma once

#include <QBuffer>
#include <QByteArray>

namespace dravo::network {

// The plain message bytes between the packet layers and the protocol reader or
// writer. Bytes are appended behind the unread rest and dropped once read, so
// the buffer only ever holds what is still to be read.
class TUnencryptedRawMessageStream : public QBuffer {
    Q_OBJECT

public:
    using QBuffer::QBuffer;

    virtual void appendData(const QByteArray &data);
    virtual void discardReadData();
    virtual QByteArray readAllData();
};

} // namespace dravo::network
