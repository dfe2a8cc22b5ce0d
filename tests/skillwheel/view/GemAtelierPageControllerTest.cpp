/*
 * Tests the gem atelier page against a session rig. Gems enter through the storage and reach the
 * page as a filtered, paged list, while user actions leave in two ways: requests to the server,
 * recorded in one list, and game actions for the rest of the client, recorded in another.
 * Socketing is different from both, because it edits the current wheel in the storage. Much of the
 * file is about the selection, which has to survive filters, page changes and new inventory lists.
 */
#include "SkillWheelViewRig.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/SkillWheelTestTranslation.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TGemAtelierPageController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using test::inventoryGem;
using EButton = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

// What the page asked the server for: the action and its value.
struct TSentRequest {
    std::int32_t action = 0;
    std::uint32_t value = 0;
    // Needed by EXPECT_EQ, both for a single request and for whole vectors of them.
    bool operator==(const TSentRequest &other) const
    {
        return action == other.action && value == other.value;
    }
};

// GoogleTest finds this by argument-dependent lookup and prints the two numbers when a check
// fails, so it has to stay in the namespace of the type.
void PrintTo(const TSentRequest &request, std::ostream *pStream)
{
    *pStream << "{" << request.action << ", " << request.value << "}";
}

// A top-left vessel open to level 3 and a top-right one to level 1.
TSkillWheelData wheelWithOpenVessels()
{
    TSkillWheelData wheel;
    // Pairs of slot and points. Slots that are not listed keep the points of a fresh wheel, which
    // leaves the two bottom vessels closed.
    const std::pair<int, int> full[] { { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 }, { 8, 75 },
        { 12, 100 }, { 13, 75 }, { 14, 50 }, { 15, 50 } };
    for (const auto &[slot, points] : full)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    return wheel;
}

class GemAtelierPageControllerTest : public ::testing::Test {
protected:
    // Both recorders are connected before the page gets its session, so nothing sent during the
    // connection is missed.
    GemAtelierPageControllerTest()
    {
        ON_CALL(*rig.pSession, getSkillWheelProtocolMessageHandler())
            .WillByDefault(::testing::Return(pHandler));
        QObject::connect(pHandler.get(), &TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
            [this](const auto &message) {
                // A request carries its argument in one of two fields. Taking value_3 when it is
                // present and value_2 otherwise lets the tests compare a single number.
                sent.push_back({ message.action(),
                    message.has_value_3() ? static_cast<std::uint32_t>(message.value_3())
                                          : message.value_2() });
            });
        QObject::connect(&page, &TGemAtelierPageController::publishGameAction,
            [this](const auto &pAction) { published.push_back(pAction); });
        rig.setOwnWheel(wheelWithOpenVessels(), 1000);
        page.connectToGameSession(rig.pSession);
    }

    // The storage is filled before the tab is shown, so the page opens on the new list.
    void giveGems(std::vector<gems::TInventoryGem> gems)
    {
        rig.pStorage->setGemInventory(std::move(gems));
        page.showDialogTab();
    }

    // The gem ids of the page shown.
    QList<int> shownGems() const
    {
        QList<int> ids;
        const auto *pPage = page.gemPaginationModel();
        for (int row = 0; row < pPage->rowCount(); ++row)
            ids << pPage->data(pPage->index(row, 0), TInventoryGemListModel::GemIdRole).toInt();
        return ids;
    }

    // Reads from the pagination model because the selected index belongs to it.
    int selectedGem() const
    {
        return page.gemPaginationModel()
            ->data(page.selectedGemIndex(), TInventoryGemListModel::GemIdRole)
            .toInt();
    }

    // Needs the wheel that the constructor stored, since the optional is dereferenced. An empty
    // vessel gives nullopt.
    std::optional<std::uint16_t> socketedGem(int domain) const
    {
        // The wheel comes by value: kept here, so that the socket read from it
        // is not one of a temporary already gone.
        const std::optional<TSkillWheelData> wheel = rig.pStorage->getCurrentSkillWheel();
        const auto &socket = wheel->socketedGems[static_cast<std::size_t>(domain)];
        return socket ? std::optional<std::uint16_t>(socket->gemId) : std::nullopt;
    }

