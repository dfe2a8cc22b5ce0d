/*
 * Reads typed values by first proving that all their bytes are there and only then consuming them.
 * requireBytes is the gate: it throws, or returns where the bytes lie in memory, or returns null
 * when they must come from the device; readRaw, peekRaw and advanceInMemory then act on that
 * answer. Own bytes and file windows share m_bytes, m_position and m_ownBytesEnd, and for a file
 * the logical position is m_windowStart + m_position. Code that moves a file or its window must
 * keep these members in step.
 */
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>
#include <QFileDevice>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace dravo::shared {

namespace {

// Also the largest count tested by peeking; above it hasBytes relies on the device's own count.
constexpr quint32 ScratchBufferSize = 1024 * 1024;
// A file's bytes are read from the device in blocks of at least this size.
constexpr qint64 FileReadAhead = 256 * 1024;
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
    // A larger count would turn negative in the casts to int that size the byte arrays.
    if (count > static_cast<quint32>(std::numeric_limits<int>::max()))
        throw std::length_error(QStringLiteral("byte run of %1 bytes is too large").arg(count).toStdString());
}

} // namespace

TIODeviceReader::TIODeviceReader(const std::shared_ptr<QIODevice> &pDevice)
    : m_pDevice(pDevice)
    , m_pBuffer(qobject_cast<QBuffer *>(pDevice.get()))
    , m_pFile(qobject_cast<QFileDevice *>(pDevice.get()))
    , m_pSocket(qobject_cast<const QTcpSocket *>(pDevice.get()))
{
    // A file handed over already open may stand anywhere, so its window begins at that position,
    // not at 0.
    if (m_pFile && m_pFile->isOpen())
        resetFileWindow(m_pFile->pos());
}

// m_bytes is declared before m_ownBytesEnd and so is initialised first; the size must come from
// the member, since the parameter has been moved from by then.
TIODeviceReader::TIODeviceReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_ownBytesEnd(m_bytes.size())
{
}

TIODeviceReader::~TIODeviceReader()
{
    // A device that was opened by someone else stays open.
    if (m_pDevice && m_openedHere && m_pDevice->isOpen())
        m_pDevice->close();
}

void TIODeviceReader::resetFileWindow(qint64 filePosition)
{
    // With an end of 0 the inline fast path fails for the next value, which then goes through
    // requireBytes and fills a new window.
    m_bytes.clear();
    m_position = 0;
    m_ownBytesEnd = 0;
    m_windowStart = filePosition;
}

void TIODeviceReader::fillFileWindow(quint32 count) const
{
    if (!m_pFile->isReadable() || holdsOwnBytes(count))
        return;
    // What was read already is dropped; the rest moves to the window's start.
    m_bytes.remove(0, static_cast<int>(m_position));
    // The sum of start and position must not change: start 1000 with position 300 becomes start
    // 1300 with position 0. The start therefore has to move before the position is cleared.
    m_windowStart += m_position;
    m_position = 0;
    // With 1 byte left and 4 needed, the 3 missing bytes are raised to a whole block of 262144.
    const qint64 wanted = std::max<qint64>(static_cast<qint64>(count) - m_bytes.size(), FileReadAhead);
    // Keeps the window's total size within an int.
    const qint64 available = std::min<qint64>(wanted, std::numeric_limits<int>::max() - m_bytes.size());
    const int kept = m_bytes.size();
    m_bytes.resize(kept + static_cast<int>(available));
    // The file's own position is at the window's end, so the new bytes continue directly after the
    // kept ones.
    const qint64 read = m_pFile->read(m_bytes.data() + kept, available);
    // A short or failed read (-1) must not leave unfilled bytes counted as data. The kept bytes
    // survive, and a later call tries the file again.
    m_bytes.resize(kept + static_cast<int>(std::max<qint64>(read, 0)));
    m_ownBytesEnd = m_bytes.size();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice ? m_pDevice->isOpen() : !m_closed;
}

bool TIODeviceReader::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    if (!m_pDevice) {
        m_closed = false;
        // Undoes the 0 that close() set. The read position was kept, so reading resumes where it
        // stopped.
        m_ownBytesEnd = m_bytes.size();
        return true;
    }
    const bool opened = m_pDevice->open(mode);
    // Opening can move the file's position, so the window is dropped and restarted from what the
    // file reports, even when opening failed.
    if (m_pFile)
        resetFileWindow(m_pFile->pos());
    return opened;
}

