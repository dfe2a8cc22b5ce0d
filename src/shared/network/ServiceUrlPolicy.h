#pragma once

class QUrl;

namespace shared {

// What the client sends to a web service (credentials, reports, statistics)
// travels only over https; plain http is accepted for loopback hosts, where
// local test services run.
bool isAcceptableServiceUrl(const QUrl &url);

} // namespace shared
