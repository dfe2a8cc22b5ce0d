/*
 * Drives a skill wheel page controller against a session rig and checks what the player would see
 * or send. The fixture connects the page to the rig's session, so a test either changes the
 * storage and watches the page follow, or calls the page and reads the storage back. Game actions
 * the page publishes are collected in a list instead of leaving the test. Point rules and the
 * choice of a preset are run as tables of named cases. The preset tests add a vocation, a gem
 * inventory and a helper that sets presets before the wheel, because the choice is made when the
 * page takes over the server's wheel.
 */
#include "SkillWheelViewRig.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/view/SkillWheelInfoModels.h"
#include "skillwheel/view/SkillWheelPresetRules.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TSkillWheelBoard.h"
#include "skillwheel/view/TSkillWheelExportController.h"
#include "skillwheel/view/TSkillWheelPageController.h"
#include "skillwheel/view/TSkillWheelPresetController.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QSignalSpy>

#include <algorithm>
#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace skillwheel {
namespace {

using test::inventoryGem;
using test::maxOf;
using test::wheelWith;

// Every slot full but one, which stays empty and may be filled.
TSkillWheelData fullWheelWithout(int emptySlot)
{
    TSkillWheelData wheel;
    // Slots are set straight to their maximum without going through the page, so neither the
    // points left nor the order of filling matters here. With emptySlot 0, slot 0 holds 0 and each
    // other slot holds maxOf(slot).
    for (int slot = 0; slot < SlotCount; ++slot)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = slot == emptySlot ? 0 : maxOf(slot);
    return wheel;
}

// The page is connected to a live session before a test body starts. Tests of the state without a
// session must therefore disconnect it first with a null session.
class SkillWheelPageControllerTest : public ::testing::Test {
protected:
    SkillWheelPageControllerTest()
    {
        // Connected before the session is, so that an action published while the page connects
        // would be recorded too. The list keeps shared pointers, so an action outlives the signal
        // that carried it.
        QObject::connect(&page, &TSkillWheelPageController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
        page.connectToGameSession(rig.pSession);
    }

    // The own wheel with `available` points left to spend.
    void setWheel(const TSkillWheelData &wheel, int available, int changeMode = PointsAddedAndRemoved)
    {
        // The rig takes the total of points, not the rest. A wheel with 50 points in slot 14 and 5
        // in slot 13, with 0 available, is thus given a total of 55.
        rig.setOwnWheel(wheel, test::spentPoints(wheel) + available, changeMode);
    }

    // Reads the storage, not the page's tiles, so a test sees what was really stored. A current
    // wheel must be set: after clearData() there is none to look into.
    std::int32_t pointsOf(int slot) const
    {
        return rig.pStorage->getCurrentSkillWheel()->slotPoints[static_cast<std::size_t>(slot)];
    }

    // The tile list is ordered by size and not by slot number, so the slot has to be searched for.
    // The result points into the model's list: fetch it again after the wheel changes. It is null
    // when the slot is not shown, as it is for an empty list.
    const TSkillWheelTileQMLInfo *tileOf(int slot) const
    {
        const auto &tiles = page.board()->skillParameters()->elements();
        const auto found = std::find_if(tiles.begin(), tiles.end(),
            [slot](const TSkillWheelTileQMLInfo &tile) { return tile.tile == slot; });
        return found == tiles.end() ? nullptr : &*found;
    }

    // Unlike the tiles, corners are found by position: entry 0 is quarter 0. A quarter beyond the
    // end of the list gives null, so an emptied page can be asked as well. A negative quarter is
    // not caught.
    const TSkillWheelCornerQMLInfo *cornerOf(int quarter) const
    {
        const auto &corners = page.board()->cornerParameters()->elements();
        return quarter < static_cast<int>(corners.size()) ? &corners[static_cast<std::size_t>(quarter)]
                                                          : nullptr;
    }

    // Declared before the page, so it is built first and destroyed last: the session and the
    // storage outlast the page that is connected to them.
    test::TSkillWheelSessionRig rig;
    TSkillWheelPageController page { QStringLiteral("https://planner/?code="), nullptr, nullptr };
    // In the order of publishing; tests refer to actions by their index.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

// One action on one starting wheel. The wheel and the action are stored as functions, so each is
// run inside the test body, after the fixture has made its page.
struct TPointCase {
    const char *name;
    std::function<TSkillWheelData()> wheel;
    // Points left to spend on top of those in the wheel, as setWheel() takes them, not the total.
    int available;
    int changeMode;
    std::function<void(TSkillWheelPageController &)> act;
    // The slot that is read back. It need not be the one acted on: the case with tiles outside the
    // board acts on 36 and -5 and then looks at slot 14.
    int slot;
    int expectedPoints;
};

class PointDistributionTest : public SkillWheelPageControllerTest,
                              public ::testing::WithParamInterface<TPointCase> { };

// The order counts: the wheel with its change mode must be in place before the action, since the
// points left and the mode decide what the action may do.
TEST_P(PointDistributionTest, SlotEndsWithThePoints)
{
    const TPointCase &c = GetParam();
    setWheel(c.wheel(), c.available, c.changeMode);
    c.act(page);
    EXPECT_EQ(pointsOf(c.slot), c.expectedPoints);
    // Checked for refused actions too. A step that changes nothing, or one that is clipped, must
    // still leave a wheel that the distribution rules accept.
    EXPECT_TRUE(isSlotDistributionValid(*rig.pStorage->getCurrentSkillWheel()));
}

const auto emptyWheel = [] { return TSkillWheelData {}; };
// The modifiers are plain int because the page's slots take them so; Shift | Control is the
// combination of both keys.
constexpr int Shift = Qt::ShiftModifier;
constexpr int Control = Qt::ControlModifier;

// An addition ends at the lowest of step, room in the slot and points left: filling slot 14 gives
// 0, 30 or 50 points with 0, 30 or 500 left. A removal ends at 0, and is refused when a neighbour
// depends on the slot: 13 holds 5 points only because 14 is full. A right click without Shift
// fills a partly filled slot while points are left (20 becomes 50) and otherwise clears it. Reset
// is the one change that works in read-only mode.
INSTANTIATE_TEST_SUITE_P(SkillWheelPage, PointDistributionTest,
    ::testing::Values(TPointCase { "FillWithoutPointsLeft", emptyWheel, 0, PointsAddedAndRemoved,
                          [](auto &p) { p.fillSkill(14); }, 14, 0 },
        TPointCase { "FillUpToThePointsLeft", emptyWheel, 30, PointsAddedAndRemoved,
            [](auto &p) { p.fillSkill(14); }, 14, 30 },
        TPointCase { "FillUpToTheMaximum", emptyWheel, 500, PointsAddedOnly, [](auto &p) { p.fillSkill(14); },
            14, 50 },
        TPointCase { "AddTheLargestStepClippedToThePointsLeft", [] { return fullWheelWithout(0); }, 120,
            PointsAddedAndRemoved, [](auto &p) { p.addToSkill(0, Shift | Control); }, 0, 120 },
        TPointCase { "AddTenWithShift", emptyWheel, 500, PointsAddedAndRemoved,
            [](auto &p) { p.addToSkill(14, Shift); }, 14, 10 },
        TPointCase { "AddToASlotOffTheChain", emptyWheel, 500, PointsAddedAndRemoved,
            [](auto &p) { p.addToSkill(0, 0); }, 0, 0 },
        TPointCase { "RemoveStepClippedToThePointsHeld",
            [] {
                // Control takes more than one point at a time: the 40 points go in a single step,
                // and the slot stops at 0 instead of going below.
                return wheelWith({ { 14, 40 } });
            },
            0, PointsAddedAndRemoved, [](auto &p) { p.removeFromSkill(14, Control); }, 14, 0 },
        TPointCase { "RemoveNothingFromACarryingSlot",
            [] {
                // Slot 14 must stay full as long as 13 has points. Taking one point away would
                // leave 13 off the chain, so all 50 stay.
                return wheelWith({ { 14, 50 }, { 13, 5 } });
            },
            0, PointsAddedAndRemoved, [](auto &p) { p.removeFromSkill(14, 0); }, 14, 50 },
        TPointCase { "RemoveNotInAddOnlyMode",
            [] {
                return wheelWith({ { 14, 40 } });
            },
            0, PointsAddedOnly, [](auto &p) { p.removeFromSkill(14, 0); }, 14, 40 },
        TPointCase { "ClearNotInAddOnlyMode",
            [] {
                return wheelWith({ { 14, 40 } });
            },
            0, PointsAddedOnly, [](auto &p) { p.clearSkill(14); }, 14, 40 },
        TPointCase { "FillNotWhenReadOnly", emptyWheel, 50, NothingChangeable,
            [](auto &p) { p.fillSkill(14); }, 14, 0 },
        TPointCase { "ResetEvenWhenReadOnly",
            [] {
                // The same wheel in the same mode would refuse a fill. Resetting ignores the
                // change mode and empties the slot.
                return wheelWith({ { 14, 40 } });
            },
            0, NothingChangeable, [](auto &p) { p.restSkillGrid(); }, 14, 0 },
        TPointCase { "RightClickFillsAPartlyFilledSlot",
            [] {
                return wheelWith({ { 14, 20 } });
            },
            100, PointsAddedAndRemoved, [](auto &p) { p.onGridTileRightClicked(14, 0); }, 14, 50 },
        TPointCase { "RightClickWithShiftAddsTheStep",
            [] {
                // With Shift a right click adds the step of ten, 20 + 10 = 30, where the plain
                // right click of the case before goes up to 50.
                return wheelWith({ { 14, 20 } });
            },
            100, PointsAddedAndRemoved, [](auto &p) { p.onGridTileRightClicked(14, Shift); }, 14, 30 },
        TPointCase { "RightClickClearsAFullSlot",
            [] {
                return wheelWith({ { 14, 50 } });
            },
            100, PointsAddedAndRemoved, [](auto &p) { p.onGridTileRightClicked(14, 0); }, 14, 0 },
        TPointCase { "RightClickWithoutPointsLeftClearsAPartlyFilledSlot",
            [] {
                // With 0 points left the slot cannot be filled up, so the click takes its other
                // meaning and clears the 20 points.
                return wheelWith({ { 14, 20 } });
            },
            0, PointsAddedAndRemoved, [](auto &p) { p.onGridTileRightClicked(14, 0); }, 14, 0 },
        TPointCase { "TileOutsideTheBoardIsIgnored",
            [] {
                return wheelWith({ { 14, 20 } });
            },
            100, PointsAddedAndRemoved,
            [](auto &p) {
                // One number past the end and one below zero. Both calls must return without
                // touching a slot, which the unchanged 20 points in slot 14 show.
                p.fillSkill(36);
                p.onGridTileRightClicked(-5, 0);
            },
            14, 20 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkillWheelPageControllerTest, WithoutASessionEverythingIsEmpty)
{
    // The fixture has already connected a session, so this also covers leaving one: the lists must
    // be empty and the numbers must fall back to None and 0.
    page.connectToGameSession(nullptr);
    EXPECT_EQ(page.vocation(), ::shared::EVocation::None);
    EXPECT_TRUE(page.board()->skillParameters()->elements().empty());
    EXPECT_TRUE(page.board()->cornerParameters()->elements().empty());
    EXPECT_EQ(page.totalModGradesSkillPoints(), 0);
    EXPECT_EQ(static_cast<QAbstractItemModel *>(page.presets()->presetsInfoModel())->rowCount(), 0);
}

TEST_F(SkillWheelPageControllerTest, ObtainableModGradePointsDependOnTheVocation)
{
    setWheel(TSkillWheelData {}, 0);
    EXPECT_EQ(page.totalModGradesSkillPoints(), 69);
    TSkillWheelData unknown;
    // One past WheelDruid, a number the page maps to no vocation. The wheel goes straight into the
    // storage, so the new total shows that the page works it out from the stored wheel and needs
    // no call of its own.
    unknown.vocation = WheelDruid + 1;
    rig.pStorage->setCurrentSkillWheel(unknown);
    EXPECT_EQ(page.totalModGradesSkillPoints(), 46);
    EXPECT_EQ(page.vocation(), ::shared::EVocation::None);
    TModGrades grades;
    // Three graded mods but only 2 points expected: the points come from the grades and are not a
    // count of the entries.
    grades.basicModGrades = { { 1, 3 }, { 2, 2 } };
    grades.supremeModGrades = { { 0, 3 } };
    rig.pStorage->setModGrades(std::move(grades));
    EXPECT_EQ(page.modGradesSkillPoints(), 2);
}

// A wheel the page cannot draw (no vocation it knows) empties its lists, and
// the views hear that every tile and corner they showed is gone: none stays
// from the wheel before, and none is half drawn from the new one.
TEST_F(SkillWheelPageControllerTest, AWheelThatCannotBeDrawnLetsTheShownRowsGo)
{
    setWheel(TSkillWheelData {}, 0);
    QAbstractItemModel &tiles = *page.board()->skillParameters();
    QAbstractItemModel &corners = *page.board()->cornerParameters();
    ASSERT_EQ(tiles.rowCount(), SlotCount);
    ASSERT_EQ(corners.rowCount(), DomainCount);
    // The spies start only after the first wheel is shown, so they hold nothing but the signals of
    // the change to the unknown vocation.
    QSignalSpy tilesRemoved(&tiles, &QAbstractItemModel::rowsRemoved);
    QSignalSpy cornersRemoved(&corners, &QAbstractItemModel::rowsRemoved);
    TSkillWheelData unknown;
    unknown.vocation = WheelDruid + 1;
    rig.pStorage->setCurrentSkillWheel(unknown);
    EXPECT_EQ(tiles.rowCount(), 0);
    EXPECT_EQ(corners.rowCount(), 0);
    for (const auto &[pSpy, count] :
        { std::pair(&tilesRemoved, SlotCount), std::pair(&cornersRemoved, DomainCount) }) {
        // All rows must go in one signal. rowsRemoved carries the parent, the first row and the
        // last row, and the last is inclusive: with n rows the expected pair is 0 and n - 1. A
        // model reset would not count here.
        ASSERT_EQ(pSpy->count(), 1);
        EXPECT_EQ(pSpy->at(0).at(1).toInt(), 0);
        EXPECT_EQ(pSpy->at(0).at(2).toInt(), count - 1);
    }
}

TEST_F(SkillWheelPageControllerTest, EmptyWheelUnlocksExactlyTheSlotsThatMayBeFilled)
{
    setWheel(TSkillWheelData {}, 100);
    ASSERT_EQ(page.board()->skillParameters()->rowCount(), SlotCount);
    ASSERT_EQ(page.board()->cornerParameters()->rowCount(), DomainCount);
    // A second empty wheel, kept apart from the page, for asking the rules directly. The unlocked
    // flag of each tile is compared with canFillSlot(), so a change to the rules needs no change
    // here.
    const TSkillWheelData wheel;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto *pTile = tileOf(slot);
        ASSERT_NE(pTile, nullptr);
        EXPECT_EQ(pTile->fill, 0.0);
        EXPECT_EQ(pTile->unlocked, canFillSlot(wheel, slot)) << "slot " << slot;
        // With no points and no gem each slot shows its medium perk, the resonance slots included.
        EXPECT_EQ(pTile->largeImage.toString(),
            QStringLiteral("image://icons-skillwheel-mediumperks/%1").arg(pTile->mediumPerk));
    }
    // The smallest slots come first: QML draws them in that order.
    const auto maximumOfEntry = [this](int index) {
        // Reads by position in the list, in contrast to tileOf(). Only both ends are checked: a
        // slot of 50 points at the front and one of 200 at the back.
        return maxOf(page.board()->skillParameters()->elements().at(static_cast<std::size_t>(index)).tile);
    };
    EXPECT_EQ(maximumOfEntry(0), 50);
    EXPECT_EQ(maximumOfEntry(SlotCount - 1), 200);
}

TEST_F(SkillWheelPageControllerTest, PointStepReportsOnlyTheTilesItChanged)
{
    setWheel(TSkillWheelData {}, 100);
    TSkillWheelTileModel &tiles = *page.board()->skillParameters();
    // A copy, not a reference: the model's own list changes with the step, and the old rows are
    // needed for the comparison.
    const std::vector<TSkillWheelTileQMLInfo> before = tiles.elements();
    QSignalSpy changed(&tiles, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&tiles, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&tiles, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&tiles, &QAbstractItemModel::rowsRemoved);
    // Slot 14 holds at most 50 points, so it becomes full with 100 available, and a full slot
    // opens its neighbours. That is why more than one tile differs.
    page.fillSkill(14);
    ASSERT_EQ(pointsOf(14), 50);

    // One dataChanged signal may cover a range of rows, and both ends belong to it. Collecting
    // single rows in a set makes the result independent of how the model groups its signals.
    std::set<int> reported;
    for (const QList<QVariant> &arguments : changed) {
        for (int row = arguments.at(0).value<QModelIndex>().row();
             row <= arguments.at(1).value<QModelIndex>().row(); ++row)
            reported.insert(row);
    }
    std::set<int> differing;
    for (std::size_t row = 0; row < before.size(); ++row) {
        if (!(before[row] == tiles.elements()[row]))
            differing.insert(static_cast<int>(row));
    }
    // Equality works in both directions: a changed row left out would stay stale in the view, and
    // an unchanged row reported would be redrawn for nothing.
    EXPECT_EQ(reported, differing);
    EXPECT_GE(differing.size(), 2U) << "the filled slot and a neighbour it opens";
    EXPECT_LT(differing.size(), static_cast<std::size_t>(SlotCount));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came. A reset
    // or a row change would make the views build their items anew.
    EXPECT_EQ(reset.size() + inserted.size() + removed.size(), 0);

    // QML reads the rows by their role names.
    const int row = static_cast<int>(std::distance(tiles.elements().data(), tileOf(14)));
    // QHash::key() looks up the number by the name. For a name that is not there it gives 0, which
    // is Qt's display role, so a renamed role shows up as a wrong value and not as an error.
    const QHash<int, QByteArray> roles = tiles.roleNames();
    EXPECT_EQ(tiles.data(tiles.index(row), roles.key("id")).toInt(), 14);
    EXPECT_EQ(tiles.data(tiles.index(row), roles.key("fillPercent")).toDouble(), 1.0);
    EXPECT_TRUE(tiles.data(tiles.index(row), roles.key("unlocked")).toBool());
}

TEST_F(SkillWheelPageControllerTest, CornersShowTheProgressTowardsTheNextLevel)
{
    // Quarter 0: its nine slots from the centre outward until 125, 375 and 1000 points.
    const auto quarterWith = [](int points) {
        // Each slot takes what it can hold and passes the rest on: from 125 points a slot with a
        // maximum of 50 leaves 75 for the next one. Once nothing is left, the remaining slots get
        // 0.
        TSkillWheelData wheel;
        for (const int slot : StandardGridConfiguration.getDomainSlots(0)) {
            const int share = std::min(points, maxOf(slot));
            wheel.slotPoints[static_cast<std::size_t>(slot)] = share;
            points -= share;
        }
        return wheel;
    };
    // Fill is the way from one level to the next, not the share of the whole quarter. 125 is half
    // of the way to 250 at level 0, and 375 is the middle between 250 and 500 at level 1. With
    // 1000 points the last level is reached and the fill stays at 1.0.
    for (const auto &[points, level, fill] :
        { std::tuple { 125, 0, 0.5 }, std::tuple { 375, 1, 0.5 }, std::tuple { 1000, 3, 1.0 } }) {
        const TSkillWheelData wheel = quarterWith(points);
        if (!isSlotDistributionValid(wheel))
            continue;
        setWheel(wheel, 0);
        const auto *pCorner = cornerOf(0);
        ASSERT_NE(pCorner, nullptr);
        EXPECT_EQ(pCorner->level, level) << points;
        EXPECT_DOUBLE_EQ(pCorner->fill, fill) << points;
    }
}

TEST_F(SkillWheelPageControllerTest, FullResonanceSlotsShowTheGemsModsFromTheInside)
{
    TSkillWheelData wheel;
    // The whole quarter is filled because a resonance slot shows a mod only when it is full, and
    // because the inner slots have to carry the outer ones.
    for (const int slot : StandardGridConfiguration.getDomainSlots(0))
        wheel.slotPoints[static_cast<std::size_t>(slot)] = maxOf(slot);
    // The last three numbers are the mods and come back as image numbers below: 4 in slot 14, 5 in
    // slot 2 and 6 in slot 6. The gem sits in vessel 0, so only that corner has a gem image.
    wheel.socketedGems[0] = inventoryGem(3, 0, 4, 5, 6);
    setWheel(wheel, 0);
    // The resonance slots of quarter 0: 14 (50 points), 2 (100) and 6 (150).
    EXPECT_EQ(tileOf(14)->largeImage.toString(), QStringLiteral("image://icons-skillwheel-gem-basicmods/4"));
    EXPECT_EQ(tileOf(14)->modType, TSkillWheelEnums::GemModTypeBasic);
    EXPECT_EQ(tileOf(2)->largeImage.toString(), QStringLiteral("image://icons-skillwheel-gem-basicmods/5"));
    EXPECT_EQ(tileOf(6)->largeImage.toString(), QStringLiteral("image://icons-skillwheel-gem-suprememods/6"));
    EXPECT_EQ(tileOf(6)->modType, TSkillWheelEnums::GemModTypeSupreme);
    EXPECT_FALSE(cornerOf(0)->gemImage.isEmpty());
    EXPECT_TRUE(cornerOf(1)->gemImage.isEmpty()) << "an empty vessel";
}

TEST_F(SkillWheelPageControllerTest, SelectionFillsThePanesAndTheVesselSurvivesClearing)
{
    // Slot 14 is full and therefore opens 13, which can take the 10 points left. The test needs
    // that second slot to change the wheel without touching the selected one.
    setWheel(wheelWith({ { 14, 50 } }), 10);
    TSkillWheelBoard &board = *page.board();
    // QML's point and gem buttons read the selection back from the board.
    QSignalSpy selection(&board, &TSkillWheelBoard::selectionChanged);
    // Reads the pair through the property system by name, as QML does, so a renamed property fails
    // here too. -1 stands for nothing selected.
    const auto selected = [&board] {
        return std::pair(board.property("selectedTile").toInt(), board.property("selectedVessel").toInt());
    };
    // The information object is fetched once and used through all later selections: the board
    // updates it in place instead of handing out a new one.
    auto *pTile = board.selectedTileInformation();
    board.onGridTileSelected(14);
    EXPECT_EQ(pTile->property("currentSkillPoints").toInt(), 50);
    EXPECT_EQ(selected(), std::pair(14, -1));
    EXPECT_EQ(selection.count(), 1);
    page.fillSkill(13);
    EXPECT_EQ(pTile->property("currentSkillPoints").toInt(), 50) << "the pane follows the selected slot";
    // 99 and -1 are treated differently. A number off the board leaves the selection alone, while
    // -1 takes it back and empties the pane.
    board.onGridTileSelected(99);
    EXPECT_EQ(pTile->property("maximumSkillPoints").toInt(), 50) << "a tile off the board is ignored";
    EXPECT_EQ(selected(), std::pair(14, -1));
    board.onGridTileSelected(-1);
    EXPECT_EQ(pTile->property("maximumSkillPoints").toInt(), 0);
    EXPECT_EQ(selected(), std::pair(-1, -1));

    board.onGridTileSelected(14);
    board.onVesselSelected(0);
    // Choosing a large perk leaves both the selected tile and the vessel as they are, so the pair
    // stays at 14 and 0.
    board.onLargePerkSelected(2);
    EXPECT_EQ(selected(), std::pair(14, 0));
    const auto vesselActivation = [this] {
        return page.board()->selectedVesselInformation()->property("vesselActivation").toString();
    };
    EXPECT_FALSE(vesselActivation().isEmpty());
    EXPECT_FALSE(page.board()->selectedLargePerkInformation()->property("perkName").toString().isEmpty());
    // The number of signals so far is taken as the base, because what matters is that clearing
    // announces itself exactly once.
    const int announced = selection.count();
    board.clearSelection();
    EXPECT_TRUE(board.selectedLargePerkInformation()->property("perkName").toString().isEmpty());
    EXPECT_FALSE(vesselActivation().isEmpty());
    // Clearing drops the tile and the large perk but keeps vessel 0 together with the text of its
    // pane.
    EXPECT_EQ(selected(), std::pair(-1, 0));
    EXPECT_EQ(selection.count(), announced + 1);
}

TEST_F(SkillWheelPageControllerTest, ClosingAnUnchangedWheelAsksNothing)
{
    setWheel(wheelWith({ { 14, 50 } }), 10);
    QSignalSpy closed(&page, &TSkillWheelPageController::closeConfirmed);
    // The wheel equals the one the server gave, so the signal must come within this call, with no
    // dialog in between.
    page.requestClose();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(page.questionPurpose(), NoQuestion);
}

TEST_F(SkillWheelPageControllerTest, ClosingAChangedWheelAsksAndNoCloses)
{
    setWheel(wheelWith({ { 14, 50 } }), 10);
    // Spending the 10 points left in slot 13 is what makes the wheel differ from the server's.
    page.fillSkill(13);
    ASSERT_TRUE(page.isWheelDirty());
    QSignalSpy closed(&page, &TSkillWheelPageController::closeConfirmed);
    page.requestClose();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(page.questionPurpose(), ClosingQuestion);
    // The signal is emitted in place of a click on the dialog's button. No means that the page
    // closes and the change is not sent, hence the empty list of actions.
    emit page.questionDialog()->discardClicked(false);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(published.empty());
}

TEST_F(SkillWheelPageControllerTest, ClosingWithYesSendsTheWheelThenCloses)
{
    setWheel(wheelWith({ { 14, 50 } }), 10);
    page.fillSkill(13);
    QSignalSpy closed(&page, &TSkillWheelPageController::closeConfirmed);
    QSignalSpy skip(&page, &TSkillWheelPageController::preapareToSkipNextOpenForOwnPlayer);
    page.requestClose();
    // One yes leads to three effects: the save action, the signal to skip the next opening and the
    // closing. Each must come once.
    emit page.questionDialog()->acceptClicked(false);
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0]->getActionType(), dravo::input::EGameActionType::SaveSkillWheel);
    // The cast gives null for another action type, and the ASSERT after it stops the test before
    // the value is read. any_cast throws unless the action holds exactly a TSkillWheelData.
    const auto pSave = std::dynamic_pointer_cast<dravo::input::TGameActionSaveSkillWheel>(published[0]);
    ASSERT_TRUE(pSave);
    EXPECT_EQ(std::any_cast<TSkillWheelData>(pSave->getValue()), *rig.pStorage->getCurrentSkillWheel());
    EXPECT_EQ(skip.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SkillWheelPageControllerTest, AnInvalidWheelIsNeitherSentNorClosedWithoutANotice)
{
    // A server wheel the player never could have made: points off the chain.
    setWheel(TSkillWheelData {}, 200);
    // Slot 0 is not reachable while the slots before it are empty. The 10 points are well within
    // the total of 200, so only the chain makes this wheel invalid. It also differs from the wheel
    // set before, which makes the page dirty and lets it ask.
    rig.pStorage->setCurrentSkillWheel(wheelWith({ { 0, 10 } }));
    ASSERT_TRUE(page.isWheelDirty());
    QSignalSpy closed(&page, &TSkillWheelPageController::closeConfirmed);
    page.requestClose();
    emit page.questionDialog()->acceptClicked(false);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(closed.count(), 0);
    // The notice takes the place of the closing question, and the page stays open so that the
    // player can correct the wheel.
    EXPECT_EQ(page.questionPurpose(), InvalidWheelNotice);
}

TEST_F(SkillWheelPageControllerTest, ExportCopiesTheCodeOrThePlannerAddress)
{
    setWheel(wheelWith({ { 14, 50 } }), 10);
    using EButton = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;
    // Three clicks but two actions: OK copies the bare code, USER_DEFINED the address with the
    // code behind it, and CANCEL publishes nothing.
    page.exporter()->requestCopyExportCodeOrUrlToClipboardClicked(EButton::OK, false);
    page.exporter()->requestCopyExportCodeOrUrlToClipboardClicked(EButton::USER_DEFINED, false);
    page.exporter()->requestCopyExportCodeOrUrlToClipboardClicked(EButton::CANCEL, false);
    ASSERT_EQ(published.size(), 2U);
    const auto text = [this](std::size_t index) {
        return std::dynamic_pointer_cast<dravo::input::TGameActionCopyTextToClipboard>(published[index])
            ->getText();
    };
    EXPECT_FALSE(text(0).isEmpty());
    // The address is the prefix given to the page's constructor, with the code appended unchanged.
    EXPECT_EQ(text(1), QStringLiteral("https://planner/?code=") + text(0));
}

TEST_F(SkillWheelPageControllerTest, SummariesFollowTheWheel)
{
    setWheel(TSkillWheelData {}, 100);
    auto *pSmall = static_cast<QAbstractItemModel *>(page.board()->smallPerkSummaryModel());
    auto *pLarge = static_cast<QAbstractItemModel *>(page.board()->largePerkSummaryModel());
    // An empty wheel still has its summary rows. They disappear only when there is no wheel at
    // all, as after clearData(), which also takes the current wheel out of the storage.
    EXPECT_EQ(pSmall->rowCount(), 4);
    EXPECT_EQ(pLarge->rowCount(), 5);
    page.clearData();
    EXPECT_EQ(pSmall->rowCount(), 0);
    EXPECT_FALSE(rig.pStorage->getCurrentSkillWheel());
    EXPECT_TRUE(page.board()->skillParameters()->elements().empty());
}

// The own wheel with a gem of the atelier in its first vessel.
TSkillWheelData gemmedWheel(std::initializer_list<std::pair<int, int>> slotPoints)
{
    TSkillWheelData wheel = wheelWith(slotPoints);
    // The same gem as in the preset fixture's inventory, so that a wheel read from a code, which
    // has only the mods, can get this very gem back.
    wheel.socketedGems[0] = inventoryGem(1, 0, 5);
    return wheel;
}

// The reference for the matching cases: 110 points, with 14 and 15 full and 13 only begun. A
// preset with more than 10 points in slot 13 is therefore above it.
const TSkillWheelData OwnWheel = gemmedWheel({ { 14, 50 }, { 15, 50 }, { 13, 10 } });

class SkillWheelPagePresetTest : public SkillWheelPageControllerTest {
protected:
    SkillWheelPagePresetTest()
    {
        // The base class has already connected the page, so the vocation and the gems reach a page
        // that is in use. The vocation decides which presets may stay, and the gems are needed
        // when a code is imported.
        rig.setPlayerVocation(::shared::EVocation::Knight);
        rig.pStorage->setGemInventory({ inventoryGem(1, 0, 5) });
    }

    // The dialog opens on the world's wheel.
    void openWith(const TSkillWheelPresets &presets)
    {
        // Presets first, then the wheel, then the take-over: the last call looks for the matching
        // preset and needs both in place. The total comes to 130 points, 110 spent and 20 left.
        rig.pStorage->setPresets(presets);
        setWheel(OwnWheel, 20);
        page.useServerSkillWheelAsCurrent();
    }

    // The page's own dialog, not a separate one, so what it does also reaches the page's preset
    // selection.
    TSkillWheelPresetManagmentDialogController &presetDialog()
    {
        return *page.presets()->presetManagementDialog();
    }

    // The names as the table shows them, row by row. Tests compare the list in order, so a change
    // of the sorting is noticed as well.
    QStringList tableNames() const
    {
        auto *pModel = static_cast<QAbstractItemModel *>(page.presets()->presetsInfoModel());
        QStringList names;
        for (int row = 0; row < pModel->rowCount(); ++row)
            names << pModel->data(pModel->index(row, 0), TPresetInfoModel::NameRole).toString();
        return names;
    }
};

// The presets before the wheel arrives, the one that must be selected afterwards, and whether the
// player is told that presets were adjusted.
struct TMatchCase {
    const char *name;
    TSkillWheelPresets presets;
    QString expectedPreset;
    bool expectedNotice;
};

class BestMatchingPresetTest : public SkillWheelPagePresetTest,
                               public ::testing::WithParamInterface<TMatchCase> { };

TEST_P(BestMatchingPresetTest, IsSelectedAndTakesTheWheel)
{
    const TMatchCase &c = GetParam();
    openWith(c.presets);
    EXPECT_EQ(page.presets()->currentPresetName(), c.expectedPreset);
    // The selected preset takes over the wheel's contents, which is why it is not dirty although
    // it may have differed before.
    EXPECT_EQ(rig.pStorage->getPreset(c.expectedPreset), OwnWheel);
    EXPECT_EQ(rig.pStorage->getCurrentSkillWheel(), OwnWheel);
    EXPECT_FALSE(page.presets()->isPresetDirty());
    EXPECT_EQ(page.questionPurpose() == PresetsAdjustedNotice, c.expectedNotice);
    for (const auto &[name, preset] : c.presets) {
        // Only the chosen preset may be overwritten. The others must keep what the case gave them,
        // including those that came close.
        if (name != c.expectedPreset) {
            EXPECT_EQ(rig.pStorage->getPreset(name), preset) << "other presets stay: " << name.toStdString();
        }
    }
}

// A preset fits when no slot holds more than the wheel. In the second case b is 10 points short, a
// is 60 short, and c, though also only 10 away, has 20 points in slot 13 against 10 and is out.
// With equal points the gems decide, so b with the same gem beats a. Without a fitting preset the
// default one is used. The notice comes when an existing preset was changed, not when it already
// equalled the wheel or was newly made.
INSTANTIATE_TEST_SUITE_P(SkillWheelPage, BestMatchingPresetTest,
    ::testing::Values(
        TMatchCase { "TheWheelItself",
            { { QStringLiteral("a"), gemmedWheel({ { 14, 50 } }) }, { QStringLiteral("same"), OwnWheel } },
            QStringLiteral("same"), false },
        TMatchCase { "TheClosestThatHoldsNoSlotAboveTheWheel",
            { { QStringLiteral("a"), gemmedWheel({ { 14, 50 } }) },
                { QStringLiteral("b"), gemmedWheel({ { 14, 50 }, { 15, 50 } }) },
                { QStringLiteral("c"), gemmedWheel({ { 14, 50 }, { 15, 50 }, { 13, 20 } }) } },
            QStringLiteral("b"), true },
        TMatchCase { "FewerOtherGemsBreakATie",
            { { QStringLiteral("a"), wheelWith({ { 14, 50 }, { 15, 50 } }) },
                { QStringLiteral("b"), gemmedWheel({ { 14, 50 }, { 15, 50 } }) } },
            QStringLiteral("b"), true },
        // The player's presets stay as they were: a new preset is no news.
        TMatchCase { "NoneFitsUnderTheWheel",
            { { QStringLiteral("c"), gemmedWheel({ { 14, 50 }, { 15, 50 }, { 13, 20 } }) } },
            QStringLiteral("Default-Preset"), false },
        TMatchCase { "NoPresetsYet", {}, QStringLiteral("Default-Preset"), false },
        TMatchCase { "TheDefaultPresetNoLongerFits",
            { { QStringLiteral("Default-Preset"), gemmedWheel({ { 14, 50 }, { 15, 50 }, { 13, 20 } }) } },
            QStringLiteral("Default-Preset"), true },
        TMatchCase { "TheDefaultPresetIsTheWheel", { { QStringLiteral("Default-Preset"), OwnWheel } },
            QStringLiteral("Default-Preset"), false }),
    [](const auto &info) { return std::string(info.param.name); });

// The player's only preset is of another vocation: it goes, the wheel becomes
// the default preset, and the player is told.
TEST_F(SkillWheelPagePresetTest, APresetOfAnotherVocationGoesWithANotice)
{
    // Only the vocation keeps this preset out: its 50 points in slot 14 would fit under the wheel.
    TSkillWheelData druids = gemmedWheel({ { 14, 50 } });
    druids.vocation = WheelDruid;
    openWith({ { QStringLiteral("Druid"), druids } });
    EXPECT_FALSE(rig.pStorage->hasPreset(QStringLiteral("Druid")));
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("Default-Preset"));
    EXPECT_EQ(page.questionPurpose(), PresetsAdjustedNotice);
}

TEST_F(SkillWheelPagePresetTest, PresetsAreMadeRenamedAndImportedThroughTheDialog)
{
    using Dialog = TSkillWheelPresetManagmentDialogController;
    // The preset equals the wheel, so it is selected without a change, and the dialog starts from
    // its name.
    openWith({ { QStringLiteral("Hunt"), OwnWheel } });

    page.presets()->requestNewPresetClicked();
    EXPECT_EQ(presetDialog().manageMode(), Dialog::NewEmptyPreset);
    EXPECT_EQ(presetDialog().currentPresetName(), QStringLiteral("Hunt"));
    // The name must be replaced before OK, since the proposed one is that of an existing preset
    // and is not accepted.
    presetDialog().setNewName(QStringLiteral("Fresh"));
    presetDialog().onOkClicked(Dialog::NewEmptyPreset);
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("Fresh"));
    // The new preset is not just stored but becomes the current wheel, so the spent points fall
    // from 110 to 0.
    EXPECT_EQ(page.spentSkillPoints(), 0);

