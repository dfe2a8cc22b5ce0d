#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

class QAbstractNetworkCache;

namespace shared {

// The body of the cached response to a plain GET of the URL when the network
// access would serve it from the cache without asking the server: a stored
// 200 response that is not expired and asks for no revalidation. Any other
// entry, and a missing one, gives no value; the caller then makes the
// request, and the network access applies its full cache rules to it.
std::optional<QByteArray> freshCachedResponseBody(QAbstractNetworkCache &cache, const QUrl &url);

} // namespace shared
