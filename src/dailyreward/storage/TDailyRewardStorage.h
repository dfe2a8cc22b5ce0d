#pragma once

#include <QObject>

#include <memory>

namespace dravo::dailyreward {

// The daily reward wall and its history.
class TDailyRewardStorage : public QObject {
    Q_OBJECT

public:
    TDailyRewardStorage() = default;
};

} // namespace dravo::dailyreward
