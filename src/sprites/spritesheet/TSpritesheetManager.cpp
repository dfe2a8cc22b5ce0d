/*
 * Moves sheets from compressed blob to cached image. getSpritesheet looks in the cache first, then
 * moves the blob to the in-decompression map and hands it to the decompressor, whose signal leads
 * through onDecompressingSpritesheetFinished to storeDecompressedSpritesheet. That last step fills
 * the cache and puts the blob back. One mutex guards both maps and the cache, and it is released
 * before signals are emitted so that a slot may call back in.
 */
#include "sprites/spritesheet/TSpritesheetManager.h"

#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QDebug>
#include <QImage>
#include <QMutexLocker>

namespace dravo::sprites {

void registerSpritesheetMetaTypes()
{
    // Qt looks up argument types by exact spelling, so the short and the qualified name are both
    // registered.
    qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
    qRegisterMetaType<TSpritesheetID>("dravo::sprites::TSpritesheetID");
    qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
    qRegisterMetaType<TSpritesheetPointer>("dravo::sprites::TSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
}

TSpritesheetManager::TSpritesheetManager(
    std::shared_ptr<TSpritesheetDecompressor> pDecompressor, std::shared_ptr<TSpritesheetCache> pCache)
    : m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
    registerSpritesheetMetaTypes();
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
        &TSpritesheetManager::onDecompressingSpritesheetFinished);
}

void TSpritesheetManager::addCompressedSpritesheet(
    const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet)
{
    {
        QMutexLocker locker(&m_Mutex);
        m_CompressedSpritesheets.insert(spritesheetID, pCompressedSpritesheet);
    }
    emit spritesheetAvailable(spritesheetID);
}

void TSpritesheetManager::storeDecompressedSpritesheet(
    const TSpritesheetID &spritesheetID, const TSpritesheetPointer &pImage)
{
    {
        QMutexLocker locker(&m_Mutex);
        m_pCache->insert(spritesheetID, pImage);
        // The blob goes back to rest so that a sheet the cache drops can be decoded again.
        const auto inDecompression = m_SpritesheetsInDecompression.find(spritesheetID);
        // An image stored without a running decode has no entry here and just goes into the cache.
        if (inDecompression != m_SpritesheetsInDecompression.end()) {
            m_CompressedSpritesheets.insert(spritesheetID, inDecompression.value());
            m_SpritesheetsInDecompression.erase(inDecompression);
        }
    }
    emit spritesheetAvailable(spritesheetID);
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(const TSpritesheetID &spritesheetID)
{
    TCompressedSpritesheetPointer pBlob;
    {
        QMutexLocker locker(&m_Mutex);
        if (TSpritesheetPointer pImage = m_pCache->get(spritesheetID))
            return pImage;
        // Taking the blob out stops a second decode of the same sheet: a request made meanwhile
        // finds nothing here and ends in spritesheetMissing.
        pBlob = m_CompressedSpritesheets.take(spritesheetID);
        if (pBlob)
            m_SpritesheetsInDecompression.insert(spritesheetID, pBlob);
    }
    if (!pBlob) {
        emit spritesheetMissing(spritesheetID);
        return {};
    }

    try {
        m_pDecompressor->decompressSpritesheet(spritesheetID, pBlob);
    } catch (const std::exception &e) {
        // Only a synchronous decompressor lets a failure through; it must end like any other failed decode
        // so that the blob returns to rest and the caller gets the magenta sheet.
        qCritical() << e.what()
                    << "Try to delete this file and restart the client to get an uncorrupted version."
                    << spritesheetID;
        // Called directly because the decompressor threw before it could emit its signal.
        onDecompressingSpritesheetFinished(spritesheetID, {});
    }
    // An asynchronous decode has no result to return yet; callers ask again after
    // spritesheetAvailable.
    if (dynamic_cast<TSpritesheetDecompressorSynchronous *>(m_pDecompressor.get()) == nullptr)
        return {};
    // The first lock ended with its block, so locking again cannot deadlock. By now the finished
    // handler, run directly on this object's thread, has cached the decoded or the magenta sheet.
    QMutexLocker locker(&m_Mutex);
    return m_pCache->get(spritesheetID);
}

void TSpritesheetManager::onDecompressingSpritesheetFinished(
    TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet)
{
    if (pDecompressedSpritesheet && !pDecompressedSpritesheet->isNull()) {
        storeDecompressedSpritesheet(SpritesheetID, pDecompressedSpritesheet);
        return;
    }
    auto pMagenta =
        std::make_shared<QImage>(SpritesheetSize, SpritesheetSize, QImage::Format_ARGB32_Premultiplied);
    pMagenta->fill(Qt::magenta);
    storeDecompressedSpritesheet(SpritesheetID, pMagenta);
    // Comes after the spritesheetAvailable sent by the store step, so listeners to this signal
    // already find the magenta sheet cached.
    emit spritesheetUncompressFailed(SpritesheetID);
}

} // namespace dravo::sprites
