#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::questlog {

// Quest flags are 16 bits wide here although the protocol carries 32: every
// conversion keeps the low 16 bits.
using TQuestflagID = std::uint16_t;

// A part (mission) of a quest line.
struct TQuestLinePart {
    TQuestflagID questflagID = 0;
    QString name;
    QString description;

    friend bool operator==(const TQuestLinePart &a, const TQuestLinePart &b)
    {
        return a.questflagID == b.questflagID && a.name == b.name && a.description == b.description;
    }
};

struct TQuestLine {
    std::uint32_t questLineID = 0;
    QString questLineName;
    bool completed = false;
    // Empty until the server has sent the details of this quest line.
    std::vector<TQuestLinePart> parts;
};

// One entry of the tracked list.
struct TTrackedQuestFlag {
    TQuestflagID questflagID = 0;
    // Empty for an entry that arrived as a single update or was read from
    // the character's configuration.
    QString questLineName;
    QString questLinePart;
    QString description;
    // Session clock in milliseconds when the entry last arrived as a single
    // update; 0 for entries of a full list and entries read from the configuration.
    std::int64_t updateTime = 0;
};

} // namespace dravo::questlog

Q_DECLARE_METATYPE(dravo::questlog::TQuestLine)
