/*
 * Looks members up by key and folds each outcome into one flag, which every returned validator
 * receives as it stands at that moment.
 */
#include "shared/json/TJsonObjectValidator.h"

#include <QJsonArray>

namespace shared {

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject &object)
    : m_object(object)
{
}

TJsonValueValidator TJsonObjectValidator::getValue(const QString &key)
{
    const auto member = m_object.constFind(key);
    const bool found = member != m_object.constEnd();
    m_valid = m_valid && found;
    return TJsonValueValidator(found ? member.value() : QJsonValue(), m_valid);
}

TJsonArrayValidator TJsonObjectValidator::getArray(const QString &key)
{
    if (!m_valid)
        return TJsonArrayValidator(QJsonArray(), false);
    const TJsonValueValidator member = getValue(key);
    // A wrong type clears the object's flag as well: after getArray meets a string, getValue of a
    // present key is invalid too.
    m_valid = m_valid && member.value().type() == QJsonValue::Array;
    return TJsonArrayValidator(member.value().toArray(), m_valid);
}

} // namespace shared
