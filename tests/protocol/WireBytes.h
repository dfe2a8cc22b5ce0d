#pragma once

#include <string>

// Raw protobuf wire bytes, so tests can name fields by number the way a
// stored record does, independent of the generated accessors.
namespace wirebytes {

inline std::string varint(unsigned long long value)
{
    std::string out;
    do {
        unsigned char byte = value & 0x7F;
        value >>= 7;
        if (value != 0) {
            byte |= 0x80;
        }
        out.push_back(static_cast<char>(byte));
    } while (value != 0);
    return out;
}

inline std::string varintField(int number, unsigned long long value)
{
    return varint(static_cast<unsigned>(number) << 3) + varint(value);
}

inline std::string lengthDelimitedField(int number, const std::string &content)
{
    return varint((static_cast<unsigned>(number) << 3) | 2) + varint(content.size()) + content;
}

} // namespace wirebytes
