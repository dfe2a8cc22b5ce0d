#pragma once

#include "sprites/spritesheet/TSpritesheetDecompressor.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

namespace dravo::sprites {

class TSpritesheetCache;

// Keeps every compressed sheet the asset loader delivered and hands out decoded
// sheets, decoding a sheet the first time it is asked for (and again after the
// cache dropped it). A sheet that cannot be decoded is replaced by magenta.
class TSpritesheetManager : public QObject {
    Q_OBJECT

public:
    TSpritesheetManager(
        std::shared_ptr<TSpritesheetDecompressor> pDecompressor, std::shared_ptr<TSpritesheetCache> pCache);

    virtual void addCompressedSpritesheet(
        const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet);
    virtual void storeDecompressedSpritesheet(
        const TSpritesheetID &spritesheetID, const TSpritesheetPointer &pImage);
    // The decoded sheet, or an empty pointer while it is missing or being decoded.
    virtual TSpritesheetPointer getSpritesheet(const TSpritesheetID &spritesheetID);

public slots:
    virtual void onDecompressingSpritesheetFinished(dravo::sprites::TSpritesheetID SpritesheetID,
        dravo::sprites::TSpritesheetPointer pDecompressedSpritesheet);

signals:
    void spritesheetUncompressFailed(dravo::sprites::TSpritesheetID SpritesheetID);
    void spritesheetMissing(dravo::sprites::TSpritesheetID SpritesheetID);
    // A sheet arrived, compressed from the asset loader or decoded into the
    // cache: what waited for it can be asked for again.
    void spritesheetAvailable(dravo::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    // A blob is in at most one of the two maps: at rest, or being decoded.
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_CompressedSpritesheets;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_SpritesheetsInDecompression;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    // Never held across a call into the decompressor: a synchronous one re-enters
    // storeDecompressedSpritesheet.
    QMutex m_Mutex;
};

// Registers the sprite-sheet types for queued signals.
void registerSpritesheetMetaTypes();

} // namespace dravo::sprites
