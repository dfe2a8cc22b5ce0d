#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

#include <memory>

class QImage;

namespace dravo::sprites {

// Decoded sprite sheets, least recently used first out. Only the number of
// sheets counts: every sheet has the same size. Not thread-safe; the sprite-sheet
// manager serialises every call.
class TSpritesheetCache {
public:
    explicit TSpritesheetCache(unsigned capacity);
    virtual ~TSpritesheetCache();

    // A full cache drops its least recently used sheet before anything else,
    // even when id is held already; a held id keeps its image and its place.
    virtual void insert(const TSpritesheetID &id, std::shared_ptr<QImage> image);
    // A hit becomes the most recently used sheet.
    virtual std::shared_ptr<QImage> get(const TSpritesheetID &id);

    unsigned getCapacity() const { return m_Capacity; }
    std::size_t size() const;

private:
    struct TEntries;

    const unsigned m_Capacity;
    std::unique_ptr<TEntries> m_pEntries;
};

} // namespace dravo::sprites
