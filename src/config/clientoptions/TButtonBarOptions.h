#pragma once

#include "config/clientoptions/EControlButton.h"

#include <vector>

namespace dravo::config {

// The control buttons shown and hidden, each list in display order.
struct TButtonBarOptions {
    std::vector<EControlButton> enabledButtons;
    std::vector<EControlButton> disabledButtons;

    bool operator==(const TButtonBarOptions &other) const
    {
        return enabledButtons == other.enabledButtons && disabledButtons == other.disabledButtons;
    }
    bool operator!=(const TButtonBarOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config
