/*
 * Paints the button bar's pictures: the faces of its buttons and a strip of glint frames. A
 * constant table gives each button its paths, pictogram, ink and layout; buttonBarPictures() walks
 * it and pairs each path with a closure, and nothing is painted until a caller runs that closure
 * with a painter and a size. The closures refer back to the table's rows. Pictograms are paths in
 * a cell from 0 to 1, so the closures move and scale the painter before filling them.
 */
#include "ButtonBarPictures.h"

#include "Pictograms.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace dravo::graphicsgenerator {

namespace {

using pictograms::TPictogram;

// The table fills its rows by position, so a new field belongs at the end with a default, as
// `tracker` has, or the rows must change too.
struct TButton {
    const char *released;
    // Null for a button of one picture, which the bar darkens while pressed.
    const char *pressed;
    TPictogram pictogram;
    QColor ink;
    // A tracker widget's button: its pictogram beside the lines of a list.
    bool tracker = false;
};

// By the button's value, skills (0) to highscores (23); the news button
// (13) draws these pictures itself.
const TButton Buttons[] {
    { "images/button-skills-up.png", "images/button-skills-down.png", pictograms::bars,
        { 0x70, 0xd0, 0x70 } },
    { "images/button-battlelist-up.png", "images/button-battlelist-down.png", pictograms::crossedSwords,
        { 0xe8, 0x60, 0x50 } },
    { "images/icon-battlelist-party-button.png", nullptr, pictograms::shield, { 0x70, 0xa8, 0xf0 } },
    { "images/button-viplist-up.png", "images/button-viplist-down.png", pictograms::heart,
        { 0xf0, 0x70, 0xa0 } },
    { "images/button-spelllistwidget-up.png", "images/button-spelllistwidget-down.png", pictograms::lightning,
        { 0xf0, 0xe0, 0x50 } },
    { "images/skin/classic/icon-skillwheeldialog.png", nullptr, pictograms::wheel, { 0x60, 0xd8, 0xe0 } },
    { "images/button-questlog-up.png", "images/button-questlog-down.png", pictograms::scroll,
        { 0xe8, 0xd0, 0xa0 } },
    { "images/skin/classic/icon-questtracker.png", nullptr, pictograms::tick, { 0x80, 0xe0, 0x60 }, true },
    { "images/button-unjustpoints-up.png", "images/button-unjustpoints-down.png", pictograms::skull,
        { 0xf0, 0xf0, 0xe8 } },
    { "images/skin/classic/icon-preydialogue.png", nullptr, pictograms::paw, { 0xf0, 0xa0, 0x50 } },
    { "images/button-preywidget-up.png", "images/button-preywidget-down.png", pictograms::paw,
        { 0xf0, 0xa0, 0x50 }, true },
    { "images/button-rewardwall-up.png", "images/button-rewardwall-down.png", pictograms::gift,
        { 0xf0, 0x60, 0x60 } },
    { "images/button-analyticsselector-up.png", "images/button-analyticsselector-down.png",
        pictograms::lineChart, { 0x60, 0xe0, 0xc0 } },
    { "images/button-news-up.png", "images/button-news-down.png", pictograms::newspaper,
        { 0xe8, 0xe8, 0xe8 } },
    { "images/button-cyclopedia-up.png", "images/button-cyclopedia-down.png", pictograms::globe,
        { 0x60, 0xa0, 0xf0 } },
    { "images/button-bosscodex-up.png", "images/button-bosscodex-down.png", pictograms::crown,
        { 0xf0, 0xc8, 0x40 } },
    { "images/button-bossslots-up.png", "images/button-bossslots-down.png", pictograms::crownOverSlots,
        { 0xf0, 0xc8, 0x40 } },
    { "images/skin/classic/icon-bosscodextracker.png", nullptr, pictograms::crown, { 0xf0, 0xc8, 0x40 },
        true },
    { "images/skin/classic/icon-bestiarytracker.png", nullptr, pictograms::clawMarks, { 0xf0, 0x80, 0x70 },
        true },
    { "images/skin/classic/icon-imbuementtracker-button.png", nullptr, pictograms::gem, { 0xc0, 0x80, 0xf0 },
        true },
    { "images/button-exaltation-forge-up.png", "images/button-exaltation-forge-down.png", pictograms::anvil,
        { 0xc8, 0xd0, 0xd8 } },
    { "images/button-social-up.png", "images/button-social-down.png", pictograms::twoPeople,
        { 0x80, 0xc0, 0xf0 } },
    { "images/skin/classic/icon-lenshelp.png", nullptr, pictograms::magnifier, { 0xa0, 0xd8, 0xf0 } },
    { "images/button-highscores-up.png", "images/button-highscores-down.png", pictograms::trophy,
        { 0xf0, 0xd0, 0x50 } },
};

// The face of the bar's buttons with the pictogram in its light ink;
// pressed, the face is darker and the pictogram one pixel lower.
std::function<void(QPainter &, const QSize &)> buttonFace(const TButton &button, bool pressed)
{
    // The closure holds a reference to the row, not a copy, so the row must outlive it. The rows
    // of Buttons last as long as the program; a temporary TButton would not.
    return [&button, pressed](QPainter &painter, const QSize &size) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x7a, 0x82, 0x90), 1));
        painter.setBrush(pressed ? QColor(0x2a, 0x2f, 0x37) : QColor(0x3a, 0x40, 0x4a));
        // The half pixel inset puts the one pixel border on whole pixels, which keeps it sharp
        // under antialiasing.
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 2, 2);
        const double shift = pressed ? 1.0 : 0.0;
        // At 30 by 22 the side is 18, with two pixels free above and below; pressed, three above
        // and one below.
        const double side = size.height() - 4.0;
        // The pen goes before the scaling below, which would widen an outline along with the path.
        painter.setPen(Qt::NoPen);
        painter.setBrush(button.ink);
        painter.save();
        // A tracker's pictogram stands left of the list, on a cell as wide
        // as the face.
        const double width = button.tracker ? size.width() - 4.0 : side;
        painter.translate((size.width() - width) / 2.0, 2.0 + shift);
        if (button.tracker) {
            // The inner save keeps this smaller, square scale away from the list lines, which need
            // the full width. At 30 by 22 the pictogram is 15.84 pixels wide, and the lines start
            // at 0.62 * 26 = 16.12, just right of it.
            painter.save();
            painter.translate(0.0, side * 0.06);
            painter.scale(side * 0.88, side * 0.88);
            painter.drawPath(button.pictogram());
            painter.restore();
            painter.scale(width, side);
            painter.drawPath(pictograms::listLines());
        } else {
            painter.scale(side, side);
            painter.drawPath(button.pictogram());
        }
        painter.restore();
    };
}

} // namespace

