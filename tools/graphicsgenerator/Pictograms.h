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

// The marks and objects of the dialogs' and widgets' small pictures.
QPainterPath plus();
QPainterPath minus();
QPainterPath arrowLeft();
QPainterPath arrowRight();
QPainterPath arrowDown();
QPainterPath person();
QPainterPath personPlus();
QPainterPath hourglass();
QPainterPath lock();
QPainterPath clock();
QPainterPath refresh();
QPainterPath pencil();
QPainterPath trash();
QPainterPath tag();
QPainterPath bag();
QPainterPath warning();
QPainterPath bulb();
QPainterPath eye();
QPainterPath envelope();
QPainterPath gear();
QPainterPath speaker();
QPainterPath monitor();
QPainterPath grid();
QPainterPath box();
QPainterPath tray();
QPainterPath flask();
QPainterPath shard();
QPainterPath mapFold();
QPainterPath flame();
QPainterPath drop();
QPainterPath leaf();
QPainterPath snowflake();
QPainterPath sun();
QPainterPath stairs();
QPainterPath transfer();
QPainterPath card();
QPainterPath sparkles();
QPainterPath clover();
QPainterPath keyboard();
QPainterPath dots();
QPainterPath funnel();
QPainterPath male();
QPainterPath female();
QPainterPath hexagon();
// What is not known yet: a question mark.
QPainterPath questionMark();
// A socket's rim with a plus inside: room for something to be put in.
QPainterPath emptySocket();
// Three lines across the cell, as a menu button shows them.
QPainterPath menu();
// The four corners of a frame that marks a chosen cell.
QPainterPath corners();
// One to four diamonds in a row: the grades of a mod.
QPainterPath onePip();
QPainterPath twoPips();
QPainterPath threePips();
QPainterPath fourPips();

} // namespace dravo::graphicsgenerator::pictograms
