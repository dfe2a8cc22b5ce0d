/*
 * Checks the creature podium dialog, the two hireling dialogs and the outfit memorial. The podium
 * tests store a request, let the controller open it through a mocked session, and compare its
 * selection and the action sent on OK. The other dialogs get their data by direct calls, and their
 * signals or properties are read back. In each dialog the data has to be shown first, because
 * later input is combined with what was handed over then.
 */
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/view/outfits/TConfigureCreaturePodiumDialogController.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "game/view/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/PlayerGameActions.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TBossSkinData;
using dravo::game::TConfigureCreaturePodiumData;
using dravo::game::TConfigureCreaturePodiumDialogController;
using dravo::game::TOutfitDialogStorage;

// The head colour 200 is out of range on purpose, so a test can see what the controller makes of
// it.
TBossSkinData podiumSkin(const QString &name, std::uint32_t race, std::uint16_t outfitId)
{
    TBossSkinData skin;
    skin.name = name;
    skin.race = race;
    skin.outfit.outfitId = outfitId;
    skin.outfit.colors = { 200, 1, 2, 3 };
    return skin;
}

// Holds a podium controller with its storage and collects the published actions, which add up over
// several calls of open().
class PodiumDialogTest : public ::testing::Test {
protected:
    PodiumDialogTest()
    {
        ON_CALL(*m_pSession, getOutfitDialogStorage()).WillByDefault(::testing::Return(m_pStorage));
        m_Controller.connectToGameSession(m_pSession);
        QObject::connect(&m_Controller, &TConfigureCreaturePodiumDialogController::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    }

    // The podium shows skin "Second" of race 20; race 20 has two skins.
    void open(bool showPodium, bool showBoss, std::uint16_t currentOutfit = 301)
    {
        auto pRequest = std::make_shared<TConfigureCreaturePodiumData>();
        // The third argument is the outfit id. It is what tells "Second" from "Third", as both
        // have race 20.
        pRequest->skins = { podiumSkin("First", 10, 300), podiumSkin("Second", 20, 301),
            podiumSkin("Third", 20, 302) };
        // Only the outfit of this helper skin is used, which is why its name can stay empty.
        pRequest->bossOutfit = podiumSkin("", 20, currentOutfit).outfit;
        pRequest->race = 20;
        pRequest->podiumPosition = { 10, 20, 7 };
        pRequest->podiumStackPosition = 1;
        pRequest->podiumObjectTypeId = 9000;
        pRequest->showPodium = showPodium;
        pRequest->showBoss = showBoss;
        pRequest->lookDirection = 3;
        // The dialog handler takes no argument, so the request must be in the storage before it
        // runs.
        m_pStorage->m_pConfigureCreaturePodiumData = pRequest;
        m_Controller.onShowConfigureCreaturePodiumDialog();
    }

    // Needs at least one action, since back() on an empty vector is undefined; the tests assert
    // the size first. The cast throws if the last action is of another type.
    const dravo::input::TCreaturePodiumConfigurationData &lastAction() const
    {
        return dynamic_cast<const dravo::input::TGameActionSetCreaturePodiumConfiguration &>(
            *m_Actions.back())
            .getValue();
    }

    std::shared_ptr<TOutfitDialogStorage> m_pStorage = std::make_shared<TOutfitDialogStorage>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TConfigureCreaturePodiumDialogController m_Controller { nullptr, nullptr, nullptr, nullptr };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

TEST_F(PodiumDialogTest, TheRequestSelectsItsSkinAndClampsTheColours)
{
    open(true, false);
    // Two skins share race 20, so the outfit 301 has to decide, and it sits in row 1.
    EXPECT_EQ(m_Controller.selectedIndex(), 1);
    EXPECT_EQ(m_Controller.chosenRace(), 20);
    EXPECT_EQ(m_Controller.chosenOutfit(), 301);
    EXPECT_EQ(m_Controller.direction(), 3);
    EXPECT_EQ(m_Controller.socketTypeID(), 9000);
    EXPECT_FALSE(m_Controller.showOutfit());
    EXPECT_EQ(m_Controller.outfitPreset()->outfitID(), 301);
    // Here 200 is cut down to the upper limit 133 and does not fall back to 0.
    EXPECT_EQ(m_Controller.outfitPreset()->outfitColor()->headColorIndex(), 133);

    // A skin the list does not offer selects nothing; without a current
    // outfit the boss is shown whatever the flag says.
    open(true, false, 0);
    EXPECT_EQ(m_Controller.selectedIndex(), -1);
    EXPECT_TRUE(m_Controller.showOutfit());
}

TEST_F(PodiumDialogTest, ChoosingARaceTakesItsFirstSkinAndAnUnknownRaceShowsNothing)
{
    open(true, true);
    // Created after open(), so the two signals expected below come from the two choices alone.
    QSignalSpy outfitChanged(
        &m_Controller, &TConfigureCreaturePodiumDialogController::selectedBossOutfitChanged);
    // The row 2 is kept as the selected index, but the outfit is looked up by race. The first skin
    // of race 20 is 301, although row 2 itself holds 302.
    m_Controller.onIndexChanged(2, 20);
    EXPECT_EQ(m_Controller.outfitPreset()->outfitID(), 301);
    EXPECT_EQ(m_Controller.selectedIndex(), 2);

    // No skin has race 77. The chosen race becomes 0 as well, so the unknown number is not carried
    // into an action.
    m_Controller.onIndexChanged(0, 77);
    EXPECT_EQ(m_Controller.outfitPreset()->outfitID(), 0);
    EXPECT_EQ(m_Controller.chosenRace(), 0);
    EXPECT_EQ(outfitChanged.count(), 2);
}

TEST_F(PodiumDialogTest, OkNeedsThePodiumOrAShownBoss)
{
    // With neither podium nor boss to show, OK must publish nothing.
    open(false, false);
    m_Controller.setShowOutfit(false);
    m_Controller.onOkClicked();
    EXPECT_TRUE(m_Actions.empty());

    m_Controller.setShowOutfit(true);
    // Replaces the direction 3 of the request, and the action has to carry the new value.
    m_Controller.setDirection(1);
    m_Controller.onOkClicked();
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_EQ(lastAction().creatureRace, 20);
    EXPECT_EQ(lastAction().podiumPosition, (dravo::worldmap::TWorldMapCoordinate { 10, 20, 7 }));
    EXPECT_EQ(lastAction().stackPosition, 1);
    EXPECT_EQ(lastAction().podiumObjectTypeID, 9000);
    EXPECT_EQ(lastAction().direction, 1);
    // The first flag is the podium and the second the boss, which is the combination set above.
    EXPECT_FALSE(lastAction().firstPodiumFlag);
    EXPECT_TRUE(lastAction().secondPodiumFlag);

    // The podium alone, without a chosen boss: race 0.
    open(true, true);
    // An unknown race clears the choice, yet OK still publishes because the podium itself is
    // shown.
    m_Controller.onIndexChanged(0, 77);
    m_Controller.onOkClicked();
    ASSERT_EQ(m_Actions.size(), 2U);
    EXPECT_EQ(lastAction().creatureRace, 0);
}

TEST(HirelingDialogsTest, ConfigurationHandsNameSexAndOfferBack)
{
    dravo::game::THirelingConfigurationDialogController configuration(nullptr, nullptr);
    QSignalSpy done(
        &configuration, &dravo::game::THirelingConfigurationDialogController::hirelingConfigurationDone);
    configuration.showDialog(quint32(11));
    // The second call replaces the offer of the first, so the result must name 12 and not 11.
    configuration.showDialog(quint32(12));
    // An empty name is ignored and the offer stays pending, so the next request still finds it.
    configuration.requestHireling(QString(), 1);
    EXPECT_EQ(done.count(), 0);
    configuration.requestHireling(QStringLiteral("B"), 2);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].toUInt(), 12U);
    EXPECT_EQ(done[0][1].toString(), "B");
    EXPECT_EQ(done[0][2].toInt(), 2);
}

