#include "shared/network/TNetworkAccessManagerAuthenticationHandler.h"

namespace shared {

TNetworkAccessManagerAuthenticationHandler::TNetworkAccessManagerAuthenticationHandler(QObject *parent)
    : QObject(parent)
{
}

} // namespace shared
