#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace dravo::teamfinder {

struct TTeamActivity;

// "Boss", "Hunt", "Quest" or "Other", translated; "dummy_unknown" for any
// other type.
QString teamFinderActivityTypeName(std::uint32_t activityType);

// The names both team-finder pages show for an activity: its target (the
// boss, the hunting place or the quest) and, for a hunting place, the alias
// the map keeps beside its name. Texts come trimmed.
class TTeamfinderActivityNameResolver {
public:
    explicit TTeamfinderActivityNameResolver(
        std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticMapData);

    QString teamFinderActivityTargetName(const TTeamActivity &activity) const;
    QString teamFinderActivityAlias(const TTeamActivity &activity) const;

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticMapData;
};

} // namespace dravo::teamfinder
