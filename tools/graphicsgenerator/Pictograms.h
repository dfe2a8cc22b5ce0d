#pragma once

// Pictograms drawn in a cell of side 1, to be filled in one colour; the
// painter scales them to the picture's size.
#include <QPainterPath>

namespace dravo::graphicsgenerator::pictograms {

using TPictogram = QPainterPath (*)();

QPainterPath mountains();
QPainterPath sword();
QPainterPath star();
QPainterPath boat();
QPainterPath horseshoe();
QPainterPath shirt();
QPainterPath arrowUp();
QPainterPath shield();
QPainterPath coins();
QPainterPath house();
QPainterPath heart();
QPainterPath chest();
QPainterPath bubble();
QPainterPath crown();
QPainterPath target();
QPainterPath gem();
QPainterPath bars();
QPainterPath flag();

QPainterPath crossedSwords();
QPainterPath lightning();
QPainterPath wheel();
QPainterPath scroll();
QPainterPath tick();
QPainterPath skull();
QPainterPath paw();
QPainterPath gift();
QPainterPath lineChart();
QPainterPath newspaper();
QPainterPath globe();
QPainterPath crownOverSlots();
QPainterPath clawMarks();
QPainterPath anvil();
QPainterPath twoPeople();
QPainterPath magnifier();
QPainterPath trophy();
// Three lines of a list along the right edge of the cell.
QPainterPath listLines();

} // namespace dravo::graphicsgenerator::pictograms