TEST(HirelingDialogsTest, ANewNameIsPublishedWithObjectAndCreature)
{
    dravo::game::THirelingNameChangeController nameChange(nullptr, nullptr);
    std::vector<std::shared_ptr<dravo::input::IGameAction>> actions;
    QObject::connect(&nameChange, &dravo::game::THirelingNameChangeController::publishGameAction,
        [&actions](std::shared_ptr<dravo::input::IGameAction> pAction) { actions.push_back(pAction); });
    EXPECT_EQ(nameChange.nameDialog().maxInputLength(), 30U);
    // The arguments come out in reverse: 77 becomes the first value of the action and 0x10000001
    // the second.
    nameChange.onShowHirelingNameChangeConfiguration(0x10000001, 77);
    emit nameChange.nameDialog().textEntered(QString());
    EXPECT_TRUE(actions.empty());
    // Exactly 30 characters, the longest name the dialog allows, must pass uncut.
    emit nameChange.nameDialog().textEntered(QString(30, 'n'));
    ASSERT_EQ(actions.size(), 1U);
    const auto &name = dynamic_cast<const dravo::input::TGameActionSetHirelingName &>(*actions[0]).getValue();
    EXPECT_EQ(name.name, QString(30, 'n'));
    EXPECT_EQ(name.firstHirelingValue, 77);
    EXPECT_EQ(name.secondHirelingValue, 0x10000001);
}

TEST(OutfitMemorialDialogTest, EachMemorialReplacesTheLastAndHugePricesStayInRange)
{
    dravo::game::TOutfitMemorialDialogController memorial(nullptr, nullptr);
    dravo::game::TOutfitMemorialData data;
    data.oneAddonGoldenOutfitCost = 5000;
    data.oneAddonGoldenOutfitOwners = QStringList { "Tomas Ashdown" };
    // The largest 32-bit value, 4294967295, does not fit an int. It has to stop at 2147483647,
    // where a plain conversion would show -1.
    data.fullTokenOutfitGoldToken = 0xffffffffU;
    memorial.showOutfitMemorialDialog(data);
    EXPECT_EQ(memorial.oneAddonGoldenOutfitCost(), 5000);
    EXPECT_EQ(memorial.oneAddonGoldenOutfitOwners(), QStringList { "Tomas Ashdown" });
    EXPECT_EQ(memorial.fullTokenOutfitGoldToken(), std::numeric_limits<int>::max());

    // An empty memorial after a filled one shows that no owners or prices are left over from
    // before.
    memorial.showOutfitMemorialDialog(dravo::game::TOutfitMemorialData());
    EXPECT_TRUE(memorial.oneAddonGoldenOutfitOwners().isEmpty());
    EXPECT_EQ(memorial.oneAddonGoldenOutfitCost(), 0);
}

} // namespace
