/*
 * Builds one-colour symbols as painter paths in a cell from 0 to 1, with y running down, for a
 * caller to scale and fill. The helpers at the top turn corner points, lines and boxes into areas;
 * the symbols join such areas with united() and cut details out with subtracted(), so that the
 * background shows through the holes. Lines become filled outlines first, because buttonFace()
 * fills without a pen. Some symbols reuse others through a transform that moves and scales them.
 * No state is kept between calls.
 */
#include "Pictograms.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <initializer_list>

namespace dravo::graphicsgenerator::pictograms {

namespace {

// addPolygon() leaves its subpath open, so closeSubpath() adds the edge from the last corner to
// the first. The corners must come in order around the shape.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The outline of a line of the given width, to be filled like the others.
QPainterPath stroked(const QPainterPath &line, double width)
{
    // The stroker's outline can run over itself at bends and crossings; simplified() merges that
    // into one plain area. The round caps lengthen an open line by half the width at both ends,
    // which several symbols below use to make parts meet.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath polyline(std::initializer_list<QPointF> points, double width)
{
    QPainterPath line;
    line.addPolygon(QPolygonF(QVector<QPointF>(points)));
    return stroked(line, width);
}

QPainterPath ellipse(const QRectF &bounds)
{
    QPainterPath path;
    path.addEllipse(bounds);
    return path;
}

QPainterPath rectangle(const QRectF &bounds, double radius = 0.0)
{
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

// A ring between two ellipses.
QPainterPath ring(const QRectF &outer, double thickness)
{
    return ellipse(outer).subtracted(ellipse(outer.adjusted(thickness, thickness, -thickness, -thickness)));
}

// Merging matters where parts overlap: if they were only added as subpaths, the default odd-even
// rule would turn the overlap into a hole.
QPainterPath unitedAll(std::initializer_list<QPainterPath> parts)
{
    QPainterPath whole;
    for (const QPainterPath &part : parts)
        whole = whole.united(part);
    return whole;
}

// The head and shoulders of a person whose head's middle is at `x`, as
// wide as `breadth`.
QPainterPath person(double x, double top, double breadth = 0.0)
{
    // `breadth` is added on all sides except the flat base, which stays at top + 0.62. A head is
    // 0.26 wide at a breadth of 0 and 0.38 at 0.06.
    QPainterPath shoulders;
    shoulders.moveTo(x - 0.24 - breadth, top + 0.62);
    // Angles run anticlockwise, so 180 with a sweep of -180 goes from the left end over the top to
    // the right. The box's middle is at top + 0.62, where the path began, so no extra edge
    // appears.
    shoulders.arcTo(
        QRectF(x - 0.24 - breadth, top + 0.3 - breadth, 0.48 + 2 * breadth, 0.64 + 2 * breadth), 180, -180);
    shoulders.closeSubpath();
    return ellipse(QRectF(x - 0.13 - breadth, top - breadth, 0.26 + 2 * breadth, 0.26 + 2 * breadth))
        .united(shoulders);
}

} // namespace

QPainterPath mountains()
{
    return polygon({ { 0.1, 0.8 }, { 0.38, 0.3 }, { 0.52, 0.55 }, { 0.65, 0.4 }, { 0.9, 0.8 } });
}
QPainterPath sword()
{
    QPainterPath path = polygon({ { 0.75, 0.15 }, { 0.85, 0.25 }, { 0.4, 0.7 }, { 0.3, 0.6 } });
    path.addPath(polygon({ { 0.2, 0.58 }, { 0.28, 0.5 }, { 0.5, 0.72 }, { 0.42, 0.8 } }));
    path.addPath(polygon({ { 0.15, 0.8 }, { 0.3, 0.65 }, { 0.35, 0.7 }, { 0.2, 0.85 } }));
    return path;
}
QPainterPath star()
{
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 ? 0.17 : 0.38;
        // Corner 0 is at -90 degrees, which is up: (0.5, 0.15). The lower points end near 0.84, so
        // a centre at 0.53 sets the star about midway in the cell. card() and sparkles() count on
        // that 0.53.
        const double angle = M_PI * (corner / 5.0 - 0.5);
        points << QPointF(0.5 + radius * std::cos(angle), 0.53 + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}
QPainterPath boat()
{
    QPainterPath path = polygon({ { 0.12, 0.62 }, { 0.88, 0.62 }, { 0.72, 0.82 }, { 0.28, 0.82 } });
    path.addPath(polygon({ { 0.5, 0.15 }, { 0.5, 0.56 }, { 0.2, 0.56 } }));
    path.addPath(polygon({ { 0.55, 0.25 }, { 0.78, 0.56 }, { 0.55, 0.56 } }));
    return path;
}
QPainterPath horseshoe()
{
    QPainterPath path;
    path.moveTo(0.2, 0.85);
    path.lineTo(0.2, 0.45);
    // Both arcs are centred on y = 0.45, where the legs end. This one goes clockwise over the top
    // and the inner one comes back anticlockwise, which leaves a band 0.15 thick.
    path.arcTo(QRectF(0.2, 0.15, 0.6, 0.6), 180, -180);
    path.lineTo(0.8, 0.85);
    path.lineTo(0.65, 0.85);
    path.lineTo(0.65, 0.45);
    path.arcTo(QRectF(0.35, 0.3, 0.3, 0.3), 0, 180);
    path.lineTo(0.35, 0.85);
    path.closeSubpath();
    return path;
}
QPainterPath shirt()
{
    return polygon({ { 0.35, 0.15 }, { 0.65, 0.15 }, { 0.9, 0.35 }, { 0.8, 0.5 }, { 0.7, 0.42 },
        { 0.7, 0.85 }, { 0.3, 0.85 }, { 0.3, 0.42 }, { 0.2, 0.5 }, { 0.1, 0.35 } });
}
QPainterPath arrowUp()
{
    return polygon({ { 0.5, 0.12 }, { 0.85, 0.5 }, { 0.63, 0.5 }, { 0.63, 0.88 }, { 0.37, 0.88 },
        { 0.37, 0.5 }, { 0.15, 0.5 } });
}
QPainterPath shield()
{
    QPainterPath path;
    path.moveTo(0.2, 0.18);
    path.lineTo(0.8, 0.18);
    path.quadTo(0.8, 0.7, 0.5, 0.88);
    // Mirrors the curve before it about x = 0.5 and ends on the starting corner, so the outline is
    // closed without closeSubpath().
    path.quadTo(0.2, 0.7, 0.2, 0.18);
    return path;
}
QPainterPath coins()
{
    QPainterPath path;
    path.addEllipse(QRectF(0.15, 0.3, 0.5, 0.5));
    path.addEllipse(QRectF(0.4, 0.15, 0.45, 0.45));
    // The coins overlap, and the default odd-even rule would leave the overlap empty; the winding
    // rule fills it, as both ellipses run the same way.
    path.setFillRule(Qt::WindingFill);
    return path;
}
QPainterPath house()
{
    return polygon({ { 0.5, 0.12 }, { 0.88, 0.48 }, { 0.76, 0.48 }, { 0.76, 0.86 }, { 0.58, 0.86 },
        { 0.58, 0.64 }, { 0.42, 0.64 }, { 0.42, 0.86 }, { 0.24, 0.86 }, { 0.24, 0.48 }, { 0.12, 0.48 } });
}
QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(0.5, 0.85);
    // The curves mirror each other about x = 0.5, 0.1 and 0.05 here answering 0.9 and 0.95 in the
    // last one, so a change needs both sides.
    path.cubicTo(0.1, 0.6, 0.05, 0.3, 0.28, 0.22);
    path.cubicTo(0.4, 0.18, 0.48, 0.26, 0.5, 0.35);
    path.cubicTo(0.52, 0.26, 0.6, 0.18, 0.72, 0.22);
    path.cubicTo(0.95, 0.3, 0.9, 0.6, 0.5, 0.85);
    return path;
}
QPainterPath chest()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.15, 0.25, 0.7, 0.25), 0.1, 0.1);
    path.addRect(QRectF(0.15, 0.54, 0.7, 0.3));
    return path;
}
QPainterPath bubble()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.12, 0.18, 0.76, 0.48), 0.15, 0.15);
    // The tail starts at 0.6, inside the body that ends at 0.66, so that no gap shows; the winding
    // rule below keeps the shared strip filled.
    path.addPath(polygon({ { 0.28, 0.6 }, { 0.48, 0.6 }, { 0.25, 0.85 } }));
    path.setFillRule(Qt::WindingFill);
    return path;
}
QPainterPath crown()
{
    return polygon({ { 0.15, 0.78 }, { 0.12, 0.3 }, { 0.33, 0.5 }, { 0.5, 0.2 }, { 0.67, 0.5 }, { 0.88, 0.3 },
        { 0.85, 0.78 } });
}
QPainterPath target()
{
    // A sight: a ring, its middle and the cross hairs through both.
    QPainterPath hairs;
    hairs.moveTo(0.5, 0.04);
    hairs.lineTo(0.5, 0.96);
    hairs.moveTo(0.04, 0.5);
    hairs.lineTo(0.96, 0.5);
    return ring(QRectF(0.16, 0.16, 0.68, 0.68), 0.1)
        .united(stroked(hairs, 0.09))
        .united(ellipse(QRectF(0.4, 0.4, 0.2, 0.2)));
}
QPainterPath gem()
{
    return polygon({ { 0.3, 0.2 }, { 0.7, 0.2 }, { 0.88, 0.4 }, { 0.5, 0.88 }, { 0.12, 0.4 } });
}
QPainterPath bars()
{
    QPainterPath path;
    path.addRect(QRectF(0.15, 0.55, 0.18, 0.3));
    path.addRect(QRectF(0.41, 0.35, 0.18, 0.5));
    path.addRect(QRectF(0.67, 0.15, 0.18, 0.7));
    return path;
}
QPainterPath flag()
{
    QPainterPath path;
    path.addRect(QRectF(0.2, 0.12, 0.08, 0.76));
    path.addPath(polygon({ { 0.28, 0.15 }, { 0.85, 0.3 }, { 0.28, 0.5 } }));
    return path;
}

