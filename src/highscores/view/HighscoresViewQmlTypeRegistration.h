#pragma once

namespace dravo::highscores {

// The QML types and files of the highscores dialog; the client adds it as a
// registrar of the QML module before the module is registered.
void registerHighscoresViewQmlTypes();

} // namespace dravo::highscores
