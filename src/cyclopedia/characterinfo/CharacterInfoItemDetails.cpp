/*
 * Merges one list of items into a summary kept sorted by type id and tier, adding each count to
 * the amount chosen by the member pointer. Calls for different amounts can share one summary: a
 * binary search finds the lines made earlier, and new lines go in at their sorted place. The
 * summary must therefore be sorted already when it is passed in.
 */
#include "cyclopedia/characterinfo/CharacterInfoItemDetails.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "proto/CyclopediaCharacterMessages.pb.h"

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {

namespace {

// The server's counts are 32-bit; a line summed past that stays at the top
// instead of wrapping to a small number.
std::uint32_t saturatedSum(std::uint32_t a, std::uint32_t b)
{
    // Comparing with the maximum minus b avoids the overflow itself: for b = 10 the limit is
    // 4294967285, so a = 4294967290 gives the maximum.
    return a > std::numeric_limits<std::uint32_t>::max() - b ? std::numeric_limits<std::uint32_t>::max()
                                                             : a + b;
}

} // namespace

void mergeCharacterInfoItemDetails(const appearances::TAppearanceInstanceFactory &appearanceInstanceFactory,
    const TItemValueClassSource &valueClassOf, std::vector<TItemInformation> &summary,
    const google::protobuf::RepeatedPtrField<protobuf::protocol::CharacterInfoItemDetail> &details,
    std::uint32_t TItemInformation::*amount)
{
    if (summary.capacity() < static_cast<std::size_t>(details.size()))
        summary.reserve(static_cast<std::size_t>(details.size()));
    for (const protobuf::protocol::CharacterInfoItemDetail &detail : details) {
        TItemInformation key;
        key.m_TypeID = static_cast<std::uint16_t>(detail.appearance_type_id());
        key.m_HasTier = detail.has_upgrade_tier();
        key.m_Tier = key.m_HasTier ? static_cast<std::uint8_t>(detail.upgrade_tier()) : 0;

        const auto isBefore = [](const TItemInformation &line, const TItemInformation &wanted) {
            return line.m_TypeID < wanted.m_TypeID ||
                (line.m_TypeID == wanted.m_TypeID && line.m_Tier < wanted.m_Tier);
        };
        // The first line that does not sort before the key is both where a match can begin and
        // where a new line belongs.
        const auto found = std::lower_bound(summary.begin(), summary.end(), key, isBefore);
        // A line with tier 0 and one without a tier sort alike: look at both
        // before making a new line.
        const auto sameLine =
            std::find_if(found, summary.end(), [&key, &isBefore](const TItemInformation &line) {
                return isBefore(key, line) || line.m_HasTier == key.m_HasTier;
            });
        // The scan also stops at the first line past the key, so a hit must still be checked for
        // equal order.
        if (sameLine != summary.end() && !isBefore(key, *sameLine)) {
            (*sameLine).*amount = saturatedSum((*sameLine).*amount, detail.count());
            continue;
        }
        key.*amount = detail.count();
        key.m_Name = appearanceInstanceFactory
                         .getAppearanceTypeOrDefault(appearances::APPEARANCE_CATEGORY_OBJECT, key.m_TypeID)
                         .m_Name;
        key.m_LootValueClass = valueClassOf(key.m_TypeID);
        summary.insert(found, std::move(key));
    }
}

} // namespace dravo::cyclopedia
