/*
 * Produces input bytes for unpacking: repeatable sample text, payloads compressed with zlib, lzlib
 * or liblzma, and the container header in front of them. A caller compresses some data and passes
 * the result to container, which writes the zero bytes, the marker 0x70, the algorithm and both
 * sizes through encodeSize. Sizes and algorithm are written as given and not compared with the
 * payload, so a contradicting header can be built too. Encoder errors that are noticed come out as
 * std::runtime_error.
 */
#include "PackedStreamSamples.h"

#include <cstdint>
#include <lzlib.h>
#include <lzma.h>
#include <stdexcept>
#include <zlib.h>

namespace packedstreamsamples {

QByteArray sampleData(int size)
{
    // Eight chars a word: the longest, "missile", has 7 letters and its ending zero.
    static const char words[][8] = { "sprite", "sheet", "outfit", "tile", "effect", "missile", "frame",
        "group" };
    QByteArray data;
    data.reserve(size);
    // The fixed start value makes each run give the same bytes. It must not be 0, since shifts and
    // xors would then leave the state at 0 forever.
    std::uint32_t state = 2463534242u;
    while (data.size() < size) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The lowest three bits choose the word, the top byte follows it as noise.
        data.append(words[state % 8]);
        data.append(static_cast<char>(state >> 24));
    }
    // The last round can overshoot by up to 7 bytes. Cutting them makes a shorter sample the exact
    // start of a longer one.
    data.truncate(size);
    return data;
}

QByteArray encodeSize(quint64 value)
{
    // Seven bits a byte, lowest first, with the top bit set while more follow: 1000 becomes 0xE8
    // 0x07. The loop tests at its end so that 0 still gives one byte.
    QByteArray encoded;
    do {
        auto group = static_cast<quint8>(value & 0x7Fu);
        value >>= 7;
        if (value != 0)
            group |= 0x80u;
        encoded.append(static_cast<char>(group));
    } while (value != 0);
    return encoded;
}

QByteArray container(
    quint8 algorithm, quint64 unpackedSize, quint64 packedSize, const QByteArray &payload, int leadingZeros)
{
    QByteArray packed(leadingZeros, '\0');
    packed.append(static_cast<char>(0x70));
    packed.append(static_cast<char>(algorithm));
    packed.append(encodeSize(unpackedSize));
    packed.append(encodeSize(packedSize));
    packed.append(payload);
    return packed;
}

QByteArray container(quint8 algorithm, quint64 unpackedSize, const QByteArray &payload)
{
    return container(algorithm, unpackedSize, static_cast<quint64>(payload.size()), payload);
}

QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream {};
    // Negative window bits make zlib write bare deflate data, without its header and checksum.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound leaves room to finish in the single deflate call below; any result but
    // Z_STREAM_END is therefore an error.
    QByteArray packed(static_cast<int>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.truncate(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return packed;
}

QByteArray lzipMember(const QByteArray &data)
{
    // A member size limit of INT64_MAX keeps all data in one member.
    LZ_Encoder *encoder = LZ_compress_open(1 << 16, 36, INT64_MAX);
    if (!encoder || LZ_compress_errno(encoder) != LZ_ok)
        throw std::runtime_error("LZ_compress_open failed");
    QByteArray packed;
    int written = 0;
    uint8_t buffer[16384];
    while (LZ_compress_finished(encoder) != 1) {
        if (written < data.size()) {
            const int size = std::min(LZ_compress_write_size(encoder), data.size() - written);
            written += LZ_compress_write(
                encoder, reinterpret_cast<const uint8_t *>(data.constData()) + written, size);
            if (written == data.size())
                LZ_compress_finish(encoder);
        }
        const int read = LZ_compress_read(encoder, buffer, sizeof buffer);
        if (read < 0)
            throw std::runtime_error("LZ_compress_read failed");
        packed.append(reinterpret_cast<const char *>(buffer), read);
    }
    LZ_compress_close(encoder);
    return packed;
}

QByteArray lzmaAlone(const QByteArray &data, quint32 dictionarySize)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    // The size replaces the one from the preset, so this has to come after lzma_lzma_preset.
    options.dict_size = dictionarySize;
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        throw std::runtime_error("lzma_alone_encoder failed");
    // Half as much again plus 1024 bytes, because the encoder gets one call and no chance to ask
    // for more room.
    QByteArray packed(data.size() + data.size() / 2 + 1024, '\0');
    stream.next_in = reinterpret_cast<const uint8_t *>(data.constData());
    stream.avail_in = static_cast<std::size_t>(data.size());
    stream.next_out = reinterpret_cast<uint8_t *>(packed.data());
    stream.avail_out = static_cast<std::size_t>(packed.size());
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    packed.truncate(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    if (result != LZMA_STREAM_END)
        throw std::runtime_error("lzma encoding failed");
    return packed;
}

} // namespace packedstreamsamples
