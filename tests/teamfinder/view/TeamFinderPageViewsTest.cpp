/*
 * Loads the QML of the join and assemble pages into a window that is never shown, each with a real
 * controller, and checks the texts their lists display. A test wires the controller first (static
 * data, session, shown tab), then loads the page with it and reads one list by its object name.
 * The engine and the window belong to the fixture and so outlive the controller and the page item,
 * which are locals of each test.
 */
#include "TeamFinderPageFixture.h"
#include "client/ClientResources.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"
#include "teamfinder/view/join/TTeamJoinPageController.h"
#include "teamfinder/view/join/TeamsListModels.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using namespace dravo::teamfinder;

// The pages' QML with their controllers, as the social dialog's content
// loader shows them.
class TeamFinderPageViewsTest : public teamfindertest::TeamFinderPageFixture {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
    }

    std::unique_ptr<QQuickItem> load(const char *url, QObject *pController)
    {
        QQmlComponent component(&m_Engine, QUrl(QString::fromLatin1(url)));
        // Creation is split in two so that the controller is set before the component completes;
        // otherwise completion handlers that use it would run without one.
        std::unique_ptr<QObject> pObject(component.beginCreate(m_Engine.rootContext()));
        EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
        if (!pObject)
            return nullptr;
        pObject->setProperty("controller", QVariant::fromValue(pController));
        component.completeCreate();
        auto *pItem = qobject_cast<QQuickItem *>(pObject.release());
        // This sets the visual parent only. The returned pointer still owns the item, and as
        // callers declare it after the controller, the page is destroyed first.
        pItem->setParentItem(m_Window.contentItem());
        return std::unique_ptr<QQuickItem>(pItem);
    }
    // The texts of the shown rows of a list inside the page.
    static QStringList rowTexts(QQuickItem *pPage, const char *list)
    {
        QStringList texts;
        auto *pList = pPage->findChild<QQuickItem *>(QString::fromLatin1(list));
        if (!pList)
            return texts;
        // Item views build delegates just for the area they cover, so the list needs a height;
        // forceLayout then builds them at once, since no frame is rendered here.
        pList->setProperty("height", 400);
        QMetaObject::invokeMethod(pList, "forceLayout");
        // A std::function, because the lambda has to call itself for nested items.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *pItem) {
            for (QQuickItem *pChild : pItem->childItems()) {
                if (pChild->inherits("QQuickText") && pChild->isVisible())
                    texts << pChild->property("text").toString();
                collect(pChild);
            }
        };
        collect(pList);
        return texts;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

TEST_F(TeamFinderPageViewsTest, TheJoinPageListsTheTeamsAsPlainText)
{
    TTeamJoinPageController page;
    page.setStaticMapData(m_pMapData);
    page.connectToGameSession(m_pSession);
    TTeamData team;
    team.teamId = 7;
    team.leaderName = QStringLiteral("<b>Brenna</b>");
    team.parameters.activity = { TTeamActivity::TBoss { teamfindertest::WardenRace } };
    team.parameters.startTime = StartImmediately;
    m_pStorage->setTeams({ team });
    page.showDialogTab();
    // Showing the tab takes filters from the player, such as the level; without this reset they
    // could hide the team.
    page.teamsListModel().resetFilters();
    const auto pItem = load("qrc:/qml/TeamJoinPage.qml", &page);
    ASSERT_NE(pItem, nullptr);
    const QStringList shown = rowTexts(pItem.get(), "teamJoinTable");
    EXPECT_TRUE(shown.contains(qtTrId("teamfinder_activty_boss") + ": Old Warden"))
        << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("<b>Brenna</b>")) << "a name is shown as it came";
}

TEST_F(TeamFinderPageViewsTest, TheAssemblePageOffersTheActivitiesAndListsTheMembers)
{
    TTeamAssemblePageController page(&m_Engine, m_Window.contentItem());
    page.setStaticMapData(m_pMapData);
    page.connectToGameSession(m_pSession);
    page.showDialogTab();
    const auto pItem = load("qrc:/qml/TeamAssemblePage.qml", &page);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(rowTexts(pItem.get(), "teamAssembleActivities")
                    .contains(qtTrId("teamfinder_activty_quest") + ": The Lost Ring"));
    // The members arrive after the page is loaded, so the name shows only if the storage change
    // reaches the list already built.
    m_pStorage->setMembers({ { 2, QStringLiteral("Tomas"), 40, 3, TeamFinderStatusRequest } });
    EXPECT_TRUE(rowTexts(pItem.get(), "teamAssembleMembers").contains("Tomas"));
}

} // namespace
