/*
 * Packs bytes into the client's LZMA container. packLzmaContainer compresses the data first,
 * because the header in front of the payload holds the compressed size, and then lets
 * writeLzmaContainer put both together.
 */
#include "LzmaContainer.h"

#include <lzma.h>
#include <stdexcept>

namespace dravo::assetgenerator {

namespace {

// Writes seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02. The loop tests at its end, so 0 still gives one byte.
void appendLeb128(QByteArray &out, std::uint64_t value)
{
    do {
        std::uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0)
            byte |= 0x80;
        out.append(static_cast<char>(byte));
    } while (value != 0);
}

} // namespace

QByteArray compressLzmaAlone(const QByteArray &data)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6) != 0)
        throw std::runtime_error("LZMA preset unavailable");
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        throw std::runtime_error("LZMA encoder could not start");

    // Data that does not pack grows a little; the buffer grows with it.
    QByteArray out(data.size() / 2 + 4096, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t *>(data.constData());
    stream.avail_in = static_cast<std::size_t>(data.size());
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        // The fixed 4096 in the first size keeps the buffer above zero for empty data, so doubling
        // always makes room.
        if (stream.total_out == static_cast<std::uint64_t>(out.size()))
            out.resize(out.size() * 2);
        // Resizing may move the buffer, so the write position is worked out anew from the bytes
        // already written.
        stream.next_out = reinterpret_cast<std::uint8_t *>(out.data()) + stream.total_out;
        stream.avail_out = static_cast<std::size_t>(out.size()) - static_cast<std::size_t>(stream.total_out);
        result = lzma_code(&stream, LZMA_FINISH);
    }
    const auto written = static_cast<int>(stream.total_out);
    // Frees the encoder before the result is checked, so a failure does not leak its memory.
    lzma_end(&stream);
    if (result != LZMA_STREAM_END)
        throw std::runtime_error("LZMA encoding failed");
    out.truncate(written);
    return out;
}

QByteArray writeLzmaContainer(const TLzmaContainerHeader &header, const QByteArray &payload)
{
    QByteArray out;
    out.append(static_cast<char>(0x70));
    out.append(static_cast<char>(header.algorithm));
    appendLeb128(out, header.unpackedSize);
    appendLeb128(out, header.packedSize);
    out.append(payload);
    return out;
}

QByteArray packLzmaContainer(const QByteArray &data)
{
    const QByteArray payload = compressLzmaAlone(data);
    // The algorithm is left out and keeps the header's default of 5.
    return writeLzmaContainer(
        { static_cast<std::uint64_t>(data.size()), static_cast<std::uint64_t>(payload.size()) }, payload);
}

} // namespace dravo::assetgenerator
