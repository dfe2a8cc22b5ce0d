#pragma once

#include <QString>

class QQmlEngine;

namespace dravo::client {

// Frames in the 20 x 20 spell-icon strip; set by registerImageProviders.
extern int spellIcon20FrameCount;

// Registers one provider per icon strip (and the 1-pixel-border provider);
// the engine owns them. A strip that cannot be loaded serves no frame.
void registerImageProviders(QQmlEngine *pEngine);

} // namespace dravo::client
