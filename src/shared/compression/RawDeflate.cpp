#include "shared/compression/RawDeflate.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace dravo::shared {

namespace {

constexpr int DefaultMemoryLevel = 8;

std::runtime_error zlibFailure(const char *operation, int code, const z_stream &stream)
{
    return std::runtime_error(
        std::string(operation) + " failed (" + std::to_string(code) + "): " + (stream.msg ? stream.msg : ""));
}

// Ends an inflate stream on every way out of inflateRaw.
struct TInflateEnd {
    z_stream &stream;
    ~TInflateEnd() { inflateEnd(&stream); }
};

} // namespace

std::optional<TRawDeflateBlock> inflateRaw(const std::uint8_t *pData, std::size_t size)
{
    if (size > std::numeric_limits<uInt>::max())
        return std::nullopt;

    z_stream stream {};
    const int initResult = inflateInit2(&stream, RawDeflateWindowBits);
    if (initResult != Z_OK)
        throw zlibFailure("inflateInit2", initResult, stream);
    const TInflateEnd end { stream };

    TRawDeflateBlock block {};
    stream.next_in = const_cast<Bytef *>(pData);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());

    const int result = inflate(&stream, Z_FINISH);
    switch (result) {
    case Z_STREAM_END:
        // A stream that ends before the block is full is as unusable as one
        // with bytes after its end.
        if (stream.avail_in != 0 || stream.avail_out != 0)
            return std::nullopt;
        return block;
    case Z_BUF_ERROR:
    case Z_DATA_ERROR:
        return std::nullopt;
    default:
        throw zlibFailure("inflate", result, stream);
    }
}

std::vector<std::uint8_t> deflateRaw(const TRawDeflateBlock &block)
{
    z_stream stream {};
    const int initResult = deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits,
        DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    if (initResult == Z_MEM_ERROR)
        throw std::runtime_error("not enough memory for init");
    if (initResult != Z_OK)
        throw zlibFailure("deflateInit2", initResult, stream);

    std::vector<std::uint8_t> output(deflateBound(&stream, static_cast<uLong>(block.size())));
    stream.next_in = const_cast<Bytef *>(block.data());
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());

    const int result = deflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        const std::runtime_error failure = zlibFailure("deflate", result, stream);
        deflateEnd(&stream);
        throw failure;
    }
    output.resize(stream.total_out);
    const int endResult = deflateEnd(&stream);
    if (endResult != Z_OK)
        throw zlibFailure("deflateEnd", endResult, stream);
    return output;
}

} // namespace dravo::shared
