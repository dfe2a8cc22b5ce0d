#pragma once

#include <QDateTime>
#include <QJsonDocument>

// Cached replies of the services that change once a day carry the time they
// were fetched in "lastupdatetimestamp"; they go stale at the daily server
// save, 10:00 Berlin time.
namespace shared {

// Stores time's seconds since the epoch in the document's object under
// "lastupdatetimestamp", replacing an older value and keeping other members.
void setJsonLastUpdateTimestamp(QJsonDocument &document, const QDateTime &time);

// True when the stamp is missing, not a 32-bit whole number, or older than the
// most recent 10:00 Berlin time at `now`.
bool isJsonOutdatedSinceServerSave(const QJsonDocument &document, const QDateTime &now);

// The stamp's seconds since the epoch; 0 without one that is a 32-bit whole number.
qint64 jsonLastUpdateTimestamp(const QJsonDocument &document);

} // namespace shared
