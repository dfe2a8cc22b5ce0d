#include "highscores/view/HighscoresViewQmlTypeRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "highscores/view/THighscoresDialogController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerHighscoresViewQmlFiles()
{
    Q_INIT_RESOURCE(highscores_view_qml);
}

namespace dravo::highscores {

void registerHighscoresViewQmlTypes()
{
    registerHighscoresViewQmlFiles();
    gamewindow::registerControllerType<THighscoresDialogController>("HighscoresDialogController");
}

} // namespace dravo::highscores
