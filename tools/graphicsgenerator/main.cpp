// Draws the images of the external graphics resource file and writes the
// resource collection that lists them:
//   dravo_graphicsgenerator <output directory>
#include "ButtonBarPictures.h"
#include "Pictograms.h"
#include "PictureTables.h"
#include "PremiumFeaturePictures.h"
#include "shared/imageprovider/CooldownPie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

namespace pictograms = dravo::graphicsgenerator::pictograms;

namespace {

struct ImageRow {
    const char *path;
    QSize size;
    std::function<void(QPainter &, const QSize &)> draw;
};

void drawBackground(QPainter &painter, const QSize &size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(0x06, 0x18, 0x30));
    gradient.setColorAt(1.0, QColor(0x04, 0x10, 0x20));
    painter.fillRect(QRect(QPoint(), size), gradient);
}

void drawLogo(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 6));
    painter.setBrush(QColor(0x20, 0x38, 0x58));
    painter.drawEllipse(QRect(QPoint(8, 8), size - QSize(16, 16)));
    // Crossed swords in the ring: an emblem, not a letter.
    const double side = size.height() * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xe0, 0xb0));
    painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    painter.scale(side, side);
    painter.drawPath(dravo::graphicsgenerator::pictograms::crossedSwords());
}

void drawMarkerStrip(QPainter &painter, const QSize &size)
{
    const int count = size.width() / size.height();
    for (int index = 0; index < count; ++index)
        painter.fillRect(index * size.height() + 2, 2, size.height() - 4, size.height() - 4,
            QColor::fromHsv(index * 360 / count, 200, 230));
}

void drawCooldown(QPainter &painter, const QSize &size)
{
    for (int percent = 0; percent < shared::CooldownPieFrameCount; ++percent)
        shared::drawCooldownPie(
            painter, QRect(percent * size.height(), 0, size.height(), size.height()), percent);
}

// A five-pointed star, gold for premium accounts, grey for free accounts.
void drawStar(QPainter &painter, const QSize &size, const QColor &fill)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 0.5);
    const double outer = size.height() / 2.0 - 0.5;
    QPolygonF star;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 ? outer * 0.45 : outer;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    painter.setPen(QPen(fill.darker(160), 1));
    painter.setBrush(fill);
    painter.drawPolygon(star);
}

void drawPremium(QPainter &painter, const QSize &size)
{
    drawStar(painter, size, QColor(0xf0, 0xc0, 0x40));
}

void drawNoPremium(QPainter &painter, const QSize &size)
{
    drawStar(painter, size, QColor(0x80, 0x8c, 0x98));
}

// A crown for the character an account is known by, as wide as the mark and
// flat below, so that the mark beside a name is not taken for the premium
// star.
void drawMainCharacter(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width(), size.height());
    // The pictogram's crown spans 0.12 to 0.88 across and 0.2 to 0.78 down.
    painter.translate(0.02, 0.1);
    painter.scale(0.96 / 0.76, 0.8 / 0.58);
    painter.translate(-0.12, -0.2);
    QPen outline(QColor(0x90, 0x60, 0x10), 1.0);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(QColor(0xf0, 0xc0, 0x40));
    painter.drawPath(dravo::graphicsgenerator::pictograms::crown());
}

// A closed eye: the character is hidden from others.
void drawHidden(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0xd0, 0xe0), 1.5));
    painter.setBrush(Qt::NoBrush);
    const QRectF eye(1.5, size.height() / 4.0, size.width() - 3.0, size.height() / 2.0);
    painter.drawEllipse(eye);
    painter.drawLine(QPointF(2, size.height() - 2), QPointF(size.width() - 2, 2));
}

// A tick for a condition met, a cross for one that is not.
void drawYes(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0xc0, 0x50), 2.5));
    painter.drawPolyline(QPolygonF({ QPointF(3, size.height() / 2.0),
        QPointF(size.width() / 2.5, size.height() - 4.0), QPointF(size.width() - 3.0, 3) }));
}

void drawNo(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd8, 0x40, 0x40), 2.5));
    painter.drawLine(QPointF(3, 3), QPointF(size.width() - 3.0, size.height() - 3.0));
    painter.drawLine(QPointF(size.width() - 3.0, 3), QPointF(3, size.height() - 3.0));
}

// A store picture on its way: a faint ring with a bright quarter.
void drawLoading(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = std::max(1.5, size.width() / 8.0);
    const QRectF ring = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor(0x60, 0x68, 0x70), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(0xd0, 0xd8, 0xe0), pen));
    painter.drawArc(ring, 90 * 16, -90 * 16);
}

// A plain fill of one colour: the banner pieces of the account form (green for
// a complete part, grey else) and the blessings dialog's tiles.
std::function<void(QPainter &, const QSize &)> banner(QColor colour)
{
    return
        [colour](QPainter &painter, const QSize &size) { painter.fillRect(QRect(QPoint(), size), colour); };
}

// A tutorial picture: a framed scene in the hue of its hint, so that each
// hint shows a picture of its own.
std::function<void(QPainter &, const QSize &)> tutorialPicture(int hue)
{
    return [hue](QPainter &painter, const QSize &size) {
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0.0, QColor::fromHsv(hue, 120, 170));
        gradient.setColorAt(1.0, QColor::fromHsv(hue, 160, 70));
        painter.fillRect(QRect(QPoint(), size), gradient);
        painter.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 2));
        painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    };
}

// The frame of an object slot: a one-pixel border around a dark inside.
std::function<void(QPainter &, const QSize &)> slotFrame(QColor border)
{
    return [border](QPainter &painter, const QSize &size) {
        painter.fillRect(QRect(QPoint(), size), border);
        painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), QColor(0x20, 0x22, 0x26));
    };
}

// The picture of an empty inventory slot: a square in the slot's own hue,
// so that each empty slot can be told from the others and from an object,
// with the name of what belongs in it.
std::function<void(QPainter &, const QSize &)> emptySlotPicture(int hue, const QString &caption)
{
    return [hue, caption](QPainter &painter, const QSize &size) {
        const QRect area(QPoint(4, 4), size - QSize(8, 8));
        painter.fillRect(area, QColor::fromHsv(hue, 90, 110));
        // What belongs in the slot, low in the square, so that its middle
        // keeps the slot's own colour.
        QFont font = painter.font();
        font.setPixelSize(8);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor::fromHsv(hue, 40, 230));
        painter.drawText(area.adjusted(0, 0, 0, -1), Qt::AlignHCenter | Qt::AlignBottom, caption);
    };
}

