#pragma once

namespace shared {
class TCrashHandler;
}

namespace dravo::config {
class TDravoConfig;
}

namespace dravo::client {

// What every crash report says about this run: product, version, machine,
// operating system, graphics back-end and the login service's host. Only the
// host: a configured address may carry a user name and password.
void setStartupCrashAnnotations(
    ::shared::TCrashHandler &crashHandler, const config::TDravoConfig &config, int rendererIndex);

} // namespace dravo::client