QPainterPath crossedSwords()
{
    // A sword standing point up, with a broad guard, turned both ways.
    const QPainterPath upright =
        unitedAll({ polygon({ { 0.43, 0.7 }, { 0.43, 0.14 }, { 0.5, 0.02 }, { 0.57, 0.14 }, { 0.57, 0.7 } }),
            rectangle(QRectF(0.32, 0.68, 0.36, 0.1), 0.03),
            rectangle(QRectF(0.44, 0.76, 0.12, 0.18), 0.03) });
    // The call written last applies first: the point (0.5, 0.36) of the upright sword moves to the
    // origin, turns, and lands on (0.5, 0.4). At 45 degrees the tip goes from (0.5, 0.02) to about
    // (0.74, 0.16).
    const auto turned = [&upright](double degrees) {
        // The blades cross above their guards.
        return QTransform().translate(0.5, 0.4).rotate(degrees).translate(-0.5, -0.36).map(upright);
    };
    return turned(45).united(turned(-45));
}
QPainterPath lightning()
{
    return polygon({ { 0.6, 0.06 }, { 0.2, 0.56 }, { 0.45, 0.56 }, { 0.34, 0.94 }, { 0.8, 0.4 },
        { 0.54, 0.4 }, { 0.72, 0.06 } });
}
QPainterPath wheel()
{
    QPainterPath spokes;
    for (int spoke = 0; spoke < 4; ++spoke) {
        // Gives 45, 135, 225 and 315 degrees. The spokes end 0.36 from the centre, within the
        // ring's band from 0.31 to 0.44, so they join it without showing outside.
        const double angle = M_PI * (spoke / 2.0 + 0.25);
        spokes.moveTo(0.5, 0.5);
        spokes.lineTo(0.5 + 0.36 * std::cos(angle), 0.5 + 0.36 * std::sin(angle));
    }
    return unitedAll({ ring(QRectF(0.06, 0.06, 0.88, 0.88), 0.13), ellipse(QRectF(0.36, 0.36, 0.28, 0.28)),
        stroked(spokes, 0.11) });
}
QPainterPath scroll()
{
    const QPainterPath writing = unitedAll({ rectangle(QRectF(0.32, 0.34, 0.36, 0.06)),
        rectangle(QRectF(0.32, 0.47, 0.36, 0.06)), rectangle(QRectF(0.32, 0.6, 0.24, 0.06)) });
    return rectangle(QRectF(0.22, 0.18, 0.56, 0.62))
        .subtracted(writing)
        .united(rectangle(QRectF(0.12, 0.1, 0.76, 0.14), 0.07))
        .united(rectangle(QRectF(0.12, 0.76, 0.76, 0.14), 0.07));
}
QPainterPath tick()
{
    return polyline({ { 0.14, 0.52 }, { 0.4, 0.78 }, { 0.86, 0.2 } }, 0.17);
}
QPainterPath skull()
{
    const QPainterPath holes = unitedAll({ ellipse(QRectF(0.29, 0.3, 0.17, 0.19)),
        ellipse(QRectF(0.54, 0.3, 0.17, 0.19)), polygon({ { 0.5, 0.5 }, { 0.45, 0.6 }, { 0.55, 0.6 } }),
        rectangle(QRectF(0.42, 0.74, 0.05, 0.14)), rectangle(QRectF(0.53, 0.74, 0.05, 0.14)) });
    // The holes are cut last: the nose and the gaps between the teeth reach into the jaw, and
    // joining the jaw afterwards would fill them. The gaps run to its lower edge at 0.88, so they
    // are open below.
    return ellipse(QRectF(0.16, 0.08, 0.68, 0.62))
        .united(rectangle(QRectF(0.3, 0.56, 0.4, 0.32), 0.06))
        .subtracted(holes);
}
QPainterPath paw()
{
    return unitedAll({ ellipse(QRectF(0.27, 0.48, 0.46, 0.4)), ellipse(QRectF(0.08, 0.3, 0.18, 0.24)),
        ellipse(QRectF(0.28, 0.1, 0.18, 0.25)), ellipse(QRectF(0.54, 0.1, 0.18, 0.25)),
        ellipse(QRectF(0.74, 0.3, 0.18, 0.24)) });
}
QPainterPath gift()
{
    const QPainterPath bow =
        ellipse(QRectF(0.26, 0.1, 0.24, 0.2)).united(ellipse(QRectF(0.5, 0.1, 0.24, 0.2)));
    // The ribbon is a slot cut through lid and box, and the next cut opens a gap of 0.03 between
    // the two. The bow loses the same middle strip, so the slot runs on between its loops.
    return rectangle(QRectF(0.14, 0.44, 0.72, 0.44))
        .united(rectangle(QRectF(0.08, 0.28, 0.84, 0.14)))
        .subtracted(rectangle(QRectF(0.45, 0.28, 0.1, 0.6)))
        .subtracted(rectangle(QRectF(0.08, 0.42, 0.84, 0.03)))
        .united(bow.subtracted(rectangle(QRectF(0.45, 0.1, 0.1, 0.2))));
}
QPainterPath lineChart()
{
    return polyline({ { 0.12, 0.1 }, { 0.12, 0.88 }, { 0.9, 0.88 } }, 0.08)
        .united(polyline({ { 0.24, 0.7 }, { 0.42, 0.44 }, { 0.58, 0.6 }, { 0.84, 0.2 } }, 0.11));
}
QPainterPath newspaper()
{
    const QPainterPath print = unitedAll({ rectangle(QRectF(0.2, 0.22, 0.6, 0.12)),
        rectangle(QRectF(0.2, 0.42, 0.25, 0.32)), rectangle(QRectF(0.52, 0.42, 0.28, 0.06)),
        rectangle(QRectF(0.52, 0.55, 0.28, 0.06)), rectangle(QRectF(0.52, 0.68, 0.28, 0.06)) });
    return rectangle(QRectF(0.1, 0.12, 0.8, 0.74), 0.04).subtracted(print);
}
QPainterPath globe()
{
    QPainterPath lines;
    // With its round caps this line reaches from 0.04 to 0.96, past the disc's edges at 0.06 and
    // 0.94, and so cuts right across.
    lines.moveTo(0.08, 0.5);
    lines.lineTo(0.92, 0.5);
    lines.addEllipse(QRectF(0.3, 0.06, 0.4, 0.88));
    return ellipse(QRectF(0.06, 0.06, 0.88, 0.88)).subtracted(stroked(lines, 0.08));
}
QPainterPath crownOverSlots()
{
    // crown() spans 0.2 to 0.78, so its middle is 0.49. Scaled by 0.6 and set on 0.27, it covers
    // about 0.1 to 0.44 and stays above the slots at 0.58.
    const QTransform small = QTransform::fromTranslate(0.5, 0.27).scale(0.6, 0.6).translate(-0.5, -0.49);
    const auto slot = [](double left) {
        const QRectF outer(left, 0.58, 0.34, 0.32);
        return rectangle(outer, 0.05).subtracted(rectangle(outer.adjusted(0.07, 0.07, -0.07, -0.07)));
    };
    return small.map(crown()).united(slot(0.1)).united(slot(0.56));
}
QPainterPath clawMarks()
{
    QPainterPath marks;
    for (int mark = 0; mark < 3; ++mark) {
        const double dx = 0.24 * mark;
        marks = marks.united(
            polygon({ { 0.34 + dx, 0.08 }, { 0.44 + dx, 0.1 }, { 0.2 + dx, 0.92 }, { 0.14 + dx, 0.86 } }));
    }
    return marks;
}
QPainterPath anvil()
{
    return polygon(
        { { 0.02, 0.26 }, { 0.94, 0.24 }, { 0.94, 0.42 }, { 0.72, 0.46 }, { 0.62, 0.62 }, { 0.82, 0.74 },
            { 0.82, 0.86 }, { 0.18, 0.86 }, { 0.18, 0.74 }, { 0.38, 0.62 }, { 0.32, 0.46 }, { 0.2, 0.42 } });
}
// The front person is cut out at a breadth of 0.06, then added at the plain size, and the
// difference is the gap. Added before the cut, it would be removed again.
QPainterPath twoPeople()
{
    // A gap around the one in front keeps the two apart.
    return person(0.64, 0.1).subtracted(person(0.36, 0.3, 0.06)).united(person(0.36, 0.3));
}
QPainterPath magnifier()
{
    // The handle starts just outside the ring, and its round cap of radius 0.08 reaches back into
    // the rim to join the two.
    return ring(QRectF(0.08, 0.08, 0.58, 0.58), 0.12)
        .united(polyline({ { 0.6, 0.6 }, { 0.88, 0.88 } }, 0.16));
}
QPainterPath trophy()
{
    QPainterPath cup;
    cup.moveTo(0.24, 0.1);
    cup.lineTo(0.76, 0.1);
    cup.quadTo(0.76, 0.56, 0.5, 0.6);
    cup.quadTo(0.24, 0.56, 0.24, 0.1);
    QPainterPath handles;
    // Stroked, these become two rings; the cup covers their inner sides, which leaves a handle on
    // either side.
    handles.addEllipse(QRectF(0.08, 0.16, 0.24, 0.24));
    handles.addEllipse(QRectF(0.68, 0.16, 0.24, 0.24));
    return unitedAll({ cup, stroked(handles, 0.07), rectangle(QRectF(0.45, 0.58, 0.1, 0.16)),
        rectangle(QRectF(0.3, 0.72, 0.4, 0.08)), rectangle(QRectF(0.24, 0.8, 0.52, 0.1), 0.03) });
}
// The left 0.62 of the cell stays free: buttonFace() stretches the cell to the face's width and
// puts a tracker's pictogram there.
QPainterPath listLines()
{
    return unitedAll({ rectangle(QRectF(0.62, 0.24, 0.32, 0.1), 0.05),
        rectangle(QRectF(0.62, 0.45, 0.32, 0.1), 0.05), rectangle(QRectF(0.62, 0.66, 0.32, 0.1), 0.05) });
}