// A small badge with a pictogram of what it stands for, in white on the
// badge's colour, as large as the badge's shorter side leaves room for: the
// dialogs' and widgets' icons. A letter there would read as text.
std::function<void(QPainter &, const QSize &)> pictogramBadge(
    QColor colour, dravo::graphicsgenerator::pictograms::TPictogram pictogram)
{
    return [colour, pictogram](QPainter &painter, const QSize &size) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour.darker(170), 1));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 2, 2);
        if (pictogram == nullptr)
            return;
        // A pixel of the badge around the pictogram at the smallest sizes.
        const double side = std::min(size.width(), size.height()) * (size.height() < 16 ? 1.0 : 0.8) - 2.0;
        // White on the small icons; on a large backdrop a lighter shade of
        // its own colour, so that what is laid over it still stands out,
        // and a dark one on a light badge.
        const bool lightBadge = colour.lightness() > 170;
        painter.setPen(Qt::NoPen);
        painter.setBrush(lightBadge   ? colour.darker(250)
                : size.height() >= 24 ? colour.lighter(170)
                                      : QColor(Qt::white));
        painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
        painter.scale(side, side);
        painter.drawPath(pictogram());
    };
}

// The frame of an imbuement's slot in the tracker: one pixel, light above
// and left when it stands out (empty), dark there when it is sunk (in use),
// around a dark inside.
std::function<void(QPainter &, const QSize &)> bevelledFrame(bool raised)
{
    return [raised](QPainter &painter, const QSize &size) {
        const QColor light(0x78, 0x84, 0x94);
        const QColor dark(0x10, 0x14, 0x18);
        painter.fillRect(QRect(QPoint(), size), raised ? dark : light);
        painter.fillRect(QRect(QPoint(), size - QSize(1, 1)), raised ? light : dark);
        painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), QColor(0x20, 0x22, 0x26));
    };
}

// The highscores' paging arrows: a badge with a triangle pointing left, and
// a bar before it on the arrow that goes to the first page. The dialog shows
// them mirrored for the next and the last page.
std::function<void(QPainter &, const QSize &)> pagingArrow(QColor colour, QColor arrow, bool toTheEnd)
{
    return [colour, arrow, toTheEnd](QPainter &painter, const QSize &size) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour.darker(170), 1));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 2, 2);
        const qreal width = size.width();
        const qreal height = size.height();
        const qreal tip = toTheEnd ? width * 0.42 : width * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(arrow);
        painter.drawPolygon(QPolygonF({ QPointF(tip, height / 2), QPointF(width * 0.75, height * 0.22),
            QPointF(width * 0.75, height * 0.78) }));
        if (toTheEnd)
            painter.drawRect(QRectF(width * 0.22, height * 0.22, width * 0.14, height * 0.56));
    };
}

// A round coin of one colour with a darker rim: the store's currencies.
std::function<void(QPainter &, const QSize &)> coinPicture(QColor colour)
{
    return [colour](QPainter &painter, const QSize &size) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour.darker(160), 1));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    };
}

// A cut stone in the frame: its outline with the given number of corners,
// `scale` of the frame large, a lighter table in its middle and a glint.
void drawGem(QPainter &painter, const QRectF &frame, const QColor &stone, int corners, double scale)
{
    const QPointF centre = frame.center();
    const double radius = std::min(frame.width(), frame.height()) / 2.0 * scale;
    QPolygonF outline;
    QPolygonF table;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 6.2832 * corner / corners - 1.5708;
        const QPointF towards(std::cos(angle) * radius, std::sin(angle) * radius);
        outline << centre + towards;
        table << centre + towards * 0.5;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(stone.darker(250), 1.0));
    painter.setBrush(stone);
    painter.drawPolygon(outline);
    painter.setPen(QPen(stone.darker(150), 1.0));
    painter.setBrush(stone.lighter(135));
    painter.drawPolygon(table);
    for (int corner = 0; corner < corners; ++corner)
        painter.drawLine(table.at(corner), outline.at(corner));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(centre - QPointF(radius * 0.35, radius * 0.4), QSizeF(2.5, 2.5)));
    painter.restore();
}

