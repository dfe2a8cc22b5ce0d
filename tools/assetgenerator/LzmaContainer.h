#pragma once

#include <QByteArray>

#include <cstdint>

namespace dravo::assetgenerator {

// Header fields of the packed container, written exactly as given so that
// damaged files can be made on purpose.
struct TLzmaContainerHeader {
    std::uint64_t unpackedSize = 0;
    std::uint64_t packedSize = 0;
    std::uint8_t algorithm = 5;
};

// An LZMA-alone stream (13-byte header, end marker) of data.
QByteArray compressLzmaAlone(const QByteArray &data);

// The container: marker 0x70, algorithm, both sizes as LEB128, then the payload.
QByteArray writeLzmaContainer(const TLzmaContainerHeader &header, const QByteArray &payload);

// The container a client file of type ".lzma" holds: data compressed with LZMA,
// sizes as they really are.
QByteArray packLzmaContainer(const QByteArray &data);

} // namespace dravo::assetgenerator
