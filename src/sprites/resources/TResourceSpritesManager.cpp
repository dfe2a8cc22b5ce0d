/*
 * Maps numbers to resource images and decodes each one lazily. Registration stores just the path;
 * the first getStaticImage for an id does the decoding, and staticImageRectCenteredAt goes through
 * it, so asking for a rectangle can trigger a decode too.
 */
#include "sprites/resources/TResourceSpritesManager.h"

#include <stdexcept>
#include <string>

namespace dravo::sprites {

const std::vector<std::pair<int, QString>> &TResourceSpritesManager::builtInResources()
{
    // The last path has no slash after the colon; Qt resolves it against the
    // resource root all the same.
    static const std::vector<std::pair<int, QString>> resources {
        { 2, QStringLiteral(":/images/minimap/markers.png") },
        { 3, QStringLiteral(":/images/icon-map-npc.png") },
        { 4, QStringLiteral(":/images/icon-map-passage-idle.png") },
        { 5, QStringLiteral(":/images/icon-map-passage-selected.png") },
        { 6, QStringLiteral(":/images/icon-map-pointofinterest.png") },
        { 7, QStringLiteral(":/images/icon-raid.png") },
        { 8, QStringLiteral(":/images/icon-map-player.png") },
        { 9, QStringLiteral(":images/icon-map-house-status.png") },
    };
    return resources;
}

TResourceSpritesManager::TEntry::TEntry(QString path)
    : resourcePath(std::move(path))
{
}

void TResourceSpritesManager::registerResourceImage(int id, const QString &resourcePath)
{
    // Registering an id again destroys its old entry: references that getStaticImage returned for
    // it end there, and the new path is decoded on its next use.
    m_StaticImages.insert_or_assign(id, std::make_unique<TEntry>(resourcePath));
}

const TResourceSpritesManager::TStaticImage &TResourceSpritesManager::getStaticImage(int id) const
{
    const auto it = m_StaticImages.find(id);
    if (it == m_StaticImages.end())
        throw std::out_of_range("no static image " + std::to_string(id));
    // The map's constness does not reach through the pointer, which lets this const method fill
    // the entry.
    TEntry &entry = *it->second;
    // Threads that arrive during the decode wait until it is finished, so none sees a half-filled
    // entry.
    std::call_once(entry.read, [&entry] {
        QImage image(entry.resourcePath);
        // Must be taken before the image is moved away. A 96 x 32 strip gives 32 x 32 cells; an
        // unreadable file gives 0 x 0.
        const QSize cellSize(image.height(), image.height());
        entry.image = TStaticImage { std::move(image), cellSize, entry.resourcePath };
    });
    return entry.image;
}

QRect TResourceSpritesManager::staticImageRectCenteredAt(int id, const QPointF &centre) const
{
    const QSize &size = getStaticImage(id).size;
    // Half the size is an integer division and the cast drops the fraction: an 11-pixel cell
    // centred at 20.7 starts at 15.
    const int left = static_cast<int>(centre.x() - size.width() / 2);
    const int top = static_cast<int>(centre.y() - size.height() / 2);
    return QRect(QPoint(left, top), size);
}

} // namespace dravo::sprites
