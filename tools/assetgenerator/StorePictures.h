#pragma once

#include "gameservertestserver/TScriptedWorld.h"

#include <QImage>
#include <QSize>

namespace dravo::assetgenerator {

// The pictures of the scripted world's store as its stand-in image service
// serves them. An object is drawn as the readable asset set draws it in the
// world, so that the store shows what its inbox then holds; the services
// have pictures of their own.
QImage paintStorePicture(const testserver::TScriptedWorld::TStorePicture &picture, int edge);
// The home page's banner: a row of the cakes it leads to.
QImage paintStoreBanner(const QSize &size);

} // namespace dravo::assetgenerator
