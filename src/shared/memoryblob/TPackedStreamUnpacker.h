#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace shared {

// Reads the packed-stream container of the ".lzma" asset files: optional zero
// bytes, the marker 0x70, an algorithm byte (0 to 23), the unpacked and packed
// sizes as unsigned LEB128, then the payload.
class TPackedStreamUnpacker {
public:
    // Sizes come from the file and are not trusted: nothing larger is allocated.
    static constexpr quint64 MaximumUnpackedSize = 256 * 1024 * 1024;

    // The unpacked content: exactly the declared unpacked size, or less when an
    // LZMA stream marks its end before that size. Data that is not a container
    // (or declares a size of zero) comes back unchanged. Throws
    // std::runtime_error with the reason when a container cannot be unpacked,
    // a payload cut short included.
    static QByteArray unpack(const QByteArray &data);

private:
    struct THeader {
        quint8 algorithm = 0;
        quint64 unpackedSize = 0;
        quint64 packedSize = 0;
        int payloadOffset = 0;
    };

    static std::optional<THeader> readHeader(const QByteArray &data);
};

} // namespace shared
