#pragma once

#include "proto/SharedStructures.pb.h"

#include <cstddef>
#include <google/protobuf/io/coded_stream.h>

namespace dravo::appearances {

// Whether a protocol thing is a plain object, named by its type id alone:
// neither a creature nor an object of any special kind. Most things of a map
// description are; createObjectInstance makes them. Inline where every thing
// of a map description is asked, and apart from the factory's header so that
// only those who ask include the message code.
inline bool carriesTypeIdAlone(const protobuf::protocol::AppearanceInstance &object)
{
    // The encoded size is that of the type id alone, which no extension
    // leaves, so one size check spares a look-up for every kind of object.
    constexpr std::size_t TypeIdTagSize = 1;
    const std::size_t typeIdSize = object.has_type_id()
        ? TypeIdTagSize + google::protobuf::io::CodedOutputStream::VarintSize32(object.type_id())
        : 0;
    return object.ByteSizeLong() == typeIdSize;
}

} // namespace dravo::appearances
