#pragma once

class QQmlEngine;

namespace dravo::bench {

// The pictures the client gives its QML before any view is made: the graphics
// resource file and the image providers of its picture strips. A view measured
// without them fails to load every image, and a failed image costs less than a
// drawn one, so the measurement would flatter it.
void loadClientPictures(QQmlEngine *pEngine);

} // namespace dravo::bench
