/*
 * Looks up a part's palette colour on each read from the index copied at construction; nothing
 * here changes the values afterwards, so the same object keeps giving the same colours and its
 * properties can be CONSTANT.
 */
#include "qmlcomponents/valuetypes/TOutfitQMLInformation.h"

#include "appearances/outfit/OutfitColorPalette.h"

namespace dravo::qmlcomponents {

TOutfitQMLInformation::TOutfitQMLInformation(const TValues &values, QObject *pParent)
    : QObject(pParent)
    , m_values(values)
{
}

QColor TOutfitQMLInformation::headColor() const
{
    return appearances::outfitColorFromIndex(m_values.head);
}
QColor TOutfitQMLInformation::torsoColor() const
{
    return appearances::outfitColorFromIndex(m_values.torso);
}
QColor TOutfitQMLInformation::legsColor() const
{
    return appearances::outfitColorFromIndex(m_values.legs);
}
QColor TOutfitQMLInformation::detailColor() const
{
    return appearances::outfitColorFromIndex(m_values.detail);
}

} // namespace dravo::qmlcomponents
