#pragma once

#include "loginservicetestserver/TLoginServiceTestServer.h"

#include <QJsonObject>

namespace httptest {
class TClientWebService;
}

namespace logintest {

// What the stand-in web services of the demonstration serve, the README's
// village to walk in without an account: the real-client tests play it as
// scripts/run.sh --scripted-world starts it.
namespace demonstration {

// The README's account: Mira Stonehand, the scripted village's player, on
// "Aurelia" at the given port, and two more characters; a free account, so
// that the character list shows its premium advertisements.
TLoginServiceTestServer::TAccount account(int aureliaPort);
// The survey the login invites to, for a month from now.
QJsonObject survey();
// The client web service's news of the village and the events of the
// calendar, around today.
void serveNewsAndEvents(httptest::TClientWebService &service);

} // namespace demonstration

} // namespace logintest