    page.presets()->requestRenamePresetClicked();
    EXPECT_EQ(presetDialog().manageMode(), Dialog::Rename);
    presetDialog().setNewName(QStringLiteral("Fresher"));
    presetDialog().onOkClicked(Dialog::Rename);
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("Fresher"));
    // The list is in alphabetical order, and Fresh is gone: a rename leaves no second entry
    // behind.
    EXPECT_EQ(tableNames(), (QStringList { QStringLiteral("Fresher"), QStringLiteral("Hunt") }));

    // The code keeps the gem's mods but not its id: the atelier's gem comes back.
    page.presets()->requestImportPresetClicked();
    EXPECT_EQ(presetDialog().manageMode(), Dialog::ImportPreset);
    presetDialog().setNewName(QStringLiteral("Copied"));
    // The code is made from the wheel itself, so the imported wheel can be compared with OwnWheel
    // as a whole, gem included.
    presetDialog().setImportString(QString::fromStdString(writeExportCode(OwnWheel)));
    presetDialog().onOkClicked(Dialog::ImportPreset);
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("Copied"));
    EXPECT_EQ(rig.pStorage->getCurrentSkillWheel(), OwnWheel);
    EXPECT_EQ(rig.pStorage->getPreset(QStringLiteral("Copied")), OwnWheel);
    EXPECT_NE(page.questionPurpose(), PresetsAdjustedNotice);
}

