#pragma once

#include <QColor>

#include <memory>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::protocol {

// The compound values that many server messages share: map coordinates,
// colour bytes and fixed-point numbers. Every read advances the binary reader
// by exactly the bytes of its value.
class TProtocolReader {
public:
    static constexpr int kCoordinateXNotRead = 0xFFFF;

    explicit TProtocolReader(std::shared_ptr<dravo::shared::TIODeviceReader> pDeviceReader);
    virtual ~TProtocolReader() = default;

    TProtocolReader(const TProtocolReader &) = delete;
    TProtocolReader &operator=(const TProtocolReader &) = delete;

    virtual std::shared_ptr<dravo::shared::TIODeviceReader> getDeviceReader() const;
    // u16 x, u16 y, u8 z. A caller that has already read x passes it in; only
    // y and z are read then.
    virtual dravo::worldmap::TWorldMapCoordinate readWorldMapCoordinate(int x = kCoordinateXNotRead);
    virtual QColor readColor();
    // u8 precision p, u32 v: (v - 0x7FFFFFFF) taken as a signed 32-bit value,
    // divided by 10^p.
    virtual double readDouble();

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pDeviceReader;
};

} // namespace dravo::protocol
