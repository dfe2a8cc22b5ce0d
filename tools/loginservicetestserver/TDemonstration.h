#pragma once

#include "loginservicetestserver/TLoginServiceTestServer.h"

#include <QJsonObject>

#include <functional>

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

// The README's account, a premium one for a month from now: Mira Stonehand,
// the scripted village's player, and Tobin Ashwell, who lives there too, on
// "Aurelia", and Quill Varesse on "Borvik". Both worlds are the one scripted
// world at the given port, which lets Quill Varesse in nowhere.
TLoginServiceTestServer::TAccount account(int worldPort);
// The character on Borvik, and the reason the world gives when he logs in.
constexpr const char *ClosedWorldCharacter = "Quill Varesse";
QString closedWorldRefusal();
// The survey the login invites to, for a month from now.
QJsonObject survey();
// The client web service's news of the village and the events of the
// calendar, around today, and the start screen's hints, live numbers and
// boosted creature and boss; the players online as the world counts them.
void serveNewsAndEvents(httptest::TClientWebService &service, std::function<int()> playersOnline);

} // namespace demonstration

} // namespace logintest
