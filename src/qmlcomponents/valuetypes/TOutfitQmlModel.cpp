/*
 * Applies edits to an outfit, storing the new value first and emitting outfitChanged only when it
 * differs from the old one.
 */
#include "qmlcomponents/valuetypes/TOutfitQmlModel.h"

namespace dravo::qmlcomponents {

TOutfitQmlModel::TOutfitQmlModel(QObject *pParent)
    : QObject(pParent)
{
}

void TOutfitQmlModel::setOutfitID(unsigned int outfitID)
{
    if (m_OutfitID == outfitID)
        return;
    m_OutfitID = outfitID;
    emit outfitChanged();
}

void TOutfitQmlModel::setColors(TOutfitColorQmlType *pColors)
{
    // copyFrom emits without comparing, so equal indices must be ruled out here. The null test has
    // to come before pColors is dereferenced, and QML handing back the pointer it got from
    // colors() also ends here.
    if (pColors == nullptr || pColors == &m_Colors || m_Colors.hasEqualIndices(*pColors))
        return;
    // copyFrom announces the embedded value's colorChanged before the outfit's change.
    m_Colors.copyFrom(pColors);
    emit outfitChanged();
}

void TOutfitQmlModel::setFirstAddOn(bool firstAddOn)
{
    setFlag(m_FirstAddOn, firstAddOn);
}

void TOutfitQmlModel::setSecondAddOn(bool secondAddOn)
{
    setFlag(m_SecondAddOn, secondAddOn);
}

void TOutfitQmlModel::setIsObjectOutfit(bool isObjectOutfit)
{
    setFlag(m_IsObjectOutfit, isObjectOutfit);
}

void TOutfitQmlModel::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit outfitChanged();
}

} // namespace dravo::qmlcomponents
