#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QDataStream;

namespace dravo::shared {

// Writes the client's little-endian binary formats to any QIODevice. Signed
// values are written through the unsigned operations of the same width. Write
// failures of the device are not reported; a string too long for its length
// field is refused before anything is written.
class TIODeviceWriter {
public:
    explicit TIODeviceWriter(const std::shared_ptr<QIODevice> &pDevice);
    virtual ~TIODeviceWriter();

    TIODeviceWriter(const TIODeviceWriter &) = delete;
    TIODeviceWriter &operator=(const TIODeviceWriter &) = delete;

    virtual bool isOpen() const;
    // Marks the device as opened here (so the destructor closes it) whatever
    // the outcome.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual void writeUInt8(quint8 value);
    virtual void writeUInt16(quint16 value);
    virtual void writeUInt32(quint32 value);
    virtual void writeUInt64(quint64 value);
    // 8-bit length, then the Latin-1 text (characters outside Latin-1 become
    // "?"). Throws std::length_error for more than 255 characters.
    virtual void writeShortString(const QString &text);
    // 16-bit length, then the Latin-1 text. Throws std::length_error for more
    // than 65,535 characters.
    virtual void writeString(const QString &text);
    virtual void writeBytes(const QByteArray &bytes);
    virtual void writeBool(bool value);
    virtual qint64 pos() const;
    virtual qint64 size() const;

private:
    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pDataStream;
    bool m_openedHere = false;
};

} // namespace dravo::shared
