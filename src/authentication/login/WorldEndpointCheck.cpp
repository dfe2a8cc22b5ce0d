/*
 * Looks a world up by its id and returns the first problem found as translated text: not listed,
 * then a blank address, then a port out of range.
 */
#include "authentication/login/WorldEndpointCheck.h"

#include <QCoreApplication>

namespace dravo::authentication {

namespace {

bool isPort(std::int32_t port)
{
    // Port 0 is refused too, which is what an entry's ports hold until they are set.
    return port >= 1 && port <= 65535;
}

QString endpointText(const char *text)
{
    return QCoreApplication::translate("dravo::authentication::WorldEndpointCheck", text);
}

} // namespace

QString worldEndpointProblem(const TWorldList &worlds, std::int32_t worldId)
{
    const auto world = worlds.find(worldId);
    if (world == worlds.end())
        return endpointText("The login service did not list the world of this character.");
    const TWorldListEntry &entry = world->second;
    // Both addresses are required, whichever is used later; trimming makes one of mere spaces
    // count as empty.
    if (entry.externalAddressUnprotected.trimmed().isEmpty() ||
        entry.externalAddressProtected.trimmed().isEmpty())
        return endpointText("The login service sent no address for the world %1.").arg(entry.name);
    if (!isPort(entry.externalPortUnprotected) || !isPort(entry.externalPortProtected))
        return endpointText("The login service sent an invalid port for the world %1.").arg(entry.name);
    return QString();
}

} // namespace dravo::authentication
