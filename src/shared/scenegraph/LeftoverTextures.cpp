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
    // Qt grabs a window that is not shown as OpenGL would draw it, unless a
    // pointer it reads past the end of the software scene graph's context
    // happens not to be null, which depends on what the program allocated
    // before; then no frame is drawn. A shown window's grab is a frame of
    // the render loop. One pixel, clear, above the desktop's windows and
    // taking no input, it goes again with the frame.
    window.setFlags(
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    window.setOpacity(0);
    window.resize(1, 1);
    window.show();
    window.grabWindow();
}

} // namespace shared