TEST_F(SkillWheelPagePresetTest, DeletingAsksAndYesSelectsTheFirstPresetLeft)
{
    // Preset b equals the wheel and is selected at the start. It lies between the others, so after
    // its deletion the choice of a shows that the first one is taken and not the next.
    openWith({ { QStringLiteral("a"), gemmedWheel({ { 14, 50 } }) }, { QStringLiteral("b"), OwnWheel },
        { QStringLiteral("c"), gemmedWheel({ { 15, 50 } }) } });
    ASSERT_EQ(page.presets()->currentPresetName(), QStringLiteral("b"));
    page.presets()->requestDeletePresetClicked();
    ASSERT_EQ(page.questionPurpose(), DeletingPresetQuestion);
    // No ends the question without deleting, so the deletion has to be requested again before yes
    // can be answered.
    emit page.questionDialog()->discardClicked(false);
    EXPECT_TRUE(rig.pStorage->hasPreset(QStringLiteral("b")));

    page.presets()->requestDeletePresetClicked();
    emit page.questionDialog()->acceptClicked(false);
    EXPECT_FALSE(rig.pStorage->hasPreset(QStringLiteral("b")));
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("a"));
    EXPECT_EQ(tableNames(), (QStringList { QStringLiteral("a"), QStringLiteral("c") }));
}

