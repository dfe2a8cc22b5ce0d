/*
 * Turns the renderer option into Qt settings, which must be made before the application object and
 * its windows exist to take effect.
 */
#include "client/application/RendererSelection.h"

#include "client/launcher/LauncherHelpers.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace dravo::client {

// applyRendererChoice does not write this; it only returns its number.
int activeRendererIndex = 0;

int applyRendererChoice(int rendererIndex)
{
    switch (rendererIndex) {
    // 0 and 1 both mean OpenGL and report 1.
    case 0:
    case 1:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        return 1;
    case 2:
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        return 2;
    case 3:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return 3;
    case 4:
        prependToPath(openGraphicsLibraryDirectory(true).absolutePath());
        qputenv("QT_D3DCOMPILER_DLL", "d3dcompiler_43.dll");
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
        return 4;
    case 5:
        prependToPath(openGraphicsLibraryDirectory(false).absolutePath());
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
        return 5;
    default:
        // An unknown number changes no setting and comes back as it was.
        return rendererIndex;
    }
}

} // namespace dravo::client
