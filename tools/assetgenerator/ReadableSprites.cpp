/*
 * Paints recognisable sprites in code, one small painter function for each kind of picture.
 * spriteRolesOf() first walks the appearances and notes for each sprite id which picture it shows
 * and which layer, pattern and animation phase it is; paintReadableSpritesheet() then looks up
 * each cell's id and draws that role into the sheet. Both single sprites and scaled object
 * pictures go through paintScaled(), which sets up a fresh canvas and finds the painter in one
 * table. The painters share no state besides the canvas, and their random detail depends on a seed
 * and fixed indices, not on the order of calls.
 */
#include "ReadableSprites.h"

#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace dravo::assetgenerator {

namespace {

namespace pb = protobuf::appearances;
namespace wo = dravo::worldobjects;
using P = wo::EPicture;

// Pictures are drawn in pixels of their sprite; a field is 32 of them a side,
// and a larger sprite covers its field with its bottom-right corner.
constexpr double Field = 32.0;

// A deterministic hash, so that every run paints the same pixels.
quint32 mixBits(quint32 value)
{
    // Unsigned arithmetic wraps, which the mixing relies on. Zero stays zero through all the
    // steps, so an all-zero input gives the lowest random value, 0.
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

double random01(quint32 a, quint32 b, quint32 c)
{
    // The multiplications bind before the exclusive ors, so each argument is spread by its own
    // factor first. Keeping 24 bits and dividing by 2^24 gives a value from 0 up to but never
    // reaching 1, which randomInt() and the array lookups count on.
    return static_cast<double>(mixBits(a * 73856093U ^ b * 19349663U ^ c * 83492791U) & 0xFFFFFFU) /
        static_cast<double>(0x1000000);
}

// Lightens with a positive amount and darkens with a negative one. The channels are clamped
// because QColor takes 0 to 255: red 240 with an amount of 30 ends at 255, not 270. Alpha is kept.
QColor shifted(const QColor &colour, int amount)
{
    return QColor(std::clamp(colour.red() + amount, 0, 255), std::clamp(colour.green() + amount, 0, 255),
        std::clamp(colour.blue() + amount, 0, 255), colour.alpha());
}

// Everything one picture needs to draw one sprite.
struct TCanvas {
    // The three references belong to the caller, so a canvas must not outlive the call that made
    // it. Painter and image are two ways to the same pixels: the painter follows its transform and
    // smoothing, while setPixelColor() on the image writes one raw pixel and ignores both.
    QPainter &painter;
    QImage &image;
    const TSpriteRole &role;
    // The seed of the sprite's variant.
    quint32 seed;

    // Holds no running state: the same i and j give the same number for the same seed. Painters
    // therefore use i for the shape being drawn and a different j for each of its properties;
    // reusing a j for a second property would tie the two together.
    double random(int i, int j = 0) const
    {
        return random01(seed, static_cast<quint32>(i), static_cast<quint32>(j));
    }
    // Gives 0 to bound - 1, so a bound of 4 can index an array of four. The bound must be
    // positive, as it is also the divisor.
    int randomInt(int i, int j, int bound) const { return static_cast<int>(random(i, j) * bound) % bound; }
};

// Every pixel of the sprite in the base colour, lighter or darker at random.
void speckle(TCanvas &c, const QColor &base, int spread)
{
    // Overwrites the pixels outright, alpha included, so a painter has to call this before it
    // draws anything else. It goes by the image's real size and so fills a scaled picture as well.
    for (int y = 0; y < c.image.height(); ++y) {
        for (int x = 0; x < c.image.width(); ++x) {
            // The row is offset by 1000 to keep these draws apart from the small j values the
            // painters use for their details. With a spread of 14, a random value of 0.75 gives 7,
            // and 0 gives -14.
            const int amount = static_cast<int>((c.random(x, y + 1000) - 0.5) * 2.0 * spread);
            c.image.setPixelColor(x, y, shifted(base, amount));
        }
    }
}

// A fully transparent outline, the default, means no outline at all. The pen and brush stay set
// afterwards, so a painter that then draws directly has to choose its own. An outline is centred
// on the edge and reaches half a pixel beyond the rectangle.
void fillRect(TCanvas &c, const QRectF &rect, const QColor &fill, const QColor &outline = Qt::transparent)
{
    c.painter.setPen(outline.alpha() == 0 ? QPen(Qt::NoPen) : QPen(outline, 1.0));
    c.painter.setBrush(fill);
    c.painter.drawRect(rect);
}

void fillEllipse(TCanvas &c, const QRectF &rect, const QColor &fill, const QColor &outline = Qt::transparent)
{
    c.painter.setPen(outline.alpha() == 0 ? QPen(Qt::NoPen) : QPen(outline, 1.0));
    c.painter.setBrush(fill);
    c.painter.drawEllipse(rect);
}

// Changes the pen and leaves the brush alone. The round caps carry a thick line half its width
// past both ends.
void line(TCanvas &c, QPointF from, QPointF to, const QColor &colour, double width = 1.0)
{
    c.painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    c.painter.drawLine(from, to);
}

// Grounds.

void paintGrass(TCanvas &c)
{
    speckle(c, QColor(76, 142, 56), 14);
    for (int i = 0; i < 34; ++i) {
        const QPointF root(c.random(i, 1) * Field, c.random(i, 2) * Field);
        // Blades are 2 to 5 pixels high and grow upwards, hence the negative y below, with a lean
        // of up to one pixel to either side.
        const double height = 2.0 + c.random(i, 3) * 3.0;
        const QColor blade = c.random(i, 4) < 0.5 ? QColor(46, 104, 36) : QColor(118, 182, 76);
        line(c, root, root + QPointF(c.random(i, 5) * 2.0 - 1.0, -height), blade);
    }
}

void paintDirt(TCanvas &c)
{
    speckle(c, QColor(140, 104, 68), 14);
    for (int i = 0; i < 7; ++i) {
        // The range stops at 30 rather than 32 so that the light pixel, one to the right of the
        // corner, still falls inside a 32 pixel image.
        const QPointF at(c.random(i, 1) * 30.0, c.random(i, 2) * 30.0);
        fillEllipse(c, QRectF(at, QSizeF(2.5, 2.0)), QColor(110, 86, 64));
        c.image.setPixelColor(static_cast<int>(at.x()) + 1, static_cast<int>(at.y()), QColor(176, 150, 118));
    }
}

void paintSand(TCanvas &c)
{
    speckle(c, QColor(222, 202, 148), 10);
    for (int i = 0; i < 20; ++i) {
        c.image.setPixelColor(c.randomInt(i, 1, 32), c.randomInt(i, 2, 32),
            c.random(i, 3) < 0.5 ? QColor(188, 162, 108) : QColor(244, 232, 190));
    }
}

// Slabs of stone, two by two a field, with dark joints.
void paintStoneFloor(TCanvas &c)
{
    speckle(c, QColor(150, 150, 146), 8);
    for (int slab = 0; slab < 4; ++slab) {
        // The index unfolds to column and row: slab 3 is column 1, row 1, and starts at 16, 16.
        const QRectF rect((slab % 2) * 16.0, (slab / 2) * 16.0, 16.0, 16.0);
        const int tone = static_cast<int>(c.random(slab, 7) * 24.0) - 12;
        // Each slab is toned as a whole on top of its speckle, by -12 to 11, leaving a border of
        // one pixel untouched for the joints. For the first slab the loop covers 1 to 14.
        for (int y = static_cast<int>(rect.top()) + 1; y < rect.bottom() - 1; ++y) {
            for (int x = static_cast<int>(rect.left()) + 1; x < rect.right() - 1; ++x)
                c.image.setPixelColor(x, y, shifted(c.image.pixelColor(x, y), tone));
        }
        // Light along the top and dark along the bottom and right make the slab look raised, lit
        // from above.
        line(c, rect.topLeft() + QPointF(1, 1), rect.topRight() + QPointF(-1, 1), QColor(190, 190, 186));
        line(c, rect.bottomLeft() + QPointF(0, -0.5), rect.bottomRight() + QPointF(0, -0.5),
            QColor(96, 96, 100));
        line(c, rect.topRight() + QPointF(-0.5, 0), rect.bottomRight() + QPointF(-0.5, 0),
            QColor(96, 96, 100));
    }
}

void paintCobblestone(TCanvas &c)
{
    speckle(c, QColor(104, 98, 90), 8);
    for (int i = 0; i < 9; ++i) {
        // Nine stones on a grid of 3 by 3 with a pitch of 11 pixels, each pushed up to 3 pixels
        // right and down so that the grid does not show. Stones of the last column and row may run
        // over the edge, where the image cuts them.
        const QPointF centre(
            (i % 3) * 11.0 + 5.0 + c.random(i, 1) * 3.0, (i / 3) * 11.0 + 5.0 + c.random(i, 2) * 3.0);
        const QColor stone = shifted(QColor(160, 156, 150), static_cast<int>(c.random(i, 3) * 30.0) - 15);
        fillEllipse(c, QRectF(centre - QPointF(5, 4.5), QSizeF(10, 9)), stone, QColor(80, 76, 70));
        fillEllipse(c, QRectF(centre - QPointF(3, 3), QSizeF(4, 3)), shifted(stone, 30));
    }
}

void paintWoodenFloor(TCanvas &c)
{
    for (int plank = 0; plank < 4; ++plank) {
        const QColor wood = shifted(QColor(152, 106, 62), static_cast<int>(c.random(plank, 1) * 30.0) - 15);
        for (int y = plank * 8; y < plank * 8 + 8; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The random offset is drawn once for each plank, so the wave runs on along the
                // plank and differs from its neighbours; the share of y shifts it from row to row.
                // The tone changes by at most 6.
                const double grain = std::sin((x + c.random(plank, 2) * 40.0) * 0.5 + y * 1.7) * 6.0;
                c.image.setPixelColor(x, y, shifted(wood, static_cast<int>(grain)));
            }
        }
        line(c, QPointF(0, plank * 8 + 7.5), QPointF(32, plank * 8 + 7.5), QColor(86, 56, 30));
        // The place where two boards meet within the plank, kept at least 4 pixels from both sides
        // of the field.
        const double end = 4.0 + c.random(plank, 3) * 24.0;
        line(c, QPointF(end, plank * 8), QPointF(end, plank * 8 + 7), QColor(96, 62, 34));
    }
}

void paintCaveFloor(TCanvas &c)
{
    speckle(c, QColor(92, 82, 72), 14);
    for (int i = 0; i < 2; ++i) {
        // Each crack is a random walk of four strokes, moving up to 4 pixels a step on either
        // axis. The indices step + 3 and step + 9 cover 3 to 6 and 9 to 12, so the two axes never
        // share a random number.
        QPointF at(c.random(i, 1) * 32.0, c.random(i, 2) * 32.0);
        for (int step = 0; step < 4; ++step) {
            const QPointF next =
                at + QPointF(c.random(i, step + 3) * 8.0 - 4.0, c.random(i, step + 9) * 8.0 - 4.0);
            line(c, at, next, QColor(56, 48, 42));
            at = next;
        }
    }
}

void paintWater(TCanvas &c)
{
    speckle(c, QColor(42, 92, 172), 8);
    for (int i = 0; i < 6; ++i) {
        // Each phase moves the waves 5 pixels to the right, and fmod brings them back in on the
        // left: a wave at 30 goes to 35 and so to 3. The seed leaves the phase out, so the waves
        // keep their rows and spacing while they move.
        const double x = std::fmod(c.random(i, 1) * 32.0 + c.role.phase * 5.0, 32.0);
        const double y = c.random(i, 2) * 30.0 + 1.0;
        c.painter.setPen(QPen(QColor(122, 176, 232), 1.2));
        c.painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // is the upper arc from 20 to 160 degrees.
        c.painter.drawArc(QRectF(x - 4.0, y, 8.0, 4.0), 20 * 16, 140 * 16);
    }
}

void paintBridge(TCanvas &c)
{
    for (int board = 0; board < 4; ++board) {
        const QColor wood = shifted(QColor(138, 98, 56), static_cast<int>(c.random(board, 1) * 24.0) - 12);
        fillRect(c, QRectF(board * 8.0, 0, 8.0, 32.0), wood);
        line(c, QPointF(board * 8.0 + 0.5, 0), QPointF(board * 8.0 + 0.5, 32), QColor(70, 46, 24));
        // A nail near each end of the board. These are raw pixels, the last at x = 28.
        c.image.setPixelColor(board * 8 + 4, 3, QColor(60, 60, 60));
        c.image.setPixelColor(board * 8 + 4, 28, QColor(60, 60, 60));
    }
}

// Walls stand on their field: a lighter top and a face of stone or wood.

void paintStoneWall(TCanvas &c)
{
    fillRect(c, QRectF(0, 0, 32, 32), QColor(92, 92, 94));
    for (int row = 0; row < 4; ++row) {
        const double y = 8.0 + row * 6.0;
        // Starting at -1 fills the left edge of the odd rows, which are shifted by half a brick:
        // there the brick covers -7 to 7 and its right half shows. In even rows the same brick
        // lies wholly outside. The index brick + 5 keeps the random argument positive.
        for (int brick = -1; brick < 3; ++brick) {
            const double x = brick * 16.0 + (row % 2) * 8.0;
            const QColor stone =
                shifted(QColor(150, 148, 144), static_cast<int>(c.random(row, brick + 5) * 30.0) - 15);
            fillRect(c, QRectF(x + 1.0, y + 1.0, 14.0, 4.0), stone);
        }
    }
    // Drawn after the bricks, so that the top is a clean strip of 8 pixels with a dark edge below
    // it.
    fillRect(c, QRectF(0, 0, 32, 8), QColor(186, 184, 178));
    line(c, QPointF(0, 8.5), QPointF(32, 8.5), QColor(70, 70, 72));
}

void paintWoodenWall(TCanvas &c)
{
    // Logs laid one on the other.
    for (int log = 0; log < 4; ++log) {
        const double y = 8.0 + log * 6.0;
        const QColor wood = shifted(QColor(122, 82, 46), static_cast<int>(c.random(log, 1) * 20.0) - 10);
        // The gradient runs over this one log, light above and dark below, which makes it look
        // round. It is given in picture coordinates, so it has to be made anew for each y.
        QLinearGradient gradient(0, y, 0, y + 6.0);
        gradient.setColorAt(0, shifted(wood, 30));
        gradient.setColorAt(1, shifted(wood, -35));
        c.painter.setPen(Qt::NoPen);
        c.painter.setBrush(gradient);
        c.painter.drawRect(QRectF(0, y, 32.0, 6.0));
        line(c, QPointF(0, y + 5.5), QPointF(32, y + 5.5), QColor(64, 40, 20));
    }
    fillRect(c, QRectF(0, 0, 32, 8), QColor(168, 124, 74));
    line(c, QPointF(0, 8.5), QPointF(32, 8.5), QColor(70, 44, 22));
}

void paintDoorway(TCanvas &c)
{
    const QColor post(88, 58, 32);
    fillRect(c, QRectF(0, 0, 5, 32), post);
    fillRect(c, QRectF(27, 0, 5, 32), post);
    // The lintel goes over both posts and joins them; the middle stays transparent, so that
    // whatever is drawn beneath can be seen through the doorway.
    fillRect(c, QRectF(0, 0, 32, 6), QColor(110, 74, 40));
    // The door stands open against the left post.
    fillRect(c, QRectF(5, 6, 4, 24), QColor(150, 100, 52), QColor(70, 44, 22));
    c.image.setPixelColor(7, 18, QColor(220, 190, 60));
}

void paintWindow(TCanvas &c)
{
    // Starts from the stone wall so that its courses line up with the walls beside it. The brick
    // tones still differ, because the seed includes the picture.
    paintStoneWall(c);
    fillRect(c, QRectF(9, 12, 14, 14), QColor(176, 214, 240), QColor(70, 56, 40));
    line(c, QPointF(16, 12), QPointF(16, 26), QColor(70, 56, 40));
    line(c, QPointF(9, 19), QPointF(23, 19), QColor(70, 56, 40));
}

void paintStairsDown(TCanvas &c)
{
    fillRect(c, QRectF(1, 1, 30, 30), QColor(120, 118, 112), QColor(70, 68, 64));
    for (int step = 0; step < 5; ++step) {
        // The tone falls from 96 on the first step to 32 on the fifth, so the flight seems to sink
        // into the dark. The smallest channel is then 22, still in range.
        const int tone = 96 - step * 16;
        fillRect(c, QRectF(4, 4 + step * 5.0, 24, 5), QColor(tone, tone - 4, tone - 10));
        line(c, QPointF(4, 4 + step * 5.0 + 0.5), QPointF(28, 4 + step * 5.0 + 0.5),
            QColor(tone + 40, tone + 38, tone + 32));
    }
}

void paintStairsUp(TCanvas &c)
{
    for (int step = 0; step < 4; ++step) {
        const double y = 4.0 + step * 7.0;
        // Here the highest step is the lightest, from 210 down to 156, and each tread gets a much
        // darker riser below it.
        const int tone = 210 - step * 18;
        fillRect(c, QRectF(3, y, 26, 4), QColor(tone, tone - 4, tone - 12));
        fillRect(c, QRectF(3, y + 4, 26, 3), QColor(tone - 70, tone - 72, tone - 78));
    }
    line(c, QPointF(3, 4), QPointF(3, 32), QColor(70, 68, 64));
    line(c, QPointF(29, 4), QPointF(29, 32), QColor(70, 68, 64));
}

// Nature.

void paintTree(TCanvas &c)
{
    // The trunk stands on the field, the crown spreads over the fields behind.
    const bool broad = c.role.patternX == 1;
    // The coordinates are those of a sprite of 64 by 64 pixels: the trunk spans 42 to 52 across
    // and 36 to 62 down, which is inside the bottom-right field. In a 32 pixel sprite the trunk
    // would lie outside the image.
    QLinearGradient bark(42, 0, 54, 0);
    bark.setColorAt(0, QColor(120, 84, 50));
    bark.setColorAt(1, QColor(70, 46, 26));
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(bark);
    c.painter.drawRect(QRectF(42, 36, 10, 26));
    fillEllipse(c, QRectF(36, 56, 22, 7), QColor(0, 0, 0, 60));
    const QColor leaves = broad ? QColor(52, 116, 46) : QColor(40, 104, 52);
    for (int i = 0; i < 12; ++i) {
        // Twelve overlapping leaf balls are scattered around 44, 26 by angle and distance,
        // flattened a little in height. The second pattern column gets balls 2 pixels larger in
        // radius and a different green.
        const double angle = c.random(i, 1) * 6.283;
        const double distance = c.random(i, 2) * 13.0;
        const QPointF centre(44.0 + std::cos(angle) * distance, 26.0 + std::sin(angle) * distance * 0.8);
        const double radius = 9.0 + c.random(i, 3) * 5.0 + (broad ? 2.0 : 0.0);
        // The centre of the gradient lies up and to the left of the ball's own, so the light seems
        // to come from there.
        QRadialGradient gradient(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
        gradient.setColorAt(0, shifted(leaves, 50));
        gradient.setColorAt(1, shifted(leaves, -30));
        c.painter.setBrush(gradient);
        c.painter.setPen(QPen(shifted(leaves, -55), 0.8));
        c.painter.drawEllipse(centre, radius, radius);
    }
}

void paintBush(TCanvas &c)
{
    // The shadow is drawn first, so that the leaves cover its upper part.
    fillEllipse(c, QRectF(5, 22, 24, 8), QColor(0, 0, 0, 60));
    for (int i = 0; i < 7; ++i) {
        const QPointF centre(10.0 + c.random(i, 1) * 13.0, 12.0 + c.random(i, 2) * 11.0);
        fillEllipse(c, QRectF(centre - QPointF(7, 6), QSizeF(14, 12)),
            shifted(QColor(58, 122, 48), static_cast<int>(c.random(i, 3) * 40.0) - 20), QColor(30, 72, 26));
    }
    // The berries take the indices 7 and 8, which the leaves above do not use, so they do not line
    // up with the leaf balls.
    for (int i = 0; i < 4; ++i)
        fillEllipse(c, QRectF(8.0 + c.random(i, 7) * 16.0, 10.0 + c.random(i, 8) * 12.0, 2.5, 2.5),
            QColor(196, 40, 48));
}

void paintFlowers(TCanvas &c)
{
    const QColor petals[] = { QColor(226, 62, 70), QColor(246, 214, 60), QColor(246, 246, 240),
        QColor(168, 96, 214) };
    for (int i = 0; i < 6; ++i) {
        const QPointF at(4.0 + c.random(i, 1) * 24.0, 6.0 + c.random(i, 2) * 22.0);
        line(c, at, at + QPointF(0, 4), QColor(46, 110, 40));
        const QColor petal = petals[c.randomInt(i, 3, 4)];
        for (int leaf = 0; leaf < 4; ++leaf) {
            // Puts the four petals right, below, left and above the centre: leaf 0 gives 1.4, 0
            // and leaf 3 gives 0, -1.4.
            const QPointF offset((leaf % 2 == 0 ? 1.4 : 0.0) * (leaf < 2 ? 1 : -1),
                (leaf % 2 == 1 ? 1.4 : 0.0) * (leaf < 2 ? 1 : -1));
            fillEllipse(c, QRectF(at + offset - QPointF(1.2, 1.2), QSizeF(2.4, 2.4)), petal);
        }
        // Set last, because the petals would otherwise cover the centre. The position stays below
        // 28 on both axes, inside the field.
        c.image.setPixelColor(static_cast<int>(at.x()), static_cast<int>(at.y()), QColor(250, 200, 40));
    }
}

void paintRock(TCanvas &c)
{
    fillEllipse(c, QRectF(4, 22, 26, 8), QColor(0, 0, 0, 60));
    QRadialGradient gradient(QPointF(12, 11), 18);
    gradient.setColorAt(0, QColor(190, 188, 182));
    gradient.setColorAt(1, QColor(96, 94, 90));
    // The outline runs from the lower left over the top to the lower right, and closing it adds
    // the flat base. The gradient's bright spot sits at the upper left.
    QPainterPath stone;
    stone.moveTo(5, 24);
    stone.cubicTo(3, 12, 10, 5, 17, 6);
    stone.cubicTo(25, 6, 30, 14, 28, 25);
    stone.closeSubpath();
    c.painter.setBrush(gradient);
    c.painter.setPen(QPen(QColor(64, 62, 58), 1.0));
    c.painter.drawPath(stone);
}

// Furniture.

const QColor Wood(150, 100, 56);
// The darker of the two tones the furniture shares, used for legs, frames and most outlines.
// Changing either constant recolours the furniture painters together.
const QColor DarkWood(92, 60, 32);

void paintTable(TCanvas &c)
{
    // The legs come before the top, whose lower edge then hides where they begin.
    fillRect(c, QRectF(6, 22, 3, 7), DarkWood);
    fillRect(c, QRectF(23, 22, 3, 7), DarkWood);
    fillRect(c, QRectF(4, 8, 24, 15), Wood, DarkWood);
    line(c, QPointF(5, 9.5), QPointF(27, 9.5), shifted(Wood, 40));
}

void paintChair(TCanvas &c)
{
    fillRect(c, QRectF(10, 4, 12, 9), shifted(Wood, -20), DarkWood);
    fillRect(c, QRectF(10, 13, 12, 10), Wood, DarkWood);
    fillRect(c, QRectF(10, 23, 2, 6), DarkWood);
    fillRect(c, QRectF(20, 23, 2, 6), DarkWood);
}

void paintBed(TCanvas &c)
{
    // The frame is filled whole, and the pillow and blanket are laid on it with a margin, which
    // leaves the wood visible as a border.
    fillRect(c, QRectF(3, 3, 26, 27), DarkWood);
    fillRect(c, QRectF(5, 5, 22, 7), QColor(240, 238, 230), QColor(170, 168, 160));
    fillRect(c, QRectF(5, 12, 22, 16), QColor(176, 44, 48), QColor(110, 24, 28));
    line(c, QPointF(5, 16), QPointF(27, 16), QColor(206, 80, 80));
}

void paintCounter(TCanvas &c)
{
    // Runs the full 32 pixels from side to side, so that counters on neighbouring fields join into
    // one.
    fillRect(c, QRectF(0, 10, 32, 8), shifted(Wood, 20), DarkWood);
    fillRect(c, QRectF(0, 18, 32, 12), shifted(Wood, -30), DarkWood);
    for (int x = 4; x < 32; x += 8)
        line(c, QPointF(x, 20), QPointF(x, 28), DarkWood);
}

void paintBarrel(TCanvas &c)
{
    QLinearGradient staves(7, 0, 25, 0);
    staves.setColorAt(0, QColor(104, 66, 34));
    // The brightest stave lies left of the middle, which makes the flat shape look round. The
    // hoops and then the lid are drawn over it.
    staves.setColorAt(0.4, QColor(164, 112, 62));
    staves.setColorAt(1, QColor(86, 54, 28));
    c.painter.setBrush(staves);
    c.painter.setPen(QPen(DarkWood, 1.0));
    c.painter.drawRoundedRect(QRectF(7, 6, 18, 24), 6, 4);
    line(c, QPointF(7.5, 11), QPointF(24.5, 11), QColor(60, 60, 64), 1.5);
    line(c, QPointF(7.5, 25), QPointF(24.5, 25), QColor(60, 60, 64), 1.5);
    fillEllipse(c, QRectF(8, 4, 16, 5), QColor(176, 126, 72), DarkWood);
}

void paintAltar(TCanvas &c)
{
    fillRect(c, QRectF(3, 10, 26, 19), QColor(212, 210, 202), QColor(120, 118, 112));
    fillRect(c, QRectF(3, 7, 26, 4), QColor(236, 234, 228), QColor(120, 118, 112));
    // The cloth is painted over both slab and base, so it seems to hang down the front; the gold
    // lines are its two hems.
    fillRect(c, QRectF(12, 7, 8, 22), QColor(156, 24, 36));
    line(c, QPointF(12, 7), QPointF(12, 29), QColor(232, 196, 70));
    line(c, QPointF(20, 7), QPointF(20, 29), QColor(232, 196, 70));
    fillEllipse(c, QRectF(14, 2, 4, 5), QColor(236, 196, 60), QColor(150, 116, 30));
}

void paintBench(TCanvas &c)
{
    fillRect(c, QRectF(3, 22, 3, 6), DarkWood);
    fillRect(c, QRectF(26, 22, 3, 6), DarkWood);
    fillRect(c, QRectF(1, 14, 30, 8), Wood, DarkWood);
    line(c, QPointF(2, 15.5), QPointF(30, 15.5), shifted(Wood, 40));
}

void paintBookcase(TCanvas &c)
{
    fillRect(c, QRectF(3, 2, 26, 28), DarkWood);
    const QColor books[] = { QColor(160, 40, 40), QColor(40, 80, 150), QColor(60, 120, 60),
        QColor(190, 150, 60) };
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 4.0 + shelf * 9.0;
        for (int book = 0; book < 7; ++book) {
            // Books are 5 to 7 pixels high and are measured from the shelf upwards, so that their
            // feet line up while their tops vary. Seven of them at a pitch of 3.2 end at 26.8,
            // inside the case.
            const double height = 5.0 + c.random(shelf, book) * 2.0;
            fillRect(c, QRectF(5.0 + book * 3.2, y + 7.0 - height, 2.6, height),
                books[c.randomInt(shelf, book + 9, 4)]);
        }
        line(c, QPointF(4, y + 7.5), QPointF(28, y + 7.5), shifted(Wood, 20));
    }
}

void paintSign(TCanvas &c)
{
    fillRect(c, QRectF(15, 14, 3, 16), DarkWood);
    fillRect(c, QRectF(4, 4, 24, 12), QColor(204, 164, 104), DarkWood);
    // Three strokes stand for writing, each 3 pixels longer than the one above: they end at 17, 20
    // and 23.
    for (int row = 0; row < 3; ++row)
        line(c, QPointF(7, 7.5 + row * 3), QPointF(7 + 10 + row * 3, 7.5 + row * 3), QColor(80, 56, 34));
}

void paintWell(TCanvas &c)
{
    fillEllipse(c, QRectF(3, 6, 26, 24), QColor(150, 146, 140), QColor(70, 68, 64));
    for (int stone = 0; stone < 10; ++stone) {
        // One tenth of a full turn for each of the ten stones of the rim. No random numbers are
        // used, so the stones just cycle through three tones: -12, 0 and 12.
        const double angle = stone * 0.628;
        const QPointF at(16 + std::cos(angle) * 11.0, 18 + std::sin(angle) * 10.0);
        fillEllipse(c, QRectF(at - QPointF(2.5, 2), QSizeF(5, 4)),
            shifted(QColor(176, 172, 166), stone % 3 * 12 - 12));
    }
    QRadialGradient water(QPointF(14, 16), 9);
    water.setColorAt(0, QColor(60, 110, 170));
    water.setColorAt(1, QColor(16, 36, 70));
    c.painter.setBrush(water);
    c.painter.setPen(QPen(QColor(50, 48, 44), 1.0));
    c.painter.drawEllipse(QRectF(8, 11, 16, 14));
    // The posts, beam and rope come last, since they stand in front of the rim and the water.
    line(c, QPointF(5, 6), QPointF(5, 20), DarkWood, 2.0);
    line(c, QPointF(27, 6), QPointF(27, 20), DarkWood, 2.0);
    line(c, QPointF(4, 6), QPointF(28, 6), DarkWood, 2.5);
    line(c, QPointF(16, 6), QPointF(16, 13), QColor(170, 130, 80), 1.0);
}

void paintLocker(TCanvas &c)
{
    fillRect(c, QRectF(4, 2, 24, 28), QColor(88, 100, 124), QColor(44, 50, 66));
    fillRect(c, QRectF(6, 4, 9, 24), QColor(108, 122, 150));
    fillRect(c, QRectF(17, 4, 9, 24), QColor(108, 122, 150));
    fillEllipse(c, QRectF(13, 14, 2.5, 2.5), QColor(232, 196, 70));
    fillEllipse(c, QRectF(16.5, 14, 2.5, 2.5), QColor(232, 196, 70));
}

void paintDepotChest(TCanvas &c)
{
    fillRect(c, QRectF(4, 13, 24, 15), QColor(136, 84, 40), QColor(70, 40, 18));
    fillRect(c, QRectF(4, 8, 24, 6), QColor(112, 66, 30), QColor(70, 40, 18));
    line(c, QPointF(4, 14), QPointF(28, 14), QColor(226, 186, 60), 1.5);
    fillRect(c, QRectF(14, 12, 4, 5), QColor(226, 186, 60));
}

void paintMarketBoard(TCanvas &c)
{
    fillRect(c, QRectF(6, 22, 2, 8), DarkWood);
    fillRect(c, QRectF(24, 22, 2, 8), DarkWood);
    fillRect(c, QRectF(3, 3, 26, 20), QColor(210, 176, 116), DarkWood);
    // A pair of scales.
    const QColor gold(196, 150, 30);
    line(c, QPointF(16, 6), QPointF(16, 19), gold, 1.5);
    line(c, QPointF(8, 9), QPointF(24, 9), gold, 1.5);
    c.painter.setBrush(gold);
    c.painter.setPen(Qt::NoPen);
    // Starting at 180 degrees and spanning another 180 draws the lower half of the ellipse, which
    // makes a hanging pan. The second pan is the same shape 14 pixels to the right.
    c.painter.drawChord(QRectF(5, 10, 8, 6), 180 * 16, 180 * 16);
    c.painter.drawChord(QRectF(19, 10, 8, 6), 180 * 16, 180 * 16);
    fillRect(c, QRectF(12, 19, 8, 2), gold);
}

// Things to carry.

void paintCoins(TCanvas &c, const QColor &metal)
{
    static constexpr int CoinsOfPile[] = { 1, 2, 3, 4, 5, 7, 9, 12 };
    // The pattern holds four piles a row: column 2 in row 1 is entry 6, a pile of nine coins. The
    // remainder keeps larger patterns inside the table.
    const int coins = CoinsOfPile[(c.role.patternX + c.role.patternY * 4) % 8];
    for (int i = 0; i < coins; ++i) {
        // Four coins form a layer and the next layer starts 4 pixels higher. Later coins overlap
        // earlier ones, so the pile must be drawn from the bottom up.
        const QPointF at(
            9.0 + (i % 4) * 3.5 + c.random(i, 1) * 2.0, 22.0 - (i / 4) * 4.0 - c.random(i, 2) * 3.0);
        fillEllipse(c, QRectF(at, QSizeF(9, 6)), metal, shifted(metal, -80));
        fillEllipse(c, QRectF(at + QPointF(2, 1), QSizeF(4, 2)), shifted(metal, 50));
    }
}

// The forge's resources: a heap of violet grains, a shard, a glowing core.
void paintExaltedDust(TCanvas &c)
{
    fillEllipse(c, QRectF(7, 20, 18, 7), QColor(120, 70, 170), QColor(70, 30, 110));
    // The grains are strewn over the upper part of the heap, each at its own place; their indices
    // belong to this painter alone, as its seed does.
    for (int grain = 0; grain < 14; ++grain) {
        const QPointF at(9.0 + c.random(grain, 1) * 13.0, 18.0 + c.random(grain, 2) * 7.0);
        fillEllipse(c, QRectF(at, QSizeF(2, 2)), QColor(220, 190, 255));
    }
}

void paintExaltedSliver(TCanvas &c)
{
    c.painter.setBrush(QColor(150, 110, 230));
    c.painter.setPen(QPen(QColor(70, 40, 130), 1.0));
    c.painter.drawPolygon(QPolygonF({ QPointF(18, 5), QPointF(23, 15), QPointF(15, 28), QPointF(11, 17) }));
    line(c, QPointF(17, 8), QPointF(14, 24), QColor(235, 220, 255), 1.0);
}

void paintExaltedCore(TCanvas &c)
{
    // The first ellipse is mostly transparent and wider than the core, which gives the glow; the
    // small light spot on top is the reflection.
    fillEllipse(c, QRectF(6, 6, 20, 20), QColor(190, 120, 255, 90));
    fillEllipse(c, QRectF(10, 10, 12, 12), QColor(170, 90, 240), QColor(90, 40, 150));
    fillEllipse(c, QRectF(13, 12, 4, 4), QColor(245, 230, 255));
}

// The store's goods: a corked flask of the potion's colour, larger for a
// great potion; a round cake with cream and a cherry; the store inbox, a
// parcel with a letter on it.
void paintPotion(TCanvas &c, const QColor &liquid, double size)
{
    // The belly always rests on y = 28 and is centred on x = 16; size changes how far it reaches
    // up. A size of 14 starts at 14, one of 18 at 10. The cork begins 9 pixels above the belly, so
    // a size above 19 would push it out of the picture.
    const QRectF belly(16 - size / 2, 28 - size, size, size);
    fillEllipse(c, belly, QColor(220, 236, 244, 160), QColor(90, 110, 120));
    c.painter.setBrush(liquid);
    c.painter.setPen(Qt::NoPen);
    // The chord runs from 165 degrees through the bottom to 15 degrees, a little more than half
    // the ellipse, so the liquid's surface lies just above the middle. The inset leaves a rim of
    // glass.
    c.painter.drawChord(belly.adjusted(1.5, 1.5, -1.5, -1.5), 165 * 16, 210 * 16);
    fillRect(c, QRectF(14, belly.top() - 6, 4, 7), QColor(220, 236, 244, 160), QColor(90, 110, 120));
    fillRect(c, QRectF(13, belly.top() - 9, 6, 4), QColor(150, 100, 60), QColor(90, 60, 30));
    fillEllipse(c, QRectF(belly.left() + size * 0.2, belly.top() + size * 0.25, 3, 3), QColor(255, 255, 255));
}

void paintCake(TCanvas &c)
{
    fillRect(c, QRectF(5, 15, 22, 11), QColor(196, 140, 80), QColor(120, 80, 40));
    // The lower ellipse rounds off the bottom of the rectangle and the upper one is the cream; the
    // drops then run down over the side.
    fillEllipse(c, QRectF(5, 22, 22, 7), QColor(196, 140, 80), QColor(120, 80, 40));
    fillEllipse(c, QRectF(5, 11, 22, 8), QColor(250, 240, 230), QColor(200, 180, 170));
    for (int drop = 0; drop < 5; ++drop)
        fillEllipse(c, QRectF(6.0 + drop * 4.2, 16, 3, 4), QColor(250, 240, 230));
    fillEllipse(c, QRectF(14, 8, 5, 5), QColor(200, 20, 40), QColor(120, 10, 20));
    line(c, QPointF(17, 9), QPointF(19, 5), QColor(60, 120, 40), 1.0);
}

void paintStoreInbox(TCanvas &c)
{
    fillRect(c, QRectF(4, 12, 24, 16), QColor(176, 132, 80), QColor(100, 70, 36));
    line(c, QPointF(16, 12), QPointF(16, 28), QColor(120, 84, 44), 2.0);
    fillRect(c, QRectF(8, 5, 16, 11), QColor(240, 236, 220), QColor(130, 124, 110));
    // The two strokes meet at 16, 11 and form the flap of the envelope; the seal covers the point
    // where they meet.
    line(c, QPointF(8, 5), QPointF(16, 11), QColor(130, 124, 110));
    line(c, QPointF(24, 5), QPointF(16, 11), QColor(130, 124, 110));
    fillEllipse(c, QRectF(14, 9, 4, 4), QColor(200, 40, 40));
}

// An unrevealed skill-wheel gem: a cut stone whose size, colour and number of
// facets grow with its quality, so the three tell apart at a glance.
void paintGem(TCanvas &c, const QColor &stone, double radius, int facets)
{
    const QPointF centre(16, 17);
    QPolygonF outline;
    for (int corner = 0; corner < facets; ++corner) {
        // The quarter turn taken off puts the first corner straight up, since y grows downwards.
        // With 4 facets and a radius of 7 the corners lie at about 16, 10, then 23, 17, then 16,
        // 24 and 9, 17.
        const double angle = 6.2832 * corner / facets - 1.5708;
        outline << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    c.painter.setBrush(stone);
    c.painter.setPen(QPen(shifted(stone, -90), 1.0));
    c.painter.drawPolygon(outline);
    // The table of the cut, lighter, and a glint on its upper left.
    QPolygonF table;
    for (const QPointF &corner : outline)
        table << centre + (corner - centre) * 0.5;
    // The table repeats the outline's corners in the same order at half the distance from the
    // centre. The loop below relies on this when it joins corner to corner by index.
    c.painter.setBrush(shifted(stone, 45));
    c.painter.setPen(QPen(shifted(stone, -40), 1.0));
    c.painter.drawPolygon(table);
    for (int corner = 0; corner < facets; ++corner)
        line(c, table.at(corner), outline.at(corner), shifted(stone, -40), 1.0);
    fillEllipse(
        c, QRectF(centre - QPointF(radius * 0.35, radius * 0.4), QSizeF(3, 3)), QColor(255, 255, 255));
}

void paintBag(TCanvas &c)
{
    QPainterPath sack;
    sack.moveTo(13, 9);
    // The two curves mirror each other around x = 16 and meet at the bottom; the neck is drawn
    // over the open top afterwards.
    sack.cubicTo(4, 14, 4, 28, 16, 28);
    sack.cubicTo(28, 28, 28, 14, 19, 9);
    sack.closeSubpath();
    c.painter.setBrush(QColor(160, 118, 66));
    c.painter.setPen(QPen(QColor(92, 62, 30), 1.0));
    c.painter.drawPath(sack);
    fillEllipse(c, QRectF(12, 5, 8, 5), QColor(176, 134, 80), QColor(92, 62, 30));
    line(c, QPointF(12, 10), QPointF(20, 10), QColor(96, 50, 30), 1.5);
}

void paintBackpack(TCanvas &c)
{
    c.painter.setBrush(QColor(126, 78, 40));
    c.painter.setPen(QPen(QColor(70, 40, 18), 1.0));
    c.painter.drawRoundedRect(QRectF(7, 7, 18, 21), 4, 4);
    // The flap changes the brush and keeps the pen set for the body, so both have the same
    // outline.
    c.painter.setBrush(QColor(150, 96, 50));
    c.painter.drawRoundedRect(QRectF(7, 7, 18, 9), 4, 3);
    fillRect(c, QRectF(14.5, 13, 3, 4), QColor(220, 180, 60));
    line(c, QPointF(11, 16), QPointF(11, 27), QColor(90, 52, 24));
    line(c, QPointF(21, 16), QPointF(21, 27), QColor(90, 52, 24));
}

void paintVial(TCanvas &c)
{
    static const QColor Liquids[] = { QColor(0, 0, 0, 0), QColor(60, 110, 220), QColor(190, 40, 40),
        QColor(130, 80, 40), QColor(90, 170, 60), QColor(220, 200, 80), QColor(240, 240, 240),
        QColor(150, 60, 180), QColor(230, 130, 40) };
    // Nine variants, three a row: column 1 in row 2 is entry 7, the violet one. The remainder
    // wraps larger patterns around.
    const QColor liquid = Liquids[(c.role.patternX + c.role.patternY * 3) % 9];
    fillEllipse(c, QRectF(9, 14, 14, 14), QColor(220, 236, 244, 150), QColor(120, 140, 150));
    // The first entry has no alpha and stands for an empty vial, so no liquid is drawn. The glass
    // is painted either way.
    if (liquid.alpha() != 0) {
        c.painter.setBrush(liquid);
        c.painter.setPen(Qt::NoPen);
        // Spans 190 to 350 degrees, less than half the ellipse, so the vial looks partly filled.
        c.painter.drawChord(QRectF(10, 15, 12, 12), 190 * 16, 160 * 16);
    }
    fillRect(c, QRectF(14, 7, 4, 8), QColor(220, 236, 244, 150), QColor(120, 140, 150));
    fillRect(c, QRectF(13, 5, 6, 3), QColor(150, 100, 60));
}

void paintTorch(TCanvas &c, bool burning)
{
    line(c, QPointF(10, 27), QPointF(20, 11), QColor(120, 80, 42), 3.0);
    fillEllipse(c, QRectF(18, 7, 6, 6), QColor(60, 40, 30));
    // Stick and head are common to both torches; the unlit one ends here.
    if (!burning)
        return;
    QRadialGradient flame(QPointF(21, 6), 7);
    flame.setColorAt(0, QColor(255, 250, 180));
    flame.setColorAt(0.5, QColor(250, 170, 40));
    // The outermost colour has no alpha, so the flame fades out instead of ending in an edge.
    flame.setColorAt(1, QColor(220, 60, 20, 0));
    c.painter.setBrush(flame);
    c.painter.setPen(Qt::NoPen);
    c.painter.drawEllipse(QPointF(21, 6), 6, 7);
}

void paintRope(TCanvas &c)
{
    // Without this the loops would be filled with whatever brush was set last, and the coil would
    // look like a disc.
    c.painter.setBrush(Qt::NoBrush);
    for (int loop = 0; loop < 3; ++loop) {
        c.painter.setPen(QPen(loop % 2 == 0 ? QColor(170, 130, 80) : QColor(140, 100, 56), 2.0));
        // Each loop is moved in by one pixel and is two smaller, so the loops share a centre: 18
        // by 14, then 16 by 12, then 14 by 10.
        c.painter.drawEllipse(QRectF(7 + loop, 10 + loop, 18 - loop * 2, 14 - loop * 2));
    }
    line(c, QPointF(22, 20), QPointF(27, 27), QColor(170, 130, 80), 2.0);
}

void paintSword(TCanvas &c)
{
    line(c, QPointF(9, 23), QPointF(25, 7), QColor(210, 214, 222), 3.0);
    // A thinner, darker line over the blade gives it a ridge; the guard is drawn across it
    // afterwards.
    line(c, QPointF(10, 22), QPointF(25, 7), QColor(150, 154, 164), 1.0);
    line(c, QPointF(6, 20), QPointF(12, 26), QColor(200, 160, 50), 2.5);
    line(c, QPointF(8, 24), QPointF(5, 27), QColor(110, 70, 36), 2.5);
}

// Shorter and broader than the sword, with a round guard, so that the two are
// not taken for one another in a slot.
void paintShortSword(TCanvas &c)
{
    line(c, QPointF(12, 20), QPointF(22, 10), QColor(210, 214, 222), 4.0);
    line(c, QPointF(13, 19), QPointF(22, 10), QColor(150, 154, 164), 1.0);
    fillEllipse(c, QRectF(8, 18, 6, 6), QColor(200, 160, 50), QColor(130, 100, 30));
    line(c, QPointF(10, 22), QPointF(6, 26), QColor(110, 70, 36), 2.5);
}

void paintAxe(TCanvas &c)
{
    line(c, QPointF(8, 27), QPointF(21, 6), QColor(130, 86, 44), 2.5);
    QPolygonF blade;
    // The blade is drawn after the handle and hides the part of it that passes behind.
    blade << QPointF(16, 9) << QPointF(24, 4) << QPointF(28, 12) << QPointF(23, 18) << QPointF(19, 15);
    c.painter.setBrush(QColor(196, 200, 210));
    c.painter.setPen(QPen(QColor(110, 114, 124), 1.0));
    c.painter.drawPolygon(blade);
}

void paintFountain(TCanvas &c)
{
    fillEllipse(c, QRectF(3, 14, 26, 14), QColor(170, 168, 162), QColor(96, 94, 90));
    fillEllipse(c, QRectF(6, 16, 20, 9), QColor(70, 130, 210));
    // The jet grows by 2 pixels a phase: its top lies at y = 10 in phase 0 and at 8 in phase 1,
    // and the spray sits 2 pixels above the top.
    const double jet = 4.0 + c.role.phase * 2.0;
    line(c, QPointF(16, 20), QPointF(16, 20 - jet - 6), QColor(190, 220, 250), 2.0);
    fillEllipse(c, QRectF(13, 20 - jet - 8, 6, 4), QColor(210, 234, 252));
}

void paintCheese(TCanvas &c)
{
    QPolygonF wedge;
    wedge << QPointF(5, 24) << QPointF(27, 24) << QPointF(27, 12) << QPointF(5, 20);
    c.painter.setBrush(QColor(244, 204, 70));
    c.painter.setPen(QPen(QColor(176, 132, 30), 1.0));
    c.painter.drawPolygon(wedge);
    fillEllipse(c, QRectF(11, 19, 3, 3), QColor(200, 150, 40));
    fillEllipse(c, QRectF(19, 16, 4, 4), QColor(200, 150, 40));
    fillEllipse(c, QRectF(22, 20, 2.5, 2.5), QColor(200, 150, 40));
}

void paintHam(TCanvas &c)
{
    fillEllipse(c, QRectF(5, 10, 18, 16), QColor(196, 96, 80), QColor(120, 50, 40));
    fillEllipse(c, QRectF(9, 13, 8, 6), QColor(230, 150, 140));
    line(c, QPointF(20, 22), QPointF(27, 27), QColor(240, 236, 220), 3.0);
}

void paintApple(TCanvas &c)
{
    QRadialGradient skin(QPointF(13, 15), 10);
    skin.setColorAt(0, QColor(250, 110, 100));
    skin.setColorAt(1, QColor(170, 20, 30));
    c.painter.setBrush(skin);
    c.painter.setPen(QPen(QColor(110, 10, 20), 1.0));
    c.painter.drawEllipse(QRectF(8, 11, 16, 15));
    line(c, QPointF(16, 11), QPointF(17, 7), QColor(90, 60, 30), 1.5);
    fillEllipse(c, QRectF(17, 6, 6, 3), QColor(70, 150, 50));
}

void paintWolfPaw(TCanvas &c)
{
    const QColor fur(130, 126, 120);
    fillEllipse(c, QRectF(10, 14, 13, 12), fur, QColor(70, 68, 64));
    fillEllipse(c, QRectF(12, 17, 8, 7), QColor(60, 50, 50));
    // The first and last toe sit 2 pixels lower than the middle two, which gives the print its
    // arc.
    for (int toe = 0; toe < 4; ++toe)
        fillEllipse(
            c, QRectF(9.0 + toe * 4.0, 9.0 + (toe == 0 || toe == 3 ? 2.0 : 0.0), 4, 5), QColor(60, 50, 50));
}

const QColor Leather(146, 96, 52);
// Outline and seams of the leather pieces; with the constant above it keeps the set in one colour.
const QColor DarkLeather(84, 52, 24);

void paintLeatherHelmet(TCanvas &c)
{
    c.painter.setBrush(Leather);
    c.painter.setPen(QPen(DarkLeather, 1.0));
    // The chord from 0 to 180 degrees is the upper half of the ellipse, whose middle is at y = 19.
    // The band below covers the straight cut.
    c.painter.drawChord(QRectF(6, 8, 20, 22), 0, 180 * 16);
    fillRect(c, QRectF(5, 18, 22, 3), DarkLeather);
}

void paintLeatherArmor(TCanvas &c)
{
    QPolygonF armor;
    armor << QPointF(6, 8) << QPointF(12, 5) << QPointF(20, 5) << QPointF(26, 8) << QPointF(24, 14)
          << QPointF(23, 28) << QPointF(9, 28) << QPointF(8, 14);
    c.painter.setBrush(Leather);
    c.painter.setPen(QPen(DarkLeather, 1.0));
    c.painter.drawPolygon(armor);
    line(c, QPointF(16, 8), QPointF(16, 27), DarkLeather);
    line(c, QPointF(9, 20), QPointF(23, 20), DarkLeather);
}

void paintLeatherLegs(TCanvas &c)
{
    QPolygonF legs;
    // The point at 16, 14 is the crotch: the outline goes down the right leg, up to it and down
    // the left, so both legs are one polygon.
    legs << QPointF(8, 5) << QPointF(24, 5) << QPointF(25, 28) << QPointF(18, 28) << QPointF(16, 14)
         << QPointF(14, 28) << QPointF(7, 28);
    c.painter.setBrush(Leather);
    c.painter.setPen(QPen(DarkLeather, 1.0));
    c.painter.drawPolygon(legs);
    fillRect(c, QRectF(8, 5, 16, 3), DarkLeather);
}

void paintLeatherBoots(TCanvas &c)
{
    for (int boot = 0; boot < 2; ++boot) {
        // The second boot is the same shape 12 pixels to the right, and its toe ends at 28.
        const double x = 5.0 + boot * 12.0;
        QPolygonF shape;
        shape << QPointF(x + 2, 8) << QPointF(x + 8, 8) << QPointF(x + 8, 22) << QPointF(x + 11, 24)
              << QPointF(x + 11, 28) << QPointF(x, 28) << QPointF(x + 2, 22);
        c.painter.setBrush(Leather);
        c.painter.setPen(QPen(DarkLeather, 1.0));
        c.painter.drawPolygon(shape);
    }
}

void paintWoodenShield(TCanvas &c)
{
    fillEllipse(c, QRectF(5, 5, 22, 22), QColor(168, 116, 62), QColor(110, 110, 116));
    c.painter.setPen(QPen(QColor(130, 130, 138), 2.0));
    // The ring is an outline alone; with a brush it would cover the wood painted before it.
    c.painter.setBrush(Qt::NoBrush);
    c.painter.drawEllipse(QRectF(6, 6, 20, 20));
    line(c, QPointF(16, 7), QPointF(16, 25), QColor(110, 74, 40));
    fillEllipse(c, QRectF(13, 13, 6, 6), QColor(150, 150, 158), QColor(90, 90, 96));
}

void paintBloodPool(TCanvas &c, double size)
{
    // The pool is centred on 16, 24 and is two and a half times as wide as it is high: a size of 9
    // spans 7 to 25 across. It must be drawn before the body that lies in it.
    fillEllipse(c, QRectF(16 - size, 24 - size * 0.4, size * 2, size * 0.8), QColor(150, 10, 16, 200));
}

void paintDeadRat(TCanvas &c)
{
    paintBloodPool(c, 9);
    fillEllipse(c, QRectF(7, 16, 16, 9), QColor(128, 116, 104), QColor(70, 62, 56));
    fillEllipse(c, QRectF(19, 17, 8, 6), QColor(140, 128, 116), QColor(70, 62, 56));
    for (int leg = 0; leg < 3; ++leg)
        line(c, QPointF(10 + leg * 5, 17), QPointF(9 + leg * 5, 13), QColor(220, 160, 160));
    c.painter.setPen(QPen(QColor(220, 150, 150), 1.2));
    c.painter.setBrush(Qt::NoBrush);
    // From 90 degrees over another 180 is the left half of the ellipse, a tail curling behind the
    // body.
    c.painter.drawArc(QRectF(1, 14, 9, 10), 90 * 16, 180 * 16);
}

void paintDeadWolf(TCanvas &c)
{
    paintBloodPool(c, 13);
    fillEllipse(c, QRectF(3, 13, 22, 12), QColor(126, 124, 120), QColor(60, 58, 56));
    fillEllipse(c, QRectF(20, 14, 10, 8), QColor(140, 138, 134), QColor(60, 58, 56));
    for (int leg = 0; leg < 4; ++leg)
        line(c, QPointF(6 + leg * 5, 15), QPointF(5 + leg * 5, 9), QColor(96, 94, 90), 2.0);
    line(c, QPointF(3, 19), QPointF(0, 24), QColor(110, 108, 104), 3.0);
}

// Creatures. Directions: 0 north, 1 east, 2 south, 3 west.

// How much smaller a citizen rides than it stands.
constexpr double RiderScale = 0.75;

// The parts of a citizen, each in its own shape, so that the colour mask
// covers exactly what the outfit colours.
struct TFigure {
    QPainterPath hair;
    // Stays empty when the figure faces north, as the eyes do, and has no part in the colour mask.
    QPainterPath face;
    QPainterPath torso;
    QPainterPath legs;
    QPainterPath feet;
    // Kept apart from the torso, although the arms belong to it, because skin is left out of the
    // mask.
    QPainterPath hands;
    std::vector<QPointF> eyes;
};

// Builds shapes and draws nothing, so that the colour layer and the mask layer get the same
// geometry from the same arguments. All coordinates assume a field of 32 pixels.
TFigure citizenFigure(int direction, bool moving, int phase)
{
    TFigure figure;
    const bool side = direction == 1 || direction == 3;
    const int facing = direction == 3 ? -1 : 1;
    // Phase 0 is one step and all other phases are the opposite one; standing gives 0. From here
    // on the sign of the stride decides which leg and arm is in front.
    const double stride = moving ? (phase == 0 ? 2.0 : -2.0) : 0.0;

    // Legs and feet: apart from the front, one behind the other from the side.
    if (side) {
        // The legs move against each other by one pixel. Facing east in phase 0 they meet at 14.5;
        // in the next phase they stand at 12.5 and 16.5. Facing west reverses this.
        figure.legs.addRect(QRectF(13.5 + stride * facing * 0.5, 20, 4, 7));
        figure.legs.addRect(QRectF(15.5 - stride * facing * 0.5, 20, 4, 7));
        figure.feet.addEllipse(QRectF(13.0 + stride * facing * 0.5 + facing, 26.5, 6, 3.5));
        figure.feet.addEllipse(QRectF(15.0 - stride * facing * 0.5 + facing, 26.5, 6, 3.5));
    } else {
        // Seen from the front, a step shortens one leg and lengthens the other: 6 and 8 pixels in
        // phase 0. The feet below move by the same pixel and stay attached.
        figure.legs.addRect(QRectF(12, 20, 3.5, 7 - stride * 0.5));
        figure.legs.addRect(QRectF(17, 20, 3.5, 7 + stride * 0.5));
        figure.feet.addEllipse(QRectF(11, 26.5 - stride * 0.5, 5, 3.5));
        figure.feet.addEllipse(QRectF(16.5, 26.5 + stride * 0.5, 5, 3.5));
    }
    // Torso with the sleeves.
    figure.torso.addRoundedRect(QRectF(side ? 12 : 10, 11, side ? 9 : 12, 10), 3, 3);
    if (side) {
        // Just one arm shows from the side. Sleeve and hand take the same offset, which keeps the
        // hand at the end of the arm.
        figure.torso.addRoundedRect(QRectF(15 + stride * facing * 0.8, 12, 3.5, 8), 1.5, 1.5);
        figure.hands.addEllipse(QRectF(15 + stride * facing * 0.8, 19, 3.5, 3));
    } else {
        figure.torso.addRoundedRect(QRectF(7.5, 12 + stride * 0.3, 3, 8), 1.5, 1.5);
        figure.torso.addRoundedRect(QRectF(21.5, 12 - stride * 0.3, 3, 8), 1.5, 1.5);
        figure.hands.addEllipse(QRectF(7.5, 19.5 + stride * 0.3, 3, 3));
        figure.hands.addEllipse(QRectF(21.5, 19.5 - stride * 0.3, 3, 3));
    }
    // Head: the face where it looks, the hair on top and behind.
    const QRectF head(11, 2.5, 10, 10);
    QPainterPath whole;
    whole.addEllipse(head);
    QPainterPath hairCut;
    // From behind, the whole head is hair, and face and eyes stay empty.
    if (direction == 0) {
        figure.hair = whole;
    } else if (direction == 2) {
        // Hair and face are cut from the same ellipse by the same shape, so they fit together
        // without a gap. Here everything above y = 5.5 becomes hair.
        hairCut.addRect(QRectF(8, 1, 16, 4.5));
        figure.hair = whole.intersected(hairCut);
        figure.face = whole.subtracted(hairCut);
        figure.eyes = { QPointF(14, 8), QPointF(18, 8) };
    } else {
        hairCut.addRect(QRectF(8, 1, 16, 4.5));
        // From the side, the back of the head is hair as well: up to x = 13.5 facing east, from
        // 18.5 on facing west.
        hairCut.addRect(facing > 0 ? QRectF(8, 1, 5.5, 12) : QRectF(18.5, 1, 6, 12));
        figure.hair = whole.intersected(hairCut);
        figure.face = whole.subtracted(hairCut);
        figure.eyes = { QPointF(facing > 0 ? 19 : 13, 8) };
    }
    return figure;
}

void paintCitizenAddon(TCanvas &c, int addon, bool mask)
{
    // The first add-on is a hat, the second a cape; both in the head colour.
    const QColor colour = mask ? QColor(255, 255, 0) : QColor(236, 236, 236);
    // In the mask the outline has the same yellow as the filling and as the hair in paintFigure(),
    // so the whole add-on takes a single colour.
    const QColor outline = mask ? QColor(255, 255, 0) : QColor(50, 50, 50);
    c.painter.setBrush(colour);
    // One pixel wide at a rider's size too: a thinner line is drawn faded,
    // which the mask's exact colours must not be.
    QPen pen(outline, 1.0);
    pen.setCosmetic(true);
    c.painter.setPen(pen);
    // Any number other than 1 draws the cape. The direction plays no part: an add-on has one shape
    // for all four.
    if (addon == 1) {
        c.painter.drawRect(QRectF(8, 4.5, 16, 2));
        c.painter.drawRect(QRectF(11, 0.5, 10, 4));
    } else {
        c.painter.drawRect(QRectF(9, 11, 14, 11));
    }
}

// The outline through the points, closed.
QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The polygon starts a new outline at its first point; closing it adds the edge back, so
    // callers do not repeat that point.
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A citizen, or a noble: the noble's robe reaches down over the legs in
// the torso's colour, and a golden crown, which no outfit colour tints,
// sits on the head.
void paintFigure(TCanvas &c, bool noble)
{
    // Layer 0 is the visible figure and layer 1 its mask. Both build the same shapes from here on
    // and differ in colours, smoothing and what is left out.
    const bool mask = c.role.layer == 1;
    // The mask's colours must be exact: no smoothing at the edges.
    if (mask)
        c.painter.setRenderHint(QPainter::Antialiasing, false);
    const bool riding = c.role.patternZ == 1;
    if (riding) {
        // Seated on the mount's back, which the client draws beneath: a
        // smaller figure higher up, its legs down the mount's flanks, the
        // mask moved with it.
        c.painter.translate(16, -1);
        // Together the three calls give x' = 16 + 0.75 (x - 16) and y' = 0.75 y - 1: the middle
        // stays in place, and feet that end at y = 30 now end at 21.5. The order matters, as the
        // last call acts on the coordinates first.
        c.painter.scale(RiderScale, RiderScale);
        c.painter.translate(-16, 0);
    }
    // Rows above the first hold an add-on alone, without the body, so that it can be laid over the
    // figure. The rider's transform above already applies to it.
    if (c.role.patternY > 0) {
        paintCitizenAddon(c, c.role.patternY, mask);
        return;
    }
    // A rider's legs do not walk, so the moving group of a mounted figure uses the standing pose.
    TFigure figure = citizenFigure(c.role.patternX, c.role.moving && !riding, c.role.phase);
    if (noble) {
        const QPainterPath robe =
            closedPath({ QPointF(11, 18), QPointF(21, 18), QPointF(23.5, 27), QPointF(8.5, 27) });
        // The robe is joined to the torso and cut out of the legs, so that the two do not overlap:
        // in the mask the robe is red, and green is left where the legs still show.
        figure.torso = figure.torso.united(robe);
        figure.legs = figure.legs.subtracted(robe);
    }
    if (mask) {
        c.painter.setPen(Qt::NoPen);
        // Yellow, red, green and blue mark hair, torso, legs and feet. Face and hands are not in
        // the list and stay transparent in the mask.
        const std::pair<const QPainterPath *, QColor> parts[] = { { &figure.hair, QColor(255, 255, 0) },
            { &figure.torso, QColor(255, 0, 0) }, { &figure.legs, QColor(0, 255, 0) },
            { &figure.feet, QColor(0, 0, 255) } };
        for (const auto &[path, colour] : parts) {
            c.painter.setBrush(colour);
            c.painter.drawPath(*path);
        }
        return;
    }
    // The mount casts the shadow of one who rides.
    if (!riding)
        fillEllipse(c, QRectF(9, 27, 14, 4), QColor(0, 0, 0, 60));
    // Coloured parts in light greys, which the outfit colours tint.
    const QColor outline(40, 36, 34);
    // Listed from back to front: the torso covers the top of the legs, and the hair is drawn over
    // the face. Reordering the entries changes what hides what.
    const std::pair<const QPainterPath *, QColor> parts[] = { { &figure.legs, QColor(226, 226, 226) },
        { &figure.feet, QColor(200, 200, 200) }, { &figure.torso, QColor(240, 240, 240) },
        { &figure.hands, QColor(238, 196, 158) }, { &figure.face, QColor(238, 196, 158) },
        { &figure.hair, QColor(232, 232, 232) } };
    for (const auto &[path, colour] : parts) {
        c.painter.setBrush(colour);
        c.painter.setPen(QPen(outline, 0.8));
        c.painter.drawPath(*path);
    }
    for (const QPointF &eye : figure.eyes)
        fillRect(c, QRectF(eye, QSizeF(1.3, 1.5)), QColor(30, 30, 40));
    if (noble) {
        // Drawn after the hair so that it sits on top. The mask has returned before this point,
        // which is what keeps the crown out of it.
        c.painter.setBrush(QColor(236, 190, 40));
        c.painter.setPen(QPen(QColor(120, 84, 10), 0.8));
        c.painter.drawPath(closedPath({ QPointF(11.5, 4.5), QPointF(11.5, 0.5), QPointF(14, 2.5),
            QPointF(16, 0), QPointF(18, 2.5), QPointF(20.5, 0.5), QPointF(20.5, 4.5) }));
    }
}

void paintCitizen(TCanvas &c)
{
    paintFigure(c, false);
}

void paintNoble(TCanvas &c)
{
    paintFigure(c, true);
}

// A four-legged animal seen from above and the side.
void paintAnimal(TCanvas &c, const QColor &fur, double scale, bool wolf)
{
    const int direction = c.role.patternX;
    const double stride = c.role.moving ? (c.role.phase == 0 ? 1.5 : -1.5) : 0.0;
    const QColor outline = shifted(fur, -70);
    const QPointF centre(16, 20);
    fillEllipse(c, QRectF(centre.x() - 10 * scale, 26, 20 * scale, 4), QColor(0, 0, 0, 60));
    if (direction == 1 || direction == 3) {
        const int facing = direction == 1 ? 1 : -1;
        for (int leg = 0; leg < 2; ++leg) {
            // The two legs stand 5 behind and 4 ahead of the middle, times the scale, mirrored
            // when facing west. Their feet swing in opposite directions.
            const double x = centre.x() + (leg == 0 ? -5 : 4) * scale * facing;
            line(c, QPointF(x, centre.y()),
                QPointF(x + (leg == 0 ? stride : -stride), centre.y() + 6 * scale), outline, 1.6 * scale);
        }
        // The tail behind.
        c.painter.setPen(QPen(wolf ? fur : QColor(226, 160, 160), wolf ? 3.0 : 1.2));
        c.painter.setBrush(Qt::NoBrush);
        QPainterPath tail;
        // The root lies at the rear end, opposite to where the animal faces. The body is drawn
        // afterwards and covers it.
        const QPointF root = centre - QPointF(8 * scale * facing, 1);
        tail.moveTo(root);
        tail.cubicTo(
            root - QPointF(4 * facing, 4), root - QPointF(7 * facing, -2), root - QPointF(9 * facing, 2));
        c.painter.drawPath(tail);
        fillEllipse(
            c, QRectF(centre - QPointF(8 * scale, 4.5 * scale), QSizeF(16 * scale, 9 * scale)), fur, outline);
        // For a rat facing east, with a scale of 0.8, the head's centre is 16 + 6.4 = 22.4 and 20
        // - 2.4 = 17.6.
        const QPointF head = centre + QPointF(8 * scale * facing, -3 * scale);
        fillEllipse(c, QRectF(head - QPointF(4.5 * scale, 3.5 * scale), QSizeF(9 * scale, 7 * scale)),
            shifted(fur, 10), outline);
        // Ears and snout.
        fillEllipse(c,
            QRectF(head + QPointF(-2.5 * facing * scale - 1.5, -5 * scale), QSizeF(3, wolf ? 5 : 3)),
            shifted(fur, -20), outline);
        fillEllipse(
            c, QRectF(head + QPointF(4 * facing * scale - 1, -0.5), QSizeF(2, 2)), QColor(40, 30, 30));
        // The eye is one raw pixel, set after the head so that it is not painted over. For the
        // same rat it falls on 23, 16.
        c.image.setPixelColor(static_cast<int>(head.x() + 1.5 * facing * scale),
            static_cast<int>(head.y() - 1), QColor(20, 20, 20));
        return;
    }
    // Just north and south get this far. The sign chosen from this puts the head at the near end
    // and the tail at the far one, or the reverse.
    const bool towards = direction == 2;
    for (int leg = 0; leg < 4; ++leg) {
        const double x = centre.x() + (leg % 2 == 0 ? -5 : 5) * scale;
        // Legs 0 and 2 are on the left and move together; 1 and 3 on the right move the other way.
        const double y = centre.y() + (leg < 2 ? -4 : 4) * scale + (leg % 2 == 0 ? stride : -stride);
        fillEllipse(c, QRectF(x - 1.5, y - 1.5, 3, 3), outline);
    }
    const QPointF tailRoot = centre + QPointF(0, (towards ? -8 : 8) * scale);
    line(c, tailRoot, tailRoot + QPointF(2, (towards ? -6 : 6) * (wolf ? 0.8 : 1.0)),
        wolf ? fur : QColor(226, 160, 160), wolf ? 3.0 : 1.2);
    fillEllipse(
        c, QRectF(centre - QPointF(5 * scale, 8 * scale), QSizeF(10 * scale, 16 * scale)), fur, outline);
    // The head overlaps the end of the body and is drawn over it, with the ears over the head in
    // turn.
    const QPointF head = centre + QPointF(0, (towards ? 8 : -8) * scale);
    fillEllipse(c, QRectF(head - QPointF(4 * scale, 4 * scale), QSizeF(8 * scale, 8 * scale)),
        shifted(fur, 10), outline);
    for (int ear = -1; ear <= 1; ear += 2)
        fillEllipse(c,
            QRectF(head + QPointF(ear * 3.5 * scale - 1.5, (towards ? -4.5 : 2) * scale),
                QSizeF(3, wolf ? 4 : 3)),
            shifted(fur, -20), outline);
    // Eyes and nose are left out when the animal walks away.
    if (towards) {
        c.image.setPixelColor(static_cast<int>(head.x() - 2), static_cast<int>(head.y()), QColor(20, 20, 20));
        c.image.setPixelColor(static_cast<int>(head.x() + 2), static_cast<int>(head.y()), QColor(20, 20, 20));
        fillEllipse(c, QRectF(head + QPointF(-1, 2 * scale), QSizeF(2, 2)), QColor(40, 30, 30));
    }
}

// Effects.

void paintSparkle(TCanvas &c)
{
    const QColor gold(255, 236, 120);
    line(c, QPointF(16, 6), QPointF(16, 26), gold, 1.5);
    line(c, QPointF(6, 16), QPointF(26, 16), gold, 1.5);
    line(c, QPointF(10, 10), QPointF(22, 22), QColor(255, 255, 220), 1.0);
    line(c, QPointF(22, 10), QPointF(10, 22), QColor(255, 255, 220), 1.0);
}

void paintOutfitTemplate(TCanvas &c)
{
    c.painter.setPen(QPen(QColor(120, 180, 255), 2.0));
    c.painter.setBrush(Qt::NoBrush);
    // Each phase turns the open ring by 90 degrees, so four phases make a full turn and the
    // animation closes. The gap of 120 degrees makes the turning visible.
    c.painter.drawArc(QRectF(6, 6, 20, 20), c.role.phase * 90 * 16, 240 * 16);
}

void paintBlood(TCanvas &c)
{
    // The drops fly apart by 3 pixels a phase. Their angles stay the same, because the seed does
    // not include the phase.
    const double spread = 3.0 + c.role.phase * 3.0;
    for (int i = 0; i < 7; ++i) {
        const double angle = c.random(i, 1) * 6.283;
        const QPointF at(
            16 + std::cos(angle) * spread * c.random(i, 2), 16 + std::sin(angle) * spread * c.random(i, 3));
        // Drops shrink by one pixel a phase. They start at 3 or more, so through phase 2 even the
        // smallest is still at least one pixel wide.
        const double size = 3.0 + c.random(i, 4) * 3.0 - c.role.phase;
        fillEllipse(c, QRectF(at - QPointF(size / 2, size / 2), QSizeF(size, size)), QColor(196, 16, 24));
    }
}

void paintPuff(TCanvas &c)
{
    const double size = 6.0 + c.role.phase * 4.0;
    // The cloud grows as it fades: alpha goes 220, 160, 100, 40. That is in range through phase 3.
    const int alpha = 220 - c.role.phase * 60;
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn for each of the five puffs.
        const double angle = i * 1.2566;
        const QPointF at(16 + std::cos(angle) * size * 0.4, 16 + std::sin(angle) * size * 0.4);
        fillEllipse(
            c, QRectF(at - QPointF(size / 2, size / 2), QSizeF(size, size)), QColor(230, 230, 230, alpha));
    }
}

void paintArrow(TCanvas &c)
{
    // The pattern is a grid of 3 by 3 around the middle, and taking 1 off makes it a direction:
    // column 0, row 0 points up and left, column 2, row 1 points right.
    const QPointF direction(c.role.patternX - 1, c.role.patternY - 1);
    // The middle cell has no direction. It gets a dot, and leaving here keeps the division below
    // from dividing by zero.
    if (direction.isNull()) {
        fillEllipse(c, QRectF(14, 14, 4, 4), QColor(150, 110, 60));
        return;
    }
    const double length = std::hypot(direction.x(), direction.y());
    // Scaling to length 1 makes a diagonal arrow, whose raw length is about 1.41, as long as a
    // straight one.
    const QPointF unit = direction / length;
    const QPointF tip = QPointF(16, 16) + unit * 10.0;
    const QPointF tail = QPointF(16, 16) - unit * 10.0;
    line(c, tail, tip, QColor(150, 110, 60), 1.5);
    // At right angles to the flight; the barbs of the head and the feathers use it to spread to
    // both sides, whatever the direction.
    const QPointF across(-unit.y(), unit.x());
    QPolygonF head;
    head << tip + unit * 2.0 << tip - unit * 3.0 + across * 2.5 << tip - unit * 3.0 - across * 2.5;
    c.painter.setBrush(QColor(170, 174, 184));
    c.painter.setPen(Qt::NoPen);
    c.painter.drawPolygon(head);
    line(c, tail, tail - unit * 3.0 + across * 2.0, QColor(220, 220, 220), 1.2);
    line(c, tail, tail - unit * 3.0 - across * 2.0, QColor(220, 220, 220), 1.2);
}

using TPainter = void (*)(TCanvas &);

struct TPictureEntry {
    P picture;
    TPainter paint;
};

// The one place that ties a picture to its painter. The order does not matter, except that the
// first entry wins if a picture is listed twice. Painters that take more than the canvas are
// wrapped in lambdas without captures, since just those convert to a plain function pointer.
const TPictureEntry Pictures[] = {
    { P::Grass, paintGrass },
    { P::StoneFloor, paintStoneFloor },
    { P::Dirt, paintDirt },
    { P::Sand, paintSand },
    { P::WoodenFloor, paintWoodenFloor },
    { P::CaveFloor, paintCaveFloor },
    { P::Water, paintWater },
    { P::Bridge, paintBridge },
    { P::Cobblestone, paintCobblestone },
    { P::StoneWall, paintStoneWall },
    { P::WoodenWall, paintWoodenWall },
    { P::Doorway, paintDoorway },
    { P::Window, paintWindow },
    { P::StairsDown, paintStairsDown },
    { P::StairsUp, paintStairsUp },
    { P::Tree, paintTree },
    { P::Bush, paintBush },
    { P::Flowers, paintFlowers },
    { P::Rock, paintRock },
    { P::Table, paintTable },
    { P::Chair, paintChair },
    { P::Bed, paintBed },
    { P::Counter, paintCounter },
    { P::Barrel, paintBarrel },
    { P::Altar, paintAltar },
    { P::Bench, paintBench },
    { P::Bookcase, paintBookcase },
    { P::Sign, paintSign },
    { P::Well, paintWell },
    { P::Locker, paintLocker },
    { P::DepotChest, paintDepotChest },
    { P::MarketBoard, paintMarketBoard },
    { P::Coins, [](TCanvas &c) { paintCoins(c, QColor(236, 190, 44)); } },
    { P::ExaltedDust, paintExaltedDust },
    { P::ExaltedSliver, paintExaltedSliver },
    { P::ExaltedCore, paintExaltedCore },
    { P::HealthPotion, [](TCanvas &c) { paintPotion(c, QColor(210, 30, 40), 14.0); } },
    { P::ManaPotion, [](TCanvas &c) { paintPotion(c, QColor(40, 80, 220), 14.0); } },
    { P::GreatManaPotion, [](TCanvas &c) { paintPotion(c, QColor(120, 40, 200), 18.0); } },
    { P::Cake, paintCake },
    { P::StoreInbox, paintStoreInbox },
    { P::LesserGem, [](TCanvas &c) { paintGem(c, QColor(70, 170, 90), 7.0, 4); } },
    { P::RegularGem, [](TCanvas &c) { paintGem(c, QColor(60, 120, 220), 9.5, 6); } },
    { P::GreaterGem, [](TCanvas &c) { paintGem(c, QColor(200, 60, 90), 12.0, 8); } },
    { P::Bag, paintBag },
    { P::Backpack, paintBackpack },
    { P::Vial, paintVial },
    { P::Torch, [](TCanvas &c) { paintTorch(c, false); } },
    { P::BurningTorch, [](TCanvas &c) { paintTorch(c, true); } },
    { P::Rope, paintRope },
    { P::Sword, paintSword },
    { P::ShortSword, paintShortSword },
    { P::Axe, paintAxe },
    { P::Fountain, paintFountain },
    { P::Cheese, paintCheese },
    { P::Ham, paintHam },
    { P::Apple, paintApple },
    { P::WolfPaw, paintWolfPaw },
    { P::LeatherHelmet, paintLeatherHelmet },
    { P::LeatherArmor, paintLeatherArmor },
    { P::LeatherLegs, paintLeatherLegs },
    { P::LeatherBoots, paintLeatherBoots },
    { P::WoodenShield, paintWoodenShield },
    { P::DeadRat, paintDeadRat },
    { P::DeadWolf, paintDeadWolf },
    { P::Citizen, paintCitizen },
    { P::Noble, paintNoble },
    { P::Rat, [](TCanvas &c) { paintAnimal(c, QColor(128, 116, 104), 0.8, false); } },
    { P::Wolf, [](TCanvas &c) { paintAnimal(c, QColor(132, 130, 128), 1.1, true); } },
    { P::Sparkle, paintSparkle },
    { P::OutfitTemplate, paintOutfitTemplate },
    { P::Blood, paintBlood },
    { P::Puff, paintPuff },
    { P::Arrow, paintArrow },
};

TPainter painterOf(P picture)
{
    for (const TPictureEntry &entry : Pictures) {
        if (entry.picture == picture)
            return entry.paint;
    }
    // A picture without an entry stops the run instead of leaving an empty sprite. Adding a
    // picture therefore means adding a line to the table above.
    throw std::logic_error("a picture of the world object table has no painter");
}

// The appearance's picture, when the table knows the appearance.
template<typename TTypes>
std::optional<P> pictureIn(const TTypes &types, std::uint32_t id)
{
    // A linear search by id that returns the first match. An id the table lacks gives no value,
    // and addRoles() then skips the appearance.
    for (const auto &type : types) {
        if (type.id == id)
            return type.picture;
    }
    return std::nullopt;
}

void addRoles(TSpriteRoles &roles, const pb::Appearance &appearance, std::optional<P> picture)
{
    // Without a picture no role is noted, so the sprites of this appearance stay transparent in
    // the sheet.
    if (!picture)
        return;
    for (const pb::FrameGroup &group : appearance.frame_group()) {
        const pb::SpriteInfo &info = group.sprite_info();
        // These counts are used as divisors below, and a field that is not set reads as 0, so each
        // is raised to at least 1.
        const int layers = std::max(1, static_cast<int>(info.layers()));
        const int width = std::max(1, static_cast<int>(info.pattern_width()));
        const int height = std::max(1, static_cast<int>(info.pattern_height()));
        const int depth = std::max(1, static_cast<int>(info.pattern_depth()));
        for (int index = 0; index < info.sprite_id_size(); ++index) {
            TSpriteRole role;
            role.picture = *picture;
            role.moving = group.fixed_frame_group() == pb::FIXED_FRAME_GROUP_OUTFIT_MOVING;
            // Takes the index apart like a number with mixed digits: layer runs fastest, then
            // patternX, patternY and patternZ, and the phase is what is left. With 2 layers and a
            // pattern of 4 by 3 by 2, index 37 is layer 1, leaving 18; patternX 2, leaving 4;
            // patternY 1, leaving 1; patternZ 1 and phase 0. The order must match how the sprite
            // ids are laid out in the group.
            int rest = index;
            role.layer = rest % layers;
            rest /= layers;
            role.patternX = rest % width;
            rest /= width;
            role.patternY = rest % height;
            rest /= height;
            role.patternZ = rest % depth;
            rest /= depth;
            role.phase = rest;
            // An id that already has a role keeps it, so where sprites are shared, the first
            // appearance or group read decides.
            roles.emplace(info.sprite_id(index), role);
        }
    }
}

QImage paintScaled(const TSpriteRole &role, int width, int height, double scale)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and most painters leave part of the sprite uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets the painters keep their coordinates at any output size. It acts on what goes through
    // the painter, not on pixels written to the image directly.
    painter.scale(scale, scale);
    // Picture and the first two pattern axes make the seed, so variants differ from each other.
    // Phase, layer, patternZ and moving are left out on purpose of the result: frames of one
    // animation, and a figure and its mask, get the same random detail.
    const quint32 seed = static_cast<quint32>(role.picture) * 131U +
        static_cast<quint32>(role.patternX) * 17U + static_cast<quint32>(role.patternY) * 7U;
    TCanvas canvas { painter, image, role, seed };
    // The painter object is new for each sprite, so smoothing or transforms a painter function
    // changes do not carry over to the next one.
    painterOf(role.picture)(canvas);
    return image;
}

} // namespace