// A shield in the hue filling the cell, flat on top and pointed below, with a
// dark outline and a light boss: readable as a flag on any ground.
void drawShield(QPainter &painter, const QRect &frame, const QColor &hue)
{
    const QRectF box = QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal shoulder = box.top() + box.height() * 0.55;
    QPainterPath shield;
    shield.moveTo(box.topLeft());
    shield.lineTo(box.topRight());
    shield.lineTo(box.right(), shoulder);
    shield.lineTo(box.center().x(), box.bottom());
    shield.lineTo(box.left(), shoulder);
    shield.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    painter.setBrush(hue);
    painter.drawPath(shield);
    const qreal boss = std::max<qreal>(1.5, box.width() / 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    painter.drawEllipse(QPointF(box.center().x(), box.top() + box.height() * 0.4), boss, boss);
    painter.restore();
}

// The pictures of powers, one to a cell of a strip in turn: the ones a
// character gains by imbuing (a leech of life, of mana, a critical hit, an
// element's damage or protection, more skill) or by resting.
struct TPowerPicture {
    dravo::graphicsgenerator::pictograms::TPictogram pictogram;
    QColor colour;
};

const std::vector<TPowerPicture> &powerPictures()
{
    namespace pictograms = dravo::graphicsgenerator::pictograms;
    static const std::vector<TPowerPicture> pictures { { pictograms::heart, QColor(0xc0, 0x40, 0x50) },
        { pictograms::sparkles, QColor(0x50, 0x60, 0xc0) }, { pictograms::drop, QColor(0xa0, 0x20, 0x30) },
        { pictograms::target, QColor(0xc0, 0x90, 0x30) }, { pictograms::flame, QColor(0xd0, 0x60, 0x20) },
        { pictograms::lightning, QColor(0x80, 0x50, 0xc0) }, { pictograms::shield, QColor(0x50, 0x80, 0x90) },
        { pictograms::sword, QColor(0x80, 0x80, 0x88) }, { pictograms::clover, QColor(0x40, 0x90, 0x50) },
        { pictograms::sun, QColor(0xc0, 0xa0, 0x30) }, { pictograms::eye, QColor(0x40, 0x90, 0xa0) } };
    return pictures;
}

// A strip of cells told apart by hue, each `cell` large: filled, a dark rim
// around a filled square with a light centre; only a rim in the hue, clear
// inside, for frames laid over an object; gems, a hue to three of them; or a
// shield.
std::function<void(QPainter &, const QSize &)> cellStrip(
    QSize cell, int hueStep, dravo::graphicsgenerator::ECellStyle style)
{
    return [cell, hueStep, style](QPainter &painter, const QSize &size) {
        const int side = std::min(cell.width(), cell.height());
        for (int index = 0; index < size.width() / cell.width(); ++index) {
            const QRect frame(QPoint(index * cell.width(), 0), cell);
            const QColor hue = QColor::fromHsv(index * hueStep % 360, 200, 220);
            if (style == dravo::graphicsgenerator::ECellStyle::Gem) {
                const int grade = index % 3;
                drawGem(painter, frame, QColor::fromHsv(index / 3 * hueStep % 360, 190, 210), 4 + 2 * grade,
                    0.6 + 0.17 * grade);
                continue;
            }
            if (style == dravo::graphicsgenerator::ECellStyle::Shield) {
                drawShield(painter, frame, hue);
                continue;
            }
            if (style == dravo::graphicsgenerator::ECellStyle::Pictogram) {
                const std::vector<TPowerPicture> &pictures = powerPictures();
                const std::size_t turn = static_cast<std::size_t>(index) / pictures.size();
                const TPowerPicture &picture = pictures[static_cast<std::size_t>(index) % pictures.size()];
                // Cells that come round to a picture again are a shade darker each time.
                painter.save();
                painter.translate(frame.topLeft());
                pictogramBadge(picture.colour.darker(100 + 15 * static_cast<int>(turn)), picture.pictogram)(
                    painter, cell);
                painter.restore();
                continue;
            }
            if (style == dravo::graphicsgenerator::ECellStyle::Rim) {
                const int rim = std::max(1, side / 12);
                painter.fillRect(frame, hue);
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.fillRect(frame.adjusted(rim, rim, -rim, -rim), Qt::transparent);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                continue;
            }
            painter.fillRect(frame, QColor(0x10, 0x10, 0x10));
            painter.fillRect(frame.adjusted(1, 1, -1, -1), hue);
            painter.fillRect(
                QRect(frame.center() - QPoint(side / 6, side / 6), QSize(side / 3 + 1, side / 3 + 1)),
                QColor(0xf0, 0xf0, 0xf0));
        }
    };
}

// The dragon that a few dialogs wear on their top edge, in eight frames of
// 192 by 48 pixels on a clear ground: a red dragon seen from the side,
// facing right, with a horned head on a raised neck, four clawed legs, a
// tail that ends in a spade and two bat wings, outlined in gold so that
// each part stands out on a dark dialog. The wings beat from high above the
// back to level with it and up again; the tail swings a quarter beat
// behind, so that the way up differs from the way down.
void drawDragonHeaderStrip(QPainter &painter, const QSize &size)
{
    constexpr int Frames = 8;
    const int width = size.width() / Frames;
    const QColor scales(0xb8, 0x2c, 0x22);
    const QPen outline(QColor(0xd8, 0xb0, 0x50), 1.2);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < Frames; ++frame) {
        painter.save();
        painter.translate(frame * width, 0);
        const double up = (1 + std::cos(frame * 2 * M_PI / Frames)) / 2;
        const double tip = 1 + 19 * (1 - up);
        const auto wing = [tip](double shoulder, double reach) {
            // Leading edge from the shoulder over the elbow to the tip, then
            // the membrane in three scallops back to the body.
            QPainterPath path;
            path.moveTo(shoulder, 27);
            path.lineTo(shoulder - reach * 0.35, (tip + 27) / 2 - 3);
            path.lineTo(shoulder - reach, tip);
            path.quadTo(shoulder - reach * 0.8, tip + 10, shoulder - reach * 0.7, 22);
            path.quadTo(shoulder - reach * 0.55, 24, shoulder - reach * 0.45, 28);
            path.quadTo(shoulder - reach * 0.3, 27, shoulder - reach * 0.15, 30);
            path.closeSubpath();
            return path;
        };
        painter.setPen(outline);
        // The far wing behind the body, darker.
        painter.setBrush(scales.darker(170));
        painter.drawPath(wing(112, 34));
        // Tail with its spade.
        const double swing = 4 * std::sin(frame * 2 * M_PI / Frames);
        QPainterPath tail;
        tail.moveTo(70, 30);
        tail.quadTo(44, 40 + swing, 20, 28 - swing);
        tail.lineTo(22, 32 - swing);
        tail.quadTo(46, 45 + swing, 72, 37);
        tail.closeSubpath();
        QPainterPath spade;
        spade.moveTo(21, 30 - swing);
        spade.lineTo(10, 24 - swing);
        spade.lineTo(12, 34 - swing);
        spade.closeSubpath();
        painter.setBrush(scales);
        painter.drawPath(tail);
        painter.drawPath(spade);
        // Legs, each ending in three claws.
        for (const double hip : { 72.0, 80.0, 100.0, 108.0 }) {
            QPainterPath leg;
            leg.moveTo(hip - 3, 34);
            leg.lineTo(hip - 4, 44);
            leg.lineTo(hip + 4, 46);
            leg.lineTo(hip + 1, 42);
            leg.lineTo(hip + 3, 34);
            leg.closeSubpath();
            painter.setBrush(hip == 72.0 || hip == 100.0 ? scales.darker(140) : scales);
            painter.drawPath(leg);
        }
        // Body, neck and head with its horn, jaw and eye.
        QPainterPath body;
        body.addEllipse(QPointF(90, 32), 24, 7);
        QPainterPath neck;
        neck.moveTo(104, 28);
        neck.quadTo(122, 24, 130, 13);
        neck.lineTo(138, 18);
        neck.quadTo(126, 32, 110, 37);
        neck.closeSubpath();
        QPainterPath head;
        head.moveTo(128, 12);
        head.lineTo(122, 5);
        head.lineTo(134, 10);
        head.lineTo(152, 12);
        head.lineTo(166, 16);
        head.lineTo(152, 18);
        head.lineTo(162, 22);
        head.lineTo(140, 22);
        head.lineTo(130, 19);
        head.closeSubpath();
        painter.setBrush(scales);
        painter.drawPath(body.united(neck).united(head));
        // The near wing over the body, lighter.
        painter.setBrush(QColor(0xd8, 0x60, 0x38));
        painter.drawPath(wing(104, 46));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf0, 0xd0, 0x40));
        painter.drawEllipse(QPointF(145, 14), 1.5, 1.5);
        painter.restore();
    }
}

