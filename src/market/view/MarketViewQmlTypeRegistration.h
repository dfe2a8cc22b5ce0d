#pragma once

namespace dravo::market {

// Makes the market dialog's QML files known to the engine.
void registerMarketViewQmlTypes();

} // namespace dravo::market
