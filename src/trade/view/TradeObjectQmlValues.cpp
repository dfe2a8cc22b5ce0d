/*
 * Wraps the QML type's liquid and hook direction lookups for the trade views, turning
 * std::invalid_argument into 0 and narrowing the result to a byte.
 */
#include "trade/view/TradeObjectQmlValues.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <stdexcept>

namespace dravo::trade {

using TQmlObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

std::uint8_t qmlLiquidType(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject)
{
    try {
        return static_cast<std::uint8_t>(TQmlObjectInfo::getQmlLiquidType(pObject));
    } catch (const std::invalid_argument &) {
        // One object with an unnamed value must not stop the whole offer from being shown; other
        // exceptions still reach the caller.
        return 0;
    }
}

std::uint8_t qmlHookDirection(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject)
{
    try {
        return static_cast<std::uint8_t>(TQmlObjectInfo::getQmlHookDirection(pObject));
    } catch (const std::invalid_argument &) {
        return 0;
    }
}

} // namespace dravo::trade
