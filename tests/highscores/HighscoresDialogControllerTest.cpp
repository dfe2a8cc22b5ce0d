/*
 * Drives the highscores dialog controller against a real storage and protocol handler, with a
 * mocked game session. Button slots and filter setters lead to requests, which the handler emits
 * as a signal and the fixture collects in m_Sent; replies go in through the handler, pass into the
 * storage and come back out as the controller's properties. The wait flag ties both directions
 * together: a sent request sets it, a reply clears it, and a request that is not sent must not
 * leave it on. A manual clock fixes the time for the age text.
 */
#include "ManualClock.h"
#include "highscores/handlers/THighscoresProtocolMessageHandler.h"
#include "highscores/storage/THighscoresStorage.h"
#include "highscores/view/THighscoresDialogController.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/SocialMessages.pb.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::highscores::THighscoresDialogController;
using dravo::highscores::THighscoresProtocolMessageHandler;
using dravo::highscores::THighscoresStorage;
using testing::Return;

// What one request asked for, as the handler built it.
struct TRequest {
    // The fixture and the expected values fill this aggregate by position, so a field added or
    // moved here has to be changed in all of them, and in both operators below.
    int kind;
    std::uint32_t page;
    int category;
    std::string world;
    int vocation;
    std::vector<int> worldTypes;

    friend bool operator==(const TRequest &a, const TRequest &b)
    {
        return a.kind == b.kind && a.page == b.page && a.category == b.category && a.world == b.world &&
            a.vocation == b.vocation && a.worldTypes == b.worldTypes;
    }
    // GoogleTest finds this operator and prints a readable request when a comparison fails,
    // instead of raw bytes.
    friend std::ostream &operator<<(std::ostream &out, const TRequest &r)
    {
        out << "{kind " << r.kind << ", page " << r.page << ", category " << r.category << ", world '"
            << r.world << "', vocation " << r.vocation << ", world types";
        for (const int type : r.worldTypes)
            out << ' ' << type;
        return out << '}';
    }
};

// A page 2 of 3 of the list of Brinmoor, for knights in the magic category.
pp::GameserverMessageHighscores reply()
{
    pp::GameserverMessageHighscores message;
    message.add_worlds("Aurelia");
    message.add_worlds("Brinmoor");
    message.set_selected_world("Brinmoor");
    // Ids and positions differ: category 12 further down sits at index 1, and vocation 1 is at
    // index 1 only because the -1 row comes first.
    for (const auto &[id, name] : { std::pair { -1, "All" }, { 1, "Knights" } }) {
        auto *pVocation = message.add_vocations();
        pVocation->set_vocation_id(id);
        pVocation->set_name(name);
    }
    message.set_selected_vocation(1);
    for (const auto &[id, name] : { std::pair { 5, "Experience" }, { 12, "Magic" } }) {
        auto *pCategory = message.add_categories();
        pCategory->set_category_id(id);
        pCategory->set_name(name);
    }
    message.set_selected_category(12);
    message.add_world_types(3);
    message.set_current_page(2);
    message.set_page_count(3);
    message.add_entries()->set_name("Mira Stonehand");
    return message;
}

