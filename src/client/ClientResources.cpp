/*
 * Collects what QML needs from the client into one call: the compiled-in QML files are registered
 * at once, while the type registrars of the features are only handed to qmlcomponents. Their types
 * get registered later, when qmlcomponents::registerQmlTypes runs the registrars. A feature's view
 * types take part through an include above and an entry in the list below.
 */
#include "client/ClientResources.h"

#include "authentication/view/AuthenticationViewQmlTypeRegistration.h"
#include "bossbestiary/view/BossBestiaryViewQmlTypeRegistration.h"
#include "chat/view/ChatViewQmlTypeRegistration.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "creatures/view/CreaturesViewQmlTypeRegistration.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "dailyreward/view/DailyRewardViewQmlTypeRegistration.h"
#include "exaltation/view/ExaltationViewQmlTypeRegistration.h"
#include "friends/view/FriendsViewQmlTypeRegistration.h"
#include "game/view/GameViewQmlTypeRegistration.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "highscores/view/HighscoresViewQmlTypeRegistration.h"
#include "imbuing/view/ImbuingViewQmlTypeRegistration.h"
#include "inputhandling/view/InputHandlingViewQmlTypeRegistration.h"
#include "locateoptions/view/LocateOptionsViewQmlTypeRegistration.h"
#include "market/view/MarketViewQmlTypeRegistration.h"
#include "minimap/view/MinimapViewQmlTypeRegistration.h"
#include "news/view/NewsViewRegistration.h"
#include "options/view/OptionsViewQmlTypeRegistration.h"
#include "prey/view/PreyViewQmlTypeRegistration.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "questlog/view/QuestLogViewRegistration.h"
#include "reporting/view/ReportingViewQmlTypeRegistration.h"
#include "skillwheel/view/SkillWheelViewQmlTypeRegistration.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "systemsurvey/view/SystemSurveyViewQmlTypeRegistration.h"
#include "teamfinder/view/TeamFinderViewQmlTypeRegistration.h"
#include "trade/view/TradeViewQmlTypeRegistration.h"
#include "tutorial/view/TutorialViewQmlTypeRegistration.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerQmlResources()
{
    // The argument is the base name of the .qrc file, from which rcc derives the name of the
    // function called here. Renaming the .qrc without changing this line breaks the link.
    Q_INIT_RESOURCE(client_qml);
}

namespace dravo::client {

void initializeClientResources()
{
    // A local static is initialised once, even if several threads arrive together, so the
    // resources are registered on the first call alone. The comma operator supplies the value,
    // because the function returns void. The loop below is not covered by this and runs on every
    // call.
    static const bool registered = (registerQmlResources(), true);
    // The variable exists only for its initialiser; this keeps the compiler from warning that it
    // is unused.
    Q_UNUSED(registered)
    using namespace gamewindow;
    // The list's element type is deduced from its entries, so all of them must have the same
    // function type. The first name is unqualified and is found through the using directive above.
    for (const qmlcomponents::TQmlTypeRegistrar registrar :
        { &registerGameWindowQmlTypes, &game::registerGameViewQmlTypes,
            &creatures::registerCreaturesViewQmlTypes, &chat::registerChatViewQmlTypes,
            &input::registerInputHandlingViewQmlTypes, &container::registerContainerViewQmlTypes,
            &minimap::registerMinimapViewQmlTypes, &cyclopedia::registerCyclopediaViewQmlTypes,
            &bossbestiary::registerBossBestiaryViewQmlTypes, &tutorial::registerTutorialViewQmlTypes,
            &store::registerStoreViewQmlTypes, &trade::registerTradeViewQmlTypes,
            &market::registerMarketViewQmlTypes, &systemsurvey::registerSystemSurveyViewQmlTypes,
            &authentication::registerAuthenticationViewQmlTypes, &questlog::registerQuestLogViewQmlTypes,
            &dailyreward::registerDailyRewardViewQmlTypes, &locateoptions::registerLocateOptionsViewQmlTypes,
            &highscores::registerHighscoresViewQmlTypes, &teamfinder::registerTeamFinderViewQmlTypes,
            &prey::registerPreyViewQmlTypes, &friends::registerFriendsViewQmlTypes,
            &imbuing::registerImbuingViewQmlTypes, &exaltation::registerExaltationViewQmlTypes,
            &news::registerNewsViewQmlTypes, &options::registerOptionsViewQmlTypes })
        qmlcomponents::addQmlTypeRegistrar(registrar);
    // The leading :: starts the lookup in the global namespace, as this feature lives outside
    // dravo.
    qmlcomponents::addQmlTypeRegistrar(&::skillwheel::registerSkillWheelViewQmlTypes);
}

} // namespace dravo::client
