/*
 * The stamp is an absolute number of seconds, so the time zone matters only when the most recent
 * 10:00 in Berlin is worked out for the comparison.
 */
#include "shared/webservice/JsonUpdateTimestamp.h"

#include "shared/json/TJsonObjectValidator.h"

#include <QJsonObject>
#include <QTimeZone>

namespace shared {

namespace {

const QString timestampKey = QStringLiteral("lastupdatetimestamp");
const QTime serverSaveTime(10, 0);

QTimeZone serverTimeZone()
{
    return QTimeZone(QByteArrayLiteral("Europe/Berlin"));
}

} // namespace

void setJsonLastUpdateTimestamp(QJsonDocument &document, const QDateTime &time)
{
    // object() returns a copy, so the new member reaches the document only through setObject. A
    // document that holds an array ends up as an object with just the stamp.
    QJsonObject object = document.object();
    object.insert(timestampKey, time.toTimeZone(serverTimeZone()).toSecsSinceEpoch());
    document.setObject(object);
}

bool isJsonOutdatedSinceServerSave(const QJsonDocument &document, const QDateTime &now)
{
    const QJsonObject object = document.object();
    TJsonObjectValidator validator(object);
    if (!validator.getValue(timestampKey).isInt().isValid())
        return true;
    const qint64 stamp = object.value(timestampKey).toInt();

    const QDateTime berlinNow = now.toTimeZone(serverTimeZone());
    QDate saveDay = berlinNow.date();
    // Before 10:00 the last save was yesterday's: at 09:59 on the 5th saveDay becomes the 4th, at
    // 10:00 it stays the 5th.
    if (berlinNow.time() < serverSaveTime)
        saveDay = saveDay.addDays(-1);
    const QDateTime lastServerSave(saveDay, serverSaveTime, serverTimeZone());
    return stamp < lastServerSave.toSecsSinceEpoch();
}

qint64 jsonLastUpdateTimestamp(const QJsonDocument &document)
{
    return document.object().value(timestampKey).toInt(0);
}

} // namespace shared