// Lays the frames side by side from the painter's origin, 1060 by 26 pixels in all; the size
// passed in is not read.
void drawGlintStrip(QPainter &painter, const QSize &)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 240, 110));
    const double band = GlintStripCell.width() / 5.0;
    const double slant = GlintStripCell.height() / 2.0;
    for (int frame = 0; frame < GlintStripFrames; ++frame) {
        // Below, `x` is the band's lower left corner. In frame 0 it is 2 - 21.2 = -19.2, so 2
        // pixels of the foot show; nine steps of about 12.24 bring it to 91, where the top starts
        // at 104 of 106.
        const double left = frame * GlintStripCell.width();
        // From just inside the left edge to just inside the right one.
        const double x = left - band + 2.0 +
            frame * (GlintStripCell.width() - slant + band - 4.0) / (GlintStripFrames - 1.0);
        // The clip keeps an overhanging band out of the neighbouring frames, and restore() lifts
        // it before the next one.
        painter.save();
        painter.setClipRect(QRectF(left, 0, GlintStripCell.width(), GlintStripCell.height()));
        painter.drawPolygon(QPolygonF({ QPointF(x + slant, 0), QPointF(x + slant + band, 0),
            QPointF(x + band, GlintStripCell.height()), QPointF(x, GlintStripCell.height()) }));
        painter.restore();
    }
}

std::vector<TButtonBarPicture> buttonBarPictures()
{
    std::vector<TButtonBarPicture> pictures;
    // The loop must bind by reference: buttonFace() keeps referring to the row it is given, and a
    // copy would be gone after each turn.
    for (const TButton &button : Buttons) {
        // A released face comes directly before its pressed one. The 24 rows, 16 of them with a
        // pressed path, give 40 entries.
        pictures.push_back({ button.released, buttonFace(button, false) });
        if (button.pressed != nullptr)
            pictures.push_back({ button.pressed, buttonFace(button, true) });
    }
    return pictures;
}

} // namespace dravo::graphicsgenerator