void TIODeviceReader::close()
{
    if (m_pDevice) {
        m_pDevice->close();
        if (m_pFile)
            resetFileWindow(0);
        return;
    }
    m_closed = true;
    // Sends the inline reads to the checked path, which finds m_closed set and throws.
    m_ownBytesEnd = 0;
}

void TIODeviceReader::readValueBytes(char *pValue, quint32 count)
{
    readRaw(pValue, count, requireBytes(count));
}

quint8 TIODeviceReader::peekUInt8()
{
    if (holdsOwnBytes(1))
        return static_cast<quint8>(m_bytes.constData()[m_position]);
    const QByteArray bytes = peekBytes(1);
    return bytes.isEmpty() ? 0 : static_cast<quint8>(bytes.at(0));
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
    // The check comes before the result is allocated, so a count the source cannot deliver throws
    // without reserving an array for it.
    const char *pInMemory = requireBytes(count);
    ensureFitsByteArray(count);
    QByteArray bytes(static_cast<int>(count), Qt::Uninitialized);
    readRaw(bytes.data(), count, pInMemory);
    return bytes;
}

QByteArray TIODeviceReader::peekBytes(quint32 count)
{
    const char *pInMemory = requireBytes(count);
    ensureFitsByteArray(count);
    if (!pInMemory)
        return m_pDevice->peek(static_cast<qint64>(count));
    // A deep copy, so the result stays valid when the window moves or the buffer changes.
    return QByteArray(pInMemory, static_cast<int>(count));
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    // Both fields are checked together so that a value cut short leaves its
    // precision byte unread.
    requireBytes(5);
    // Precision 2 with raw 2147483772 gives (2147483772 - 2147483647) / 100 = 1.25.
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    return (static_cast<double>(raw) - FixedPointBias) / std::pow(10.0, precision);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    // Bytes already in the window count as unread here, although the file itself has moved past
    // them.
    if (m_pFile)
        return m_pFile->isReadable() ? std::max<qint64>(m_pFile->size() - pos(), 0) : 0;
    return m_pDevice ? m_pDevice->bytesAvailable() : bytesInMemory().count;
}

bool TIODeviceReader::hasBytesAvailable(quint32 count) const
{
    return hasBytes(count);
}

bool TIODeviceReader::isAtEnd() const
{
    return !hasBytes(1);
}

bool TIODeviceReader::seek(quint32 position)
{
    if (m_pFile) {
        const qint64 inWindow = static_cast<qint64>(position) - m_windowStart;
        // The end itself is allowed. In a window from 1000 with 500 bytes, seeking to 1200 sets
        // position 200, and seeking to 1500 sets 500, from where the next read refills.
        if (m_pFile->isOpen() && inWindow >= 0 && inWindow <= m_bytes.size()) {
            m_position = inWindow;
            return true;
        }
        if (!m_pFile->seek(static_cast<qint64>(position)))
            return false;
        resetFileWindow(position);
        return true;
    }
    if (m_pDevice)
        return m_pDevice->seek(static_cast<qint64>(position));
    if (m_closed || position > static_cast<quint32>(m_bytes.size()))
        return false;
    m_position = position;
    return true;
}

void TIODeviceReader::skipTo(quint32 position)
{
    const quint32 current = pos();
    if (current > position)
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    // The whole distance is checked first, so skipping from 10 to 25 either drops 15 bytes or
    // throws without moving.
    readInPlace(position - current, [](const char *, quint32) {});
}

quint32 TIODeviceReader::pos() const
{
    // The file's own pos() would be too far ahead by the unread part of the window.
    if (m_pFile)
        return static_cast<quint32>(m_windowStart + m_position);
    return static_cast<quint32>(m_pDevice ? m_pDevice->pos() : m_position);
}

quint32 TIODeviceReader::size() const
{
    return static_cast<quint32>(m_pDevice ? m_pDevice->size() : m_bytes.size());
}

void TIODeviceReader::ensureBytesAvailable(quint32 count) const
{
    requireBytes(count);
}

