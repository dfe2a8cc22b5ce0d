#pragma once

#include <QString>

namespace dravo::input {
class IGameAction;
}

namespace dravo::gamewindow {

// The translated menu text of a game action; names carried by the action fill
// the text's %1. Types without a text get "Unknown Game Action (<type>)".
QString contextMenuEntryText(const input::IGameAction &gameAction);

} // namespace dravo::gamewindow
