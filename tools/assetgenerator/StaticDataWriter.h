#pragma once

#include "proto/StaticData.pb.h"
#include "proto/StaticMapData.pb.h"

#include <QByteArray>

namespace dravo::assetgenerator {

// A few of everything the static data holds, with values at the edges the
// client cuts or caps: a race id above 16 bits, colours past the palette, a
// house without position.
protobuf::staticdata::StaticData makeStaticData();
// The same with what the scripted village adds: the bestiary's rat and wolf,
// and in place of the houses the village's two, as its world file names and
// places them.
protobuf::staticdata::StaticData makeStaticDataWithVillage();
// Three house areas: one with raw field data, one with structured fields (which
// the client does not read), one that reaches past the end of the world.
protobuf::staticdata::StaticMapData makeStaticMapData();
// The same with the map areas of the village's two houses, each the fields of
// its building as the world file lays them out: the cellar house with its
// upper floor and its cellar, the mill loft on the ground.
protobuf::staticdata::StaticMapData makeStaticMapDataWithVillage();

QByteArray serialize(const google::protobuf::MessageLite &message);

} // namespace dravo::assetgenerator
