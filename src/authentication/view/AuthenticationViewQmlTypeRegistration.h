#pragma once

namespace dravo::authentication {

// The QML types and files of the login, account and character-selection views; the client adds it as a
// registrar of the QML module before the module is registered.
void registerAuthenticationViewQmlTypes();

} // namespace dravo::authentication
