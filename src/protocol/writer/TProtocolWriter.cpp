/*
 * Keeps a share in one binary writer, which it hands out for plain values and uses itself to write
 * a map coordinate as five bytes.
 */
#include "protocol/writer/TProtocolWriter.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/iodevice/TIODeviceWriter.h"

namespace dravo::protocol {

TProtocolWriter::TProtocolWriter(std::shared_ptr<dravo::shared::TIODeviceWriter> pBinaryWriter)
    : m_pBinaryWriter(std::move(pBinaryWriter))
{
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<dravo::shared::TIODeviceWriter> TProtocolWriter::binaryWriter() const
{
    return m_pBinaryWriter;
}

void TProtocolWriter::writeCoordinate(const dravo::worldmap::TWorldMapCoordinate &coordinate)
{
    // The casts drop higher bits instead of failing: an x of 65537 goes out as 1.
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(coordinate.x));
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(coordinate.y));
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(coordinate.z));
}

} // namespace dravo::protocol