bool TIODeviceReader::hasBytes(quint32 count) const
{
    if (m_pFile)
        fillFileWindow(count);
    if (readsInMemory()) {
        const TBytesInMemory bytes = bytesInMemory();
        // The null test separates closed from empty: a count of 0 passes on an open, empty payload
        // but fails on a closed one.
        return bytes.pData && static_cast<qint64>(count) <= bytes.count;
    }
    // A peek shorter than count means that part of the value has not arrived yet.
    if (count <= ScratchBufferSize)
        return m_pDevice->peek(scratchBuffer(), static_cast<qint64>(count)) == static_cast<qint64>(count);
    return static_cast<qint64>(count) <= m_pDevice->bytesAvailable();
}

const char *TIODeviceReader::requireBytes(quint32 count) const
{
    // This throws whatever the count is, while hasBytes answers for the same socket without
    // throwing.
    if (m_pSocket && m_pSocket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
    const char *pInMemory = nullptr;
    bool available = false;
    // Filling can move or reallocate m_bytes, so it has to come before the pointer is taken. The
    // pointer holds only until the next fill.
    if (m_pFile)
        fillFileWindow(count);
    if (readsInMemory()) {
        const TBytesInMemory bytes = bytesInMemory();
        pInMemory = bytes.pData;
        available = pInMemory && static_cast<qint64>(count) <= bytes.count;
    } else {
        available = hasBytes(count);
    }
    if (!available)
        throw std::runtime_error(QStringLiteral("not enough bytes (%1) available at position %2")
                                     .arg(count)
                                     .arg(pos())
                                     .toStdString());
    return pInMemory;
}

TIODeviceReader::TBytesInMemory TIODeviceReader::bytesInMemory() const
{
    if (!m_pBuffer) {
        if (m_closed)
            return { nullptr, 0 };
        return { m_bytes.constData() + m_position, m_bytes.size() - m_position };
    }
    // A closed buffer has no bytes to give, whatever it holds.
    if (!m_pBuffer->isReadable())
        return { nullptr, 0 };
    const QByteArray &bytes = m_pBuffer->data();
    const qint64 position = m_pBuffer->pos();
    return { bytes.constData() + position, bytes.size() - position };
}

void TIODeviceReader::readRaw(char *pData, quint32 count, const char *pInMemory)
{
    if (!pInMemory) {
        m_pDevice->read(pData, static_cast<qint64>(count));
        return;
    }
    std::memcpy(pData, pInMemory, count);
    advanceInMemory(count);
}

void TIODeviceReader::advanceInMemory(quint32 count)
{
    // A QBuffer keeps its own position, which others holding the buffer also see; m_position
    // serves only own bytes and file windows.
    if (m_pBuffer)
        m_pBuffer->seek(m_pBuffer->pos() + static_cast<qint64>(count));
    else
        m_position += count;
}

void TIODeviceReader::peekRaw(char *pData, quint32 count, const char *pInMemory) const
{
    if (pInMemory)
        std::memcpy(pData, pInMemory, count);
    else
        m_pDevice->peek(pData, static_cast<qint64>(count));
}

quint32 TIODeviceReader::peekLength(quint32 lengthBytes)
{
    const char *pInMemory = requireBytes(lengthBytes);
    // Room for the two widths in use, 1 and 2. The bytes 2C 01 read as a 16-bit length give 300.
    uchar field[2] = {};
    peekRaw(reinterpret_cast<char *>(field), lengthBytes, pInMemory);
    return lengthBytes == 1 ? field[0] : qFromLittleEndian<quint16>(field);
}

QString TIODeviceReader::readLatin1(quint32 lengthBytes)
{
    // The length and the text are checked together, so that a string whose
    // text has not fully arrived is read again whole once it has.
    const quint32 length = peekLength(lengthBytes);
    // A short string of length 5 needs 6 bytes here. If they are missing, the length field is
    // still unread when this throws.
    requireBytes(lengthBytes + length);
    if (lengthBytes == 1)
        readUInt8();
    else
        readUInt16();
    // QString::fromLatin1 of a byte array stops at the first NUL byte.
    return QString::fromLatin1(readBytes(length));
}

} // namespace dravo::shared
