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

// Mira Stonehand's level, which the scripted world gives her as well: above
// the skill wheel's level 50 and within the village's team for the warden
// (30 to 60). With the account's premium time the skill wheel and the team
// finder are hers to try.
constexpr int Level = 55;

// The end of the account's month of premium time, in seconds since the
// epoch: midnight, so that the login service and the world, started each on
// its own, tell the same end.
qint64 premiumUntil();

// The README's account: Mira Stonehand, the scripted village's player, on
// "Aurelia" at the given port, and two more characters; a premium account
// for a month from now.
TLoginServiceTestServer::TAccount account(int aureliaPort);
// The survey the login invites to, for a month from now.
QJsonObject survey();
// The client web service's news of the village and the events of the
// calendar, around today.
void serveNewsAndEvents(httptest::TClientWebService &service);

} // namespace demonstration

} // namespace logintest
