/*
 * Builds the seeds of the packed-stream target: containers whose header and payload agree,
 * containers where they contradict each other, and plain text without a container. Two texts of
 * different length are compressed once, and most seeds wrap one of them under a header with chosen
 * values. Each seed carries a flag and a size as the expected outcome, and the size is 0 wherever
 * the flag is false.
 */
#include "PackedStreamCorpus.h"

#include "LzmaContainer.h"

namespace {

using dravo::assetgenerator::compressLzmaAlone;
using dravo::assetgenerator::TLzmaContainerHeader;
using dravo::assetgenerator::writeLzmaContainer;

// Text that compresses, but not to nothing, as the catalogues and static data do.
QByteArray content(int lines)
{
    QByteArray text;
    // The number changes from line to line, 0, 7919, 15838 and so on, so the lines are alike
    // without being equal.
    for (int line = 0; line < lines; ++line)
        text += "{ \"type\": \"staticdata\", \"file\": \"staticdata-" + QByteArray::number(line * 7919) +
            ".dat\" }\n";
    return text;
}

// Writes the sizes into the header just as given, without measuring the payload, which is what
// lets a seed declare more or less than it holds.
QByteArray container(
    std::uint8_t algorithm, qint64 unpackedSize, qint64 packedSize, const QByteArray &payload)
{
    TLzmaContainerHeader header;
    header.algorithm = algorithm;
    header.unpackedSize = static_cast<std::uint64_t>(unpackedSize);
    header.packedSize = static_cast<std::uint64_t>(packedSize);
    return writeLzmaContainer(header, payload);
}

} // namespace

std::vector<TPackedStreamSeed> packedStreamSeeds()
{
    const QByteArray small = content(3);
    const QByteArray large = content(40);
    const QByteArray packedSmall = compressLzmaAlone(small);
    const QByteArray packedLarge = compressLzmaAlone(large);
    const int smallSize = small.size();
    const int largeSize = large.size();
    const int packedSize = packedLarge.size();
    // The two truncated seeds differ in which side is short: 'cut-short' halves the payload under
    // a header that declares all of it, while 'payload-cut' keeps the payload and halves the
    // declared packed size. With a wrong unpacked size, 'declared-larger' still expects the real
    // length and 'declared-smaller' just the declared half. The cast in 'above-limit' comes before
    // the shift because 1 << 40 does not fit a 32-bit int.
    return {
        { QStringLiteral("lzma"), dravo::assetgenerator::packLzmaContainer(large), true, largeSize },
        { QStringLiteral("lzma-small"), container(5, smallSize, packedSmall.size(), packedSmall), true,
            smallSize },
        { QStringLiteral("lzma-other-id"), container(10, largeSize, packedSize, packedLarge), true,
            largeSize },
        { QStringLiteral("leading-zeros"),
            QByteArray(3, '\0') + container(5, smallSize, packedSmall.size(), packedSmall), true, smallSize },
        // The stream's end marker comes before the size the header declares.
        { QStringLiteral("declared-larger"), container(5, largeSize + 100, packedSize, packedLarge), true,
            largeSize },
        { QStringLiteral("declared-smaller"), container(5, largeSize / 2, packedSize, packedLarge), true,
            largeSize / 2 },
        { QStringLiteral("cut-short"), container(5, largeSize, packedSize, packedLarge.left(packedSize / 2)),
            false, 0 },
        { QStringLiteral("payload-cut"), container(5, largeSize, packedSize / 2, packedLarge), false, 0 },
        { QStringLiteral("stored"), container(0, smallSize, smallSize, small), true, smallSize },
        { QStringLiteral("lzip-id"), container(4, largeSize, packedSize, packedLarge), false, 0 },
        { QStringLiteral("unsupported-algorithm"), container(7, smallSize, smallSize, small), false, 0 },
        { QStringLiteral("above-limit"), container(5, qint64(1) << 40, packedSize, packedLarge), false, 0 },
        { QStringLiteral("no-container"), small, true, smallSize },
    };
}
