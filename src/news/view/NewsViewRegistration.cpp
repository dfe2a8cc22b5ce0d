/*
 * Makes the news views available to QML: it initialises the compiled-in resource holding their
 * files, then registers the news and calendar dialog controllers under the names that QML uses for
 * them.
 */
#include "news/view/NewsViewRegistration.h"

#include "gamewindow/qmltypes/ControllerTypeRegistration.h"
#include "news/view/calendar/TCalendarDialogController.h"
#include "news/view/dialog/TNewsDialogController.h"

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerNewsViewQmlFiles()
{
    Q_INIT_RESOURCE(news_view_qml);
}

namespace dravo::news {

void registerNewsViewQmlTypes()
{
    registerNewsViewQmlFiles();
    gamewindow::registerControllerType<TNewsDialogController>("NewsDialogController");
    gamewindow::registerControllerType<TCalendarDialogController>("CalendarDialogController");
}

} // namespace dravo::news