// The frames of Purchase Complete's button, each 108 pixels square: a blue
// button with a golden gift on it. Idle, the gift rattles, less and less,
// until it rests at the loop's end; pressed, the button is darker, the gift sits
// lower and shrinks as a star grows behind it, frame by frame.
constexpr int PurchaseCompleteFrameSide = 108;
std::function<void(QPainter &, const QSize &)> purchaseCompleteStrip(bool pressed)
{
    return [pressed](QPainter &painter, const QSize &size) {
        constexpr double IdleTilts[] = { -8, 8, -5, 5, -2, 0 };
        const QColor face = pressed ? QColor(0x24, 0x58, 0xa8) : QColor(0x30, 0x74, 0xd0);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int frame = 0; frame < size.width() / PurchaseCompleteFrameSide; ++frame) {
            painter.save();
            painter.translate(frame * PurchaseCompleteFrameSide, 0);
            QLinearGradient gradient(0, 4, 0, PurchaseCompleteFrameSide - 4);
            gradient.setColorAt(0.0, face.lighter(125));
            gradient.setColorAt(1.0, face.darker(130));
            painter.setPen(QPen(face.darker(250), 2));
            painter.setBrush(gradient);
            painter.drawRoundedRect(QRectF(4, 4, 100, 100), 10, 10);
            const double centre = PurchaseCompleteFrameSide / 2.0;
            painter.translate(centre, centre + (pressed ? 3 : 0));
            if (pressed) {
                const double grown = 48 + 5.0 * frame;
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0xff, 0xf4, 0xc0, 200));
                painter.save();
                painter.translate(-grown / 2, -grown / 2);
                painter.scale(grown, grown);
                painter.drawPath(pictograms::star());
                painter.restore();
            } else {
                painter.rotate(IdleTilts[frame % std::size(IdleTilts)]);
            }
            const double giftSide = pressed ? 60 - 2.0 * frame : 60;
            painter.translate(-giftSide / 2, -giftSide / 2);
            painter.scale(giftSide, giftSide);
            painter.setPen(QPen(QColor(0x60, 0x40, 0x10), 0.03));
            painter.setBrush(QColor(0xf0, 0xc8, 0x50));
            painter.drawPath(pictograms::gift());
            painter.restore();
        }
    };
}

// The blessings button in one of its colours: a framed face with a cross;
// pressed, it is darker and the cross sits one pixel lower.
std::function<void(QPainter &, const QSize &)> blessingsButton(QColor colour, bool pressed)
{
    return [colour, pressed](QPainter &painter, const QSize &size) {
        const QColor face = pressed ? colour.darker(140) : colour;
        painter.fillRect(QRect(QPoint(), size), face.darker(200));
        painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), face);
        const int shift = pressed ? 1 : 0;
        const QPoint centre(size.width() / 2, size.height() / 2 + shift);
        painter.fillRect(QRect(centre.x() - 1, centre.y() - 4, 2, 8), Qt::white);
        painter.fillRect(QRect(centre.x() - 3, centre.y() - 2, 6, 2), Qt::white);
    };
}

// The chat tab bar's scroll buttons: a framed face with an arrow pointing to
// the hidden tabs, its colour telling whether one of them has news.
std::function<void(QPainter &, const QSize &)> consoleScrollButton(bool left, QColor colour, bool pressed)
{
    return [left, colour, pressed](QPainter &painter, const QSize &size) {
        const QColor face = pressed ? colour.darker(140) : colour;
        painter.fillRect(QRect(QPoint(), size), face.darker(200));
        painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const qreal shift = pressed ? 1.0 : 0.0;
        const qreal middle = size.height() / 2.0 + shift;
        const qreal tip = left ? size.width() * 0.3 : size.width() * 0.7;
        const qreal back = left ? size.width() * 0.65 : size.width() * 0.35;
        painter.drawPolygon(QPolygonF({ QPointF(tip + shift, middle), QPointF(back + shift, middle - 4),
            QPointF(back + shift, middle + 4) }));
    };
}

// The mouse cursors, 32 × 32 pixels a frame: an arrow whose tip is the hot
// spot in the top left corner, with a badge in the colour of the action; the
// animated ones are strips of frames in which the badge grows and shrinks.
constexpr int CursorSide = 32;

void drawArrow(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({ QPointF(0.5, 0.5), QPointF(0.5, 16), QPointF(4.5, 12), QPointF(7.5, 18.5),
        QPointF(10, 17.5), QPointF(7, 11.5), QPointF(12, 11.5) }));
}

// A red ring with a bar across, drawn over a cursor whose action is refused.
void drawRejectMark(QPainter &painter, const QPointF &centre)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 6, 6);
    painter.drawLine(centre + QPointF(-4, 4), centre + QPointF(4, -4));
}

void drawCrosshair(QPainter &painter)
{
    // Centred on the hot spot (9, 9).
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(QPointF(9.5, 9.5), 6, 6);
    painter.drawLine(QPointF(9.5, 1), QPointF(9.5, 18));
    painter.drawLine(QPointF(1, 9.5), QPointF(18, 9.5));
}

