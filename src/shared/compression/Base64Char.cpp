#include "shared/compression/Base64Char.h"

#include <array>
#include <stdexcept>

namespace dravo::shared {

namespace {

constexpr std::uint8_t Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDecodeTable()
{
    std::array<std::uint8_t, 256> table {};
    for (auto &value : table)
        value = Invalid;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint8_t value = 0; value < 64; ++value)
        table[static_cast<unsigned char>(alphabet[value])] = value;
    table['-'] = 62;
    table['_'] = 63;
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = makeDecodeTable();

} // namespace

std::uint8_t decodeBase64Char(char character)
{
    const std::uint8_t value = DecodeTable[static_cast<unsigned char>(character)];
    if (value == Invalid)
        throw std::runtime_error("Input is not valid base64-encoded data.");
    return value;
}

} // namespace dravo::shared
