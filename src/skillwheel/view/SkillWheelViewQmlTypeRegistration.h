#pragma once

namespace skillwheel {

// The QML types and files of the skill-wheel dialog; the client adds it as a
// registrar of the QML module before the module is registered.
void registerSkillWheelViewQmlTypes();

} // namespace skillwheel
