#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <memory>

class QBuffer;
class QFileDevice;
class QTcpSocket;

namespace dravo::shared {

// Reads the client's little-endian binary formats from any QIODevice: the game
// server's socket, in-memory buffers and files, or from bytes it holds itself.
// A read never returns a partial value: it checks first that the whole value
// can be delivered and throws otherwise, leaving the device untouched so the
// caller can try again once more bytes have arrived. Positions and sizes are
// unsigned 32-bit numbers. Bytes in memory, its own or a QBuffer's, are read
// where they lie (a QBuffer's position moves as a read through the device
// would move it): a translator reads a map description value by value, and
// the device's read path costs many times the value. A file is read ahead in
// large blocks into the reader's own bytes, a window of the file, so that its
// values too are read in place; a file that grows while it is read (a
// download) gives its new bytes to the next read that needs them. Fixed-size
// values read from its own bytes take one check of what is left and a load,
// inline: the class is final so that a caller's read is no call at all.
class TIODeviceReader final {
public:
    explicit TIODeviceReader(const std::shared_ptr<QIODevice> &pDevice);
    // Over a payload that is whole: open from the start until close().
    explicit TIODeviceReader(QByteArray bytes);
    virtual ~TIODeviceReader();

    TIODeviceReader(const TIODeviceReader &) = delete;
    TIODeviceReader &operator=(const TIODeviceReader &) = delete;

    virtual bool isOpen() const;
    // Marks the device as opened here (so the destructor closes it) whatever
    // the outcome.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual quint8 readUInt8() { return readFixedSize<quint8>(); }
    // 0 when the device gives no byte back.
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16() { return readFixedSize<quint16>(); }
    virtual quint32 readUInt32() { return readFixedSize<quint32>(); }
    virtual quint64 readUInt64() { return readFixedSize<quint64>(); }
    virtual qint8 readInt8() { return static_cast<qint8>(readUInt8()); }
    virtual qint16 readInt16() { return static_cast<qint16>(readUInt16()); }
    virtual qint32 readInt32() { return static_cast<qint32>(readUInt32()); }
    virtual qint64 readInt64() { return static_cast<qint64>(readUInt64()); }
    // 8-bit length, then Latin-1 text; a NUL byte ends the text while the
    // whole length is consumed.
    virtual QString readShortString();
    // 16-bit length, then Latin-1 text, as readShortString.
    virtual QString readString();
    virtual QByteArray readBytes(quint32 count);
    virtual QByteArray peekBytes(quint32 count);
    // Hands the next count bytes to use(const char *, quint32) as one run and
    // then consumes them, or, where use returns a bool, looks at them without
    // consuming (peekInPlace). Bytes in memory are handed where they lie, valid
    // only during the call; a device's are copied first. Throws as readBytes.
    template<typename TUse>
    void readInPlace(quint32 count, TUse &&use)
    {
        if (const char *pInMemory = requireBytes(count)) {
            use(pInMemory, count);
            advanceInMemory(count);
            return;
        }
        const QByteArray bytes = readBytes(count);
        use(bytes.constData(), count);
    }
    template<typename TLook>
    auto peekInPlace(quint32 count, TLook &&look)
    {
        if (const char *pInMemory = requireBytes(count))
            return look(pInMemory, count);
        const QByteArray bytes = peekBytes(count);
        return look(bytes.constData(), count);
    }
    virtual bool readBool();
    // 8-bit precision P and 32-bit raw value R: (R - 2147483647) / 10^P.
    virtual double readDouble();
    virtual qint64 bytesAvailable() const;
    virtual bool hasBytesAvailable(quint32 count) const;
    // True exactly when no byte is left to read.
    virtual bool isAtEnd() const;
    virtual bool seek(quint32 position);
    // Reads and drops bytes up to the absolute position.
    virtual void skipTo(quint32 position);
    virtual quint32 pos() const;
    virtual quint32 size() const;
    // Returns when count bytes can be read now, throws std::runtime_error
    // otherwise.
    virtual void ensureBytesAvailable(quint32 count) const;

private:
    // Bytes that lie in memory from the read position on; no data at all
    // (not even none) while closed.
    struct TBytesInMemory {
        const char *pData;
        qint64 count;
    };

    // The length field of a string, looked at without consuming it, so that a
    // string whose text has not fully arrived leaves its length in place.
    quint32 peekLength(quint32 lengthBytes);
    QString readLatin1(quint32 lengthBytes);
    // Whether a value of count bytes lies in the reader's own bytes from the
    // read position on; false for every other device and while closed.
    bool holdsOwnBytes(qint64 count) const { return m_position + count <= m_ownBytesEnd; }
    // Whether the bytes are read where they lie: the reader's own, a file's
    // window or a buffer's.
    bool readsInMemory() const { return !m_pDevice || m_pBuffer || m_pFile; }
    // Moves a file's window so that it holds count bytes from the read
    // position on where the file has them, reading at least a block ahead.
    // The logical position stays where it is.
    void fillFileWindow(quint32 count) const;
    // An empty window at the file's position.
    void resetFileWindow(qint64 filePosition);
    template<typename TValue>
    TValue readFixedSize()
    {
        if (holdsOwnBytes(sizeof(TValue))) {
            const TValue value = qFromLittleEndian<TValue>(m_bytes.constData() + m_position);
            m_position += sizeof(TValue);
            return value;
        }
        char raw[sizeof(TValue)];
        readValueBytes(raw, sizeof(TValue));
        return qFromLittleEndian<TValue>(raw);
    }
    // The count bytes of a value from any device, checked and thrown for as
    // every read is.
    void readValueBytes(char *pValue, quint32 count);
    bool hasBytes(quint32 count) const;
    // Throws unless count bytes can be read now; where they lie when they
    // are in memory, else null.
    const char *requireBytes(quint32 count) const;
    TBytesInMemory bytesInMemory() const;
    // The next count bytes, which requireBytes found, at pInMemory or on
    // the device.
    void readRaw(char *pData, quint32 count, const char *pInMemory);
    // Consumes count bytes that requireBytes found in memory.
    void advanceInMemory(quint32 count);
    void peekRaw(char *pData, quint32 count, const char *pInMemory) const;

    // Null for a reader over its own bytes.
    std::shared_ptr<QIODevice> m_pDevice;
    // The device again when it is of that kind, else null.
    QBuffer *m_pBuffer = nullptr;
    QFileDevice *m_pFile = nullptr;
    const QTcpSocket *m_pSocket = nullptr;
    bool m_openedHere = false;
    // The own bytes: the payload, or the window of a file. Moving a file's
    // window changes none of what the reader shows, so the window's members
    // are mutable for the const availability tests that fill it.
    mutable QByteArray m_bytes;
    // The read position in the own bytes.
    mutable qint64 m_position = 0;
    // The size of the own bytes while they are open, else 0, so that one
    // comparison with the read position decides whether a value lies there.
    mutable qint64 m_ownBytesEnd = 0;
    // Where in a file its window begins; the file's own position stays at the
    // window's end.
    mutable qint64 m_windowStart = 0;
    bool m_closed = false;
};

} // namespace dravo::shared
