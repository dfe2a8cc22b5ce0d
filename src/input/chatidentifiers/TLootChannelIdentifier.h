/*
 * A key without state of its own: the base's name stays empty behind the overridden caption.
 */
#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The loot messages.
class TLootChannelIdentifier : public TChatChannelIdentifierBase {
public:
    QString getDisplayText() const override;
    int getKind() const override;
};

} // namespace dravo::chat
