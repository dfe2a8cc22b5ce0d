/*
 * Makes the C++ scene-graph items available to QML under one module URI and version, and registers
 * two value types with Qt's meta-type system. The compiled-in resources are set up first, once per
 * process, before the types are registered. It has to run before QML that imports these types is
 * loaded.
 */
#include "qmlcomponents/QmlComponentsRegistration.h"

#include "minimap/quickitem/TMinimapQuickItem.h"
#include "qmlcomponents/items/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/items/TLenshelpManager.h"
#include "qmlcomponents/items/TLightmapPaintedItem.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "qmlcomponents/items/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/items/TRenderDriver.h"
#include "qmlcomponents/items/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/items/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/items/TStretchedImageQuickItem.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"

#include <QtQml>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerQmlComponentsResources()
{
    // Resources linked in from a static library may not register themselves; naming them here
    // forces it. The arguments must match the base names of the .qrc files.
    Q_INIT_RESOURCE(qmlcomponents_shaders);
    Q_INIT_RESOURCE(qmlcomponents_templates);
}

namespace dravo::qmlcomponents {

void registerSceneGraphItemTypes()
{
    // A function-local static is initialised once, so repeated calls do not set up the resources
    // again. The comma operator turns the void call into a value for it.
    static const bool registered = (registerQmlComponentsResources(), true);
    Q_UNUSED(registered)
    const char *uri = "com.veltrak.qmlcomponents";
    // QML files refer to the string, not to the class, so renaming a class is harmless here while
    // changing a string breaks the files that use it.
    qmlRegisterType<worldmap::TWorldMapQuickItem>(uri, 1, 0, "WorldMap");
    qmlRegisterType<TRenderDriver>(uri, 1, 0, "RenderDriver");
    qmlRegisterType<worldmap::TNumericalEffectOverlayQuickItem>(uri, 1, 0, "NumericalEffectOverlay");
    qmlRegisterType<worldmap::TLightmapPaintedItem>(uri, 1, 0, "LightMap");
    qmlRegisterType<worldmap::TSpeechBubbleOvelayQuickItem>(uri, 1, 0, "SpeechBubbleOvelay");
    qmlRegisterType<TMinimapRendererQuickItem>(uri, 1, 0, "MinimapRenderer");
    qmlRegisterType<minimap::TMinimapQuickItem>(uri, 1, 0, "Minimap");
    qmlRegisterType<TDynamicallyLoadedImageQuickItem>(uri, 1, 0, "DynamicallyLoadedImage");
    qmlRegisterType<TStretchedImageQuickItem>(uri, 1, 0, "StretchedImage");
    qmlRegisterType<TLenshelpQuickItem>(uri, 1, 0, "Lenshelp");
    qmlRegisterType<TAppearanceInstanceRenderer>(uri, 1, 0, "AppearanceInstanceRenderer");
    qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(
        uri, 1, 0, "SingleObjecAppearanceInstanceRenderer");
    // Registered under the full name because queued connections and lookups by name search for the
    // type as it is spelled in the signal.
    qRegisterMetaType<store::TImageRequest>("dravo::store::TImageRequest");
    qRegisterMetaType<cyclopedia::TAreaData>("dravo::cyclopedia::TAreaData");
}

} // namespace dravo::qmlcomponents