// Centred on (0.5, 0.5), which personPlus() and emptySocket() rely on when they scale it about
// that point.
QPainterPath plus()
{
    return rectangle(QRectF(0.4, 0.14, 0.2, 0.72), 0.04)
        .united(rectangle(QRectF(0.14, 0.4, 0.72, 0.2), 0.04));
}
QPainterPath minus()
{
    return rectangle(QRectF(0.14, 0.4, 0.72, 0.2), 0.04);
}
QPainterPath arrowLeft()
{
    return polygon({ { 0.24, 0.5 }, { 0.72, 0.16 }, { 0.72, 0.84 } });
}
QPainterPath arrowRight()
{
    return polygon({ { 0.76, 0.5 }, { 0.28, 0.16 }, { 0.28, 0.84 } });
}
QPainterPath arrowDown()
{
    return polygon({ { 0.5, 0.78 }, { 0.14, 0.28 }, { 0.86, 0.28 } });
}
// The call with arguments picks the helper at the top, not this function. Defaults for the
// helper's `x` and `top` would make a plain person() ambiguous.
QPainterPath person()
{
    return person(0.5, 0.14, 0.04);
}
QPainterPath personPlus()
{
    // plus() shrinks to half about its middle and moves to (0.66, 0.3), spanning 0.48 to 0.84
    // across. The circle is cut from the person first to leave room; a plus joined before that
    // would be cut away too.
    const QTransform aside = QTransform::fromTranslate(0.66, 0.3).scale(0.5, 0.5).translate(-0.5, -0.5);
    return person(0.36, 0.2).subtracted(ellipse(QRectF(0.46, 0.08, 0.44, 0.44))).united(aside.map(plus()));
}
QPainterPath hourglass()
{
    return unitedAll(
        { rectangle(QRectF(0.2, 0.08, 0.6, 0.1), 0.03), rectangle(QRectF(0.2, 0.82, 0.6, 0.1), 0.03),
            polygon({ { 0.28, 0.18 }, { 0.72, 0.18 }, { 0.54, 0.5 }, { 0.72, 0.82 }, { 0.28, 0.82 },
                { 0.46, 0.5 } }) });
}
QPainterPath lock()
{
    QPainterPath shackle;
    shackle.moveTo(0.32, 0.48);
    shackle.lineTo(0.32, 0.34);
    // The arc runs over the top. The shackle's ends at 0.48 lie below the body's top at 0.44, so
    // that the two join.
    shackle.arcTo(QRectF(0.32, 0.14, 0.36, 0.36), 180, -180);
    shackle.lineTo(0.68, 0.48);
    return stroked(shackle, 0.1)
        .united(rectangle(QRectF(0.18, 0.44, 0.64, 0.46), 0.06))
        .subtracted(rectangle(QRectF(0.46, 0.58, 0.08, 0.18), 0.03));
}
QPainterPath clock()
{
    return ring(QRectF(0.08, 0.08, 0.84, 0.84), 0.11)
        .united(polyline({ { 0.5, 0.26 }, { 0.5, 0.5 }, { 0.68, 0.62 } }, 0.1));
}
QPainterPath refresh()
{
    QPainterPath turn;
    // arcMoveTo() goes to the arc's start without drawing; arcTo() alone would first draw a line
    // from the origin. The arc runs 280 degrees anticlockwise from 60, which leaves a gap of 80 at
    // the right. The arrowhead covers the starting end, near (0.67, 0.21).
    turn.arcMoveTo(QRectF(0.16, 0.16, 0.68, 0.68), 60);
    turn.arcTo(QRectF(0.16, 0.16, 0.68, 0.68), 60, 280);
    return stroked(turn, 0.12).united(polygon({ { 0.58, 0.02 }, { 0.86, 0.22 }, { 0.56, 0.36 } }));
}
QPainterPath pencil()
{
    // The cut starts and ends on the shaft's two long edges, so it parts the blunt end from the
    // rest all the way across.
    return polygon({ { 0.7, 0.1 }, { 0.9, 0.3 }, { 0.36, 0.84 }, { 0.1, 0.9 }, { 0.16, 0.64 } })
        .subtracted(polyline({ { 0.6, 0.2 }, { 0.8, 0.4 } }, 0.05));
}
QPainterPath trash()
{
    const QPainterPath grooves =
        unitedAll({ rectangle(QRectF(0.37, 0.4, 0.06, 0.38)), rectangle(QRectF(0.57, 0.4, 0.06, 0.38)) });
    return unitedAll(
        { rectangle(QRectF(0.14, 0.18, 0.72, 0.1), 0.03), rectangle(QRectF(0.4, 0.08, 0.2, 0.12), 0.03),
            polygon({ { 0.22, 0.32 }, { 0.78, 0.32 }, { 0.72, 0.9 }, { 0.28, 0.9 } }) })
        .subtracted(grooves);
}
QPainterPath tag()
{
    return polygon({ { 0.1, 0.44 }, { 0.46, 0.1 }, { 0.9, 0.1 }, { 0.9, 0.54 }, { 0.56, 0.9 } })
        .subtracted(ellipse(QRectF(0.66, 0.22, 0.14, 0.14)));
}
QPainterPath bag()
{
    QPainterPath handle;
    // The lower part of this ring sinks into the body, which starts at 0.3, so an arch remains.
    handle.addEllipse(QRectF(0.34, 0.08, 0.32, 0.3));
    return stroked(handle, 0.08).united(rectangle(QRectF(0.14, 0.3, 0.72, 0.6), 0.1));
}
QPainterPath warning()
{
    return polygon({ { 0.5, 0.08 }, { 0.94, 0.88 }, { 0.06, 0.88 } })
        .subtracted(polygon({ { 0.45, 0.36 }, { 0.55, 0.36 }, { 0.53, 0.64 }, { 0.47, 0.64 } }))
        .subtracted(ellipse(QRectF(0.45, 0.7, 0.1, 0.1)));
}
QPainterPath bulb()
{
    return ellipse(QRectF(0.22, 0.06, 0.56, 0.56))
        .united(polygon({ { 0.34, 0.5 }, { 0.66, 0.5 }, { 0.62, 0.7 }, { 0.38, 0.7 } }))
        .united(rectangle(QRectF(0.38, 0.74, 0.24, 0.07), 0.03))
        .united(rectangle(QRectF(0.41, 0.84, 0.18, 0.07), 0.03));
}
QPainterPath eye()
{
    QPainterPath lid;
    lid.moveTo(0.04, 0.5);
    // The control points at 0.04 and 0.96 pull the lids only halfway, to 0.27 and 0.73, so the
    // iris hole from 0.3 to 0.7 just fits. The pupil is added after that cut, or it would go with
    // it.
    lid.quadTo(0.5, 0.04, 0.96, 0.5);
    lid.quadTo(0.5, 0.96, 0.04, 0.5);
    return lid.subtracted(ellipse(QRectF(0.3, 0.3, 0.4, 0.4))).united(ellipse(QRectF(0.4, 0.4, 0.2, 0.2)));
}
QPainterPath envelope()
{
    return rectangle(QRectF(0.08, 0.22, 0.84, 0.56), 0.05)
        .subtracted(polyline({ { 0.12, 0.28 }, { 0.5, 0.56 }, { 0.88, 0.28 } }, 0.07));
}
QPainterPath gear()
{
    QPainterPath teeth;
    for (int tooth = 0; tooth < 8; ++tooth) {
        // Turns about the cell's middle. A tooth reaches down to 0.24, past the disc's top at
        // 0.16, so no gap opens along the round edge.
        const QTransform turn = QTransform().translate(0.5, 0.5).rotate(tooth * 45.0).translate(-0.5, -0.5);
        teeth = teeth.united(turn.map(rectangle(QRectF(0.42, 0.04, 0.16, 0.2), 0.03)));
    }
    return teeth.united(ellipse(QRectF(0.16, 0.16, 0.68, 0.68)))
        .subtracted(ellipse(QRectF(0.36, 0.36, 0.28, 0.28)));
}
QPainterPath speaker()
{
    QPainterPath waves;
    // From -45 degrees a sweep of 90 crosses 0, the right side, so the waves open away from the
    // speaker. The second arcMoveTo() keeps a line from joining the two arcs.
    waves.arcMoveTo(QRectF(0.36, 0.3, 0.4, 0.4), -45);
    waves.arcTo(QRectF(0.36, 0.3, 0.4, 0.4), -45, 90);
    waves.arcMoveTo(QRectF(0.26, 0.14, 0.68, 0.72), -45);
    waves.arcTo(QRectF(0.26, 0.14, 0.68, 0.72), -45, 90);
    return polygon(
        { { 0.08, 0.38 }, { 0.24, 0.38 }, { 0.46, 0.16 }, { 0.46, 0.84 }, { 0.24, 0.62 }, { 0.08, 0.62 } })
        .united(stroked(waves, 0.08));
}
QPainterPath monitor()
{
    return rectangle(QRectF(0.06, 0.14, 0.88, 0.56), 0.05)
        .subtracted(rectangle(QRectF(0.14, 0.22, 0.72, 0.4)))
        .united(rectangle(QRectF(0.44, 0.7, 0.12, 0.1)))
        .united(rectangle(QRectF(0.26, 0.8, 0.48, 0.08), 0.03));
}
QPainterPath grid()
{
    return unitedAll({ rectangle(QRectF(0.1, 0.1, 0.36, 0.36), 0.05),
        rectangle(QRectF(0.54, 0.1, 0.36, 0.36), 0.05), rectangle(QRectF(0.1, 0.54, 0.36, 0.36), 0.05),
        rectangle(QRectF(0.54, 0.54, 0.36, 0.36), 0.05) });
}
QPainterPath box()
{
    return polygon(
        { { 0.5, 0.08 }, { 0.9, 0.28 }, { 0.9, 0.72 }, { 0.5, 0.92 }, { 0.1, 0.72 }, { 0.1, 0.28 } })
        .subtracted(polyline({ { 0.14, 0.3 }, { 0.5, 0.48 }, { 0.86, 0.3 } }, 0.06))
        .subtracted(rectangle(QRectF(0.47, 0.5, 0.06, 0.4)));
}
QPainterPath tray()
{
    // arrowDown() moves up by 0.22, so its tip goes from 0.78 to 0.56 and stops short of the
    // tray's dip at 0.62.
    return polygon({ { 0.06, 0.5 }, { 0.3, 0.5 }, { 0.36, 0.62 }, { 0.64, 0.62 }, { 0.7, 0.5 }, { 0.94, 0.5 },
                       { 0.94, 0.86 }, { 0.06, 0.86 } })
        .united(arrowDown().translated(0, -0.22));
}
QPainterPath flask()
{
    return polygon(
        { { 0.4, 0.08 }, { 0.6, 0.08 }, { 0.6, 0.36 }, { 0.88, 0.86 }, { 0.12, 0.86 }, { 0.4, 0.36 } });
}
QPainterPath shard()
{
    return polygon({ { 0.56, 0.06 }, { 0.82, 0.42 }, { 0.52, 0.94 }, { 0.2, 0.56 } })
        .subtracted(polyline({ { 0.56, 0.14 }, { 0.5, 0.86 } }, 0.05));
}
QPainterPath mapFold()
{
    // The cuts follow the zigzag outline: the fold at 0.34 runs from 0.1 to 0.8 and the one at
    // 0.66 from 0.2 to 0.9, so the second cut starts 0.1 lower.
    return polygon({ { 0.06, 0.2 }, { 0.34, 0.1 }, { 0.66, 0.2 }, { 0.94, 0.1 }, { 0.94, 0.8 }, { 0.66, 0.9 },
                       { 0.34, 0.8 }, { 0.06, 0.9 } })
        .subtracted(rectangle(QRectF(0.32, 0.1, 0.04, 0.7)))
        .subtracted(rectangle(QRectF(0.64, 0.2, 0.04, 0.7)))
        .subtracted(ellipse(QRectF(0.42, 0.38, 0.16, 0.16)));
}
QPainterPath flame()
{
    QPainterPath path;
    path.moveTo(0.5, 0.06);
    path.cubicTo(0.62, 0.3, 0.84, 0.42, 0.8, 0.66);
    path.cubicTo(0.76, 0.86, 0.62, 0.94, 0.5, 0.94);
    path.cubicTo(0.38, 0.94, 0.22, 0.86, 0.2, 0.66);
    path.cubicTo(0.18, 0.46, 0.36, 0.4, 0.5, 0.06);
    return path;
}
QPainterPath drop()
{
    QPainterPath path;
    path.moveTo(0.5, 0.06);
    path.cubicTo(0.62, 0.3, 0.82, 0.46, 0.82, 0.62);
    path.cubicTo(0.82, 0.82, 0.66, 0.94, 0.5, 0.94);
    path.cubicTo(0.34, 0.94, 0.18, 0.82, 0.18, 0.62);
    path.cubicTo(0.18, 0.46, 0.38, 0.3, 0.5, 0.06);
    return path;
}
QPainterPath leaf()
{
    QPainterPath path;
    path.moveTo(0.14, 0.86);
    path.cubicTo(0.1, 0.4, 0.4, 0.1, 0.9, 0.1);
    path.cubicTo(0.9, 0.6, 0.6, 0.9, 0.14, 0.86);
    return path.subtracted(polyline({ { 0.2, 0.8 }, { 0.74, 0.26 } }, 0.05));
}
QPainterPath snowflake()
{
    QPainterPath rays;
    for (int ray = 0; ray < 3; ++ray) {
        // Each line runs through the centre to both sides, so three of them, 60 degrees apart,
        // give six rays.
        const double angle = M_PI * ray / 3.0;
        rays.moveTo(0.5 - 0.4 * std::cos(angle), 0.5 - 0.4 * std::sin(angle));
        rays.lineTo(0.5 + 0.4 * std::cos(angle), 0.5 + 0.4 * std::sin(angle));
    }
    return stroked(rays, 0.1).united(ellipse(QRectF(0.38, 0.38, 0.24, 0.24)));
}
QPainterPath sun()
{
    QPainterPath rays;
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = M_PI * ray / 4.0;
        // A ray starts 0.3 from the centre; less its round cap of 0.045, that leaves 0.035 free
        // around the disc of radius 0.22.
        rays.moveTo(0.5 + 0.3 * std::cos(angle), 0.5 + 0.3 * std::sin(angle));
        rays.lineTo(0.5 + 0.44 * std::cos(angle), 0.5 + 0.44 * std::sin(angle));
    }
    return stroked(rays, 0.09).united(ellipse(QRectF(0.28, 0.28, 0.44, 0.44)));
}
QPainterPath stairs()
{
    return polygon({ { 0.08, 0.9 }, { 0.08, 0.7 }, { 0.32, 0.7 }, { 0.32, 0.5 }, { 0.56, 0.5 }, { 0.56, 0.3 },
        { 0.8, 0.3 }, { 0.8, 0.1 }, { 0.94, 0.1 }, { 0.94, 0.9 } });
}
QPainterPath transfer()
{
    const QPainterPath right = polygon({ { 0.1, 0.24 }, { 0.64, 0.24 }, { 0.64, 0.1 }, { 0.9, 0.32 },
        { 0.64, 0.54 }, { 0.64, 0.4 }, { 0.1, 0.4 } });
    // The matrix maps x to 1 - x and y to y + 0.36, so the tip at (0.9, 0.32) goes to (0.1, 0.68):
    // a second arrow, pointing left below the first without touching it.
    return right.united(QTransform(-1, 0, 0, 1, 1, 0.36).map(right));
}
QPainterPath card()
{
    const QTransform small = QTransform::fromTranslate(0.5, 0.5).scale(0.5, 0.5).translate(-0.5, -0.53);
    return rectangle(QRectF(0.2, 0.06, 0.6, 0.88), 0.08).subtracted(small.map(star()));
}
QPainterPath sparkles()
{
    // `x` and `y` are where the star's centre lands and `size` is its scale: at 0.7 the points
    // reach 0.7 * 0.38 = 0.266 from there.
    const auto sparkle = [](double x, double y, double size) {
        return QTransform::fromTranslate(x, y).scale(size, size).translate(-0.5, -0.53).map(star());
    };
    return unitedAll({ sparkle(0.34, 0.6, 0.7), sparkle(0.74, 0.3, 0.5), sparkle(0.78, 0.78, 0.32) });
}
QPainterPath clover()
{
    return unitedAll({ ellipse(QRectF(0.3, 0.06, 0.4, 0.4)), ellipse(QRectF(0.06, 0.34, 0.4, 0.4)),
        ellipse(QRectF(0.54, 0.34, 0.4, 0.4)), polyline({ { 0.5, 0.5 }, { 0.6, 0.92 } }, 0.08) });
}
QPainterPath keyboard()
{
    QPainterPath keys;
    // Two rows of four keys, 0.12 wide and 0.18 apart, run from 0.16 to 0.82. They can share one
    // path because they do not overlap.
    for (int row = 0; row < 2; ++row) {
        for (int key = 0; key < 4; ++key)
            keys.addRect(QRectF(0.16 + 0.18 * key, 0.34 + 0.16 * row, 0.12, 0.1));
    }
    keys.addRect(QRectF(0.28, 0.66, 0.44, 0.08));
    return rectangle(QRectF(0.06, 0.24, 0.88, 0.58), 0.06).subtracted(keys);
}
QPainterPath dots()
{
    return unitedAll({ ellipse(QRectF(0.08, 0.4, 0.2, 0.2)), ellipse(QRectF(0.4, 0.4, 0.2, 0.2)),
        ellipse(QRectF(0.72, 0.4, 0.2, 0.2)) });
}
QPainterPath funnel()
{
    return polygon(
        { { 0.08, 0.12 }, { 0.92, 0.12 }, { 0.58, 0.5 }, { 0.58, 0.88 }, { 0.42, 0.78 }, { 0.42, 0.5 } });
}
QPainterPath male()
{
    return ring(QRectF(0.08, 0.34, 0.54, 0.54), 0.11)
        .united(polyline({ { 0.52, 0.46 }, { 0.86, 0.12 } }, 0.1))
        .united(polygon({ { 0.56, 0.08 }, { 0.92, 0.08 }, { 0.92, 0.44 } }));
}
QPainterPath female()
{
    return ring(QRectF(0.22, 0.06, 0.56, 0.56), 0.11)
        .united(rectangle(QRectF(0.45, 0.58, 0.1, 0.36)))
        .united(rectangle(QRectF(0.3, 0.72, 0.4, 0.1)));
}
QPainterPath hexagon()
{
    QPolygonF corners;
    for (int corner = 0; corner < 6; ++corner) {
        // The added sixth starts the corners at 30 degrees, so one lies straight below the centre
        // at 0.92 and one straight above at 0.08, and the left and right sides are upright.
        const double angle = M_PI * (corner / 3.0 + 1.0 / 6.0);
        corners << QPointF(0.5 + 0.42 * std::cos(angle), 0.5 + 0.42 * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}
QPainterPath questionMark()
{
    QPainterPath hook;
    hook.moveTo(0.3, 0.34);
    // Clockwise from the left over the top, the arc stops at the lower right, near (0.6, 0.47),
    // and the lines lead back to the middle. The stroke ends at 0.66 + 0.06 = 0.72, which leaves
    // 0.04 before the dot.
    hook.arcTo(QRectF(0.3, 0.1, 0.4, 0.4), 180, -240);
    hook.lineTo(0.5, 0.56);
    hook.lineTo(0.5, 0.66);
    return stroked(hook, 0.12).united(ellipse(QRectF(0.43, 0.76, 0.14, 0.14)));
}
QPainterPath emptySocket()
{
    // Scaling about the centre keeps the rim even: the outer corners are 0.42 from it, the hole's
    // 0.78 * 0.42, about 0.33.
    const QTransform inner = QTransform::fromTranslate(0.5, 0.5).scale(0.78, 0.78).translate(-0.5, -0.5);
    const QTransform small = QTransform::fromTranslate(0.5, 0.5).scale(0.4, 0.4).translate(-0.5, -0.5);
    return hexagon().subtracted(inner.map(hexagon())).united(small.map(plus()));
}
QPainterPath menu()
{
    return unitedAll({ rectangle(QRectF(0.12, 0.2, 0.76, 0.12), 0.05),
        rectangle(QRectF(0.12, 0.44, 0.76, 0.12), 0.05), rectangle(QRectF(0.12, 0.68, 0.76, 0.12), 0.05) });
}
QPainterPath corners()
{
    QPainterPath marks;
    for (const QPointF &corner :
        { QPointF(0.1, 0.1), QPointF(0.9, 0.1), QPointF(0.9, 0.9), QPointF(0.1, 0.9) }) {
        // The arms turn towards the middle from whichever side the corner is on: (0.1, 0.1)
        // reaches to 0.38 both ways, (0.9, 0.9) back to 0.62.
        const double dx = corner.x() < 0.5 ? 0.28 : -0.28;
        const double dy = corner.y() < 0.5 ? 0.28 : -0.28;
        marks = marks.united(
            polyline({ { corner.x() + dx, corner.y() }, corner, { corner.x(), corner.y() + dy } }, 0.09));
    }
    return marks;
}

namespace {

// A row of `count` diamonds, as grades are counted.
QPainterPath pips(int count)
{
    QPainterPath row;
    // The row keeps 0.08 free at both ends and shares out the rest evenly. Two pips get 0.42 each,
    // with middles at 0.29 and 0.71.
    const double width = 0.84 / count;
    for (int pip = 0; pip < count; ++pip) {
        const double middle = 0.08 + width * (pip + 0.5);
        // A pip fills 0.84 of its share, which leaves gaps between pips. The limit of 0.22 matters
        // for a single one: 0.84 * 0.42 is about 0.35, and 1.6 times that would leave the cell
        // above and below.
        const double half = std::min(width * 0.42, 0.22);
        row = row.united(polygon({ { middle, 0.5 - 1.6 * half }, { middle + half, 0.5 },
            { middle, 0.5 + 1.6 * half }, { middle - half, 0.5 } }));
    }
    return row;
}

} // namespace

QPainterPath onePip()
{
    return pips(1);
}
QPainterPath twoPips()
{
    return pips(2);
}
QPainterPath threePips()
{
    return pips(3);
}
QPainterPath fourPips()
{
    return pips(4);
}

} // namespace dravo::graphicsgenerator::pictograms
