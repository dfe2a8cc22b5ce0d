#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <lzlib.h>
#include <lzma.h>
#include <memory>
#include <stdexcept>
#include <zlib.h>

namespace shared {

namespace {

constexpr char Marker = 0x70;
constexpr quint8 HighestAlgorithm = 23;
constexpr int MaximumSizeBytes = 10;

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

const uchar *bytes(const char *data)
{
    return reinterpret_cast<const uchar *>(data);
}

struct TDecoded {
    qsizetype produced = 0;
    // The stream marked its own end before the output was full: what it
    // produced is the whole content. Without that mark, fewer bytes than
    // declared mean the payload was cut.
    bool endedByMarker = false;
};

// Every decoder writes into output, which has the declared unpacked size, and
// returns how many bytes it produced, or nothing when the payload is corrupt
// or longer than declared.
using TDecoder = std::optional<TDecoded> (*)(const char *payload, qsizetype packedSize, QByteArray &output);

std::optional<TDecoded> copyStored(const char *payload, qsizetype packedSize, QByteArray &output)
{
    if (packedSize > output.size())
        return std::nullopt;
    std::memcpy(output.data(), payload, static_cast<std::size_t>(packedSize));
    return TDecoded { packedSize };
}

std::optional<TDecoded> inflateRaw(const char *payload, qsizetype packedSize, QByteArray &output)
{
    z_stream stream {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    stream.next_in = const_cast<Bytef *>(bytes(payload));
    stream.avail_in = static_cast<uInt>(packedSize);
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = inflate(&stream, Z_FINISH);
    const uInt inputLeft = stream.avail_in;
    const uInt outputLeft = stream.avail_out;
    const auto produced = static_cast<qsizetype>(stream.total_out);
    inflateEnd(&stream);

    if (result == Z_STREAM_END)
        return TDecoded { produced };
    // Input used up with room to spare: the stream was cut short. Output full
    // with the stream unfinished: it is longer than declared, or cut exactly there.
    if (result == Z_BUF_ERROR && inputLeft == 0 && outputLeft > 0)
        return TDecoded { produced };
    return std::nullopt;
}

std::optional<TDecoded> decodeLzip(const char *payload, qsizetype packedSize, QByteArray &output)
{
    // lzlib checks the member trailer (CRC-32, data size, member size) itself.
    constexpr qsizetype Chunk = 65536;
    const std::unique_ptr<LZ_Decoder, int (*)(LZ_Decoder *)> decoder(
        LZ_decompress_open(), LZ_decompress_close);
    if (!decoder || LZ_decompress_errno(decoder.get()) != LZ_ok)
        throw std::bad_alloc();

    auto *out = reinterpret_cast<uint8_t *>(output.data());
    qsizetype written = 0;
    qsizetype produced = 0;
    while (LZ_decompress_finished(decoder.get()) != 1) {
        if (written < packedSize) {
            const int room = LZ_decompress_write_size(decoder.get());
            const int size = static_cast<int>(std::min<qsizetype>({ Chunk, packedSize - written, room }));
            if (size > 0) {
                const int accepted = LZ_decompress_write(decoder.get(), bytes(payload) + written, size);
                if (accepted < 0)
                    return std::nullopt;
                written += accepted;
            }
            if (written == packedSize)
                LZ_decompress_finish(decoder.get());
        }
        // Once the output is full the decoder may still read the trailer, but
        // any further byte of data is one too many.
        const bool full = produced == output.size();
        uint8_t surplus = 0;
        const int read = full
            ? LZ_decompress_read(decoder.get(), &surplus, 1)
            : LZ_decompress_read(decoder.get(), out + produced, static_cast<int>(output.size() - produced));
        if (read < 0) {
            if (!full && LZ_decompress_errno(decoder.get()) == LZ_unexpected_eof)
                return TDecoded { produced };
            return std::nullopt;
        }
        if (full && read > 0)
            return std::nullopt;
        produced += read;
    }
    return TDecoded { produced };
}

std::optional<TDecoded> decodeLzmaAlone(const char *payload, qsizetype packedSize, QByteArray &output)
{
    // 13 header bytes: properties, 32-bit dictionary size and a 64-bit size that
    // the container's unpacked size replaces; then at least 5 bytes of stream.
    constexpr qsizetype HeaderSize = 13;
    constexpr quint8 HighestProperties = 224;
    if (packedSize < HeaderSize + 5 || static_cast<quint8>(payload[0]) > HighestProperties)
        return std::nullopt;

    const quint8 properties = static_cast<quint8>(payload[0]);
    lzma_options_lzma options {};
    options.lc = properties % 9;
    options.lp = (properties / 9) % 5;
    options.pb = properties / 45;
    // Valid for the format, but liblzma decodes only lc + lp <= 4, which every
    // common encoder setting keeps to.
    if (options.lc + options.lp > LZMA_LCLP_MAX)
        fail(QStringLiteral("Unsupported LZMA properties."));
    // Back references cannot reach past the start of the output, so a dictionary
    // larger than the output would only waste memory on a hostile header.
    const quint32 dictionarySize = qFromLittleEndian<quint32>(payload + 1);
    options.dict_size = std::clamp<quint64>(
        dictionarySize, LZMA_DICT_SIZE_MIN, std::max<quint64>(LZMA_DICT_SIZE_MIN, output.size()));

    const lzma_filter filters[] = { { LZMA_FILTER_LZMA1, &options }, { LZMA_VLI_UNKNOWN, nullptr } };
    lzma_stream stream = LZMA_STREAM_INIT;
    const lzma_ret started = lzma_raw_decoder(&stream, filters);
    if (started == LZMA_MEM_ERROR)
        throw std::bad_alloc();
    if (started != LZMA_OK)
        return std::nullopt;

    stream.next_in = bytes(payload) + HeaderSize;
    stream.avail_in = static_cast<std::size_t>(packedSize - HeaderSize);
    stream.next_out = reinterpret_cast<uint8_t *>(output.data());
    stream.avail_out = static_cast<std::size_t>(output.size());
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK && stream.avail_in > 0 && stream.avail_out > 0)
        result = lzma_code(&stream, LZMA_RUN);
    const auto produced = static_cast<qsizetype>(stream.total_out);
    lzma_end(&stream);

    // The output may fill before the stream's end: the container's size rules.
    if (result == LZMA_OK)
        return TDecoded { produced };
    if (result == LZMA_STREAM_END)
        return TDecoded { produced, true };
    return std::nullopt;
}

struct TCodec {
    quint8 algorithm;
    const char *name;
    TDecoder decode;
};

// The kit's other codecs (ZPAQ, its block and LZ77 formats) are not decoded.
constexpr TCodec Codecs[] = {
    { 0, "stored", &copyStored },
    { 3, "deflate", &inflateRaw },
    { 4, "lzip", &decodeLzip },
    { 5, "LZMA", &decodeLzmaAlone },
    { 10, "LZMA", &decodeLzmaAlone },
};

// Unsigned LEB128 of at most ten bytes, seven bits each, low group first.
quint64 readSize(const QByteArray &data, int &position)
{
    quint64 value = 0;
    for (int index = 0; index < MaximumSizeBytes; ++index) {
        if (position >= data.size())
            fail(QStringLiteral("Truncated container header."));
        const auto byte = static_cast<quint8>(data[position++]);
        const quint64 group = byte & 0x7Fu;
        if (index == MaximumSizeBytes - 1 && group > 1)
            break;
        value |= group << (7 * index);
        if ((byte & 0x80u) == 0)
            return value;
    }
    fail(QStringLiteral("Corrupt container header."));
}

} // namespace

std::optional<TPackedStreamUnpacker::THeader> TPackedStreamUnpacker::readHeader(const QByteArray &data)
{
    int position = 0;
    while (position < data.size() && data[position] == 0)
        ++position;
    if (data.size() - position < 2 || data[position] != Marker ||
        static_cast<quint8>(data[position + 1]) > HighestAlgorithm)
        return std::nullopt;

    THeader header;
    header.algorithm = static_cast<quint8>(data[position + 1]);
    position += 2;
    header.unpackedSize = readSize(data, position);
    header.packedSize = readSize(data, position);
    header.payloadOffset = position;
    return header;
}

QByteArray TPackedStreamUnpacker::unpack(const QByteArray &data)
{
    const std::optional<THeader> header = readHeader(data);
    if (!header || header->unpackedSize == 0 || header->packedSize == 0)
        return data;

    const auto available = static_cast<quint64>(data.size() - header->payloadOffset);
    if (header->unpackedSize > MaximumUnpackedSize)
        fail(QStringLiteral("Unpacked size %1 is above the limit of %2 bytes.")
                 .arg(header->unpackedSize)
                 .arg(MaximumUnpackedSize));
    if (header->packedSize > available)
        fail(QStringLiteral("Packed size %1 exceeds the %2 bytes after the header.")
                 .arg(header->packedSize)
                 .arg(available));

    const auto codec = std::find_if(std::begin(Codecs), std::end(Codecs),
        [&](const TCodec &entry) { return entry.algorithm == header->algorithm; });
    if (codec == std::end(Codecs))
        fail(QStringLiteral("Unsupported compression algorithm %1.").arg(header->algorithm));

    // Not zero-filled: every byte is either decoded or the call fails below.
    QByteArray output(static_cast<int>(header->unpackedSize), Qt::Uninitialized);
    const std::optional<TDecoded> decoded = codec->decode(
        data.constData() + header->payloadOffset, static_cast<qsizetype>(header->packedSize), output);
    if (!decoded)
        fail(QStringLiteral("Corrupt %1 payload.").arg(QLatin1String(codec->name)));
    if (decoded->produced < output.size()) {
        if (!decoded->endedByMarker)
            fail(QStringLiteral("Short %1 payload: %2 of %3 bytes.")
                     .arg(QLatin1String(codec->name))
                     .arg(decoded->produced)
                     .arg(output.size()));
        output.truncate(static_cast<int>(decoded->produced));
    }
    return output;
}

} // namespace shared
