/*
 * Reads values made of several primitives from the device reader it shares with its callers, so
 * reads through either object continue at the same position.
 */
#include "protocol/reader/TProtocolReader.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <cmath>

namespace dravo::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<dravo::shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
}

std::shared_ptr<dravo::shared::TIODeviceReader> TProtocolReader::getDeviceReader() const
{
    return m_pDeviceReader;
}

dravo::worldmap::TWorldMapCoordinate TProtocolReader::readWorldMapCoordinate(int x)
{
    // The marker is itself a 16-bit value: passing 65535 as an x already read would consume
    // another two bytes.
    if (x == kCoordinateXNotRead) {
        x = m_pDeviceReader->readUInt16();
    }
    // Named locals fix the order of the reads; C++ leaves the evaluation order of constructor
    // arguments in parentheses open.
    const int y = m_pDeviceReader->readUInt16();
    const int z = m_pDeviceReader->readUInt8();
    return dravo::worldmap::TWorldMapCoordinate(x, y, z);
}

QColor TProtocolReader::readColor()
{
    return dravo::shared::colorFromEightBitIndex(m_pDeviceReader->readUInt8());
}

double TProtocolReader::readDouble()
{
    const quint8 precision = m_pDeviceReader->readUInt8();
    const quint32 raw = m_pDeviceReader->readUInt32();
    // The difference wraps in 32 bits: 0xFFFFFFFF gives -2147483648.
    const auto difference = static_cast<std::int32_t>(raw - 0x7FFFFFFFu);
    // Precision 2 and raw 0x80003038 give a difference of 12345 and so 123.45; raw 0x7FFFFFFF is
    // zero at any precision.
    return static_cast<double>(difference) / std::pow(10.0, precision);
}

} // namespace dravo::protocol