// Objects, outfits and effects each have a table of their own, since the same id may occur in more
// than one category. Missiles need no table: each is drawn as an arrow, its direction coming from
// the pattern.
TSpriteRoles spriteRolesOf(const pb::Appearances &appearances)
{
    TSpriteRoles roles;
    for (const pb::Appearance &object : appearances.object())
        addRoles(roles, object, pictureIn(wo::objectTypes(), object.id()));
    for (const pb::Appearance &outfit : appearances.outfit())
        addRoles(roles, outfit, pictureIn(wo::outfitTypes(), outfit.id()));
    for (const pb::Appearance &effect : appearances.effect())
        addRoles(roles, effect, pictureIn(wo::effectTypes(), effect.id()));
    for (const pb::Appearance &missile : appearances.missile())
        addRoles(roles, missile, P::Arrow);
    return roles;
}

QImage paintReadableSprite(const TSpriteRole &role, int width, int height)
{
    // At scale 1 a larger sprite gives the painter more room, not a larger drawing.
    return paintScaled(role, width, height, 1.0);
}

QImage paintObjectPicture(wo::EPicture picture, int edge)
{
    // Field is a double, so the division keeps its fraction: an edge of 48 gives 1.5. The role has
    // just its picture set, which makes this the first variant, standing still.
    return paintScaled(TSpriteRole { picture }, edge, edge, edge / Field);
}