    test::TSkillWheelTestTranslation translation;
    test::TSkillWheelSessionRig rig;
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pHandler =
        std::make_shared<TSkillWheelProtocolMessageHandler>(rig.pStorage, nullptr, nullptr);
    // Built without a session; the constructor connects one later, and a test may take it away
    // again.
    TGemAtelierPageController page { nullptr, nullptr };
    std::vector<TSentRequest> sent;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

TEST(GemAtelierPageControllerWithoutSession, ReadsNothingAndSendsNothing)
{
    test::TSkillWheelTestTranslation translation;
    TGemAtelierPageController page { nullptr, nullptr };
    page.showDialogTab();
    EXPECT_EQ(page.gemsInInventory(), 0);
    EXPECT_EQ(page.unrevealedGreaterGems(), 0);
    EXPECT_EQ(page.unrevealedLesserGemName(), QStringLiteral("unknown"));
    EXPECT_EQ(page.unrevealedRegularGemAppearanceType(), 0);
    EXPECT_FALSE(page.canBeChanged());
    EXPECT_EQ(page.topLeftSocket(), nullptr);
    EXPECT_EQ(page.changeAffinityCost(), 0);
    QSignalSpy published(&page, &TGemAtelierPageController::publishGameAction);
    // The five slots share one signature, so a single loop can call each of them through a member
    // pointer with gem id 1.
    for (const auto &slot : { &TGemAtelierPageController::revealGem,
             &TGemAtelierPageController::toggleGemLock, &TGemAtelierPageController::changeAffinityOfGem,
             &TGemAtelierPageController::socketOrUnsocketGem, &TGemAtelierPageController::dismantleGem })
        (page.*slot)(1);
    page.selectGem(1);
    page.unsocketAllGems();
    EXPECT_FALSE(page.selectedGemIndex().isValid());
    EXPECT_EQ(published.count(), 0);
}

TEST_F(GemAtelierPageControllerTest, TheRequestsCarryTheirGemOrQuality)
{
    giveGems({ inventoryGem(7, 0, 1) });
    page.revealGem(2);
    page.changeAffinityOfGem(7);
    page.toggleGemLock(7);
    // Qualities run from 0 to 2, so neither 3 nor -1 may add a request to the list.
    page.revealGem(3);
    page.revealGem(-1);
    EXPECT_EQ(sent, (std::vector<TSentRequest> { { 1, 2 }, { 2, 7 }, { 3, 7 } }))
        << "no quality beyond greater";

    page.dismantleGem(7);
    // Dismantling asks first, so the test answers the dialog with Yes before it looks for the
    // request, which has action 0.
    page.dismantleDialog()->onDialogButtonClicked(QVariant(static_cast<int>(EButton::YES)), false);
    EXPECT_EQ(sent.back(), (TSentRequest { 0, 7 }));
}

TEST_F(GemAtelierPageControllerTest, ASocketShowsTheEditedWheelsGemAndItsVessel)
{
    auto wheel = wheelWithOpenVessels();
    // Two basic mods and a supreme mod make this a greater gem. It sits in the wheel and is listed
    // in the inventory under the same id.
    wheel.socketedGems[0] = inventoryGem(1, 0, 1, 2, 0);
    rig.setOwnWheel(wheel, 1000);
    giveGems({ inventoryGem(1, 0, 1, 2, 0), inventoryGem(2, 1, 3) });
    auto *pTopLeft = qobject_cast<TQmlSocketedGem *>(page.topLeftSocket());
    auto *pTopRight = qobject_cast<TQmlSocketedGem *>(page.topRightSocket());
    ASSERT_TRUE(pTopLeft && pTopRight);
    EXPECT_EQ(pTopLeft->gemId(), 1);
    // A greater gem in a vessel of level 3.
    EXPECT_EQ(pTopLeft->socketBezelSource().toString(), QStringLiteral("image://icons-skillwheel-sockets/3"));
    // An empty vessel still has a socket object, with -1 as its gem id; only a page without a
    // session returns null.
    EXPECT_EQ(pTopRight->gemId(), -1);
    // The bottom-left vessel is closed, so it has no bezel image.
    EXPECT_TRUE(qobject_cast<TQmlSocketedGem *>(page.bottomLeftSocket())->socketBezelSource().isEmpty());

    QSignalSpy vesselChanged(&page, &TGemAtelierPageController::vesselChanged);
    page.socketOrUnsocketGem(2);
    EXPECT_EQ(vesselChanged.count(), 1);
    // The socket is fetched again instead of read through pTopRight, so the check does not depend
    // on the old object still being the current one.
    EXPECT_EQ(qobject_cast<TQmlSocketedGem *>(page.topRightSocket())->gemId(), 2);
}

// Socketing puts a gem in the vessel of its domain; socketing a socketed gem takes it out.
TEST_F(GemAtelierPageControllerTest, SocketingReplacesTheGemOfTheDomainAndUnsocketingEmptiesIt)
{
    giveGems({ inventoryGem(1, 0, 1), inventoryGem(2, 0, 3), inventoryGem(3, 2, 4) });
    struct TCase {
        int gem;
        std::optional<std::uint16_t> topLeft;
        std::optional<std::uint16_t> bottomLeft;
    };
    // The steps build on each other. Gem 2 shares domain 0 with gem 1 and replaces it, gem 3 goes
    // to domain 2 without touching the first vessel, gem 2 a second time empties domain 0, and the
    // unknown gem 99 changes nothing. Gem 3 is accepted although its vessel is closed on this
    // wheel.
    const TCase cases[] { { 1, 1, std::nullopt }, { 2, 2, std::nullopt }, { 3, 2, 3 }, { 2, std::nullopt, 3 },
        { 99, std::nullopt, 3 } };
    for (const TCase &step : cases) {
        page.socketOrUnsocketGem(step.gem);
        EXPECT_EQ(socketedGem(0), step.topLeft) << "after gem " << step.gem;
        EXPECT_EQ(socketedGem(2), step.bottomLeft) << "after gem " << step.gem;
    }
    EXPECT_TRUE(rig.pStorage->isCurrentSkillWheelModified()) << "the edited wheel only";
    page.unsocketAllGems();
    EXPECT_FALSE(socketedGem(2));
}

TEST_F(GemAtelierPageControllerTest, SelectingAHiddenGemClearsTheFiltersThatHideItAndTurnsToItsPage)
{
    std::vector<gems::TInventoryGem> gems;
    for (std::uint16_t id = 1; id <= 40; ++id)
        gems.push_back(inventoryGem(id, 1, 1, 2));
    // Gem 36 becomes the only locked one, so the filter for locked gems hides gem 17.
    gems[35].isLocked = true;
    giveGems(gems);
    auto *pFilter = page.gemFilterModel();
    pFilter->setFilterModName(QStringLiteral("no gem says this"));
    pFilter->setShowLockedOnly(true);
    QSignalSpy selected(&page, &TGemAtelierPageController::selectedGemIndexChanged);

    // By default the selection also narrows the domain and quality filters to those of the gem,
    // here 1 and 1, and clears the search and the lock filter.
    page.selectGem(17);
    EXPECT_EQ(pFilter->filterDomainAffinity(), 1);
    EXPECT_EQ(pFilter->filterGemQuality(), 1);
    EXPECT_TRUE(pFilter->filterModName().isEmpty());
    EXPECT_FALSE(pFilter->showLockedOnly());
    // The 17th gem: page 2, its second row.
    EXPECT_EQ(page.gemPaginationModel()->currentPage(), 2);
    // A page holds 15 gems: ids 1 to 15 fill page 1, id 16 is row 0 of page 2 and id 17 is row 1.
    EXPECT_EQ(page.selectedGemIndex().row(), 1);
    EXPECT_EQ(selectedGem(), 17);
    EXPECT_EQ(selected.count(), 1);

    page.selectGem(16);
    EXPECT_EQ(page.selectedGemIndex().row(), 0) << "the 16th gem opens page 2";
    EXPECT_EQ(selectedGem(), 16);
}

TEST_F(GemAtelierPageControllerTest, SelectingWithoutNarrowingLeavesAGemThatTheDomainFilterHides)
{
    giveGems({ inventoryGem(1, 0, 1), inventoryGem(2, 3, 1) });
    // With false the page leaves the domain and quality filters alone instead of setting them to
    // those of the gem.
    page.selectGem(1, false);
    page.gemFilterModel()->setFilterDomainAffinity(0);
    const QPersistentModelIndex before = page.selectedGemIndex();
    // Gem 2 is in domain 3 while the filter shows domain 0. Without narrowing, the page keeps both
    // the filter and the old selection.
    page.selectGem(2, false);
    EXPECT_EQ(page.selectedGemIndex(), before);
    EXPECT_EQ(page.gemFilterModel()->filterDomainAffinity(), 0);
    page.selectGem(3);
    EXPECT_EQ(page.selectedGemIndex(), before) << "an unknown gem";
}

TEST_F(GemAtelierPageControllerTest, TheSocketedGemIsSelectedAgainAfterTheServersNextList)
{
    std::vector<gems::TInventoryGem> gems;
    for (std::uint16_t id = 1; id <= 20; ++id)
        gems.push_back(inventoryGem(id, 0, 1));
    giveGems(gems);
    page.socketOrUnsocketGem(18);
    // Stands for the server's next list. A copy is passed because the test changes and reuses its
    // own vector below.
    rig.pStorage->setGemInventory(std::vector<gems::TInventoryGem>(gems));
    EXPECT_EQ(selectedGem(), 18);
    EXPECT_EQ(page.gemPaginationModel()->currentPage(), 2);

    page.socketOrUnsocketGem(19);
    // Ids start at 1, so offset 18 is gem 19, the one just socketed. With it missing, the
    // selection must rest on gem 18.
    gems.erase(gems.begin() + 18);
    rig.pStorage->setGemInventory(std::vector<gems::TInventoryGem>(gems));
    EXPECT_EQ(selectedGem(), 18) << "gem 19 is gone";
}

TEST_F(GemAtelierPageControllerTest, ChangingTheDomainCostsByTheGemsQuality)
{
    // The mods decide the quality: one basic mod makes a lesser gem, a second one a regular gem,
    // and a supreme mod on top a greater gem. Gem 4 has a supreme mod but no second basic mod, so
    // it costs the same as a lesser gem.
    giveGems({ inventoryGem(1, 0, 1), inventoryGem(2, 0, 1, 2), inventoryGem(3, 0, 1, 2, 0),
        inventoryGem(4, 0, 1, std::nullopt, 0) });
    const std::pair<int, int> costs[] { { 1, 125000 }, { 2, 250000 }, { 3, 500000 }, { 4, 125000 } };
    for (const auto &[gem, cost] : costs) {
        page.selectGem(gem, false);
        EXPECT_EQ(page.changeAffinityCost(), cost) << "gem " << gem;
    }
    // An invalid index clears the selection, and without a gem there is no cost.
    page.setSelectedGemIndex(QPersistentModelIndex());
    EXPECT_EQ(page.changeAffinityCost(), 0);
}

TEST_F(GemAtelierPageControllerTest, AModOfTheGemLeadsToTheWorkshopAndGradesHaveTheirImages)
{
    // The second argument is true for a supreme mod, the opposite of the flag in the published
    // action, which is true for a basic one. Mixing them up would open the wrong mod with the same
    // id.
    page.selectModInFragmentWorkshop(12, true);
    page.selectModInFragmentWorkshop(5, false);
    ASSERT_EQ(published.size(), 2U);
    using Select = dravo::input::gameactions::TSelectFragmentWorkshopModGameAction;
    const auto *pSupreme = dynamic_cast<const Select *>(published[0].get());
    const auto *pBasic = dynamic_cast<const Select *>(published[1].get());
    ASSERT_TRUE(pSupreme && pBasic);
    EXPECT_EQ(pSupreme->getActionType(), dravo::input::EGameActionType::SelectFragmentWorkshopMod);
    EXPECT_EQ(pSupreme->getValue().modID, 12);
    EXPECT_FALSE(pSupreme->getValue().flag) << "the flag names a basic mod";
    EXPECT_TRUE(pBasic->getValue().flag);

    EXPECT_EQ(page.getModGradeImageSource(2), QStringLiteral("image://backdrop-mod-grade/2"));
    // Highlighted images share the provider of the plain ones and lie 4 further on, so grade 3
    // gives image 7.
    EXPECT_EQ(page.getModGradeHighlightImageSource(3), QStringLiteral("image://backdrop-mod-grade/7"));
    EXPECT_EQ(page.getModGradePotentialSource(1), QStringLiteral("image://overlay-mod-grade-potential/1"));
}

TEST_F(GemAtelierPageControllerTest, AnEndedSessionLeavesNothingToShow)
{
    giveGems({ inventoryGem(1, 0, 1) });
    // Quality 0 is the lesser gem, so the count of 4 has to appear there.
    rig.pStorage->setUnrevealedGemCount(0, 4);
    EXPECT_EQ(page.gemsInInventory(), 1);
    EXPECT_EQ(page.unrevealedLesserGems(), 4);
    EXPECT_TRUE(page.canBeChanged());
    page.connectToGameSession(nullptr);
    EXPECT_EQ(page.gemsInInventory(), 0);
    EXPECT_EQ(page.unrevealedLesserGems(), 0);
    EXPECT_FALSE(page.canBeChanged());
    // Quality 0 is valid and sends a request while a session is connected, so the empty list shows
    // that the missing session stops it.
    page.revealGem(0);
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace skillwheel
