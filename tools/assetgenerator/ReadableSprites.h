#pragma once

#include "WorldObjectTypes.h"
#include "appearances.pb.h"

#include <QImage>

#include <cstdint>
#include <unordered_map>

namespace dravo::assetgenerator {

// What one sprite of the appearances shows: the picture of its appearance and
// which of its variants, layers and phases it is.
struct TSpriteRole {
    worldobjects::EPicture picture = worldobjects::EPicture::Grass;
    int patternX = 0;
    int patternY = 0;
    int layer = 0;
    int phase = 0;
    bool moving = false;
};
using TSpriteRoles = std::unordered_map<std::uint32_t, TSpriteRole>;

// The role of every sprite the appearances name, for the appearances whose
// picture the world object table knows.
TSpriteRoles spriteRolesOf(const protobuf::appearances::Appearances &appearances);

// A 384 x 384 sheet of the given layout whose first count cells show the
// sprites firstSpriteID onwards as pictures a person can read; cells without
// a role stay transparent.
QImage paintReadableSpritesheet(
    int spriteType, std::uint32_t firstSpriteID, std::uint32_t count, const TSpriteRoles &roles);

// One sprite as the readable sheets hold it.
QImage paintReadableSprite(const TSpriteRole &role, int width, int height);

// An object's picture drawn to a square of the given edge instead of a
// sprite's 32 pixels, for pictures of objects outside the world. Only
// pictures that are drawn, not grounds, which are speckled pixel by pixel.
QImage paintObjectPicture(worldobjects::EPicture picture, int edge);

} // namespace dravo::assetgenerator
