#pragma once

#include <QJsonValue>
#include <QString>

namespace shared {

// A JSON value and one validity flag. Tests only ever clear the flag, so a
// caller can chain several of them and look at the outcome once at the end.
class TJsonValueValidator {
public:
    explicit TJsonValueValidator(const QJsonValue &value, bool valid = true);
    virtual ~TJsonValueValidator() = default;

    TJsonValueValidator &isBool();
    TJsonValueValidator &isDouble();
    TJsonValueValidator &isString();
    TJsonValueValidator &isObject();
    // A whole number inside the signed 32-bit range.
    TJsonValueValidator &isInt();

    // The member `key` of this value, which must be an object. A missing member
    // is valid but holds null, which no type test accepts.
    TJsonValueValidator getValue(const QString &key);

    bool isValid() const { return m_valid; }
    const QJsonValue &value() const { return m_value; }

private:
    TJsonValueValidator &keepWhen(bool condition);

    QJsonValue m_value;
    bool m_valid;
};

} // namespace shared
