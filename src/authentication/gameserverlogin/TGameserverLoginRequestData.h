#pragma once

#include <QString>

namespace dravo::authentication {

// The game-server login of one session as the session asks for it; the login
// controller names the world in its log lines.
struct TGameserverLoginRequestData {
    QString worldName;
};

} // namespace dravo::authentication
