/*
 * Writes values in little-endian order through one data stream over the shared device. The string
 * operations check the length first, then write the length field and the text through the
 * operations for integers and raw bytes. Position, size and open state are asked of the device
 * itself, which must therefore exist.
 */
#include "shared/iodevice/TIODeviceWriter.h"

#include <QDataStream>

#include <stdexcept>

namespace dravo::shared {

namespace {

// A length cut to the width of its field would make the reader take the rest
// of the text for the next values, so an overlong text is refused whole.
void ensureFitsLengthField(const QString &text, int maximum)
{
    // The maximum itself still fits: with 255, a text of 255 characters passes and one of 256
    // throws.
    if (text.size() > maximum)
        throw std::length_error(
            QStringLiteral("text of %1 characters does not fit a length field of at most %2")
                .arg(text.size())
                .arg(maximum)
                .toStdString());
}

} // namespace

TIODeviceWriter::TIODeviceWriter(const std::shared_ptr<QIODevice> &pDevice)
    : m_pDevice(pDevice)
    , m_pDataStream(std::make_shared<QDataStream>(pDevice.get()))
{
    // QDataStream writes big-endian by default. With this setting a 16-bit 300 goes out as 2C 01.
    m_pDataStream->setByteOrder(QDataStream::LittleEndian);
}

TIODeviceWriter::~TIODeviceWriter()
{
    if (m_pDevice && m_openedHere && m_pDevice->isOpen())
        m_pDevice->close();
}

bool TIODeviceWriter::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceWriter::close()
{
    m_pDevice->close();
}

void TIODeviceWriter::writeUInt8(quint8 value)
{
    *m_pDataStream << value;
}

void TIODeviceWriter::writeUInt16(quint16 value)
{
    *m_pDataStream << value;
}

void TIODeviceWriter::writeUInt32(quint32 value)
{
    *m_pDataStream << value;
}

void TIODeviceWriter::writeUInt64(quint64 value)
{
    *m_pDataStream << value;
}

void TIODeviceWriter::writeShortString(const QString &text)
{
    ensureFitsLengthField(text, 0xFF);
    // Latin-1 gives one byte per QString character, so the character count is also the number of
    // bytes that follow.
    writeUInt8(static_cast<quint8>(text.size()));
    writeBytes(text.toLatin1());
}

void TIODeviceWriter::writeString(const QString &text)
{
    ensureFitsLengthField(text, 0xFFFF);
    writeUInt16(static_cast<quint16>(text.size()));
    writeBytes(text.toLatin1());
}

void TIODeviceWriter::writeBytes(const QByteArray &bytes)
{
    // Raw data carries no length prefix; streaming the QByteArray with << would put a 32-bit
    // length before it.
    m_pDataStream->writeRawData(bytes.constData(), bytes.size());
}

void TIODeviceWriter::writeBool(bool value)
{
    writeUInt8(value ? 1 : 0);
}

qint64 TIODeviceWriter::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceWriter::size() const
{
    return m_pDevice->size();
}

} // namespace dravo::shared
