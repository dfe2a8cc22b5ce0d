/*
 * Runs the charms tab controller against the rig's storages and protocol handlers and checks what
 * the player would see and what would go out. A test fills pBonusEffects or pRaces, the connected
 * tab rebuilds its lists from them, and the helpers read the names back in display order. Requests
 * travel the other way: a call on the tab puts a question into pConfirm, the accept signal lets
 * the handler send, and the rig writes the message into sent. Store requests skip the question and
 * arrive in published as game actions.
 */
#include "CyclopediaTabRig.h"
#include "cyclopedia/view/CyclopediaQmlData.h"
#include "cyclopedia/view/charms/TMonsterBonusEffectsDialogController.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "shared/clock/TClockService.h"

#include <functional>

using namespace dravo::cyclopedia;

namespace {

class CharmsTabTest : public TCyclopediaTabRig {
protected:
    // The rig's constructor has already run here, so the mock session hands out its storages when
    // the tab asks for them. Connecting earlier would give the tab nothing to read.
    CharmsTabTest()
    {
        tab.connectToGameSession(pSession);
        QObject::connect(&tab, &TMonsterBonusEffectsDialogController::publishGameAction, &tab,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
    }

    // Keeps the order the tab hands to QML, so comparing the result with a list checks both the
    // sorting and the content.
    QStringList charmNames() const
    {
        QStringList names;
        for (QObject *pObject : tab.monsterBonusEffects())
            names.append(static_cast<TQmlMonsterBonusEffect *>(pObject)->name());
        return names;
    }

    QStringList raceNames() const
    {
        QStringList names;
        for (QObject *pObject : tab.monsterInfos())
            names.append(static_cast<TQmlMonsterInfo *>(pObject)->name());
        return names;
    }

    // Looks the entry up in the current list on each call. Call it again after a rebuild rather
    // than keeping the pointer, because the list may then hold other objects.
    TQmlMonsterBonusEffect *charmAt(int index) const
    {
        return static_cast<TQmlMonsterBonusEffect *>(tab.monsterBonusEffects()[index]);
    }

    // Declared before tab because the initializer of tab takes it. Test and tab share this one
    // dialog, which lets a test read the question and answer it.
    std::shared_ptr<dravo::gamewindow::TMessageDialogController> pConfirm =
        std::make_shared<dravo::gamewindow::TMessageDialogController>(nullptr, nullptr);
    TMonsterBonusEffectsDialogController tab { pConfirm };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

// Traces the sort: Dodge and Wound are unlocked and both cost 300, so the name decides. Among the
// locked charms Bless and Zap tie at 100 and again go by name, and Adrenaline at 200 comes last.
// What counts as lacking depends on the state: a locked charm compares its price with the bonus
// points, an assigned one its removal cost with the gold.
TEST_F(CharmsTabTest, CharmsListUnlockedFirstThenByPriceAndNameWithWhatThePlayerLacks)
{
    pBonusEffects->setBonusPoints(150);
    pBonusEffects->updateBonusEffects(
        { charm(1, "Zap", false, 100), charm(2, "Adrenaline", false, 200), charm(3, "Wound", true, 300, 0, 0),
            charm(4, "Dodge", true, 300, 7, 5000), charm(5, "Bless", false, 100) });

    EXPECT_EQ(charmNames(), (QStringList { "Dodge", "Wound", "Bless", "Zap", "Adrenaline" }));
    EXPECT_TRUE(charmAt(0)->notEnoughResource()) << "no gold to take Dodge off";
    EXPECT_FALSE(charmAt(1)->notEnoughResource());
    EXPECT_FALSE(charmAt(2)->notEnoughResource()) << "150 bonus points buy a charm of 100";
    EXPECT_TRUE(charmAt(4)->notEnoughResource());

    // The rebuild after a gold change comes later through the event loop, hence the wait. A
    // balance of 5000 against a cost of 5000 is enough, so the limit itself counts as affordable.
    QSignalSpy rebuilt(&tab, &TMonsterBonusEffectsDialogController::qmlMonsterBonusEffectsChanged);
    pPlayerData->setBankGoldBalance(5000);
    EXPECT_TRUE(rebuilt.wait());
    EXPECT_FALSE(charmAt(0)->notEnoughResource());
}

// Wound is unlocked and takes position 0, which leaves Zap at position 1.
TEST_F(CharmsTabTest, TheSelectionIsAPositionForQmlAndACharmIdForTheTab)
{
    pBonusEffects->updateBonusEffects({ charm(1, "Zap", false, 100), charm(3, "Wound", true, 300) });
    QSignalSpy selectionChanged(&tab, &TMonsterBonusEffectsDialogController::qmlSelectedBonusEffectIdChanged);

    EXPECT_EQ(tab.selectedBonusEffectId(), 0) << "nothing selected reads the first";
    tab.setSelectedBonusEffectId(1);
    EXPECT_EQ(tab.selectedBonusEffectId(), 1);
    // With two charms the valid positions are 0 and 1, so -1 and 2 are rejected, and 1 is already
    // selected. None of them may emit the signal again, which keeps the count at 1.
    for (const int ignored : { -1, 2, 1 })
        tab.setSelectedBonusEffectId(ignored);
    EXPECT_EQ(selectionChanged.count(), 1);

    const auto context = std::get<TMonsterBonusEffectCyclopediaContext>(tab.captureContext());
    EXPECT_EQ(context.selectedBonusEffect, 1) << "the id of Zap, now second after the unlocked Wound";
    // Hiding the tab drops the selection. The restore that follows therefore has to find the
    // position from the charm id in the context.
    tab.hideDialogTab();
    EXPECT_EQ(tab.selectedBonusEffectId(), 0);
    tab.restoreContext(context);
    EXPECT_EQ(tab.selectedBonusEffectId(), 1);
    EXPECT_THROW(tab.restoreContext(TBossSlotsCyclopediaContext {}), std::invalid_argument);
}

TEST_F(CharmsTabTest, EveryActionIsConfirmedBeforeItIsSent)
{
    pBonusEffects->updateBonusEffects(
        { charm(1, "Zap", false, 1200), charm(3, "Wound", true, 300, 5, 4321) });
    struct Case {
        // Deferred so that the loop can clear sent and check the dialog around each request.
        std::function<void()> ask;
        QString message;
        std::string sent;
    };
    const std::vector<Case> cases {
        { [this]() { tab.unlockBonusEffect(1); }, "unlock Zap for 1,200", "charm 0 1 0" },
        { [this]() { tab.assignBonusEffectToMonster(3, 2); }, "assign Wound", "charm 1 3 2" },
        { [this]() { tab.clearBonusEffect(3); }, "unassign Wound for 4,321", "charm 2 3 0" },
    };
    for (const Case &row : cases) {
        sent.clear();
        row.ask();
        EXPECT_EQ(pConfirm->message(), row.message);
        EXPECT_TRUE(sent.empty());
        emit pConfirm->acceptClicked(false);
        // Comparing with a list of exactly one entry also shows that accepting does not repeat the
        // request of an earlier row.
        EXPECT_EQ(sent, std::vector<std::string> { row.sent }) << row.message.toStdString();
    }
}

// Only a race the player chose is one to assign a charm to: without one
// (race 0) or with an id no race can have, nothing is asked or sent.
TEST_F(CharmsTabTest, AnAssignmentWithoutARaceIsNeitherAskedNorSent)
{
    pBonusEffects->updateBonusEffects({ charm(3, "Wound", true, 300) });
    // 0x10000 is one more than a 16-bit race id can hold and would turn into 0 if it were cut
    // down, while -1 would turn into 65535. The range has to be checked before any narrowing.
    for (const int race : { 0, -1, 0x10000 }) {
        SCOPED_TRACE(race);
        tab.assignBonusEffectToMonster(3, race);
        EXPECT_TRUE(pConfirm->message().isEmpty()) << pConfirm->message().toStdString();
        // Accepting with no question open must do nothing, which shows that no request was left
        // waiting behind the dialog.
        emit pConfirm->acceptClicked(false);
        EXPECT_TRUE(sent.empty());
    }
}

// The bear is left out because it carries bonus effect details. The others are listed by their
// shown name, which comes from the static table in title case; race 77 has no entry there.
TEST_F(CharmsTabTest, TheRaceListHoldsTheFullyUnlockedRacesWithoutACharmThatMatchTheFilter)
{
    auto bear = race(3, "bear", 4);
    bear.bonusEffectDetails = TMonsterRaceBonusEffectDetails { true, false, charm(3, "Wound", true, 300) };
    pRaces->updateFullyUnlockedMonsterRaces(
        { race(1, "rat", 4), race(2, "cave rat", 4), bear, race(77, "", 4) });

    EXPECT_EQ(raceNames(), (QStringList { "Cave Rat", "Rat", "monsters_unknown_name" }))
        << "a race not in the static table is listed under the unknown name";
    // The filter ignores case: CAVE finds Cave Rat, while plain Rat drops out.
    tab.setUnassignedMonstersNameFilter(QStringLiteral("CAVE"));
    EXPECT_EQ(raceNames(), QStringList { "Cave Rat" });

    // The argument is a race id and not a position: 2 is the cave rat, though it is the first
    // entry in the filtered list.
    tab.setTemporarySelectedMonsterRaceID(2);
    EXPECT_EQ(tab.temporarySelectedMonsterRaceID(), 2);
    EXPECT_FALSE(tab.hasTemporarySelectedMonsterAppearanceInstance()) << "the test race has no look";
}

TEST_F(CharmsTabTest, TheStoreButtonOffersPremiumOrCharmsUntilThereIsNoLimit)
{
    // The premium storage comes to the tab through its own connect call and not through the
    // session.
    auto pClock = std::make_shared<::shared::TClockService>(::shared::TMilliseconds { 0 });
    auto pPremium = std::make_shared<dravo::game::TPremiumTimeStorage>(pClock);
    tab.connectToPremiumTimeStorage(pPremium);

    pBonusEffects->setRemainingNumberOfAssignableBonusEffects(0);
    EXPECT_EQ(tab.storeButtonTooltip(),
        QStringLiteral("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects\n"
                       "monster_bonus_effects_no_premium_tooltip"));
    tab.onStoreButtonClicked();
    EXPECT_FALSE(tab.canAssignMoreBonusEffects());

    // The sentinel lifts the limit: the tooltip disappears and assigning is possible again. The
    // button still works, but its click now leads to the charms offer instead of premium.
    pBonusEffects->setRemainingNumberOfAssignableBonusEffects(TMonsterBonusEffectStorage::NoAssignmentLimit);
    EXPECT_FALSE(tab.showStoreButtonTooltip());
    EXPECT_TRUE(tab.storeButtonTooltip().isEmpty());
    EXPECT_TRUE(tab.canAssignMoreBonusEffects());
    tab.onStoreButtonClicked();

    // Stops the test here if a click published nothing, since the lines below index both entries.
    ASSERT_EQ(published.size(), 2U);
    const auto premiumTarget =
        std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(published[0])->getValue();
    EXPECT_EQ(premiumTarget.openAction, 1);
    EXPECT_EQ(premiumTarget.categoryType, 0);
    const auto charmsTarget =
        std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(published[1])->getValue();
    EXPECT_EQ(charmsTarget.openAction, 3);
    EXPECT_EQ(charmsTarget.offerType, 3);
}

} // namespace
