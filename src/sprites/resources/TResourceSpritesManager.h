#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dravo::sprites {

// The program's own static images (minimap markers and map icons), kept
// decoded under a number so that the renderer can draw them like sprites.
// Each is read on its first use, from whichever thread uses it first: only
// the game screen's minimap and map draw them, the start does not wait.
class TResourceSpritesManager : public QObject, public std::enable_shared_from_this<TResourceSpritesManager> {
    Q_OBJECT

public:
    // An image is a strip of square cells side by side, as tall as the image;
    // a single icon is a strip of one cell.
    struct TStaticImage {
        QImage image;
        // Of one cell.
        QSize size;
        QString resourcePath;
    };

    // The images every client registers, in registration order.
    static const std::vector<std::pair<int, QString>> &builtInResources();

    // Registers the image under the number; it is read on its first use,
    // and a path that cannot be read leaves a null image. Registration is not
    // meant to run beside the uses.
    void registerResourceImage(int id, const QString &resourcePath);
    // Throws std::out_of_range for an id that was never registered. May be
    // called from several threads at once.
    const TStaticImage &getStaticImage(int id) const;
    // The rectangle of one cell of the image centred on the point, as the
    // icon is drawn there. Throws std::out_of_range for an unregistered id.
    QRect staticImageRectCenteredAt(int id, const QPointF &centre) const;

private:
    struct TEntry {
        explicit TEntry(QString path);

        QString resourcePath;
        std::once_flag read;
        TStaticImage image;
    };

    std::map<int, std::unique_ptr<TEntry>> m_StaticImages;
};

} // namespace dravo::sprites
