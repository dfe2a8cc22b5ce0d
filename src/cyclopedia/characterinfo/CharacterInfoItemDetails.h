#pragma once

#include "cyclopedia/characterinfo/TItemInformation.h"

#include <cstdint>
#include <functional>
#include <google/protobuf/repeated_field.h>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::protobuf::protocol {
class CharacterInfoItemDetail;
}

namespace dravo::cyclopedia {

using TItemValueClassSource = std::function<std::int32_t(std::uint16_t typeID)>;

// Adds one list of the character's items to the summary, counting into the
// given amount. The summary stays sorted by type id, then tier (none counts
// as 0); an item with a tier and one without are two lines.
void mergeCharacterInfoItemDetails(const appearances::TAppearanceInstanceFactory &appearanceInstanceFactory,
    const TItemValueClassSource &valueClassOf, std::vector<TItemInformation> &summary,
    const google::protobuf::RepeatedPtrField<protobuf::protocol::CharacterInfoItemDetail> &details,
    std::uint32_t TItemInformation::*amount);

} // namespace dravo::cyclopedia
