#pragma once

namespace dravo::game {

// The client-wide list of traders, filled from the static data by the asset handler.
class TTraderStorage
{
};

} // namespace dravo::game
