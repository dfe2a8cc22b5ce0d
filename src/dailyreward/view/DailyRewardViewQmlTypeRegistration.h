#pragma once

namespace dravo::dailyreward {

// The reward wall's QML files and the types QML names.
void registerDailyRewardViewQmlTypes();

} // namespace dravo::dailyreward
