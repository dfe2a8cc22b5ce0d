#pragma once

#include <QSize>

#include <functional>
#include <vector>

class QPainter;
class QString;

namespace dravo::graphicsgenerator {

// The faces of the button bar's configurable buttons, each with a pictogram
// of what it opens; a button with two pictures has a pressed face too.
struct TButtonBarPicture {
    const char *path;
    std::function<void(QPainter &, const QSize &)> draw;
};

// As large as the bar's buttons.
constexpr QSize ButtonBarPictureSize { 30, 22 };

std::vector<TButtonBarPicture> buttonBarPictures();

// The glint that runs over a lit button: ten frames of a light band, clear
// around it, from the left edge to the right, so that the button's picture
// stays in sight beneath.
constexpr QSize GlintStripCell { 106, 26 };
constexpr int GlintStripFrames = 10;
void drawGlintStrip(QPainter &painter, const QSize &size);

} // namespace dravo::graphicsgenerator
