/*
 * Reads single members of a JSON object without failing on bad data. Each getter first asks a
 * validator whether the member has the wanted type, and takes the value from the object only if
 * so; otherwise it falls back to a default or an empty value. Numbers then pass through a clamp.
 * The functions share no state and can be called in any order.
 */
#include "shared/json/JsonReaders.h"

#include "shared/json/TJsonObjectValidator.h"

#include <algorithm>
#include <cmath>

namespace shared {

namespace {

// The test applies one type check to the member's validator. The object's validator stays alive
// until the result has been taken.
template<typename Test>
bool memberPasses(const QJsonObject &object, const QString &key, Test test)
{
    TJsonObjectValidator validator(object);
    TJsonValueValidator member = validator.getValue(key);
    return test(member).isValid();
}

template<typename T>
T clampBetween(T value, T minimum, T maximum)
{
    value = std::max(value, minimum);
    // Applying the maximum last lets it win over crossed bounds: value 5 with minimum 10 and
    // maximum 3 becomes 10, then 3.
    return std::min(value, maximum);
}

} // namespace

bool hasJsonMember(const QJsonObject &object, const QString &key)
{
    return TJsonObjectValidator(object).getValue(key).isValid();
}

bool isJsonBool(const QJsonObject &object, const QString &key)
{
    // The stated reference return type passes the same validator back; without it the lambda would
    // return a copy.
    return memberPasses(
        object, key, [](TJsonValueValidator &v) -> TJsonValueValidator & { return v.isBool(); });
}

bool isJsonString(const QJsonObject &object, const QString &key)
{
    return memberPasses(
        object, key, [](TJsonValueValidator &v) -> TJsonValueValidator & { return v.isString(); });
}

bool isJsonObject(const QJsonObject &object, const QString &key)
{
    return memberPasses(
        object, key, [](TJsonValueValidator &v) -> TJsonValueValidator & { return v.isObject(); });
}

bool isJsonNumber(const QJsonObject &object, const QString &key)
{
    return memberPasses(
        object, key, [](TJsonValueValidator &v) -> TJsonValueValidator & { return v.isDouble(); });
}

bool isJsonWholeNumber(const QJsonObject &object, const QString &key)
{
    return memberPasses(
        object, key, [](TJsonValueValidator &v) -> TJsonValueValidator & { return v.isInt(); });
}

bool getJsonBool(const QJsonObject &object, const QString &key, bool defaultValue)
{
    return isJsonBool(object, key) ? object.value(key).toBool() : defaultValue;
}

bool getJsonBoolOrFalse(const QJsonObject &object, const QString &key)
{
    return getJsonBool(object, key, false);
}

QString getJsonString(const QJsonObject &object, const QString &key)
{
    // A missing member and an empty text both satisfy isEmpty(); isJsonString tells them apart.
    return isJsonString(object, key) ? object.value(key).toString() : QString();
}

QJsonObject getJsonObject(const QJsonObject &object, const QString &key)
{
    return isJsonObject(object, key) ? object.value(key).toObject() : QJsonObject();
}

QJsonArray getJsonArray(const QJsonObject &object, const QString &key)
{
    TJsonObjectValidator validator(object);
    return validator.getArray(key).isValid() ? object.value(key).toArray() : QJsonArray();
}

int getJsonIntClamped(
    const QJsonObject &object, const QString &key, int minimum, int maximum, int defaultValue)
{
    // With bounds 1 to 10, a member of 2.5 reads as 0 and ends as 1, not as the default. The
    // default is clamped too: 50 ends as 10.
    const int value = isJsonNumber(object, key) ? object.value(key).toInt(0) : defaultValue;
    return clampBetween(value, minimum, maximum);
}

double getJsonDoubleClamped(
    const QJsonObject &object, const QString &key, double minimum, double maximum, double defaultValue)
{
    double value = isJsonNumber(object, key) ? object.value(key).toDouble() : defaultValue;
    // A NaN would pass both comparisons of the clamp untouched and leave the
    // bounds; objects built in code (not parsed from text) can carry one.
    if (std::isnan(value))
        value = defaultValue;
    return clampBetween(value, minimum, maximum);
}

int getClampedJsonInt(const QJsonObject &object, const QString &key, int maximum, int defaultValue)
{
    // A negative member or default ends as 0 when the maximum is not negative.
    return getJsonIntClamped(object, key, 0, maximum, defaultValue);
}

} // namespace shared
