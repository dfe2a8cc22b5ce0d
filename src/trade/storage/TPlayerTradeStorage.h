#pragma once

#include <QObject>

#include <memory>

namespace dravo::trade {

// The offers of both sides of a trade between players.
class TPlayerTradeStorage : public QObject {
    Q_OBJECT

public:
    TPlayerTradeStorage() = default;
};

} // namespace dravo::trade
