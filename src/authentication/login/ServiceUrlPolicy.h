#pragma once

class QUrl;

namespace dravo::authentication {

// Credentials travel only over https; plain http is accepted for loopback
// hosts, where local test services run.
bool isAcceptableServiceUrl(const QUrl &url);

} // namespace dravo::authentication
