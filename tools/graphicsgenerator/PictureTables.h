#pragma once

// The tables of the pictures the generator draws as badges and icon strips,
// kept apart from the drawing code so that each stays readable.
#include "Pictograms.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

namespace dravo::graphicsgenerator {

// A small rounded badge of one colour with a pictogram of what it stands
// for on it, none on a badge that is only a shape (a line).
struct TBadgePicture {
    QString path;
    QSize size;
    QColor colour;
    pictograms::TPictogram pictogram;
};

// How the cells of a strip are drawn: filled squares for icons, only a
// coloured rim for the frames laid over an object, cut stones for gems,
// which go in threes of one hue, a stone larger and with more facets than
// the one before, shields for the party and guild flags, or a pictogram on
// a round badge for the icons that stand for a power (an imbuement, a
// resting-area bonus), a pictogram of its own to each of a few cells.
enum class ECellStyle { Filled, Rim, Gem, Shield, Pictogram };

// A strip of `count` cells side by side, each `cell` large and in a hue of
// its own (the hue steps by `hueStep` from cell to cell).
struct TStripPicture {
    const char *path;
    QSize cell;
    int count;
    int hueStep;
    ECellStyle style;
};

// The client's icons, title icons and buttons drawn as badges, with those
// whose names are built from a pattern (one per damage type or grade).
std::vector<TBadgePicture> badgePictures();
// The icon strips the image providers cut into cells, each holding every
// cell the client can ask for.
const std::vector<TStripPicture> &stripPictures();

} // namespace dravo::graphicsgenerator
