/*
 * Runs each decode as a pool task and brings its outcome back through a future watcher. Failures
 * are logged in the watcher's handler and then reported like any result, with an empty image.
 */
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"

#include "sprites/spritesheet/SpritesheetImageDecoding.h"
#include "sprites/spritesheet/TSpritesheetDecompressorConcurrentException.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QImage>
#include <QThreadPool>
#include <QtConcurrent>

namespace dravo::sprites {

TSpritesheetDecompressorThreadpool::TSpritesheetDecompressorThreadpool(
    const QSize &requiredImageSize, QThreadPool *pThreadPool, int maximumImageSide)
    : TSpritesheetDecompressor(requiredImageSize, maximumImageSide)
    , m_pThreadPool(pThreadPool != nullptr ? pThreadPool : QThreadPool::globalInstance())
{
}

void TSpritesheetDecompressorThreadpool::decompressSpritesheet(
    const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet)
{
    // One watcher per request lets several decodes run at once. As a child of this object it is
    // destroyed with it.
    auto *pWatcher = new QFutureWatcher<TSpritesheetPointer>(this);
    // Connected before setFuture, so a decode that ends at once cannot finish unnoticed.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, spritesheetID]() {
        TSpritesheetPointer pImage;
        try {
            // Throws again here whatever exception the task stored.
            pImage = pWatcher->result();
        } catch (const std::exception &e) {
            qCritical() << e.what()
                        << "Try to delete this file and restart the client to get an uncorrupted version."
                        << spritesheetID;
        }
        emit decompressingSpritesheetFinished(spritesheetID, pImage);
        // The watcher is still emitting its signal, so it must not be deleted directly.
        pWatcher->deleteLater();
    });

    // The task gets copies of the limits and shares ownership of the blob, so it never touches
    // this object from the pool thread.
    const QSize requiredSize = getRequiredImageSize();
    const int maximumSide = getMaximumImageSide();
    pWatcher->setFuture(
        QtConcurrent::run(m_pThreadPool, [pCompressedSpritesheet, requiredSize, maximumSide]() {
            // Only QException crosses threads intact; anything else would arrive as an unhandled exception.
            try {
                return decodeSpritesheetImage(*pCompressedSpritesheet, requiredSize, maximumSide);
            } catch (const std::exception &e) {
                throw TSpritesheetDecompressorConcurrentException(e.what());
            } catch (...) {
                throw TSpritesheetDecompressorConcurrentException("Unknown error while decoding");
            }
        }));
}

} // namespace dravo::sprites
