/*
 * Checks that list models send dataChanged for the rows whose display may have changed. One group
 * of cases puts each record type into a bare model, changes its fields one by one and expects the
 * changed row alone to be announced. The other group uses the real models, changes a value held
 * outside the elements, such as an option, a leader or a table, and expects each row to be
 * announced. Every case is a stored function that builds its own model when the parameterised test
 * runs it, so cases share no state.
 */
#include "AggregateFields.h"
#include "authentication/login/TDuePaymentInformation.h"
#include "authentication/view/accountcreation/TWorldSelectionSortProxyModel.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "bossbestiary/view/TBossSlotsDialogController.h"
#include "bossbestiary/view/TBosscodexDialogController.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/hud/TQmlCreatureOtherIconEntry.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/characterinfo/TItemInformation.h"
#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/view/analytics/TPartyHuntWidgetController.h"
#include "cyclopedia/view/characterinfo/CharacterInfoListModels.h"
#include "cyclopedia/view/houses/THousesModel.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "friends/values/TAccountBadge.h"
#include "friends/values/TAccountCharacterListEntry.h"
#include "friends/values/TBlacklist.h"
#include "friends/values/TFriendList.h"
#include "friends/values/TInviteList.h"
#include "friends/values/TVisibilitySetting.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/view/outfits/OutfitDialogModels.h"
#include "highscores/values/THighscoreEntry.h"
#include "highscores/view/HighscoresModels.h"
#include "imbuing/storage/ImbuingRecords.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "prey/storage/PreyTypes.h"
#include "prey/view/TPreyRenderInfo.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "skillwheel/values/SkillWheelRecords.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/ModListModels.h"
#include "skillwheel/view/SkillWheelInfoModels.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "store/view/TCurrentBalancesModel.h"
#include "teamfinder/values/TeamFinderRecords.h"
#include "teamfinder/view/assemble/AssembleTeamModels.h"
#include "teamfinder/view/join/TeamsListModels.h"
#include "trade/view/CharacterTradeModels.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// A coordinate is a class of its own, not a record.
template<>
void dravo::test::changeValue(dravo::worldmap::TWorldMapCoordinate &coordinate)
{
    // A specialisation has to be declared before anything in this file would instantiate the
    // general template for the same type, so it stands ahead of the tests.
    ++coordinate.x;
}

