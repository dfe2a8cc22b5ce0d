#include "qmlcomponents/QmlComponentsRegistration.h"

#include "qmlcomponents/items/TLightmapPaintedItem.h"
#include "qmlcomponents/items/TRenderDriver.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"

#include <QtQml>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerShaderResources()
{
    Q_INIT_RESOURCE(qmlcomponents_shaders);
}

namespace dravo::qmlcomponents {

void registerSceneGraphItemTypes()
{
    static const bool registered = (registerShaderResources(), true);
    Q_UNUSED(registered)
    const char *uri = "com.veltrak.qmlcomponents";
    qmlRegisterType<worldmap::TWorldMapQuickItem>(uri, 1, 0, "WorldMap");
    qmlRegisterType<TRenderDriver>(uri, 1, 0, "RenderDriver");
    qmlRegisterType<worldmap::TLightmapPaintedItem>(uri, 1, 0, "LightMap");
}

} // namespace dravo::qmlcomponents
