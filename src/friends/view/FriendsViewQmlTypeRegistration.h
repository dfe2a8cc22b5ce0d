#pragma once

namespace dravo::friends {

// The QML types and files of the social dialog; the client adds it as a
// registrar of the QML module before the module is registered.
void registerFriendsViewQmlTypes();

} // namespace dravo::friends