TEST_F(SkillWheelPagePresetTest, AnEleventhPresetIsRefusedInFrontOfThePlayer)
{
    // Hunt and the numbered presets from 1 to PresetLimit - 1 make exactly PresetLimit. Hunt
    // equals the wheel, so opening changes no preset and the map can be compared unchanged later.
    TSkillWheelPresets presets { { QStringLiteral("Hunt"), OwnWheel } };
    for (int i = 1; i < PresetLimit; ++i)
        presets[QStringLiteral("Preset %1").arg(i)] = gemmedWheel({ { 14, 50 } });
    openWith(presets);
    EXPECT_FALSE(page.presets()->morePresetsPossible());
    page.presets()->requestNewPresetClicked();
    presetDialog().setNewName(QStringLiteral("Eleventh"));
    presetDialog().onOkClicked(TSkillWheelPresetManagmentDialogController::NewEmptyPreset);
    EXPECT_EQ(page.questionPurpose(), PresetRefusedNotice);
    EXPECT_EQ(rig.pStorage->getPresets(), presets);
    EXPECT_EQ(page.presets()->currentPresetName(), QStringLiteral("Hunt"));

    QSignalSpy presetData(page.presets(), &TSkillWheelPresetController::presetDataChanged);
    // Deleted in the storage, past the page's question: the page must notice the free place by
    // itself and announce it once.
    rig.pStorage->deletePreset(QStringLiteral("Preset 1"));
    EXPECT_EQ(presetData.count(), 1);
    EXPECT_TRUE(page.presets()->morePresetsPossible());
}

TEST_F(SkillWheelPagePresetTest, ThePageOfAnEndedSessionShowsNothing)
{
    openWith({ { QStringLiteral("Hunt"), OwnWheel } });
    ASSERT_EQ(page.presets()->currentPresetName(), QStringLiteral("Hunt"));
    // A tile is selected first so that the pane has something to lose; otherwise the final 0 would
    // prove nothing.
    page.board()->onGridTileSelected(14);
    QSignalSpy presetData(page.presets(), &TSkillWheelPresetController::presetDataChanged);
    page.connectToGameSession(nullptr);
    // At least one signal, since only the end state matters and the page may announce several
    // steps on the way to it.
    EXPECT_GE(presetData.count(), 1);
    EXPECT_TRUE(page.presets()->currentPresetName().isEmpty());
    EXPECT_TRUE(tableNames().isEmpty());
    EXPECT_TRUE(page.board()->skillParameters()->elements().empty());
    EXPECT_FALSE(page.presets()->isPresetDirty());
    EXPECT_FALSE(page.presets()->morePresetsPossible());
    EXPECT_EQ(page.board()->selectedTileInformation()->property("maximumSkillPoints").toInt(), 0);
}

} // namespace
} // namespace skillwheel