// Lists diff their rows: a replacement announces only the rows whose element
// differs, by the element's equality. A field that equality leaves out, or
// state outside the element that a role reads and that changes without its
// own announcement, leaves a row showing what it showed before.
namespace {

using dravo::test::changeValue;
using dravo::test::FieldCount;
using dravo::test::fieldsOf;

// The rows the spied model announced as changed, each once.
std::set<int> announcedRows(const QSignalSpy &changed)
{
    // A set, so that a row covered by two overlapping signals still counts once.
    std::set<int> rows;
    // Each entry holds the arguments of one dataChanged signal: the first index, the last index
    // and the roles, which are not looked at. A model reset sends no such signal and so leaves the
    // result empty.
    for (const QList<QVariant> &arguments : changed) {
        const auto first = arguments.at(0).value<QModelIndex>();
        const auto last = arguments.at(1).value<QModelIndex>();
        // Both ends belong to the range: a signal from row 1 to row 1 gives { 1 }, one from 0 to 2
        // gives { 0, 1, 2 }.
        for (int row = first.row(); row <= last.row(); ++row)
            rows.insert(row);
    }
    return rows;
}

// The rows of a list over the element, showing nothing: what a row shows is
// the model's, whether it shows again is the element's equality.
template<typename TElement>
class TElementRows : public dravo::shared::TSimpleVectorAbstractListModel<TElement> {
public:
    QHash<int, QByteArray> roleNames() const override { return { { Qt::UserRole + 1, "row" } }; }

protected:
    // With no data behind any role, the outcome depends on the comparison of elements alone.
    QVariant elementData(const TElement &, int) const override { return QVariant(); }
};

// Three rows of one element; each field of the middle row changed in turn
// must announce that row and only that row.
template<typename TElement, std::size_t... Index>
void expectEachFieldAnnounced(const TElement &element, std::index_sequence<Index...>)
{
    TElementRows<TElement> model;
    // The equal rows on either side are there to catch an announcement that reaches too far.
    model.setElements({ element, element, element });
    // The index arrives as a std::integral_constant, so its value is part of the type and can
    // serve as the template argument of std::get.
    const auto changeField = [&](auto index) {
        // A fresh copy for each field, so that just one field differs from the original.
        TElement changed = element;
        // The tuple is a temporary, but it holds references, so the change lands in the copy
        // itself.
        changeValue(std::get<decltype(index)::value>(fieldsOf(changed)));
        // Created after the first rows are in place, so it records only what the replacements
        // below cause.
        QSignalSpy announced(&model, &QAbstractItemModel::dataChanged);
        model.setElements({ element, changed, element });
        // An empty set here means that the element's equality does not see this field. The message
        // gives the field's index in declaration order, counted from 0.
        EXPECT_EQ(announcedRows(announced), std::set<int> { 1 })
            << "field " << decltype(index)::value << " of " << FieldCount<TElement>;
        // Back to equal rows before the next field. Without this, the next replacement would also
        // undo the previous change, and the row would be announced even if equality ignored the
        // field under test.
        model.setElements({ element, element, element });
    };
    (changeField(std::integral_constant<std::size_t, Index> {}), ...);
}

// Builds the check without running it. A caller passes an element of its own when a default one
// would hide a field, as the gem case does with its flags.
template<typename TElement>
std::function<void()> eachField(TElement element = {})
{
    // Captured by value, because the function runs long after this call has returned.
    return
        [element] { expectEachFieldAnnounced(element, std::make_index_sequence<FieldCount<TElement>> {}); };
}

// A model with rows, one thing outside its elements changed: every row must
// be announced.
template<typename TModel>
void expectEveryRowAnnounced(TModel &model, const std::function<void()> &change)
{
    // The spy must exist before the change, as the signals are expected during the call to
    // change().
    QSignalSpy announced(&model, &QAbstractItemModel::dataChanged);
    change();
    std::set<int> rows;
    // The expected set is every row from 0 to rowCount() - 1, read after the change.
    for (int row = 0; row < model.rowCount(); ++row)
        rows.insert(row);
    // With no rows both sets would be empty and the comparison would pass without showing
    // anything.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(announcedRows(announced), rows);
}

// One parameter of the suite. The name also becomes part of the test's name, so it must be unique
// and consist of letters, digits or underscores.
struct TNotificationCase {
    const char *name;
    std::function<void()> expectAnnounced;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TNotificationCase &notificationCase, std::ostream *pStream)
{
    *pStream << notificationCase.name;
}

class RowNotificationTest : public ::testing::TestWithParam<TNotificationCase> { };

TEST_P(RowNotificationTest, AChangeARowShowsAnnouncesTheRow)
{
    GetParam().expectAnnounced();
}

// A friend entry is an account character with a group: the character's
// fields have their own row, the group is changed here.
std::function<void()> friendGroup()
{
    // Guards the hand-written case below: a third field would make the count 3 and stop the build
    // until it is handled here.
    static_assert(FieldCount<dravo::friends::TFriendList::TFriendEntry> == 2,
        "a friend entry holds more than the account character and the group: change the new field here");
    return [] {
        TElementRows<dravo::friends::TFriendList::TFriendEntry> model;
        const dravo::friends::TFriendList::TFriendEntry entry;
        model.setElements({ entry });
        // Only the group differs between the two entries, so an announcement can come from nothing
        // else.
        auto changed = entry;
        changeValue(changed.friendGroup);
        QSignalSpy announced(&model, &QAbstractItemModel::dataChanged);
        model.setElements({ changed });
        EXPECT_EQ(announcedRows(announced), std::set<int> { 0 });
    };
}

std::function<void()> itemSummaryLootColouring()
{
    return [] {
        const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
        dravo::cyclopedia::TItemSummaryModel model(pOptions);
        dravo::cyclopedia::TItemInformation valuable;
        // Gives the first row a loot class to colour; the second row keeps the default and must be
        // announced all the same.
        valuable.m_LootValueClass = 3;
        model.setElements({ valuable, dravo::cyclopedia::TItemInformation {} });
        const int style = pOptions->getColorizeLootStyle();
        // Picks a style that differs from the current one: 1 becomes 2, anything else becomes 1.
        // Setting the same style again would be no change to announce.
        expectEveryRowAnnounced(model, [&] { pOptions->setColorizeLootStyle(style == 1 ? 2 : 1); });
        const QModelIndex first = model.index(0);
        // Reads the role after the change as well: the first row's source must be empty exactly
        // when the style now set is not 1. This ties the announcement to what the row really
        // shows.
        EXPECT_EQ(model.data(first, dravo::cyclopedia::TItemSummaryModel::LootValueSourceUnderRole)
                      .toString()
                      .isEmpty(),
            pOptions->getColorizeLootStyle() != 1);
    };
}

std::function<void()> partyHuntLeader()
{
    return [] {
        dravo::cyclopedia::TPartyHuntMembersListModel model;
        dravo::cyclopedia::TPartyMemberData member;
        // The id matches the leader set below, so the first row is the leader's. The second row is
        // not, yet it is expected to be announced too.
        member.m_characterID = 7;
        model.setElements({ member, dravo::cyclopedia::TPartyMemberData {} });
        expectEveryRowAnnounced(model, [&] { model.setPartyLeaderID(7); });
    };
}

std::function<void()> presetPoints()
{
    return [] {
        skillwheel::TPresetInfoModel model;
        model.setElements({ skillwheel::TPresetInfo {} });
        expectEveryRowAnnounced(model, [&] { model.setTotalSkillPoints(12); });
    };
}

std::function<void()> bossesTables(bool requirements)
{
    // The flag is captured by value and selects which of the two tables is handed over, so both
    // cases share one set-up.
    return [requirements] {
        dravo::bossbestiary::TBossesModel model;
        model.setElements({ dravo::bossbestiary::TBosscodexEntry {} });
        dravo::bossbestiary::TBosscodexCategoryTable table {};
        // The braces set all cells to zero; this one makes the table differ from an all-zero one.
        table[0][0] = 5;
        expectEveryRowAnnounced(model, [&] {
            if (requirements)
                model.setUnlockKillRequirements(table);
            else
                model.setBossPointsGranted(table);
        });
    };
}

std::function<void()> assignableBossPoints()
{
    return [] {
        dravo::bossbestiary::TAssignableBossModel model;
        model.setElements({ dravo::bossbestiary::TAssignableBoss {} });
        dravo::bossbestiary::TBosscodexCategoryTable points {};
        // As with the bosses, a single non-zero cell makes the table differ from an all-zero one.
        points[0][0] = 10;
        expectEveryRowAnnounced(model, [&] { model.setBossPointsGranted(points); });
    };
}

std::function<void()> teamLeader()
{
    return [] {
        dravo::teamfinder::TTeamMembersModel model;
        dravo::teamfinder::TTeamMember member;
        member.characterId = 1;
        // The same name is set as leader below, so this row is one whose look depends on the
        // leader.
        member.name = QStringLiteral("Ana");
        model.setMembers({ member });
        expectEveryRowAnnounced(model, [&] { model.setLeaderName(QStringLiteral("Ana")); });
    };
}

std::function<void()> teamsOwnCharacter()
{
    return [] {
        dravo::teamfinder::TTeamsListModel model;
        dravo::teamfinder::TTeamData team;
        team.teamId = 1;
        // Equal to the own character's name set below, so the team is led by the own character.
        team.leaderName = QStringLiteral("Ana");
        model.setItems({ team });
        expectEveryRowAnnounced(model, [&] { model.setOwnCharacterName(QStringLiteral("Ana")); });
    };
}

// Each of the values a model was handed besides its elements, changed in turn.
template<typename TContext, std::size_t... Index>
void changeEachInTurn(const TContext &context, const std::function<void(const TContext &)> &handOver,
    std::index_sequence<Index...>)
{
    // Works like the field check for elements, but on the tuple of values a model receives through
    // its setter.
    const auto changeOne = [&](auto index) {
        TContext changed = context;
        changeValue(std::get<decltype(index)::value>(changed));
        // handOver does the checking, so the trace is what tells in a failure which value had been
        // changed.
        SCOPED_TRACE(testing::Message() << "value " << decltype(index)::value);
        handOver(changed);
        // Handing the plain context over again is itself a change that must announce the rows, and
        // it makes the next value start from the same base. Four values thus give eight
        // hand-overs.
        handOver(context);
    };
    (changeOne(std::integral_constant<std::size_t, Index> {}), ...);
}

std::function<void()> housesStates(bool limits)
{
    return [limits] {
        dravo::cyclopedia::THousesModel model;
        model.setElements({ dravo::cyclopedia::THouseInformation {} });
        dravo::cyclopedia::TCharacterHousesInfo houses;
        // Changes the record as a whole, so that it differs from the default one; the same is done
        // for the limits.
        changeValue(houses);
        dravo::cyclopedia::THousesLimits housesLimits;
        changeValue(housesLimits);
        expectEveryRowAnnounced(model, [&] {
            if (limits)
                model.setHousesLimits(housesLimits);
            else
                model.setCharacterHousesInfo(houses);
        });
    };
}

std::function<void()> gemContext()
{
    return [] {
        skillwheel::TInventoryGemListModel model;
        // The same gem as in the InventoryGem case, with its flags set, so that the parts
        // depending on them come into play.
        model.setElements({ skillwheel::gems::TInventoryGem { 1, false, 0, 2, 3, true, 4, true } });
        using TContext = std::tuple<std::optional<skillwheel::TSkillWheelData>, skillwheel::TSocketedGems,
            std::vector<dravo::appearances::TAppearanceType>, skillwheel::TModGrades>;
        // The skill wheel data is present at the start, so changing the first value empties the
        // optional, and changing the third adds one entry to an empty list.
        const TContext context { skillwheel::TSkillWheelData {}, {}, {}, {} };
        // Each hand-over sets all four values at once and checks the rows itself, so it can be
        // used for the first one as well as for the changes.
        const auto handOver = [&](const TContext &values) {
            expectEveryRowAnnounced(model, [&] {
                model.setGemContext(
                    std::get<0>(values), std::get<1>(values), std::get<2>(values), std::get<3>(values));
            });
        };
        // Brings the model from its initial state to the plain context, so that the first change
        // below differs from it in one value only.
        handOver(context);
        // TContext is named because a lambda cannot be deduced as a std::function parameter; the
        // indexes are still deduced from the sequence.
        changeEachInTurn<TContext>(context, handOver, std::make_index_sequence<4> {});
    };
}

std::function<void()> modContext()
{
    return [] {
        skillwheel::TModListModel model;
        model.setElements({ skillwheel::TMod {} });
        using TContext = std::tuple<skillwheel::TModGrades, skillwheel::TSkillWheelData>;
        // The tuple's default constructor value-initialises both parts.
        const TContext context;
        // No plain context is handed over first, so the first changed value is compared with the
        // state of a newly made model.
        changeEachInTurn<TContext>(
            context,
            [&](const TContext &values) {
                expectEveryRowAnnounced(
                    model, [&] { model.updateModContext(std::get<0>(values), std::get<1>(values)); });
            },
            std::make_index_sequence<2> {});
    };
}

// The calls in this list only build functions; models and elements' rows come into being when a
// test runs. Helpers with a flag appear twice, once for each setter they can call. A new record
// type needs one more eachField line, and a value kept outside the elements needs a function of
// its own like those above. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(Lists, RowNotificationTest,
    ::testing::Values(TNotificationCase { "AccountBadge", eachField<dravo::friends::TAccountBadge>() },
        TNotificationCase { "CreatureOtherIcon", eachField<dravo::creatures::TQmlCreatureOtherIconEntry>() },
        // The second basic mod and the supreme mod count, and show, only with
        // their flags set.
        TNotificationCase {
            "InventoryGem", eachField(skillwheel::gems::TInventoryGem { 1, false, 0, 2, 3, true, 4, true }) },
        TNotificationCase { "PerkInfo", eachField<skillwheel::TEffectInfo>() },
        TNotificationCase { "PresetInfo", eachField<skillwheel::TPresetInfo>() },
        TNotificationCase { "SkillWheelTile", eachField<skillwheel::TSkillWheelTileQMLInfo>() },
        TNotificationCase { "SkillWheelCorner", eachField<skillwheel::TSkillWheelCornerQMLInfo>() },
        TNotificationCase { "Mod", eachField<skillwheel::TMod>() },
        TNotificationCase { "ImbuedObject", eachField<dravo::imbuing::TImbuedObjectInformation>() },
        TNotificationCase { "PlayerOutfit", eachField<dravo::cyclopedia::TCharacterInfoPlayerOutfitData>() },
        TNotificationCase { "Mount", eachField<dravo::cyclopedia::TCharacterInfoMountData>() },
        TNotificationCase { "SummonSkin", eachField<dravo::cyclopedia::TCharacterInfoSummonSkinData>() },
        TNotificationCase { "ItemSummary", eachField<dravo::cyclopedia::TItemInformation>() },
        TNotificationCase { "NameAndCount", eachField<dravo::cyclopedia::TNameAndCount>() },
        TNotificationCase { "HouseItem", eachField<dravo::cyclopedia::THouseItem>() },
        TNotificationCase { "CharacterTitle", eachField<dravo::cyclopedia::TCharacterTitle>() },
        TNotificationCase { "House", eachField<dravo::cyclopedia::THouseInformation>() },
        TNotificationCase { "PartyMember", eachField<dravo::cyclopedia::TPartyMemberData>() },
        TNotificationCase { "AccountCharacter", eachField<dravo::friends::TAccountCharacterListEntry>() },
        TNotificationCase { "FriendGroup", friendGroup() },
        TNotificationCase { "Invite", eachField<dravo::friends::TInviteList::TInviteListEntry>() },
        TNotificationCase { "Blacklisted", eachField<dravo::friends::TBlacklist::TBlacklistEntry>() },
        TNotificationCase { "VisibilitySetting", eachField<dravo::friends::TVisibilitySetting>() },
        TNotificationCase { "CustomiseOutfit", eachField<dravo::game::TCustomiseCharacterOutfitData>() },
        TNotificationCase { "BossSkin", eachField<dravo::game::TBossSkinData>() },
        TNotificationCase { "HuntingTaskRace", eachField<dravo::prey::TPreyHuntingTaskRaceInfo>() },
        TNotificationCase { "PreyMonster", eachField<dravo::prey::TPreyMonsterInformation>() },
        TNotificationCase { "BestiarySelection", eachField<dravo::prey::TBestiarySelectionInfo>() },
        TNotificationCase {
            "ForgeHistory", eachField<dravo::exaltation::TExaltationStorage::THistoryEntry>() },
        TNotificationCase { "Activity", eachField<dravo::teamfinder::TActivity>() },
        TNotificationCase { "TeamMember", eachField<dravo::teamfinder::TTeamMember>() },
        TNotificationCase { "Team", eachField<dravo::teamfinder::TTeamData>() },
        TNotificationCase { "HighlightItem", eachField<dravo::trade::THighlightItem>() },
        TNotificationCase { "TextualHighlight", eachField<dravo::trade::TTextualHighlight>() },
        TNotificationCase {
            "CharacterTradeNotification", eachField<dravo::trade::TCharacterTradeNotification>() },
        TNotificationCase { "DuePayment", eachField<dravo::trade::TDuePaymentInformation>() },
        TNotificationCase { "AssignableBoss", eachField<dravo::bossbestiary::TAssignableBoss>() },
        TNotificationCase { "Boss", eachField<dravo::bossbestiary::TBosscodexEntry>() },
        TNotificationCase { "World", eachField<dravo::authentication::WorldData>() },
        TNotificationCase { "Highscore", eachField<dravo::highscores::THighscoreEntry>() },
        TNotificationCase { "WorldType", eachField<dravo::highscores::TWorldTypeRow>() },
        TNotificationCase { "CurrentBalance", eachField<dravo::store::TCurrentBalance>() },
        TNotificationCase { "ItemSummaryLootColouring", itemSummaryLootColouring() },
        TNotificationCase { "PartyHuntLeader", partyHuntLeader() },
        TNotificationCase { "PresetSkillPoints", presetPoints() },
        TNotificationCase { "BossKillRequirements", bossesTables(true) },
        TNotificationCase { "BossPointsGranted", bossesTables(false) },
        TNotificationCase { "AssignableBossPoints", assignableBossPoints() },
        TNotificationCase { "TeamLeader", teamLeader() },
        TNotificationCase { "TeamsOwnCharacter", teamsOwnCharacter() },
        TNotificationCase { "HousesCharacterHouses", housesStates(false) },
        TNotificationCase { "HousesLimits", housesStates(true) },
        TNotificationCase { "GemAtelierContext", gemContext() },
        TNotificationCase { "FragmentWorkshopContext", modContext() }),
    [](const ::testing::TestParamInfo<TNotificationCase> &info) { return std::string(info.param.name); });

} // namespace
