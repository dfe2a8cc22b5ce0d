#pragma once

#include "shared/json/TJsonArrayValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>
#include <QString>

namespace shared {

// A JSON object and one validity flag. A missing member clears the flag, so
// every member taken after it in the same chain is invalid too.
class TJsonObjectValidator {
public:
    explicit TJsonObjectValidator(const QJsonObject &object);
    virtual ~TJsonObjectValidator() = default;

    TJsonValueValidator getValue(const QString &key);
    TJsonArrayValidator getArray(const QString &key);

    bool isValid() const { return m_valid; }

private:
    QJsonObject m_object;
    bool m_valid = true;
};

} // namespace shared
