#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <variant>
#include <vector>

namespace dravo::teamfinder {

// A player's join status towards a team; the values travel on the wire.
enum ETeamFinderStatus : std::int32_t {
    TeamFinderStatusNotInTeam = 0,
    // Applied; the leader has not answered yet.
    TeamFinderStatusRequest = 1,
    TeamFinderStatusInvited = 2,
    TeamFinderStatusAccepted = 3,
    TeamFinderStatusRejected = 4,
    _TeamFinderStatus_AfterLast = 5,
};

// What a team wants to do. The alternative's index is the activity type that
// the wire, the list models and the filters use: 0 none, 1 boss, 2 hunt,
// 3 quest, 4 other. An id of 0 means "not specified".
struct TTeamActivity {
    struct TNone {
        friend bool operator==(TNone, TNone) { return true; }
    };
    struct TBoss {
        std::uint16_t raceId = 0;
        friend bool operator==(TBoss a, TBoss b) { return a.raceId == b.raceId; }
    };
    struct THunt {
        std::uint16_t areaId = 0;
        // 0: the whole area.
        std::uint16_t subAreaId = 0;
        friend bool operator==(THunt a, THunt b)
        {
            return a.areaId == b.areaId && a.subAreaId == b.subAreaId;
        }
    };
    struct TQuest {
        std::uint32_t questId = 0;
        friend bool operator==(TQuest a, TQuest b) { return a.questId == b.questId; }
    };
    struct TOther {
        friend bool operator==(TOther, TOther) { return true; }
    };
    enum EType : std::uint32_t { None = 0, Boss = 1, Hunt = 2, Quest = 3, Other = 4 };

    std::variant<TNone, TBoss, THunt, TQuest, TOther> value;

    EType type() const { return static_cast<EType>(value.index()); }
    friend bool operator==(const TTeamActivity &a, const TTeamActivity &b) { return a.value == b.value; }
    friend bool operator!=(const TTeamActivity &a, const TTeamActivity &b) { return !(a == b); }
};

// Marks a team size or slot count that the leader did not set.
constexpr std::uint32_t TeamSizeNotSet = 0xffff;
// Start times: 0 none chosen, 1 at once, else seconds since the Unix epoch.
constexpr std::uint32_t StartTimeNotSet = 0;
constexpr std::uint32_t StartImmediately = 1;

struct TTeamParameters {
    // 0: no bound.
    std::uint16_t minLevel = 0;
    std::uint16_t maxLevel = 0;
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid; empty means every vocation.
    std::set<std::uint8_t> vocations;
    // Sizes keep the wire's 32 bits: cut to 16 bits, two different values
    // would read as one.
    std::uint32_t teamSize = TeamSizeNotSet;
    // The leader enters it as free slots; a listed team's value is shown as
    // its taken slots.
    std::uint32_t freeSlots = TeamSizeNotSet;
    std::uint32_t startTime = StartTimeNotSet;
    TTeamActivity activity;
    bool includeParty = false;

    friend bool operator==(const TTeamParameters &a, const TTeamParameters &b)
    {
        return a.minLevel == b.minLevel && a.maxLevel == b.maxLevel && a.vocations == b.vocations &&
            a.teamSize == b.teamSize && a.freeSlots == b.freeSlots && a.startTime == b.startTime &&
            a.activity == b.activity && a.includeParty == b.includeParty;
    }
};

// A member or applicant of the own team.
struct TTeamMember {
    std::uint32_t characterId = 0;
    QString name;
    std::uint16_t level = 0;
    std::uint8_t vocation = 0;
    std::int32_t status = TeamFinderStatusNotInTeam;

    friend bool operator==(const TTeamMember &a, const TTeamMember &b)
    {
        return a.characterId == b.characterId && a.name == b.name && a.level == b.level &&
            a.vocation == b.vocation && a.status == b.status;
    }
};

// A listed team with the player's own join status towards it.
struct TTeamData {
    // The wire's 32 bits: two teams must never share an id here, or a join
    // or leave would reach the wrong one.
    std::uint32_t teamId = 0;
    QString leaderName;
    TTeamParameters parameters;
    std::int32_t status = TeamFinderStatusNotInTeam;

    friend bool operator==(const TTeamData &a, const TTeamData &b)
    {
        return a.teamId == b.teamId && a.leaderName == b.leaderName && a.parameters == b.parameters &&
            a.status == b.status;
    }
};

} // namespace dravo::teamfinder
