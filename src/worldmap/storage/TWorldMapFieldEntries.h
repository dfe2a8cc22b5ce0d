#pragma once

#include <boost/container/static_vector.hpp>
#include <memory>

namespace dravo::appearances {
class TWorldMapAppearanceInstance;
}

namespace dravo::worldmap {

// The things of one field in one order, held inside the field: a stack never
// holds more than a full field and the thing a new one pushes off, so a field
// needs no memory of its own for its lists, and whoever reads a field finds
// its things' list beside it. Only the places in use hold an entry: a new
// field touches none of the others.
using TWorldMapFieldEntries =
    boost::container::static_vector<std::shared_ptr<appearances::TWorldMapAppearanceInstance>, 11>;

} // namespace dravo::worldmap
