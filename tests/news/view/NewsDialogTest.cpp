// The news dialog and the news button over a real storage, the request
// uploader against the stand-in news service, and the dialog's QML.
#include "../NewsTestData.h"
#include "ManualClock.h"
#include "SidebarTestWindow.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "httptestserver/TClientWebService.h"
#include "input/gameactions/TGameActionRefreshCompendiumNews.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionValue.h"
#include "news/cache/TNewsDiskIO.h"
#include "news/handlers/TNewsProtocolMessageHandler.h"
#include "news/storage/TNewsStorage.h"
#include "news/view/NewsViewRegistration.h"
#include "news/view/button/TNewsButtonController.h"
#include "news/view/dialog/TNewsDialogController.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/QuickItemSearch.h"
#include "support/TMockGameSession.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using dravo::news::TNewsButtonController;
using dravo::news::TNewsDialogController;
using dravo::news::TNewsEntryID;
using dravo::news::TNewsProtocolMessageHandler;
using dravo::news::TNewsStorage;
using httptest::TClientWebService;
using namespace newstest;
namespace pp = dravo::protobuf::protocol;

// Ids rise while dates fall by 60 seconds per entry, so the newest-first order is also the order
// of the ids. With firstId 100 and count 23 the ids are 100 to 122, and 100 is the newest.
QList<std::shared_ptr<TNewsEntry>> newsOf(ENewsCategory category, int count, std::uint32_t firstId)
{
    QList<std::shared_ptr<TNewsEntry>> news;
    for (int i = 0; i < count; ++i)
        news.append(entry(firstId + i, category, i, ENewsType::REGULAR, 0, 1700000000 - i * 60));
    return news;
}

// Wires the dialog controller to a real storage, a disk cache in a temporary directory and a web
// service running inside the test. What the dialog and the protocol handler emit is collected in
// vectors, so tests can check results that leave the dialog. The game session is only prepared
// here; a test that needs it passes it to setGameSession() itself.
class NewsDialogTest : public ::testing::Test {
protected:
    NewsDialogTest()
    {
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::news::registerNewsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // The service is started in a member initialiser, where a failure cannot be reported, so
        // the result is checked here.
        EXPECT_TRUE(m_ServiceStarted);
        using testing::Return;
        // Gives the dialog a way to the real handler through the mocked session; the signal
        // connected below then shows what would go to the game server.
        ON_CALL(*m_pSession, getNewsProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        QObject::connect(&m_Dialog, &TNewsDialogController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
        QObject::connect(
            &m_Dialog, &TNewsDialogController::markGameNewsAsRead, [this](TNewsEntryID id, bool actively) {
                m_Marks.push_back({ id, actively });
            });
        // Keeps the two message fields as a plain pair, so whole lists can be compared with one
        // expectation.
        QObject::connect(m_pHandler.get(), &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
            [this](const pp::GameclientMessageMarkGameNewsAsRead &message) {
                m_SentMarks.push_back({ message.news_id(), message.flag_2() });
            });
    }

    // Stores the reply as the uploader hands it over, without the service.
    void store(const QList<std::shared_ptr<TNewsEntry>> &news, std::map<ENewsCategory, std::int32_t> counts)
    {
        // The counts are passed apart from the entries, because the dialog takes its number of
        // pages from the count of a category.
        auto pData = data(1, std::move(counts));
        for (const auto &pEntry : news)
            pData->entries.push_back(pEntry);
        m_pStorage->mergeReceivedNewsData(pData);
    }

    // Ids in the order the dialog lists them. They come from the controller, so this works without
    // a visible dialog, and the property system is used because the list holds plain QObject
    // pointers.
    std::vector<TNewsEntryID> shownIds() const
    {
        std::vector<TNewsEntryID> ids;
        for (const QObject *pEntry : m_Dialog.entryList())
            ids.push_back(pEntry->property("id").toUInt());
        return ids;
    }

    // Returns null while no dialog item exists as well as for an unknown name, so tests assert the
    // item before they use the result directly.
    QQuickItem *find(const QString &objectName) const
    {
        return m_Dialog.dialogItem() ? m_Dialog.dialogItem()->findChild<QQuickItem *>(objectName) : nullptr;
    }

    // Declared ahead of the disk access that works in it, so the directory is removed after that
    // member is gone.
    QTemporaryDir m_Base;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::news::TNewsDiskIOAsync> m_pDiskIO =
        std::make_shared<dravo::news::TNewsDiskIOAsync>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>()),
            std::make_shared<QThreadPool>());
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
    std::shared_ptr<TNewsProtocolMessageHandler> m_pHandler = std::make_shared<TNewsProtocolMessageHandler>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TClientWebService m_Service;
    // Members are initialised in the order of declaration: the service has to be started here
    // before m_Dialog below asks for its url().
    bool m_ServiceStarted = m_Service.start();
    TSidebarTestWindow m_Window;
    // Shares storage and clock with the fixture, so news merged by store() is the news this dialog
    // shows.
    TNewsDialogController m_Dialog { m_Window.engine(), m_Window.rootItem(), m_pStorage, m_pDiskIO, m_pClock,
        m_Service.url() };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
    std::vector<std::pair<TNewsEntryID, bool>> m_Marks;
    std::vector<std::pair<TNewsEntryID, bool>> m_SentMarks;
};

