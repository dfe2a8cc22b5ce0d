#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dravo::shared {

// zlib's window bits for a raw deflate stream, without header or checksum.
constexpr int RawDeflateWindowBits = -15;

// A fixed 48-byte block packed as a raw deflate stream (no zlib header).
using TRawDeflateBlock = std::array<std::uint8_t, 48>;

// No value when the data is not one raw deflate stream of exactly 48 bytes
// (corrupt, cut short, ending early, too long, or followed by more bytes).
// Throws std::runtime_error only when zlib itself fails.
std::optional<TRawDeflateBlock> inflateRaw(const std::uint8_t *pData, std::size_t size);

// Compresses at the highest level; throws std::runtime_error when zlib fails.
std::vector<std::uint8_t> deflateRaw(const TRawDeflateBlock &block);

} // namespace dravo::shared
