#pragma once

#include <QJsonArray>

namespace shared {

class TJsonObjectValidator;

// The outcome of TJsonObjectValidator::getArray: the member as an array (empty
// when it was missing or of another type) and whether it passed.
class TJsonArrayValidator {
public:
    virtual ~TJsonArrayValidator() = default;

    bool isValid() const { return m_valid; }
    const QJsonArray &array() const { return m_array; }

private:
    friend class TJsonObjectValidator;
    TJsonArrayValidator(const QJsonArray &array, bool valid);

    QJsonArray m_array;
    bool m_valid;
};

} // namespace shared
