#pragma once

#include <memory>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::shared {
class TIODeviceWriter;
}

namespace dravo::protocol {

// Writes the composite fields of client messages; plain values go straight
// through the binary writer it hands out.
class TProtocolWriter {
public:
    explicit TProtocolWriter(std::shared_ptr<dravo::shared::TIODeviceWriter> pBinaryWriter);
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<dravo::shared::TIODeviceWriter> binaryWriter() const;
    // u16 x, u16 y, u8 z, each the low bits of the coordinate's value.
    virtual void writeCoordinate(const dravo::worldmap::TWorldMapCoordinate &coordinate);

private:
    std::shared_ptr<dravo::shared::TIODeviceWriter> m_pBinaryWriter;
};

} // namespace dravo::protocol