class HighscoresDialogControllerTest : public testing::Test {
protected:
    HighscoresDialogControllerTest()
    {
        // These answers must be set before connectToGameSession runs below, because the controller
        // gets its storage and handler from the session.
        ON_CALL(*m_pSession, getHighscoresStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getHighscoresProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        // The lambda runs directly on the emit, so m_Sent is filled by the time a button slot
        // returns and the tests need no waiting. This is also where the message fields get their
        // meaning: value_7 is the page, value_4 the category and value_3 the vocation.
        QObject::connect(m_pHandler.get(), &THighscoresProtocolMessageHandler::sendHighscoresMessage,
            [this](const pp::GameclientMessageHighscores &message) {
                m_Sent.push_back({ message.kind(), message.value_7(), message.value_4(), message.text_2(),
                    message.value_3(), { message.values_5().begin(), message.values_5().end() } });
            });
        m_Controller.connectToGameSession(m_pSession);
    }

    void receive(const pp::GameserverMessageHighscores &message)
    {
        m_pHandler->handleHighscoresMessage(message);
    }
    void open()
    {
        m_Controller.handleGameAction(std::make_shared<dravo::input::TGameActionOpenHighscoresDialog>());
    }
    bool loading() const { return m_Controller.showLoadingComponent(); }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<THighscoresStorage> m_pStorage = std::make_shared<THighscoresStorage>();
    // Takes the clock and the storage, so both are declared above it; the controller shares the
    // same clock.
    std::shared_ptr<THighscoresProtocolMessageHandler> m_pHandler =
        std::make_shared<THighscoresProtocolMessageHandler>(m_pClock, m_pStorage);
    THighscoresDialogController m_Controller { nullptr, nullptr, m_pClock };
    std::vector<TRequest> m_Sent;
};

TEST_F(HighscoresDialogControllerTest, OpeningAsksForTheOwnWorldAndTheReplySelectsItsFilters)
{
    open();
    // Before the first reply there are no filters to repeat, so the request starts from page 1,
    // category 0 and vocation -1, with the fixed world name OWN.
    ASSERT_EQ(m_Sent, (std::vector<TRequest> { { 0, 1, 0, "OWN", -1, {} } }));
    EXPECT_TRUE(loading());
    // Made after open, so the count of 1 covers the reply alone: one signal for the whole reply,
    // not one per filter.
    QSignalSpy changed(&m_Controller, &THighscoresDialogController::dataChanged);
    receive(reply());
    EXPECT_FALSE(loading());
    EXPECT_EQ(changed.count(), 1);
    // The controller puts an all-worlds entry in front of the server's names, so Brinmoor moves
    // from position 1 to 2; vocations and categories keep their positions.
    EXPECT_EQ(m_Controller.indexOfSelectedWorld(), 2);
    EXPECT_EQ(m_Controller.indexOfSelectedVocation(), 1);
    EXPECT_EQ(m_Controller.indexOfSelectedCategory(), 1);
    EXPECT_EQ(m_Controller.availableWorlds(),
        (QStringList { qtTrId("highscores_worlds_all"), "Aurelia", "Brinmoor" }));
    EXPECT_EQ(m_Controller.selectedWorldTypes(), std::vector<int> { 3 });
    auto *pModel = qobject_cast<QAbstractItemModel *>(m_Controller.worldTypeModel());
    ASSERT_EQ(pModel->rowCount(), 5);
    // Row numbers equal world type values, so type 3 from the reply checks row 3 and leaves the
    // other four unchecked.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(pModel->index(row, 0).data(Qt::UserRole + 3).toBool(), row == 3) << row;
    ASSERT_NE(m_Controller.highscoreData(), nullptr);
    auto *pEntries =
        m_Controller.highscoreData()->property("highscoreEntryModel").value<QAbstractItemModel *>();
    ASSERT_EQ(pEntries->rowCount(), 1);
    EXPECT_EQ(pEntries->index(0, 0).data(Qt::UserRole + 2).toString(), "Mira Stonehand");
}

TEST_F(HighscoresDialogControllerTest, UnknownReplyFiltersSelectTheFirstEntries)
{
    for (const char *world : { "", "Nowhere" }) {
        auto message = reply();
        message.set_selected_world(world);
        // The handler accepts 4 as a vocation, but the reply lists just -1 and 1; category 99 is
        // not listed either. A missing value falls back to index 0, not to -1.
        message.set_selected_vocation(4);
        message.set_selected_category(99);
        receive(message);
        EXPECT_EQ(m_Controller.indexOfSelectedWorld(), 0) << world;
        EXPECT_EQ(m_Controller.indexOfSelectedVocation(), 0) << world;
        EXPECT_EQ(m_Controller.indexOfSelectedCategory(), 0) << world;
    }
}

TEST_F(HighscoresDialogControllerTest, ThePagingButtonsAskOnlyForPagesOfTheList)
{
    receive(reply()); // page 2 of 3
    struct TCase {
        const char *button;
        // A pointer to the slot lets one loop press each button; askedPage is empty where the
        // button must send nothing.
        void (THighscoresDialogController::*pSlot)();
        std::uint32_t currentPage;
        std::uint32_t totalPages;
        std::optional<std::uint32_t> askedPage;
    } const cases[] = {
        { "first", &THighscoresDialogController::onClickedFirstPage, 2, 3, 1 },
        { "previous", &THighscoresDialogController::onClickedPreviousPage, 2, 3, 1 },
        { "previous on page 1", &THighscoresDialogController::onClickedPreviousPage, 1, 3, std::nullopt },
        { "next", &THighscoresDialogController::onClickedNextPage, 2, 3, 3 },
        { "next on the last page", &THighscoresDialogController::onClickedNextPage, 3, 3, std::nullopt },
        { "last", &THighscoresDialogController::onClickedLastPage, 2, 3, 3 },
        { "last of an empty list", &THighscoresDialogController::onClickedLastPage, 0, 0, std::nullopt },
        { "submit", &THighscoresDialogController::applyFilters, 2, 3, 1 },
    };
    for (const TCase &c : cases) {
        auto message = reply();
        message.set_current_page(c.currentPage);
        message.set_page_count(c.totalPages);
        // A fresh reply per row sets the page numbers and ends the wait that the row before may
        // have started.
        receive(message);
        m_Sent.clear();
        (m_Controller.*c.pSlot)();
        // No reply comes for a request that was not sent, so a wait begun here would have nothing
        // to end it.
        if (!c.askedPage) {
            EXPECT_TRUE(m_Sent.empty()) << c.button;
            EXPECT_FALSE(loading()) << c.button << ": nothing is awaited";
            continue;
        }
        ASSERT_EQ(m_Sent.size(), 1u) << c.button;
        // Apart from the page, the request repeats the filters of the reply: category 12,
        // Brinmoor, vocation 1 and world type 3. Submitting asks for page 1 even though page 2 is
        // shown.
        EXPECT_EQ(m_Sent[0], (TRequest { 0, *c.askedPage, 12, "Brinmoor", 1, { 3 } })) << c.button;
        EXPECT_TRUE(loading()) << c.button;
    }
}

TEST_F(HighscoresDialogControllerTest, ShowMyPlaceAsksForTheCurrentPageWithoutWorldTypes)
{
    receive(reply());
    // World types 3 and 1 are selected now, so the empty list in the request shows that this
    // button leaves them out, not that there were none. The request has kind 1 and keeps page 2.
    m_Controller.toggleSelectedWorldType(1);
    m_Controller.onClickedShowMyPlaceButton();
    EXPECT_EQ(m_Sent, (std::vector<TRequest> { { 1, 2, 12, "Brinmoor", 1, {} } }));
}

TEST_F(HighscoresDialogControllerTest, AWorldIndexOutsideTheWorldsAsksForAllWorlds)
{
    receive(reply());
    // The world list has three entries, 0 to 2: 0 is the all-worlds entry, 3 is one past the end
    // and -1 lies before the start. No reply comes between the rounds, so a filter request goes
    // out even while an earlier one is awaited.
    for (const int index : { 0, 3, -1 }) {
        m_Controller.setIndexOfSelectedWorld(index);
        m_Sent.clear();
        m_Controller.applyFilters();
        ASSERT_EQ(m_Sent.size(), 1u);
        EXPECT_EQ(m_Sent[0].world, "") << index;
    }
}

TEST_F(HighscoresDialogControllerTest, TogglingAWorldTypeTwiceMovesItToTheEnd)
{
    receive(reply()); // world type 3 checked
    m_Controller.toggleSelectedWorldType(2);
    m_Controller.toggleSelectedWorldType(2);
    EXPECT_EQ(m_Controller.selectedWorldTypes(), std::vector<int> { 3 });
    // Starting from 3 alone, toggling 1 gives 3, 1; toggling 3 removes it and leaves 1; toggling 3
    // again appends it, giving 1, 3.
    m_Controller.toggleSelectedWorldType(1);
    m_Controller.toggleSelectedWorldType(3);
    m_Controller.toggleSelectedWorldType(3);
    EXPECT_EQ(m_Controller.selectedWorldTypes(), (std::vector<int> { 1, 3 }));
}

// The world type model offers 0..4 only; anything else is refused before a
// request leaves, and the dialog does not wait for an answer.
TEST_F(HighscoresDialogControllerTest, AnUnknownWorldTypeSendsNothingAndEndsTheWait)
{
    receive(reply());
    // The toggle keeps 5 in the selection; the refusal comes later, when the handler builds the
    // request and throws. The controller has to catch that and clear the wait.
    m_Controller.toggleSelectedWorldType(5);
    m_Controller.applyFilters();
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_FALSE(loading());
}

TEST_F(HighscoresDialogControllerTest, ErrorRepliesEndTheWaitAndOnlyNoDataHidesTheList)
{
    // Code 2 goes first, while no list has arrived yet, and must leave dataAvailable true; code 1
    // then turns it off. In the other order the first round could hide the result of the second.
    for (const int code : { 2, 1 }) {
        open();
        ASSERT_TRUE(loading());
        pp::GameserverMessageHighscores error;
        error.set_error_code(code);
        receive(error);
        EXPECT_FALSE(loading()) << code;
        EXPECT_EQ(m_Controller.dataAvailable(), code != 1) << code;
    }
}

TEST_F(HighscoresDialogControllerTest, WithoutASessionNothingIsAwaitedOrShown)
{
    // Takes away the session that the constructor connected. The getters below must then answer
    // without a storage; the world type model still exists, but has no rows.
    m_Controller.connectToGameSession(nullptr);
    open();
    m_Controller.applyFilters();
    EXPECT_FALSE(loading());
    EXPECT_EQ(m_Controller.valueType(), THighscoresDialogController::Points);
    EXPECT_TRUE(m_Controller.availableWorlds().isEmpty());
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(m_Controller.worldTypeModel())->rowCount(), 0);
    EXPECT_EQ(m_Controller.dataActualisationText(), "");
}

