#pragma once

namespace dravo::config {

// Registers the module's embedded files (the default "config.ini" and the
// default hotkey sets); a static library's resources are not registered by
// themselves. Safe to call more than once.
void initializeConfigResources();

} // namespace dravo::config
