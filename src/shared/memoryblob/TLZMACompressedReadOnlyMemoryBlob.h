#pragma once

#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

namespace shared {

// An asset file stored in the packed-stream container; getData hands out the
// unpacked content and throws the I/O error, naming the file, for a container
// that cannot be unpacked.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob {
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;

    QByteArray getData() const override;
};

} // namespace shared