// The reply tells the list's age in seconds; the text counts on from there.
TEST_F(HighscoresDialogControllerTest, TheRefreshTextTellsTheListsAgeAndNeverANegativeOne)
{
    // The clock counts in milliseconds, the age in the reply in seconds: 300 seconds are the 5
    // minutes expected first.
    m_pClock->now = 1700000000LL * 1000;
    auto message = reply();
    message.set_data_age_seconds(300);
    receive(message);
    EXPECT_EQ(m_Controller.dataActualisationText(),
        qtTrId("highscores_refreshtext").arg(qtTrId("time_minutes").arg(5)));
    // 300 + 90 = 390 seconds are 6.5 minutes, shown as 7: the begun minute is not cut off.
    m_pClock->now += 90 * 1000;
    EXPECT_EQ(m_Controller.dataActualisationText(),
        qtTrId("highscores_refreshtext").arg(qtTrId("time_minutes").arg(7)));
    // The list dates from 300 seconds before the reply, and the clock now stands 5 seconds before
    // that; the age of -5 is held at 0 and shown in seconds.
    m_pClock->now = 1700000000LL * 1000 - 305 * 1000;
    EXPECT_EQ(m_Controller.dataActualisationText(),
        qtTrId("highscores_refreshtext").arg(qtTrId("time_seconds_plural").arg(0)));
}

} // namespace
