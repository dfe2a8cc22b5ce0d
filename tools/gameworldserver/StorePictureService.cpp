/*
 * Registers a painter for each store picture under its key, and a banner painted at once.
 */
#include "gameworldserver/StorePictureService.h"

#include "StorePictures.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "httptestserver/TStoreImageService.h"

namespace dravo::gameworld {

void serveStorePictures(httptest::TStoreImageService &service)
{
    using testserver::TScriptedWorld;
    // The painter captures its own copy of the picture, so it stays valid after the loop moves on.
    for (const TScriptedWorld::TStorePicture &picture : TScriptedWorld::storePictures())
        service.servePicture(
            picture.key, [picture](int edge) { return assetgenerator::paintStorePicture(picture, edge); });
    service.serveBanner(
        QLatin1String(TScriptedWorld::StoreBanner), assetgenerator::paintStoreBanner(QSize(400, 150)));
}

} // namespace dravo::gameworld