// A double arrow through the hot spot, (9, 4) lying, (4, 9) standing.
void drawResizeArrow(QPainter &painter, bool vertical)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (vertical)
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF(
        { QPointF(0.5, 4.5), QPointF(4.5, 0.5), QPointF(4.5, 3), QPointF(13.5, 3), QPointF(13.5, 0.5),
            QPointF(18.5, 4.5), QPointF(13.5, 8.5), QPointF(13.5, 6), QPointF(4.5, 6), QPointF(4.5, 8.5) }));
}

void drawLens(QPainter &painter)
{
    // The glass centred on the hot spot (6, 6), the handle to the lower right.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x60, 0x40, 0x20), 3));
    painter.drawLine(QPointF(10, 10), QPointF(17, 17));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(0xc0, 0xe0, 0xff, 0xc0));
    painter.drawEllipse(QPointF(6.5, 6.5), 5, 5);
}

std::function<void(QPainter &, int)> arrowWithBadge(QColor badge, int frames)
{
    return [badge, frames](QPainter &painter, int frame) {
        drawArrow(painter);
        if (!badge.isValid())
            return;
        // Over the strip the badge swells by up to three pixels and back.
        const double swell = frames > 1 ? 3.0 * std::sin(M_PI * frame / frames) : 0.0;
        painter.setPen(QPen(badge.darker(170), 1));
        painter.setBrush(badge);
        painter.drawEllipse(QPointF(20, 20), 5 + swell, 5 + swell);
    };
}

struct CursorRow {
    const char *name;
    // 1 for a still cursor.
    int frames;
    std::function<void(QPainter &, int)> draw;
};

std::vector<CursorRow> cursorRows()
{
    const auto rejected = [](std::function<void(QPainter &, int)> draw, QPointF mark) {
        return [draw, mark](QPainter &painter, int frame) {
            draw(painter, frame);
            drawRejectMark(painter, mark);
        };
    };
    const auto still = [](void (*draw)(QPainter &)) {
        return [draw](QPainter &painter, int) { draw(painter); };
    };
    return {
        { "attack", 4, arrowWithBadge(QColor(0xd0, 0x30, 0x30), 4) },
        { "crosshair", 1, still(drawCrosshair) },
        { "crosshair-reject", 1, rejected(still(drawCrosshair), { 22, 22 }) },
        { "default", 1, arrowWithBadge(QColor(), 1) },
        { "default-reject", 1, rejected(arrowWithBadge(QColor(), 1), { 22, 22 }) },
        { "look", 4, arrowWithBadge(QColor(0x40, 0x90, 0xe0), 4) },
        { "open", 4, arrowWithBadge(QColor(0xc0, 0x90, 0x40), 4) },
        { "reject", 1, rejected([](QPainter &, int) {}, { 8, 8 }) },
        { "resize-horizontal", 1, [](QPainter &painter, int) { drawResizeArrow(painter, false); } },
        { "resize-vertical", 1, [](QPainter &painter, int) { drawResizeArrow(painter, true); } },
        { "talk", 4, arrowWithBadge(QColor(0xf0, 0xf0, 0xf0), 4) },
        { "use", 4, arrowWithBadge(QColor(0x40, 0xb0, 0x50), 4) },
        { "walk", 4, arrowWithBadge(QColor(0xe0, 0xd0, 0x40), 4) },
        { "lenshelp", 1, still(drawLens) },
        { "pointinghand", 1, arrowWithBadge(QColor(0xf0, 0xc0, 0x90), 1) },
        { "quick-loot", 4, arrowWithBadge(QColor(0xd8, 0xb0, 0x50), 4) },
    };
}

// A ring behind a minimap marker that was changed a moment ago.
void drawMarkerHighlight(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0xe0, 0x40), 2));
    painter.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
}

// The minimap's crosshair over the player: a plus with a contrasting rim.
std::function<void(QPainter &, const QSize &)> crosshair(QColor colour, QColor rim)
{
    return [colour, rim](QPainter &painter, const QSize &size) {
        const int middle = size.width() / 2;
        painter.fillRect(middle - 1, 0, 3, size.height(), rim);
        painter.fillRect(0, middle - 1, size.width(), 3, rim);
        painter.fillRect(middle, 1, 1, size.height() - 2, colour);
        painter.fillRect(1, middle, size.width() - 2, 1, colour);
    };
}

// The compass rose with one of its eight directions lit, or none for
// "idle"; its middle stays clear so that the time of day shows through.
std::function<void(QPainter &, const QSize &)> compassRose(int litX, int litY)
{
    return [litX, litY](QPainter &painter, const QSize &size) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(QPointF(0, 0), QSizeF(size));
        painter.setPen(QPen(QColor(0x80, 0x88, 0x90), 6));
        painter.drawEllipse(bounds.adjusted(3, 3, -3, -3));
        const QPointF centre = bounds.center();
        const double reach = size.width() / 2.0 - 3;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const double length = std::sqrt(double(dx * dx + dy * dy));
                const QPointF tip = centre + QPointF(dx / length, dy / length) * reach;
                painter.setPen(Qt::NoPen);
                painter.setBrush(
                    dx == litX && dy == litY ? QColor(0xf0, 0xd0, 0x60) : QColor(0xb0, 0xb8, 0xc0));
                painter.drawEllipse(tip, 3.5, 3.5);
            }
        }
    };
}

// The time of day behind the rose, from noon over midnight to noon: bright
// at both ends, dark in the middle.
void drawTimeStrip(QPainter &painter, const QSize &size)
{
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0.0, QColor(0x70, 0xb0, 0xe8));
    gradient.setColorAt(0.5, QColor(0x08, 0x10, 0x30));
    gradient.setColorAt(1.0, QColor(0x70, 0xb0, 0xe8));
    painter.fillRect(QRect(QPoint(), size), gradient);
}

// Every other pixel darkened, tiled over a blessing that has no charges left.
void drawDither(QPainter &painter, const QSize &size)
{
    for (int y = 0; y < size.height(); ++y)
        for (int x = (y % 2); x < size.width(); x += 2)
            painter.fillRect(x, y, 1, 1, QColor(0, 0, 0, 0x90));
}

// The line from a parent row down and across to its child in a tree.
void drawBranch(QPainter &painter, const QSize &size)
{
    const QColor line(0x90, 0x98, 0xa0);
    const int middle = size.height() / 2;
    painter.fillRect(3, 0, 1, middle + 1, line);
    painter.fillRect(3, middle, size.width() - 3, 1, line);
}