TEST_F(NewsDialogTest, PagesOfTenFollowTheCategorysCount)
{
    // 23 entries make three pages: 0 to 9, 10 to 19, and a last one with only 20 to 22.
    store(newsOf(ENewsCategory::GAME_CONTENTS, 23, 100), { { ENewsCategory::GAME_CONTENTS, 23 } });
    m_Dialog.showDialog();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::GameContents);
    EXPECT_EQ(find("newsPageText")->property("text").toString(), "1 / 3");
    EXPECT_EQ(shownIds().size(), 10u);
    EXPECT_FALSE(find("newsPreviousPage")->property("enabled").toBool());

    m_Dialog.showNewsWithHigherIndex();
    m_Dialog.showNewsWithHigherIndex();
    EXPECT_EQ(m_Dialog.queriedEntriesBegin(), 20u);
    // The end is exclusive and cut to the count: 20 + 10 would be 30, but the category ends at 23.
    EXPECT_EQ(m_Dialog.queriedEntriesEnd(), 23u);
    EXPECT_EQ(find("newsPageText")->property("text").toString(), "3 / 3");
    EXPECT_FALSE(find("newsNextPage")->property("enabled").toBool());
    EXPECT_EQ(shownIds(), (std::vector<TNewsEntryID> { 120, 121, 122 }));
    // Already on the last page, so a further step changes nothing.
    m_Dialog.showNewsWithHigherIndex();
    EXPECT_EQ(m_Dialog.queriedEntriesBegin(), 20u);

    // A step back goes a full page, from 20 to 10, although the page being left holds only three
    // entries.
    m_Dialog.showNewsWithLowerIndex();
    EXPECT_EQ(m_Dialog.queriedEntriesBegin(), 10u);
    EXPECT_TRUE(find("newsPreviousPage")->property("enabled").toBool());
}

TEST_F(NewsDialogTest, TheLaterEntryComesFirstAndTheSmallerIdOnTheSameDate)
{
    // Ids 5 and 3 share the date 1000 and are stored with 5 in front, so neither the order of
    // storing nor the third argument can produce the expected 9, 3, 5.
    store({ entry(5, ENewsCategory::SUPPORT, 0, ENewsType::REGULAR, 0, 1000),
              entry(3, ENewsCategory::SUPPORT, 1, ENewsType::REGULAR, 0, 1000),
              entry(9, ENewsCategory::SUPPORT, 2, ENewsType::REGULAR, 0, 2000) },
        { { ENewsCategory::SUPPORT, 3 } });
    // The tab can be switched without showing the dialog, since the list belongs to the
    // controller.
    m_Dialog.requestTabSwitch(TNewsDialogController::Support);
    EXPECT_EQ(shownIds(), (std::vector<TNewsEntryID> { 9, 3, 5 }));
    // The initial state is not kept as a tab: the dialog falls back to GameContents, though all
    // stored entries belong to Support.
    m_Dialog.requestTabSwitch(TNewsDialogController::NoTabInitialState);
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::GameContents);
}

