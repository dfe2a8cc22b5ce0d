/*
 * Compares saved cyclopedia views by value, which lets the dialog's backlog skip a view equal to
 * its last entry. The variant's own comparison checks the alternative first and then calls the
 * matching operator here, so views of different tabs are never equal.
 */
#include "cyclopedia/view/dialog/TCyclopediaDialogContext.h"

#include <stdexcept>
#include <tuple>

namespace dravo::cyclopedia {

bool operator==(const TItemInfoCyclopediaContext &a, const TItemInfoCyclopediaContext &b)
{
    // std::tie compares references, so no string is copied. A new field must go into both lists at
    // the same position; left out, views differing only in it count as the same and the later one
    // is not stored.
    return std::tie(a.categoryIdentifier, a.nameFilter, a.filterByLevel, a.filterByVocation,
               a.onlyOneHandWeapons, a.onlyTwoHandWeapons, a.selectedObjectType) ==
        std::tie(b.categoryIdentifier, b.nameFilter, b.filterByLevel, b.filterByVocation,
            b.onlyOneHandWeapons, b.onlyTwoHandWeapons, b.selectedObjectType);
}

bool operator==(const TMonsterInfoCyclopediaContext &a, const TMonsterInfoCyclopediaContext &b)
{
    return std::tie(
               a.dialogState, a.classificationPage, a.classification, a.searchText, a.racesPage, a.raceId) ==
        std::tie(b.dialogState, b.classificationPage, b.classification, b.searchText, b.racesPage, b.raceId);
}

bool operator==(const TMonsterBonusEffectCyclopediaContext &a, const TMonsterBonusEffectCyclopediaContext &b)
{
    return a.selectedBonusEffect == b.selectedBonusEffect && a.selectedMonsterIndex == b.selectedMonsterIndex;
}

bool operator==(const TMapInfoCyclopediaContext &a, const TMapInfoCyclopediaContext &b)
{
    return a.centre == b.centre && a.scaleFactor == b.scaleFactor;
}

bool operator==(const THousesInfoCyclopediaContext &a, const THousesInfoCyclopediaContext &b)
{
    // The zoom is compared exactly, so even the smallest zoom step makes a separate view.
    return std::tie(a.townFilter, a.value, a.firstValue, a.secondValue, a.cameraCentre) ==
        std::tie(b.townFilter, b.value, b.firstValue, b.secondValue, b.cameraCentre) &&
        a.zoom == b.zoom;
}

bool operator==(const TCharacterInfoCyclopediaContext &a, const TCharacterInfoCyclopediaContext &b)
{
    return a.dataType == b.dataType && a.page == b.page;
}

bool operator==(const TBosscodexCyclopediaContext &a, const TBosscodexCyclopediaContext &b)
{
    return std::tie(a.filterText, a.filterFlags, a.page, a.pageValue) ==
        std::tie(b.filterText, b.filterFlags, b.page, b.pageValue);
}

// Defined here so that the header's template needs no <stdexcept>.
void throwInvalidCyclopediaContext()
{
    throw std::invalid_argument("Invalid cyclopedia context type.");
}

} // namespace dravo::cyclopedia
