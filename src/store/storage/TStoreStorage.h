#pragma once

#include <QObject>

#include <memory>

namespace dravo::store {

// The in-game store: categories, offers, balance and history.
class TStoreStorage : public QObject {
    Q_OBJECT

public:
    TStoreStorage() = default;
};

} // namespace dravo::store
