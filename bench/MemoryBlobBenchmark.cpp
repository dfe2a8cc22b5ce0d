/*
 * Times three ways of getting the same 2 MiB sample back from its LZMA form: liblzma called
 * directly, the container unpacker in memory, and a blob object backed by a file. They share one
 * content and one compressed payload, so their byte rates can be set side by side. The two
 * container runs wrap that payload with the same arguments, and the in-memory one first checks
 * that it unpacks to the content. Samples, containers and the file are made before the timed
 * loops.
 */
#include "PackedStreamSamples.h"
#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <stdexcept>

namespace {

constexpr int UnpackedSize = 2 * 1024 * 1024;

const QByteArray &content()
{
    // Built on the first call and kept, so later benchmarks reuse the same bytes instead of paying
    // for them again.
    static const QByteArray data = packedstreamsamples::sampleData(UnpackedSize);
    return data;
}

const QByteArray &lzmaPayload()
{
    static const QByteArray payload = packedstreamsamples::lzmaAlone(content(), 8u << 20);
    return payload;
}

// The baseline: liblzma's own LZMA-alone decoder on the same payload, into a
// buffer of the known size, as a caller without the container would do it.
void BM_LzmaAloneDirect(benchmark::State &state)
{
    const QByteArray &payload = lzmaPayload();
    for (auto _ : state) {
        QByteArray output(UnpackedSize, Qt::Uninitialized);
        lzma_stream stream = LZMA_STREAM_INIT;
        // UINT64_MAX lifts the decoder's memory limit. The decoder is set up in every iteration
        // because a finished stream takes no further input.
        if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
            throw std::runtime_error("lzma_alone_decoder failed");
        stream.next_in = reinterpret_cast<const uint8_t *>(payload.constData());
        stream.avail_in = static_cast<std::size_t>(payload.size());
        stream.next_out = reinterpret_cast<uint8_t *>(output.data());
        stream.avail_out = static_cast<std::size_t>(output.size());
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        // Freed before the result is checked, so the throw below does not leak the decoder.
        lzma_end(&stream);
        if (result != LZMA_STREAM_END)
            throw std::runtime_error("direct decoding failed");
        benchmark::DoNotOptimize(output.data());
    }
    // Counts unpacked bytes: 10 iterations give 20 MiB, however small the payload is.
    state.SetBytesProcessed(state.iterations() * UnpackedSize);
}
BENCHMARK(BM_LzmaAloneDirect)->Unit(benchmark::kMillisecond);

void BM_PackedStreamUnpack(benchmark::State &state)
{
    const QByteArray packed = packedstreamsamples::container(5, UnpackedSize, lzmaPayload());
    if (shared::TPackedStreamUnpacker::unpack(packed) != content())
        throw std::runtime_error("container did not unpack to the content");
    for (auto _ : state) {
        QByteArray output = shared::TPackedStreamUnpacker::unpack(packed);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * UnpackedSize);
}
BENCHMARK(BM_PackedStreamUnpack)->Unit(benchmark::kMillisecond);

// The whole road of a sprite sheet: reading the file and unpacking it.
void BM_CompressedBlobFromFile(benchmark::State &state)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("sheet.bmp.lzma");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the sample file");
    file.write(packedstreamsamples::container(5, UnpackedSize, lzmaPayload()));
    // Closing flushes the buffered bytes, so the blob finds the whole container on disk.
    file.close();

    const shared::TLZMACompressedReadOnlyMemoryBlob blob(path);
    for (auto _ : state) {
        QByteArray output = blob.getData();
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(state.iterations() * UnpackedSize);
}
BENCHMARK(BM_CompressedBlobFromFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
