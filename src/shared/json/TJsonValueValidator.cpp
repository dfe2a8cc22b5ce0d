/*
 * Type tests narrow one flag through keepWhen and return the same validator for chaining, while
 * getValue steps into an object member and hands back a separate validator.
 */
#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>

#include <cmath>

namespace shared {

TJsonValueValidator::TJsonValueValidator(const QJsonValue &value, bool valid)
    : m_value(value)
    , m_valid(valid)
{
}

TJsonValueValidator &TJsonValueValidator::keepWhen(bool condition)
{
    m_valid = m_valid && condition;
    return *this;
}

TJsonValueValidator &TJsonValueValidator::isBool()
{
    return keepWhen(m_value.type() == QJsonValue::Bool);
}

TJsonValueValidator &TJsonValueValidator::isDouble()
{
    return keepWhen(m_value.type() == QJsonValue::Double);
}

TJsonValueValidator &TJsonValueValidator::isString()
{
    return keepWhen(m_value.type() == QJsonValue::String);
}

TJsonValueValidator &TJsonValueValidator::isObject()
{
    return keepWhen(m_value.type() == QJsonValue::Object);
}

TJsonValueValidator &TJsonValueValidator::isInt()
{
    if (m_value.type() != QJsonValue::Double)
        return keepWhen(false);
    // The range is checked before the cut so that no out-of-range double is
    // ever converted to int; NaN fails every comparison.
    const double number = m_value.toDouble();
    // 3.0 passes; 2.5 is in range but is cut to 2, which differs; 2147483648.0 fails here, and the
    // && below then skips the cast.
    const bool inRange = number >= -2147483648.0 && number <= 2147483647.0;
    return keepWhen(inRange && static_cast<double>(static_cast<qint32>(number)) == number);
}

TJsonValueValidator TJsonValueValidator::getValue(const QString &key)
{
    // This tests the receiver itself, so asking a non-object for a member clears the receiver's
    // own flag too. A flag cleared by an earlier test also ends the lookup, even when the value is
    // an object.
    isObject();
    if (!m_valid)
        return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
    const QJsonObject object = m_value.toObject();
    const auto member = object.constFind(key);
    return TJsonValueValidator(member == object.constEnd() ? QJsonValue() : member.value());
}

} // namespace shared
