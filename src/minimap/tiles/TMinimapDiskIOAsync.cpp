#include "minimap/tiles/TMinimapDiskIOAsync.h"

#include "config/backup/TSettingsFilesHold.h"
#include "shared/dravofilesystemhelper/MinimapFileNames.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <stdexcept>

namespace dravo::minimap {

namespace {

using TTilePointer = std::shared_ptr<TMinimapTile>;
using TFileContent = dravo::protobuf::minimap::MinimapMarkerFileContent;

QString originText(const TMinimapTileID &origin)
{
    return QStringLiteral("%1,%2,%3").arg(origin.x).arg(origin.y).arg(origin.z);
}

// A file found damaged goes out of the way with the suffix, replacing an
// older one kept aside; it returns where the file went, or an empty path.
QString keepAside(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return {};
    const QString asidePath = filePath + QLatin1String(TMinimapDiskIOAsync::KeptAsideSuffix);
    QFile::remove(asidePath);
    if (!QFile::rename(filePath, asidePath)) {
        qWarning() << "Could not move the damaged minimap file" << filePath << "aside";
        return {};
    }
    qWarning() << "Kept the damaged minimap file" << filePath << "as" << asidePath;
    return asidePath;
}

class TDamagedTileFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Null when the file does not exist; throws when it exists but cannot be a tile.
QImage readTileImage(const QString &filePath, const std::shared_ptr<QImage> &pImage)
{
    if (!pImage) {
        if (!QFileInfo::exists(filePath))
            return {};
        throw TDamagedTileFile(QStringLiteral("'%1' cannot be decoded").arg(filePath).toStdString());
    }
    if (!TMinimapTile::isTileImage(*pImage)) {
        throw TDamagedTileFile(
            QStringLiteral("'%1' is not a 256 x 256 image of 8-bit indices").arg(filePath).toStdString());
    }
    return *pImage;
}

TTilePointer readTile(
    const std::shared_ptr<shared::TDravoFileSystemHelper> &pHelper, const TMinimapTileID &origin)
{
    // Without an installation there are no minimap files.
    if (!pHelper)
        return {};
    QString colorPath;
    QString waypointCostPath;
    try {
        colorPath = pHelper->getMinimapColorTileFilePath(origin);
        waypointCostPath = pHelper->getMinimapWaypointCostTileFilePath(origin);
        const QImage color = readTileImage(colorPath, pHelper->readMinimapColorTile(origin));
        const QImage waypointCost =
            readTileImage(waypointCostPath, pHelper->readMinimapWaypointCostTile(origin));
        if (color.isNull() || waypointCost.isNull())
            return {};
        auto pTile = std::make_shared<TMinimapTile>(origin, color, waypointCost);
        pTile->setDiskLoadFinished(true);
        return pTile;
    } catch (const std::exception &error) {
        // Anything let through here would come back out of the watcher's
        // result() on the event loop.
        qWarning() << "Failed to load minimap tile at coordinate" << originText(origin)
                   << "due to:" << error.what();
        if (dynamic_cast<const TDamagedTileFile *>(&error)) {
            // The pair goes aside together, so that the healthy one is not
            // written over by the next save either.
            keepAside(colorPath);
            keepAside(waypointCostPath);
        }
        return {};
    }
}

// The error, empty when both files were written. Each file is replaced
// whole, but the pair is not written as one: killed between the two, a tile
// keeps its new colours over the costs of the save before, which is a tile
// as good as either (the costs are the walkability of what it shows), and
// the next save of it writes both again. Making the pair one step would need
// a journal on every tile's save, which the minimap does as the player walks.
QString writeTile(const std::shared_ptr<shared::TDravoFileSystemHelper> &pHelper, const TMinimapTile &tile)
{
    try {
        pHelper->writeMinimapColorTile(tile.getCoordinate(), tile.getColorImage());
        pHelper->writeMinimapWaypointCostTile(tile.getCoordinate(), tile.getWaypointCostImage());
        return {};
    } catch (const std::exception &error) {
        qWarning() << "Failed to write minimap tile at coordinate" << originText(tile.getCoordinate())
                   << "to disk due to:" << error.what();
        return QString::fromUtf8(error.what());
    }
}

struct TMarkerFileReading {
    bool read = false;
    TFileContent content;
    QString keptAsidePath;
};

TMarkerFileReading readMarkerFile(const std::shared_ptr<shared::TDravoFileSystemHelper> &pHelper)
{
    TMarkerFileReading reading;
    if (!pHelper)
        return reading;
    try {
        // A missing file reads as no bytes, and so as no markers.
        const QByteArray bytes = pHelper->readMinimapMarkers();
        reading.read = true;
        if (!reading.content.ParseFromArray(bytes.constData(), bytes.size())) {
            // What was decoded before the damage is kept.
            qWarning() << "The minimap marker file is damaged";
            reading.keptAsidePath = keepAside(pHelper->getMinimapMarkersFilePath());
        }
    } catch (const std::exception &error) {
        qDebug() << "Did not load any minimap markers from disk due to:" << error.what();
        reading.read = false;
    }
    return reading;
}

// The error, empty when the file was written.
QString writeMarkerFile(
    const std::shared_ptr<shared::TDravoFileSystemHelper> &pHelper, const QByteArray &bytes)
{
    try {
        pHelper->writeMinimapMarkers(bytes);
        return {};
    } catch (const std::exception &error) {
        qWarning() << "Failed to write minimap markers to disk due to:" << error.what();
        return QString::fromUtf8(error.what());
    }
}

} // namespace

const char *const TMinimapDiskIOAsync::KeptAsideSuffix = ".damaged";

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<config::TSettingsFilesHold> pSettingsFilesHold,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : TMinimapDiskIO(std::move(pFileSystemHelper))
    , m_pSettingsFilesHold(
          pSettingsFilesHold ? std::move(pSettingsFilesHold) : std::make_shared<config::TSettingsFilesHold>())
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
{
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync() = default;

template<typename TResult, typename TTask, typename THandler>
void TMinimapDiskIOAsync::queueTask(const QString &savedFilePath, TTask task, THandler onResult)
{
    // The task holds copies only: it runs on after this object is gone.
    auto job = [task = std::move(task), onResult]() -> std::function<void()> {
        return [result = TResult(task()), onResult] { onResult(result); };
    };
    if (savedFilePath.isEmpty())
        m_pWriter->run(std::move(job), this);
    else
        m_pWriter->save(savedFilePath, std::move(job), this);
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(const worldmap::TWorldMapCoordinate &origin)
{
    const TMinimapTileID tileID(origin.x, origin.y, origin.z);
    queueTask<TTilePointer>(
        {}, [pHelper = m_pFileSystemHelper, tileID]() { return readTile(pHelper, tileID); },
        [this, tileID](const TTilePointer &pTile) {
            if (pTile)
                emit loadingMinimapTileSucceeded(*pTile);
            else
                emit loadingMinimapTileFailed(tileID);
        });
}

void TMinimapDiskIOAsync::saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    // Without an installation there are no minimap files.
    if (!pMinimapTile || !pMinimapTile->isChanged() || !m_pFileSystemHelper)
        return;
    const TMinimapTileID origin = pMinimapTile->getCoordinate();
    // The paths without the disk: the folder is made where the tile is written.
    const QString colorPath =
        m_pFileSystemHelper->getFilePath(shared::EDirectory::MINIMAP, minimapColorFileName(origin));
    // A copy: its images stay as they are now, whatever is painted meanwhile.
    const auto queueWrite = [this, colorPath, tile = TMinimapTile(*pMinimapTile)] {
        queueTask<QString>(
            colorPath, [pHelper = m_pFileSystemHelper, tile] { return writeTile(pHelper, tile); },
            [this](const QString &error) { reportSave(error); });
    };
    m_pSettingsFilesHold->saveOrWait({ colorPath,
                                         m_pFileSystemHelper->getFilePath(shared::EDirectory::MINIMAP,
                                             minimapWaypointCostFileName(origin)) },
        queueWrite, this);
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContentFromDiskIfPossible()
{
    queueTask<TMarkerFileReading>(
        {}, [pHelper = m_pFileSystemHelper]() { return readMarkerFile(pHelper); },
        [this](const TMarkerFileReading &reading) {
            if (!reading.read)
                return;
            emit loadingMinimapMarkersSucceeded(reading.content);
            if (!reading.keptAsidePath.isEmpty())
                emit minimapMarkerFileDamaged(reading.keptAsidePath);
        });
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible(
    std::shared_ptr<TFileContent> pFileContent)
{
    if (!m_pFileSystemHelper || !pFileContent)
        return;
    // The markers as they are now, whatever the message holds later.
    QByteArray bytes(static_cast<int>(pFileContent->ByteSizeLong()), Qt::Uninitialized);
    pFileContent->SerializeToArray(bytes.data(), bytes.size());
    const QString filePath =
        m_pFileSystemHelper->getFilePath(shared::EDirectory::MINIMAP, minimapMarkersFileName());
    const auto queueWrite = [this, filePath, bytes] {
        queueTask<QString>(
            filePath, [pHelper = m_pFileSystemHelper, bytes]() { return writeMarkerFile(pHelper, bytes); },
            [this](const QString &error) {
                reportSave(error);
                if (!error.isEmpty())
                    emit savingMinimapMarkersFailed();
            });
    };
    m_pSettingsFilesHold->saveOrWait({ filePath }, queueWrite, this);
}

void TMinimapDiskIOAsync::reportSave(const QString &error)
{
    if (error.isEmpty()) {
        m_SaveFailureReported = false;
    } else if (!m_SaveFailureReported) {
        m_SaveFailureReported = true;
        emit savingMinimapFileFailed(qtTrId("minimap_save_failed").arg(error));
    }
}

void TMinimapDiskIOAsync::waitUntilIdle()
{
    m_pWriter->waitUntilIdle();
}

void TMinimapDiskIOAsync::whenIdle(std::function<void()> then)
{
    // The writer runs its jobs in order and gives their answers in order.
    m_pWriter->run([then]() -> std::function<void()> { return then; }, this);
}

} // namespace dravo::minimap
