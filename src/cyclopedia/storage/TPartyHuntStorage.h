#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The values of the party hunt analyser.
class TPartyHuntStorage : public QObject {
    Q_OBJECT

public:
    TPartyHuntStorage() = default;
};

} // namespace dravo::cyclopedia
