/*
 * Fills the objects that the map's selection panel reads. Each setter copies a whole record,
 * builds new creature objects where the record has creatures, and then signals the change.
 * Replaced creature objects are released only after that signal, through deleteLater.
 */
#include "cyclopedia/view/map/CyclopediaMapSelectionInfo.h"

#include "cyclopedia/view/houses/HouseTexts.h"

#include <algorithm>

namespace dravo::cyclopedia {

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject *pParent)
    : QObject(pParent)
    , m_Entry(std::move(entry))
{
}

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(
    TCyclopediaCreatureOccurrencesData data, QObject *pParent)
    : QObject(pParent)
    , m_Data(std::move(data))
{
    // Reads m_Data because data has been moved from. A category missing from the map leaves its
    // list empty.
    for (int category = 0; category < 3; ++category) {
        const auto found = m_Data.creaturesByCategory.find(category);
        if (found == m_Data.creaturesByCategory.end())
            continue;
        // Each entry becomes a child of this object and is deleted with it.
        for (const TCyclopediaCreatureEntry &entry : found->second)
            m_Creatures[category].append(new TCyclopediaCreatureInfo(entry, this));
    }
}

void TCyclopediaMapSelectionInfoArea::setAreaData(const TCyclopediaMapAreaSelectionData &data)
{
    m_Area = data;
    emit infoChanged();
}

QString TCyclopediaMapSelectionInfoArea::areaDonationString() const
{
    return formatUnsignedWithThousandSeparators(m_Area.donatedAmount);
}

QString TCyclopediaMapSelectionInfoArea::areaDonationThreshold() const
{
    return formatUnsignedWithThousandSeparators(m_Area.donationThreshold);
}

double TCyclopediaMapSelectionInfoArea::percentUnlockedImprovedRespawn() const
{
    // Avoids dividing by zero. Otherwise 250 of 1000 gives 0.25, and 1500 of 1000 is capped at
    // 1.0.
    if (m_Area.donationThreshold == 0)
        return 0.0;
    return std::min(
        1.0, static_cast<double>(m_Area.donatedAmount) / static_cast<double>(m_Area.donationThreshold));
}

void TCyclopediaMapSelectionInfoSubArea::setSubAreaData(const TCyclopediaMapSubAreaSelectionData &data)
{
    m_SubArea = data;
    // Emits infoChanged while m_pOccurrences still holds the previous creatures;
    // subAreaInfoChanged follows once they are replaced.
    setAreaData(m_SubArea.area);
    TCyclopediaCreatureOccurrencesInfo *pPrevious = m_pOccurrences;
    m_pOccurrences = new TCyclopediaCreatureOccurrencesInfo(m_SubArea.occurrences, this);
    emit subAreaInfoChanged();
    if (pPrevious)
        pPrevious->deleteLater();
}

void TCyclopediaMapSelectionInfoPassage::setPassageData(const TCyclopediaMapPassageSelectionData &data)
{
    m_Passage = data;
    // Kept aside so that the old objects outlive infoChanged, when the view switches to the new
    // list.
    const QList<QObject *> previous = m_Occurrences;
    m_Occurrences.clear();
    for (const auto &[subAreaId, occurrences] : m_Passage.occurrencesBySubArea)
        m_Occurrences.append(new TCyclopediaCreatureOccurrencesInfo(occurrences, this));
    emit infoChanged();
    for (QObject *pObject : previous)
        pObject->deleteLater();
}

} // namespace dravo::cyclopedia
