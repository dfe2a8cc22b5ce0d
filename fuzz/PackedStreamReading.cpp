#include "PackedStreamReading.h"

#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <stdexcept>

TPackedStreamReadingResult readPackedStream(const QByteArray &bytes)
{
    TPackedStreamReadingResult result;
    try {
        result.content = shared::TPackedStreamUnpacker::unpack(bytes);
    } catch (const std::runtime_error &) {
        return result;
    }
    result.unpacked = true;
    // A file that is no container comes back as it is; nothing unpacked is
    // larger than the limit the header's sizes are held to.
    if (result.content != bytes &&
        static_cast<quint64>(result.content.size()) > shared::TPackedStreamUnpacker::MaximumUnpackedSize)
        result.brokenInvariant = QStringLiteral("unpacked content above the size limit");
    return result;
}
