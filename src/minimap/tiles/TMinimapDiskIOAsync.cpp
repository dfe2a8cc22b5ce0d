#include "minimap/tiles/TMinimapDiskIOAsync.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <QtDebug>

#include <exception>

namespace dravo::minimap {

namespace {

using TTilePointer = std::shared_ptr<TMinimapTile>;

TTilePointer readTile(
    const std::shared_ptr<shared::TDravoFileSystemHelper> &pFileSystemHelper, const TMinimapTileID &origin)
{
    // Without an installation there are no minimap files.
    if (!pFileSystemHelper)
        return {};
    try {
        const std::shared_ptr<QImage> pColor = pFileSystemHelper->readMinimapColorTile(origin);
        const std::shared_ptr<QImage> pWaypointCost = pFileSystemHelper->readMinimapWaypointCostTile(origin);
        if (!pColor || !pWaypointCost)
            return {};
        return std::make_shared<TMinimapTile>(origin, *pColor, *pWaypointCost);
    } catch (const std::exception &error) {
        // Anything let through here would come back out of the watcher's
        // result() on the event loop.
        qWarning() << "Failed to load minimap tile at coordinate"
                   << QStringLiteral("%1,%2,%3").arg(origin.x).arg(origin.y).arg(origin.z)
                   << "due to:" << error.what();
        return {};
    }
}

} // namespace

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    m_Pool.setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    m_Pool.waitForDone();
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(const TMinimapTileID &origin)
{
    auto *pWatcher = new QFutureWatcher<TTilePointer>(this);
    connect(pWatcher, &QFutureWatcher<TTilePointer>::finished, this, [this, pWatcher, origin]() {
        const TTilePointer pTile = pWatcher->result();
        pWatcher->deleteLater();
        if (pTile)
            emit loadingMinimapTileSucceeded(pTile);
        else
            emit loadingMinimapTileFailed(origin);
    });
    pWatcher->setFuture(QtConcurrent::run(
        &m_Pool, [pHelper = m_pFileSystemHelper, origin]() { return readTile(pHelper, origin); }));
}

} // namespace dravo::minimap