TEST_F(NewsDialogTest, ShowingSelectsTheNewestUnreadCategoryUntilThePlayerChooses)
{
    auto pUnread = entry(1, ENewsCategory::USEFUL_INFO, 0, ENewsType::REGULAR, 0, 1000);
    auto pRead = entry(2, ENewsCategory::SUPPORT, 0, ENewsType::REGULAR, 0, 5000);
    // The read entry has the later date, 5000 against 1000. If read entries counted, Support would
    // be selected instead of UsefulInfo.
    pRead->setRead(true);
    store({ pUnread, pRead }, { { ENewsCategory::USEFUL_INFO, 1 }, { ENewsCategory::SUPPORT, 1 } });
    m_Dialog.showDialog();
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::UsefulInfo);
    // The tab bar shows the chosen tab, each tab with its category's icon.
    const std::pair<TNewsDialogController::EDialogTab, const char *> tabs[] = {
        { TNewsDialogController::ClientFeatures, "icon-news-client-features" },
        { TNewsDialogController::UsefulInfo, "icon-news-useful-info" },
        { TNewsDialogController::GameContents, "icon-news-game-content" },
        { TNewsDialogController::MajorUpdates, "icon-news-major-updates" },
        { TNewsDialogController::Support, "icon-news-support" },
    };
    for (const auto &[tab, icon] : tabs) {
        // The object name of a tab ends in the number of its enum value.
        QQuickItem *pTab =
            dravo::test::findQuickItem(m_Dialog.dialogItem(), QStringLiteral("newsTab%1").arg(tab));
        ASSERT_NE(pTab, nullptr) << tab;
        // icon.source is a grouped property, which QQmlProperty resolves and QObject::property()
        // does not.
        EXPECT_EQ(QQmlProperty::read(pTab, "icon.source").toUrl(),
            QUrl(QStringLiteral("qrc:/images/news/%1.png").arg(QLatin1String(icon))));
        EXPECT_EQ(pTab->property("checked").toBool(), tab == TNewsDialogController::UsefulInfo);
    }

    // From here on the tab is the player's choice, so even a newer unread entry, dated 9000, must
    // not move the dialog to ClientFeatures.
    m_Dialog.requestTabSwitch(TNewsDialogController::MajorUpdates);
    store({ entry(3, ENewsCategory::CLIENT_FEATURES, 0, ENewsType::REGULAR, 0, 9000) },
        { { ENewsCategory::CLIENT_FEATURES, 1 } });
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::MajorUpdates);

    // Closed with the close button everything stored is read, and the newest read id rises.
    m_Dialog.requestClose();
    // The test holds the same entry object as the storage, so the change shows without asking the
    // storage again.
    EXPECT_TRUE(pUnread->isRead());
    EXPECT_EQ(m_pStorage->idOfNewestReadEntry(), 3u);
    m_Dialog.showDialog();
    // Closing also ends the player's choice. With everything read, the category of the newest
    // entry is selected, the one dated 9000.
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::ClientFeatures);
}

TEST_F(NewsDialogTest, APendingNewsTypeOpensItsEntryWhenAReplyBringsIt)
{
    m_Dialog.setGameSession(m_pSession);
    QSignalSpy selected(&m_Dialog, &TNewsDialogController::selectedCategoryChanged);
    QSignalSpy closed(&m_Dialog, &TNewsDialogController::dialogClosed);
    // Nothing is stored yet, so the wish for type 3 stays pending and no dialog appears until an
    // entry of that type arrives.
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenNewsDialog>(3));
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);

    m_Service.setNews(4,
        { { 50, 0, "MAJOR UPDATES", "REGULAR", "Update", "<p>New lands</p>", 1700000000, 0 },
            { 1205, 0, "SUPPORT", "RETURNER", "<b>Welcome back</b>", "<p>Hello again</p>", 1700000000, 0 } });
    // Choosing another tab first shows that the pending type outranks the player's choice once its
    // entry arrives.
    m_Dialog.requestTabSwitch(TNewsDialogController::MajorUpdates);
    // Drops the signal of the switch above, so the count of 1 below belongs to the jump to Support
    // alone.
    selected.clear();
    // The counts bring the page of major updates, whose reply carries the returner news too.
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionRefreshCompendiumNews>());
    EXPECT_EVENTUALLY(m_Dialog.dialogItem() != nullptr);
    EXPECT_EQ(m_Dialog.dialogTab(), TNewsDialogController::Support);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(m_Dialog.autoOpenNewsEntryID(), 1205u);
    // The mark goes out through the session's handler with its flag false, as the entry was opened
    // by the dialog and not by the player.
    EXPECT_EQ(m_SentMarks, (std::vector<std::pair<TNewsEntryID, bool>> { { 1205, false } }));

    // The entry unfolds by itself; opening it again reports only the view.
    EXPECT_EVENTUALLY(m_Service.requestsOfType("newsviewed").size() == 1);
    // A second opening is reported to the web service again, but the entry is already marked, so
    // the handler sends no second mark.
    m_Dialog.openedNewsEntry(1205);
    EXPECT_EVENTUALLY(m_Service.requestsOfType("newsviewed").size() == 2);
    EXPECT_EQ(m_SentMarks.size(), 1u);

    // Taken just before closing, because earlier steps may have emitted the signal too. Removing
    // the session from a dialog that is already closed must not emit it again.
    const int closings = closed.count();
    m_Dialog.requestClose();
    m_Dialog.setGameSession(nullptr);
    EXPECT_EQ(closed.count(), closings + 1);
}

