/*
 * Registers the graphics resource file once per process, aborting when that fails, and adds the
 * image providers to every engine it is given.
 */
#include "ClientPictures.h"

#include "client/gameclient/ImageProviders.h"

#include <QResource>
#include <QString>

void dravo::bench::loadClientPictures(QQmlEngine *pEngine)
{
    static const bool registered = QResource::registerResource(QStringLiteral(DRAVO_GRAPHICS_RESOURCE_FILE));
    if (!registered)
        qFatal("The graphics resource file %s is missing", DRAVO_GRAPHICS_RESOURCE_FILE);
    client::registerImageProviders(pEngine);
}