// The fill of a status bar, stretched over its filled part: the hue of the
// bar, lighter along one edge, across the bar's thickness.
std::function<void(QPainter &, const QSize &)> barFill(QColor colour, bool vertical)
{
    return [colour, vertical](QPainter &painter, const QSize &size) {
        QLinearGradient gradient(0, 0, vertical ? size.width() : 0, vertical ? 0 : size.height());
        gradient.setColorAt(0.0, colour.lighter(140));
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(1.0, colour.darker(130));
        painter.fillRect(QRect(QPoint(), size), gradient);
    };
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir output(QString::fromLocal8Bit(argv[1]));

    const std::vector<ImageRow> rows = {
        { "images/startscreen/background.png", { 64, 64 }, drawBackground },
        { "images/startscreen/logo.png", { 160, 160 }, drawLogo },
        { "images/minimap/markers.png", { 20 * 20, 20 }, drawMarkerStrip },
        { "images/minimap/background-for-highlighting-markers.png", { 16, 16 }, drawMarkerHighlight },
        { "images/automap-crosshair-dark.png", { 11, 11 }, crosshair(Qt::black, Qt::white) },
        { "images/automap-crosshair-light.png", { 11, 11 }, crosshair(Qt::white, Qt::black) },
        { "images/timedisplay-scroll.png", { 108, 54 }, drawTimeStrip },
        { "images/spells/action-bar-cooldown.png",
            { shared::CooldownPieFrameSize * shared::CooldownPieFrameCount, shared::CooldownPieFrameSize },
            drawCooldown },
        { "images/premium/icon-premium.png", { 16, 16 }, drawPremium },
        { "images/premium/icon-nopremium.png", { 16, 16 }, drawNoPremium },
        { "images/maincharacter.png", { 16, 16 }, drawMainCharacter },
        { "images/premium/premium-icons-20x20.png", { 20 * 40, 20 },
            dravo::graphicsgenerator::drawPremiumFeatureStrip },
        { "images/premium/premium-icons-32x32.png", { 32 * 40, 32 },
            dravo::graphicsgenerator::drawPremiumFeatureStrip },
        { "images/icon-status-hidden.png", { 16, 16 }, drawHidden },
        { "images/icon-viewers.png", { 16, 16 }, drawHidden },
        { "images/icon-yes.png", { 16, 16 }, drawYes },
        { "images/icon-no.png", { 16, 16 }, drawNo },
        { "images/dynamic/dynamic-image-loading.png", { 32, 32 }, drawLoading },
        { "images/dynamic/dynamic-image-loading_13x13.png", { 13, 13 }, drawLoading },
        { "images/dynamic/dynamic-image-error.png", { 32, 32 }, drawNo },
        { "images/dynamic/dynamic-image-error_13x13.png", { 13, 13 }, drawNo },
        { "images/bannerleft.png", { 14, 40 }, banner(QColor(0x2a, 0x3d, 0x55)) },
        { "images/bannerright.png", { 14, 40 }, banner(QColor(0x2a, 0x3d, 0x55)) },
        { "images/banneraccountdatavalid.png", { 150, 40 }, banner(QColor(0x2f, 0x7d, 0x32)) },
        { "images/banneraccountdatainvalid.png", { 150, 40 }, banner(QColor(0x50, 0x58, 0x60)) },
        { "images/banneralldatavalid.png", { 150, 40 }, banner(QColor(0x3f, 0x9d, 0x42)) },
        { "images/banneralldatainvalid.png", { 150, 40 }, banner(QColor(0x60, 0x68, 0x70)) },
        { "images/bannercharacterdatavalid.png", { 150, 40 }, banner(QColor(0x2f, 0x7d, 0x32)) },
        { "images/bannercharacterdatainvalid.png", { 150, 40 }, banner(QColor(0x50, 0x58, 0x60)) },
        // The tile behind each blessing, and the pattern over one without charges.
        { "images/backdrop-dark-grey.png", { 66, 66 }, banner(QColor(0x2c, 0x2e, 0x32)) },
        { "images/ditherpattern.png", { 4, 4 }, drawDither },
        { "images/premium/illustration-welcomeback.png", { 128, 96 }, tutorialPicture(40) },
        { "images/skin/classic/client-dragon-logo-regular.png", { 96, 96 }, drawLogo },
        { "images/hierarchy-branch.png", { 12, 12 }, drawBranch },
    };
    const char *const vocations[] = { "knight", "paladin", "sorcerer", "druid" };
    const std::vector<std::pair<QString, QSize>> tutorialPictures = [&vocations] {
        std::vector<std::pair<QString, QSize>> pictures { { QStringLiteral("hint_01_alternativecontrols"),
                                                              { 320, 200 } },
            { QStringLiteral("crest"), { 96, 96 } }, { QStringLiteral("backdrop_combat"), { 400, 220 } },
            { QStringLiteral("backdrop_loot"), { 400, 220 } } };
        for (const char *vocation : vocations) {
            const QString name = QString::fromLatin1(vocation);
            pictures.push_back({ QStringLiteral("hint_vocationchange_") + name, { 320, 200 } });
            pictures.push_back({ QStringLiteral("hint_arrival_") + name, { 400, 240 } });
            pictures.push_back({ QStringLiteral("banner_") + name, { 200, 40 } });
            pictures.push_back({ QStringLiteral("backdrop_") + name, { 200, 120 } });
        }
        return pictures;
    }();

    // The battle list's title icons, its buttons and one picture per filter.
    const std::vector<std::pair<QString, std::function<void(QPainter &, const QSize &)>>> battleListIcons {
        { QStringLiteral("icon-battlelist"),
            pictogramBadge(QColor(0xb0, 0x30, 0x30), pictograms::crossedSwords) },
        { QStringLiteral("icon-battlelist-party-widget"),
            pictogramBadge(QColor(0x30, 0x90, 0x40), pictograms::shield) },
        { QStringLiteral("icon-battlelist-secondary-widget"),
            pictogramBadge(QColor(0x70, 0x78, 0x80), pictograms::crossedSwords) },
        { QStringLiteral("icon-additionalwidget"),
            pictogramBadge(QColor(0x30, 0x50, 0xa0), pictograms::plus) },
        { QStringLiteral("icon-configure"), pictogramBadge(QColor(0x60, 0x60, 0x70), pictograms::gear) },
        { QStringLiteral("icon-filter"), pictogramBadge(QColor(0x60, 0x60, 0x70), pictograms::funnel) },
    };
    const std::vector<std::pair<const char *, pictograms::TPictogram>> battleListFilters {
        { "players", pictograms::person }, { "knight", pictograms::sword }, { "paladin", pictograms::target },
        { "druid", pictograms::leaf }, { "sorcerer", pictograms::flame }, { "summon", pictograms::star },
        { "npc", pictograms::bubble }, { "monster", pictograms::paw }, { "skull", pictograms::skull },
        { "party", pictograms::shield }, { "own-guild", pictograms::flag }
    };

    // The store's gender buttons of an outfit for both genders: up, and down
    // while pressed or chosen.
    const std::vector<std::pair<QString, std::function<void(QPainter &, const QSize &)>>> genderButtons {
        { QStringLiteral("images/button-gendermale-up.png"),
            pictogramBadge(QColor(0x30, 0x50, 0xa0), pictograms::male) },
        { QStringLiteral("images/button-gendermale-down.png"),
            pictogramBadge(QColor(0x18, 0x28, 0x50), pictograms::male) },
        { QStringLiteral("images/button-genderfemale-up.png"),
            pictogramBadge(QColor(0xa0, 0x30, 0x70), pictograms::female) },
        { QStringLiteral("images/button-genderfemale-down.png"),
            pictogramBadge(QColor(0x50, 0x18, 0x38), pictograms::female) },
    };

    // The store's coins, its transferable coins, tournament coins, gold and
    // the reward wall's instant reward access.
    const std::vector<std::pair<QString, std::function<void(QPainter &, const QSize &)>>> coinIcons {
        { QStringLiteral("images/icon-dravocoin.png"), coinPicture(QColor(0xe0, 0xa0, 0x20)) },
        { QStringLiteral("images/icon-dravocointransferable.png"), coinPicture(QColor(0x40, 0xa0, 0xe0)) },
        { QStringLiteral("images/icon-currency-tournamentcoin.png"), coinPicture(QColor(0xa0, 0x50, 0xd0)) },
        { QStringLiteral("images/icon-goldcoin.png"), coinPicture(QColor(0xf0, 0xd0, 0x30)) },
        { QStringLiteral("images/icon-instantrewardaccess.png"), coinPicture(QColor(0x40, 0xc0, 0x70)) },
    };

    // The highscores' paging arrows, enabled and disabled.
    const QColor pagingColour(0x70, 0x88, 0xa8);
    const QColor disabledPagingColour(0x48, 0x50, 0x5c);
    const std::vector<std::pair<QString, std::function<void(QPainter &, const QSize &)>>> pagingArrows {
        { QStringLiteral("images/icon-arrowskip.png"), pagingArrow(pagingColour, Qt::white, true) },
        { QStringLiteral("images/icon-arrow.png"), pagingArrow(pagingColour, Qt::white, false) },
        { QStringLiteral("images/icon-arrowskip-disabled.png"),
            pagingArrow(disabledPagingColour, QColor(0x90, 0x98, 0xa0), true) },
        { QStringLiteral("images/icon-arrow-disabled.png"),
            pagingArrow(disabledPagingColour, QColor(0x90, 0x98, 0xa0), false) },
    };

    QFile collection(output.filePath(QStringLiteral("graphics.qrc")));
    if (!collection.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream listing(&collection);
    listing << "<RCC>\n    <qresource prefix=\"/\">\n";
    const auto write = [&](const QString &path, const QSize &size,
                           const std::function<void(QPainter &, const QSize &)> &draw) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        draw(painter, size);
        painter.end();
        output.mkpath(QFileInfo(path).path());
        listing << "        <file>" << path << "</file>\n";
        return image.save(output.filePath(path));
    };
    for (const auto &[path, draw] : genderButtons)
        if (!write(path, { 22, 22 }, draw))
            return 1;
    for (const auto &[path, draw] : coinIcons)
        if (!write(path, { 12, 12 }, draw))
            return 1;
    for (const auto &[path, draw] : pagingArrows)
        if (!write(path, { 16, 16 }, draw))
            return 1;
    for (const ImageRow &row : rows)
        if (!write(QString::fromLatin1(row.path), row.size, row.draw))
            return 1;
    int hue = 0;
    for (const auto &[name, size] : tutorialPictures) {
        if (!write(QStringLiteral("images/tutorial/%1.png").arg(name), size, tutorialPicture(hue)))
            return 1;
        hue = (hue + 23) % 360;
    }
    if (!write(QStringLiteral("images/containerslot.png"), { 34, 34 }, slotFrame(QColor(0x50, 0x54, 0x5c))) ||
        !write(QStringLiteral("images/containerslot-goldenborder.png"), { 34, 34 },
            slotFrame(QColor(0xd8, 0xb0, 0x50))))
        return 1;
    const std::pair<const char *, const char *> inventorySlots[] = { { "head", "Head" }, { "neck", "Neck" },
        { "back", "Back" }, { "torso", "Body" }, { "right-hand", "Hand" }, { "left-hand", "Hand" },
        { "legs", "Legs" }, { "feet", "Feet" }, { "finger", "Ring" }, { "hip", "Belt" },
        { "store-inbox", "Inbox" } };
    int slotHue = 0;
    for (const auto &[slot, caption] : inventorySlots) {
        if (!write(QStringLiteral("images/inventory-%1.png").arg(QLatin1String(slot)), { 32, 32 },
                emptySlotPicture(slotHue, QLatin1String(caption))))
            return 1;
        slotHue += 360 / 11;
    }
    for (const auto &[name, draw] : battleListIcons)
        if (!write(QStringLiteral("images/skin/classic/%1.png").arg(name), { 12, 12 }, draw))
            return 1;
    int filterHue = 0;
    for (const auto &[postfix, pictogram] : battleListFilters) {
        if (!write(QStringLiteral("images/skin/classic/icon-battlelist-%1.png").arg(QLatin1String(postfix)),
                { 18, 18 }, pictogramBadge(QColor::fromHsv(filterHue, 120, 150), pictogram)))
            return 1;
        filterHue = (filterHue + 31) % 360;
    }
    for (const dravo::graphicsgenerator::TStripPicture &strip : dravo::graphicsgenerator::stripPictures()) {
        if (!write(QString::fromLatin1(strip.path), { strip.cell.width() * strip.count, strip.cell.height() },
                cellStrip(strip.cell, strip.hueStep, strip.style)))
            return 1;
    }
    if (!write(
            QStringLiteral("animations/animation-dragonheader.png"), { 192 * 8, 48 }, drawDragonHeaderStrip))
        return 1;
    for (const auto &[path, frames, pressed] :
        { std::tuple { "animations/animation-purchasecomplete-idle.png", 6, false },
            std::tuple { "animations/animation-purchasecomplete-pressed.png", 13, true } }) {
        if (!write(QString::fromLatin1(path),
                { PurchaseCompleteFrameSide * frames, PurchaseCompleteFrameSide },
                purchaseCompleteStrip(pressed)))
            return 1;
    }
    if (!write(QStringLiteral("animations/button-store-animation.png"),
            { dravo::graphicsgenerator::GlintStripCell.width() * dravo::graphicsgenerator::GlintStripFrames,
                dravo::graphicsgenerator::GlintStripCell.height() },
            dravo::graphicsgenerator::drawGlintStrip))
        return 1;
    for (const auto &[path, draw] : dravo::graphicsgenerator::buttonBarPictures())
        if (!write(QString::fromLatin1(path), dravo::graphicsgenerator::ButtonBarPictureSize, draw))
            return 1;
    for (const dravo::graphicsgenerator::TBadgePicture &picture : dravo::graphicsgenerator::badgePictures())
        if (!write(picture.path, picture.size, pictogramBadge(picture.colour, picture.pictogram)))
            return 1;
    for (const bool raised : { true, false }) {
        if (!write(raised ? QStringLiteral("images/1pixel-up-frame.png")
                          : QStringLiteral("images/1pixel-down-frame.png"),
                { 34, 34 }, bevelledFrame(raised)))
            return 1;
    }
    const std::vector<std::pair<const char *, QColor>> blessingColours { { "grey", QColor(0x80, 0x88, 0x90) },
        { "gold", QColor(0xd8, 0xb0, 0x50) }, { "green", QColor(0x40, 0xa8, 0x50) } };
    for (const auto &[name, colour] : blessingColours) {
        for (const bool pressed : { false, true }) {
            if (!write(QStringLiteral("images/blessings/button-blessings-%1-%2.png")
                           .arg(QLatin1String(name),
                               pressed ? QStringLiteral("pressed") : QStringLiteral("idle")),
                    { 18, 14 }, blessingsButton(colour, pressed)))
                return 1;
        }
    }
    const std::vector<std::pair<const char *, QColor>> consoleButtonStates { { "idle",
                                                                                 QColor(0x3a, 0x4c, 0x60) },
        { "update", QColor(0x8a, 0x64, 0x30) }, { "flash", QColor(0xe0, 0x90, 0x20) } };
    for (const bool left : { true, false }) {
        for (const auto &[state, colour] : consoleButtonStates) {
            for (const bool pressed : { false, true }) {
                if (!write(QStringLiteral("images/console-button%1-%2-%3.png")
                               .arg(left ? QStringLiteral("left") : QStringLiteral("right"),
                                   QLatin1String(state),
                                   pressed ? QStringLiteral("down") : QStringLiteral("up")),
                        { 18, 22 }, consoleScrollButton(left, colour, pressed)))
                    return 1;
            }
        }
    }
    for (const CursorRow &cursor : cursorRows()) {
        const auto drawStrip = [&cursor](QPainter &painter, const QSize &) {
            for (int frame = 0; frame < cursor.frames; ++frame) {
                painter.save();
                painter.translate(frame * CursorSide, 0);
                painter.setClipRect(0, 0, CursorSide, CursorSide);
                cursor.draw(painter, frame);
                painter.restore();
            }
        };
        if (!write(QStringLiteral("cursors/cursor-%1.png").arg(QLatin1String(cursor.name)),
                { CursorSide * cursor.frames, CursorSide }, drawStrip))
            return 1;
    }
    // The status bar's hit points in the colour of their share, from green
    // when full to dark red, and its mana; small and large, lying and standing.
    const std::vector<std::pair<const char *, QColor>> hitpointFills { { "100", QColor(0x30, 0xb0, 0x40) },
        { "95", QColor(0x70, 0xb0, 0x30) }, { "60", QColor(0xc0, 0xb0, 0x30) },
        { "30", QColor(0xd0, 0x70, 0x20) }, { "10", QColor(0xc0, 0x30, 0x30) },
        { "4", QColor(0x80, 0x10, 0x10) } };
    for (const bool large : { false, true }) {
        for (const bool vertical : { false, true }) {
            const int thickness = large ? 25 : 12;
            const QSize size = vertical ? QSize(thickness, 96) : QSize(96, thickness);
            const QString sizeWord = QLatin1String(large ? "large" : "small");
            const QString suffix = vertical ? QStringLiteral("-vertical") : QString();
            for (const auto &[share, colour] : hitpointFills) {
                if (!write(QStringLiteral("images/progressbar-%1-%2%3.png")
                               .arg(sizeWord, QLatin1String(share), suffix),
                        size, barFill(colour, vertical)))
                    return 1;
            }
            if (!write(QStringLiteral("images/progressbar-blue-%1%2.png").arg(sizeWord, suffix), size,
                    barFill(QColor(0x30, 0x50, 0xd0), vertical)))
                return 1;
        }
    }
    const char *const roseDirections[3][3] = { { "nw", "n", "ne" }, { "w", "idle", "e" },
        { "sw", "s", "se" } };
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!write(QStringLiteral("images/automap-rose-%1.png")
                           .arg(QLatin1String(roseDirections[dy + 1][dx + 1])),
                    { 54, 54 }, compassRose(dx, dy)))
                return 1;
        }
    }
    listing << "    </qresource>\n</RCC>\n";
    return 0;
}
