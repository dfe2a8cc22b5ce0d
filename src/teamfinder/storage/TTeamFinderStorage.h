#pragma once

#include <QObject>

#include <memory>

namespace dravo::teamfinder {

// The team finder's teams and applications.
class TTeamFinderStorage : public QObject {
    Q_OBJECT

public:
    TTeamFinderStorage() = default;
};

} // namespace dravo::teamfinder
