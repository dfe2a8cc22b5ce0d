#pragma once

namespace dravo::bossbestiary {

// Adds the boss tabs' QML files.
void registerBossBestiaryViewQmlTypes();

} // namespace dravo::bossbestiary
