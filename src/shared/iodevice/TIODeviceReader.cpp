#include "shared/iodevice/TIODeviceReader.h"

#include <QDataStream>
#include <QTcpSocket>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace dravo::shared {

namespace {

constexpr quint32 ScratchBufferSize = 1024 * 1024;
constexpr double FixedPointBias = 2147483647.0;

// The availability test peeks into this buffer so that it sees what a buffered
// device such as a socket holds without allocating on every read. One buffer
// per thread: readers on different threads peek at the same time.
char *scratchBuffer()
{
    thread_local std::vector<char> buffer(ScratchBufferSize, ' ');
    return buffer.data();
}

void ensureFitsByteArray(quint32 count)
{
    if (count > static_cast<quint32>(std::numeric_limits<int>::max()))
        throw std::length_error(QStringLiteral("byte run of %1 bytes is too large").arg(count).toStdString());
}

} // namespace

TIODeviceReader::TIODeviceReader(const std::shared_ptr<QIODevice> &pDevice)
    : m_pDevice(pDevice)
    , m_pDataStream(std::make_shared<QDataStream>(pDevice.get()))
{
    m_pDataStream->setByteOrder(QDataStream::LittleEndian);
}

TIODeviceReader::~TIODeviceReader()
{
    if (m_pDevice && m_openedHere && m_pDevice->isOpen())
        m_pDevice->close();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceReader::close()
{
    m_pDevice->close();
}

quint8 TIODeviceReader::readUInt8()
{
    ensureBytesAvailable(1);
    quint8 value = 0;
    *m_pDataStream >> value;
    return value;
}

quint8 TIODeviceReader::peekUInt8()
{
    const QByteArray bytes = peekBytes(1);
    return bytes.isEmpty() ? 0 : static_cast<quint8>(bytes.at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    ensureBytesAvailable(2);
    quint16 value = 0;
    *m_pDataStream >> value;
    return value;
}

quint32 TIODeviceReader::readUInt32()
{
    ensureBytesAvailable(4);
    quint32 value = 0;
    *m_pDataStream >> value;
    return value;
}

quint64 TIODeviceReader::readUInt64()
{
    ensureBytesAvailable(8);
    quint64 value = 0;
    *m_pDataStream >> value;
    return value;
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    return static_cast<qint16>(readUInt16());
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

QString TIODeviceReader::readShortString()
{
    return readLatin1(1);
}

QString TIODeviceReader::readString()
{
    return readLatin1(2);
}

QByteArray TIODeviceReader::readBytes(quint32 count)
{
    ensureBytesAvailable(count);
    ensureFitsByteArray(count);
    QByteArray bytes(static_cast<int>(count), Qt::Uninitialized);
    m_pDataStream->readRawData(bytes.data(), static_cast<int>(count));
    return bytes;
}

QByteArray TIODeviceReader::peekBytes(quint32 count)
{
    ensureBytesAvailable(count);
    ensureFitsByteArray(count);
    return m_pDevice->peek(static_cast<qint64>(count));
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    // Both fields are checked together so that a value cut short leaves its
    // precision byte unread.
    ensureBytesAvailable(5);
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    return (static_cast<double>(raw) - FixedPointBias) / std::pow(10.0, precision);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(quint32 count) const
{
    if (count <= ScratchBufferSize)
        return m_pDevice->peek(scratchBuffer(), static_cast<qint64>(count)) == static_cast<qint64>(count);
    return static_cast<qint64>(count) <= m_pDevice->bytesAvailable();
}

bool TIODeviceReader::isAtEnd() const
{
    return !hasBytesAvailable(1);
}

bool TIODeviceReader::seek(quint32 position)
{
    return m_pDevice->seek(static_cast<qint64>(position));
}

void TIODeviceReader::skipTo(quint32 position)
{
    const quint32 current = pos();
    if (current > position)
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    readBytes(position - current);
}

quint32 TIODeviceReader::pos() const
{
    return static_cast<quint32>(m_pDevice->pos());
}

quint32 TIODeviceReader::size() const
{
    return static_cast<quint32>(m_pDevice->size());
}

void TIODeviceReader::ensureBytesAvailable(quint32 count) const
{
    const auto *pSocket = qobject_cast<const QTcpSocket *>(m_pDevice.get());
    if (pSocket && pSocket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
    if (!hasBytesAvailable(count))
        throw std::runtime_error(QStringLiteral("not enough bytes (%1) available at position %2")
                                     .arg(count)
                                     .arg(pos())
                                     .toStdString());
}

quint32 TIODeviceReader::peekLength(quint32 lengthBytes)
{
    const QByteArray field = peekBytes(lengthBytes);
    const auto *pField = reinterpret_cast<const uchar *>(field.constData());
    return lengthBytes == 1 ? pField[0] : qFromLittleEndian<quint16>(pField);
}

QString TIODeviceReader::readLatin1(quint32 lengthBytes)
{
    // The length and the text are checked together, so that a string whose
    // text has not fully arrived is read again whole once it has.
    const quint32 length = peekLength(lengthBytes);
    ensureBytesAvailable(lengthBytes + length);
    if (lengthBytes == 1)
        readUInt8();
    else
        readUInt16();
    // QString::fromLatin1 of a byte array stops at the first NUL byte.
    return QString::fromLatin1(readBytes(length));
}

} // namespace dravo::shared
