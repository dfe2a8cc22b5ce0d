/*
 * Copies the row's values and creates the outfit object for QML, passing it the row itself.
 */
#include "authentication/view/characterselection/TCharacterInformationModelData.h"

namespace dravo::authentication {

TCharacterInformationModelData::TCharacterInformationModelData(const TValues &values)
    : m_values(values)
    , m_pOutfit(new qmlcomponents::TOutfitQMLInformation(values.outfit, this))
{
}

} // namespace dravo::authentication
