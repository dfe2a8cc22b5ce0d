/*
 * Makes a QBuffer usable as a queue, written at the end and read from the front.
 */
#include "network/connection/TUnencryptedRawMessageStream.h"

namespace dravo::network {

void TUnencryptedRawMessageStream::appendData(const QByteArray &data)
{
    const qint64 readPosition = pos();
    // A write lands at the current position, so the position moves to the end and then back to the
    // unread bytes.
    seek(buffer().size());
    write(data);
    seek(readPosition);
}

void TUnencryptedRawMessageStream::discardReadData()
{
    const qint64 readPosition = pos();
    // Of 10 bytes with 4 read, 6 remain, and reading goes on at position 0.
    buffer().remove(0, static_cast<int>(readPosition));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

} // namespace dravo::network