TEST_F(NewsDialogTest, OnlyWebLinksAreOpenedAndAFailureShowsTheStatusLine)
{
    // Of these three links only the first leads to an action; the other two schemes are dropped
    // silently.
    m_Dialog.linkClicked("https://example.org/news?id=3");
    m_Dialog.linkClicked("javascript:alert(1)");
    m_Dialog.linkClicked("file:///etc/passwd");
    // Has to be queued before showDialog(), whose request to the service then fails and leads to
    // the status line.
    m_Service.failNextRequests({ TClientWebService::serviceError(2, "down") });
    m_Dialog.showDialog();
    EXPECT_EVENTUALLY(m_Actions.size() == 2u);
    // Stops the test here if an action is lacking, since the entries are read by index below. The
    // link comes first, as it was clicked before the request failed.
    ASSERT_EQ(m_Actions.size(), 2u);
    const auto *pOpen = dynamic_cast<const dravo::input::TGameActionOpenUrl *>(m_Actions.at(0).get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getValue(), "https://example.org/news?id=3");
    const auto *pStatus = dynamic_cast<const dravo::input::TGameActionSetStatusLine *>(m_Actions.at(1).get());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), "news_error_text");
}

TEST_F(NewsDialogTest, ARemotePictureInAnEntryIsNotFetched)
{
    TNewsEntry::TFields fields;
    fields.id = 1;
    fields.category = ENewsCategory::GAME_CONTENTS;
    fields.headline = "<img src=\"http://127.0.0.1:1/track.png\">Title";
    // Covers both kinds of quotes, a picture from the web, one from the resources and a background
    // that would also be fetched.
    fields.text = "<p style=\"x\"><img src='https://example.org/a.png' width=3><img src=\":/images/a.png\">"
                  "<table background=\"http://example.org/b.png\"><tr><td>x</td></tr></table></p>";
    const TNewsEntry newsEntry(fields);
    // The properties give the cleaned markup for the view. In the headline the picture disappears
    // and the plain title stays.
    EXPECT_EQ(newsEntry.property("headline").toString(), "Title");
    // The web picture and the style and background attributes are gone, while the resource path
    // :/images/a.png is kept and rewritten to a qrc URL.
    EXPECT_EQ(newsEntry.property("text").toString(),
        "<p><img src=\"qrc:/images/a.png\"></p><table><tr><td>x</td></tr></table>")
        << "the table ends the paragraph, as the text view reads it";
    // The accessor still returns the text as received; cleaning affects only what the property
    // hands out.
    EXPECT_EQ(newsEntry.text(), fields.text);
}

TEST(NewsButtonTest, TheButtonLightsUpAndOpensThePointedNews)
{
    TNewsButtonController button;
    std::vector<std::int32_t> opened;
    QObject::connect(&button, &TNewsButtonController::publishGameAction,
        [&opened](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
            opened.push_back(
                static_cast<const dravo::input::TGameActionOpenNewsDialog &>(*pAction).getValue());
        });
    // With true the button lights up and waits for the click, which then publishes the type.
    button.onShowGameNewsMessage(ENewsType::REGULAR, true);
    EXPECT_TRUE(button.highlighted());
    button.onClicked();
    EXPECT_FALSE(button.highlighted());
    // With false the news opens at once: the type is published without a click and the button
    // stays dark. That gives the second value, 1, after the 0 of the click.
    button.onShowGameNewsMessage(ENewsType::TUTORIAL, false);
    EXPECT_FALSE(button.highlighted());
    EXPECT_EQ(opened, (std::vector<std::int32_t> { 0, 1 }));

    // Built with a duration of 1, the highlight runs out by itself without a click, and the
    // pending type falls back to 0.
    TNewsButtonController quickButton(1);
    QSignalSpy changed(&quickButton, &TNewsButtonController::changed);
    quickButton.onShowGameNewsMessage(ENewsType::RETURNER, true);
    EXPECT_EVENTUALLY(!quickButton.highlighted());
    EXPECT_EQ(quickButton.pendingNewsType(), 0);
}

} // namespace
