#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Lenient readers of one member of a JSON object: a member that is missing or
// of another type gives the default, numbers are clamped; nothing throws.
namespace shared {

// Whether the object has the member, and whether the member is of the type. A
// whole number is an integral value within 32 bits.
bool hasJsonMember(const QJsonObject &object, const QString &key);
bool isJsonBool(const QJsonObject &object, const QString &key);
bool isJsonString(const QJsonObject &object, const QString &key);
bool isJsonObject(const QJsonObject &object, const QString &key);
bool isJsonNumber(const QJsonObject &object, const QString &key);
bool isJsonWholeNumber(const QJsonObject &object, const QString &key);

bool getJsonBool(const QJsonObject &object, const QString &key, bool defaultValue);
bool getJsonBoolOrFalse(const QJsonObject &object, const QString &key);
QString getJsonString(const QJsonObject &object, const QString &key);
QJsonObject getJsonObject(const QJsonObject &object, const QString &key);
QJsonArray getJsonArray(const QJsonObject &object, const QString &key);

// A number that is not a whole 32-bit value reads as 0 before the clamp; only
// a missing or non-number member gives the default. When minimum > maximum the
// result is the maximum.
int getJsonIntClamped(
    const QJsonObject &object, const QString &key, int minimum, int maximum, int defaultValue);
double getJsonDoubleClamped(
    const QJsonObject &object, const QString &key, double minimum, double maximum, double defaultValue);
// getJsonIntClamped with a minimum of 0.
int getClampedJsonInt(const QJsonObject &object, const QString &key, int maximum, int defaultValue);

} // namespace shared
