/*
 * Keeps the array and flag as given; TJsonObjectValidator has judged them.
 */
#include "shared/json/TJsonArrayValidator.h"

namespace shared {

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray &array, bool valid)
    : m_array(array)
    , m_valid(valid)
{
}

} // namespace shared
