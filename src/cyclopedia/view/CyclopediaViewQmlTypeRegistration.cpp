/*
 * Makes the cyclopedia's QML files and the C++ types they use known to Qt. The single public
 * function loads the embedded resources first, then registers the dialog context as a meta type
 * and the controllers and models under their names. It has to run before QML that uses them is
 * loaded.
 */
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"

#include "cyclopedia/view/bestiary/TMonsterDialogController.h"
#include "cyclopedia/view/characterinfo/CharacterInfoListModels.h"
#include "cyclopedia/view/characterinfo/TAchievementInfoController.h"
#include "cyclopedia/view/characterinfo/TCharacterInfoDialogController.h"
#include "cyclopedia/view/characterinfo/TOutfitsMountsSummonSkinsModel.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "cyclopedia/view/houses/THouseActionForm.h"
#include "gamewindow/qmltypes/ControllerTypeRegistration.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerCyclopediaViewQmlFiles()
{
    // The macro declares and calls an initialiser named after the resource file, so the argument
    // must match that file's base name.
    Q_INIT_RESOURCE(cyclopedia_view_qml);
}

namespace dravo::cyclopedia {

void registerCyclopediaViewQmlTypes()
{
    registerCyclopediaViewQmlFiles();
    // The fully qualified name lets Qt find the type where a signal or slot signature spells it
    // that way.
    qRegisterMetaType<TCyclopediaDialogContext>("dravo::cyclopedia::TCyclopediaDialogContext");
    gamewindow::registerControllerType<TCyclopediaDialogController>("CyclopediaDialogController");
    gamewindow::registerControllerType<TMonsterDialogController>("MonsterDialogController");
    // The registered name is given separately and need not follow the class name, so renaming the
    // class does not rename it here.
    gamewindow::registerControllerType<THouseActionForm>("HouseAction");
    gamewindow::registerControllerType<TCharacterInfoDialogController>("CharacterInfoDialogController");
    gamewindow::registerControllerType<TAchievementInfoController>("AchievementInfoController");
    gamewindow::registerControllerType<TTitlesSortProxyModel>("TitlesModel");
    gamewindow::registerControllerType<TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel");
    gamewindow::registerControllerType<TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
        "OutfitMountSummonSkinsListDataModelSortFilterProxy");
}

} // namespace dravo::cyclopedia
