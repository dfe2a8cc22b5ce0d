#include "StorePictures.h"

#include "ReadableSprites.h"
#include "WorldObjectTypes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace dravo::assetgenerator {

namespace {

namespace wo = dravo::worldobjects;
using TScriptedWorld = testserver::TScriptedWorld;

// The services are drawn on a square of this many units a side.
constexpr double Units = 64.0;

QImage objectPicture(const char *objectType, int edge)
{
    const wo::TObjectType *pType = wo::findObjectType(QLatin1String(objectType));
    if (!pType)
        throw std::invalid_argument(std::string("the store pictures an unknown object: ") + objectType);
    return paintObjectPicture(pType->picture, edge);
}

// Several of an object side by side, each a little smaller, the first in front.
QImage heapOf(const char *objectType, int copies, int edge)
{
    QImage heap(edge, edge, QImage::Format_ARGB32);
    heap.fill(Qt::transparent);
    const int size = edge * 2 / 3;
    const QImage one = objectPicture(objectType, size);
    QPainter painter(&heap);
    for (int copy = copies - 1; copy >= 0; --copy) {
        const int x = (edge - size) * copy / (copies - 1);
        painter.drawImage(QPoint(x, copy % 2 == 0 ? edge - size : (edge - size) / 2), one);
    }
    return heap;
}

// A globe with an arrow round it: a character goes to another world.
void paintWorldTransfer(QPainter &painter)
{
    painter.setPen(QPen(QColor(20, 60, 120), 2.0));
    painter.setBrush(QColor(60, 130, 220));
    painter.drawEllipse(QRectF(12, 12, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 170, 80));
    painter.drawEllipse(QRectF(18, 20, 14, 10));
    painter.drawEllipse(QRectF(32, 32, 12, 12));
    painter.setPen(QPen(QColor(200, 225, 250), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(24, 12, 16, 40));
    painter.drawLine(QPointF(12, 32), QPointF(52, 32));
    painter.setPen(QPen(QColor(240, 190, 50), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(4, 4, 56, 56), 20 * 16, 120 * 16);
    painter.setBrush(QColor(240, 190, 50));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({ QPointF(52, 10), QPointF(60, 22), QPointF(48, 21) }));
}

// A crown over a character's head: the one the account is known by.
void paintMainCharacter(QPainter &painter)
{
    painter.setPen(QPen(QColor(90, 60, 40), 1.5));
    painter.setBrush(QColor(230, 190, 150));
    painter.drawEllipse(QRectF(20, 26, 24, 24));
    painter.setBrush(QColor(60, 90, 160));
    painter.drawChord(QRectF(12, 46, 40, 30), 0, 180 * 16);
    painter.setPen(QPen(QColor(150, 100, 20), 1.5));
    painter.setBrush(QColor(240, 200, 60));
    painter.drawPolygon(QPolygonF({ QPointF(16, 26), QPointF(16, 10), QPointF(24, 18), QPointF(32, 6),
        QPointF(40, 18), QPointF(48, 10), QPointF(48, 26) }));
    painter.setBrush(QColor(200, 30, 50));
    painter.drawEllipse(QRectF(29.5, 17, 5, 5));
}

QImage servicePicture(quint32 offerID, int edge)
{
    QImage picture(edge, edge, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(edge / Units, edge / Units);
    if (offerID == TScriptedWorld::WorldTransferOfferID)
        paintWorldTransfer(painter);
    else if (offerID == TScriptedWorld::MainCharacterOfferID)
        paintMainCharacter(painter);
    else
        throw std::invalid_argument("the store pictures a service it has no picture for");
    return picture;
}

} // namespace

QImage paintStorePicture(const TScriptedWorld::TStorePicture &picture, int edge)
{
    if (picture.serviceOfferID != 0)
        return servicePicture(picture.serviceOfferID, edge);
    if (picture.copies > 1)
        return heapOf(picture.objectType, picture.copies, edge);
    return objectPicture(picture.objectType, edge);
}

QImage paintStoreBanner(const QSize &size)
{
    QImage banner(size, QImage::Format_ARGB32);
    QPainter painter(&banner);
    QLinearGradient warm(0, 0, 0, size.height());
    warm.setColorAt(0, QColor(250, 210, 120));
    warm.setColorAt(1, QColor(210, 130, 60));
    painter.fillRect(banner.rect(), warm);
    const int edge = size.height() * 3 / 4;
    const QImage cake = objectPicture("fresh cake", edge);
    for (int x = edge / 4; x + edge <= size.width(); x += edge + edge / 4)
        painter.drawImage(QPoint(x, (size.height() - edge) / 2), cake);
    return banner;
}

} // namespace dravo::assetgenerator
