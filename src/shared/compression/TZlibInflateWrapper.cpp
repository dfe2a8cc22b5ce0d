#include "shared/compression/TZlibInflateWrapper.h"

#include "shared/compression/RawDeflate.h"

#include <stdexcept>
#include <zlib.h>

namespace dravo::shared {

namespace {

// The empty stored block that ends a sync flush; the sender leaves it off.
constexpr unsigned char SyncFlushTrailer[] = { 0x00, 0x00, 0xFF, 0xFF };
// Set in z_stream::data_type when inflate stopped right at a block boundary.
constexpr int DataTypeAtBlockBoundary = 128;

} // namespace

TZlibInflateWrapper::TZlibInflateWrapper() = default;

TZlibInflateWrapper::~TZlibInflateWrapper()
{
    if (m_pStream)
        inflateEnd(m_pStream.get());
}

bool TZlibInflateWrapper::isInitialized() const
{
    return m_pStream != nullptr;
}

void TZlibInflateWrapper::init(bool resetAfterEachMessage)
{
    if (m_pStream) {
        formatCompressionError(Z_STREAM_ERROR, "TZlibInflateWrapper::init: already initialized");
        return;
    }
    m_bResetAfterEachMessage = resetAfterEachMessage;
    m_pStream = std::make_shared<z_stream>();
    m_pOutput = std::make_unique<unsigned char[]>(MaxOutputSize);
    const int result = inflateInit2(m_pStream.get(), RawDeflateWindowBits);
    if (result != Z_OK) {
        formatCompressionError(result, "Error during inflateInit2");
        m_bStreamBroken = true;
    }
}

QByteArray TZlibInflateWrapper::decompress(const QByteArray &payload)
{
    if (!m_pStream)
        throw std::logic_error("m_pStream was not initialized yet");
    if (m_bStreamBroken)
        throw std::runtime_error(lastError());

    z_stream &stream = *m_pStream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload.constData()));
    stream.avail_in = static_cast<uInt>(payload.size());
    stream.next_out = m_pOutput.get();
    stream.avail_out = MaxOutputSize;
    stream.total_out = 0;
    return m_bResetAfterEachMessage ? decompressWholeStream() : decompressStreamPiece();
}

QByteArray TZlibInflateWrapper::decompressWholeStream()
{
    z_stream &stream = *m_pStream;
    const int result = inflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        // Each payload stands alone, so the next one may start afresh.
        inflateReset(&stream);
        fail(result, "Error during inflating");
    }
    if (stream.avail_in != 0) {
        inflateReset(&stream);
        fail(Z_DATA_ERROR, "Data after the end of the deflate stream");
    }
    const QByteArray output = takeOutput();
    const int resetResult = inflateReset(&stream);
    if (resetResult != Z_OK) {
        m_bStreamBroken = true;
        fail(resetResult, "Error during inflateReset");
    }
    return output;
}

QByteArray TZlibInflateWrapper::decompressStreamPiece()
{
    z_stream &stream = *m_pStream;
    int result = inflate(&stream, Z_SYNC_FLUSH);
    if (result != Z_OK)
        fail(result, "Error during inflating");
    // Input left over means the output space ran out first.
    if (stream.avail_in != 0)
        fail(Z_BUF_ERROR, "Error during inflating");

    stream.next_in = const_cast<Bytef *>(SyncFlushTrailer);
    stream.avail_in = sizeof(SyncFlushTrailer);
    result = inflate(&stream, Z_SYNC_FLUSH);
    if (result != Z_OK)
        fail(result, "Error during inflating");
    // A payload cut inside a block swallows the trailer as block data instead
    // of ending on the empty stored block.
    if (stream.avail_in != 0 || (stream.data_type & DataTypeAtBlockBoundary) == 0)
        fail(Z_DATA_ERROR, "Payload ends inside a deflate block");
    return takeOutput();
}

void TZlibInflateWrapper::fail(int code, const std::string &message)
{
    if (!m_bResetAfterEachMessage)
        m_bStreamBroken = true;
    throw std::runtime_error(formatCompressionError(code, message));
}

QByteArray TZlibInflateWrapper::takeOutput() const
{
    return QByteArray(
        reinterpret_cast<const char *>(m_pOutput.get()), static_cast<int>(m_pStream->total_out));
}

} // namespace dravo::shared