QImage paintReadableSpritesheet(
    int spriteType, std::uint32_t firstSpriteID, std::uint32_t count, const TSpriteRoles &roles)
{
    // The layout gives the size of a cell and how many fit on the sheet; a type without one is
    // refused before any image is made.
    const auto layout = sprites::spriteLayoutForType(spriteType);
    if (!layout)
        throw std::invalid_argument("Unknown sprite type");
    QImage sheet(sprites::SpritesheetSize, sprites::SpritesheetSize, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    const auto cells = static_cast<std::uint32_t>(layout->cellsPerRow * layout->rows);
    // Stops at the sheet's last cell even when count asks for more, so nothing is drawn beyond the
    // grid.
    for (std::uint32_t index = 0; index < count && index < cells; ++index) {
        const auto role = roles.find(firstSpriteID + index);
        // The cell of an id without a role stays transparent, and the ids after it keep their
        // places.
        if (role == roles.end())
            continue;
        // Cells fill row by row. With 12 cells a row, for example, index 14 lands in column 2 of
        // row 1.
        const int column = static_cast<int>(index) % layout->cellsPerRow;
        const int row = static_cast<int>(index) / layout->cellsPerRow;
        painter.drawImage(QPoint(column * layout->cellWidth, row * layout->cellHeight),
            paintReadableSprite(role->second, layout->cellWidth, layout->cellHeight));
    }
    return sheet;
}

} // namespace dravo::assetgenerator
