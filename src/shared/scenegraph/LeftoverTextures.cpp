#include "shared/scenegraph/LeftoverTextures.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace shared {

void freeLeftoverTextures()
{
    QQuickWindow window;
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    window.releaseResources();
    // The software scene graph draws a hidden window's frame all the same.
    window.grabWindow();
}

} // namespace shared
