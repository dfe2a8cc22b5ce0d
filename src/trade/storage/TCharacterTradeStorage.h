#pragma once

#include <QObject>

#include <memory>

namespace dravo::trade {

// The terms of selling a character.
class TCharacterTradeStorage : public QObject {
    Q_OBJECT

public:
    TCharacterTradeStorage() = default;
};

} // namespace dravo::trade
