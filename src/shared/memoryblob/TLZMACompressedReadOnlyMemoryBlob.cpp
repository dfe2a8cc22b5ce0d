/*
 * Reads the packed bytes through the base class on every call and unpacks them, reporting the
 * unpacker's runtime_error as an I/O error.
 */
#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"

#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <stdexcept>

namespace shared {

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    // Outside the try, so a failure to read the file keeps its own error.
    const QByteArray packed = TReadOnlyMemoryBlob::getData();
    try {
        return TPackedStreamUnpacker::unpack(packed);
    } catch (const std::runtime_error &error) {
        throwIOError(getFilePath(), QString::fromUtf8(error.what()));
    }
}

} // namespace shared
