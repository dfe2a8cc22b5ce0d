#include "authentication/view/characterselection/TCharacterInformationModelData.h"

namespace dravo::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(const TValues &values)
    : m_values(values)
    , m_pOutfit(new TOutfitQMLInformation(values.outfit, this))
{
}

} // namespace dravo::gamewindow
