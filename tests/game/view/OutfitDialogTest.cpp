/*
 * Checks the outfit dialog from its list models up to the actions it publishes. The model tests
 * fill a model or sort proxy directly and read the rows back through roles. The fixture tests put
 * a request into a storage served by a mocked session, let the controller read it, and then look
 * at its lists, its selection, the captured actions or the storage. A string clipboard and a few
 * hand-made appearances stand in for the system clipboard and the game's assets. Opening a second
 * request switches the mode of the same controller.
 */
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceType.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/view/outfits/OutfitDialogModels.h"
#include "game/view/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "support/TMockGameSession.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::OutfitGenderFemale;
using dravo::game::OutfitGenderMale;
using dravo::game::OutfitGenderUnknown;
using dravo::game::OutfitTypeOwned;
using dravo::game::OutfitTypeStoreSold;
using dravo::game::OutfitTypeUnavailableGoldenOutfit;
using dravo::game::OutfitTypeUnavailableTokenOutfit;
using dravo::game::TBossSkinData;
using dravo::game::TBossSkinSortProxyModel;
using dravo::game::TCustomiseCharacterModel;
using dravo::game::TCustomiseCharacterOutfitData;
using dravo::game::TCustomizeCharacterSortProxyModel;
using dravo::game::TOutfitDialogStorage;
using dravo::game::TOutfitPresetsModel;
using dravo::game::TSelectOutfitDialogController;
using dravo::game::TSelectOutfitDialogData;
using dravo::qmlcomponents::TOutfitColorQmlType;
using dravo::qmlcomponents::TOutfitPresetQmlType;

// The clipboard as a string the test reads and writes.
class TOutfitTestClipboard : public ::shared::TClipboardHelper {
public:
    // Nothing reaches the system clipboard, so a test can plant damaged text in m_Text and no
    // other program can disturb the result.
    void setTextInClipboard(const QString &text) override { m_Text = text; }
    QString getTextFromClipboard() override { return m_Text; }

    QString m_Text;
};

// Fills just the fields the sort and the filters look at. The id is narrowed to 16 bits, so it has
// to stay within 0 to 65535.
TCustomiseCharacterOutfitData outfitEntry(int id, const QString &name, int type)
{
    TCustomiseCharacterOutfitData entry;
    entry.outfitId = static_cast<std::uint16_t>(id);
    entry.name = name;
    entry.type = type;
    return entry;
}

// Reads the ids row by row through the model interface. Given a proxy, the result shows its sort
// order and its filter at once: a hidden row is missing, a moved one changes place.
std::vector<int> proxyIds(const QAbstractItemModel &model)
{
    std::vector<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.data(model.index(row, 0), TCustomiseCharacterModel::OutfitIdRole).toInt());
    return ids;
}

// Builds the JSON through the preset type itself, so the layout is the one that type writes and no
// test has to spell out its keys. An id of 0 stands for no mount or no summon.
QJsonObject presetJson(const QString &name, int outfitId, int mountId, int summonId)
{
    TOutfitPresetQmlType preset;
    preset.setName(name);
    preset.setOutfitID(outfitId);
    preset.setMountID(mountId);
    preset.setSummonID(summonId);
    return preset.toJsonObject();
}

// The ids are chosen so that sorting by id alone would fail: 300 must come before 20 because it is
// owned, and 20 before 9 because golden outfits precede token ones. Type 7 belongs to none of the
// named groups and lands behind the token outfit, ahead of the store outfit 5.
TEST(OutfitDialogModelsTest, OutfitsSortOwnedFirstThenGoldenTokenAndStoreEachById)
{
    TCustomizeCharacterSortProxyModel proxy;
    proxy.sourceList().setElements(
        { outfitEntry(5, "Sold", OutfitTypeStoreSold), outfitEntry(300, "Owned", OutfitTypeOwned),
            outfitEntry(40, "Gold B", OutfitTypeUnavailableGoldenOutfit),
            outfitEntry(20, "Gold A", OutfitTypeUnavailableGoldenOutfit),
            outfitEntry(9, "Token", OutfitTypeUnavailableTokenOutfit), outfitEntry(1, "Unknown type", 7),
            outfitEntry(2, "Owned too", OutfitTypeOwned) });
    EXPECT_EQ(proxyIds(proxy), (std::vector<int> { 2, 300, 20, 40, 9, 1, 5 }));
}

TEST(OutfitDialogModelsTest, OutfitFiltersCombineAndLeaveTheOwnedCountAlone)
{
    TCustomizeCharacterSortProxyModel proxy;
    proxy.sourceList().setElements(
        { outfitEntry(1, "Citizen", OutfitTypeOwned), outfitEntry(2, "Hunter", OutfitTypeOwned),
            outfitEntry(3, "Citizen of the Store", OutfitTypeStoreSold) });
    // The count is taken with no filter set, as the value to compare with once the filters hide
    // rows.
    EXPECT_EQ(proxy.numberOfOwnedOutfits(), 2);

    // The name filter ignores case and matches part of a name, so it keeps "Citizen" and "Citizen
    // of the Store" and drops "Hunter".
    proxy.setOutfitNameFilter("CITIZEN");
    EXPECT_EQ(proxyIds(proxy), (std::vector<int> { 1, 3 }));
    // Both filters must hold together: of the rows 1 and 3 left by the name, 3 is a store outfit
    // and goes as well.
    proxy.setShowOnlyOwnOutfits(true);
    EXPECT_EQ(proxyIds(proxy), (std::vector<int> { 1 }));
    // One row is visible here, yet two outfits are owned. The number describes the source list,
    // not what the filters let through.
    EXPECT_EQ(proxy.numberOfOwnedOutfits(), 2);

    // Resetting has to clear both filters and bring the hidden rows back at once, without the
    // elements being set again.
    proxy.resetFilter();
    EXPECT_FALSE(proxy.showOnlyOwnOutfits());
    EXPECT_TRUE(proxy.outfitNameFilter().isEmpty());
    EXPECT_EQ(proxyIds(proxy), (std::vector<int> { 1, 2, 3 }));
}

TEST(OutfitDialogModelsTest, RolesAndRowCountNotices)
{
    TCustomiseCharacterModel model;
    // The spy is attached before the elements are set, because it records only signals emitted
    // during its lifetime.
    QSignalSpy counted(&model, &TCustomiseCharacterModel::rowCountChanged);
    TCustomiseCharacterOutfitData entry = outfitEntry(130, "Citizen", OutfitTypeStoreSold);
    // The add-ons are a bit mask: 1 is the first and 2 the second. The value 2 therefore has to
    // read as false for the first role and true for the second.
    entry.addOns = 2;
    entry.offerId = 77;
    entry.gender = OutfitGenderMale;
    entry.otherGenderId = 140;
    model.setElements({ entry });
    EXPECT_EQ(counted.count(), 1);
    // Qt::UserRole is 256, so 257 is the first custom role and 266 the tenth. QML finds the values
    // by these names, and a changed spelling would break its bindings without a compile error.
    EXPECT_EQ(model.roleNames().value(257), "outfitID");
    EXPECT_EQ(model.roleNames().value(266), "otherGenderOutfitID");
    const QModelIndex row = model.index(0);
    EXPECT_FALSE(model.data(row, TCustomiseCharacterModel::FirstAddOnRole).toBool());
    EXPECT_TRUE(model.data(row, TCustomiseCharacterModel::SecondAddOnRole).toBool());
    EXPECT_EQ(model.data(row, TCustomiseCharacterModel::OutfitTypeRole).toInt(), OutfitTypeStoreSold);
    EXPECT_EQ(model.data(row, TCustomiseCharacterModel::OfferIdRole).toUInt(), 77U);
    EXPECT_EQ(model.data(row, TCustomiseCharacterModel::OtherGenderOutfitIdRole).toInt(), 140);
    // An unknown role and a row past the single element both have to give an invalid QVariant, not
    // a default value that could pass for data.
    EXPECT_FALSE(model.data(row, Qt::UserRole + 40).isValid());
    EXPECT_FALSE(model.data(model.index(1), TCustomiseCharacterModel::OutfitIdRole).isValid());

    TOutfitPresetsModel presets;
    // The first preset lacks the ownership key and must read as not owned. The second shows that
    // the flag is passed on when it is there.
    presets.setElements({ QJsonObject { { "name", "No key" } },
        QJsonObject { { "name", "Owned" }, { "everythingOwned", true } } });
    EXPECT_FALSE(presets.data(presets.index(0), TOutfitPresetsModel::EverythingOwnedRole).toBool());
    EXPECT_TRUE(presets.data(presets.index(1), TOutfitPresetsModel::EverythingOwnedRole).toBool());
}

// Comparing code units puts capitals before small letters: M is 77, Z is 90 and a is 97. A sort
// that ignored case would put "apprentice" first.
TEST(OutfitDialogModelsTest, BossSkinsSortByCodeUnitAndFilterByName)
{
    TBossSkinSortProxyModel proxy;
    auto skin = [](const QString &name, std::uint32_t race) {
        TBossSkinData data;
        data.name = name;
        data.race = race;
        data.outfit.colors.head = 200;
        return data;
    };
    proxy.sourceList().setElements({ skin("apprentice", 1), skin("Zulu", 2), skin("Mage", 3) });
    // The proxy is captured by reference, so each call lists the rows as they stand at that
    // moment, after any filter change.
    auto names = [&proxy] {
        QStringList list;
        for (int row = 0; row < proxy.rowCount(); ++row)
            list.append(
                proxy.data(proxy.index(row, 0), dravo::game::TBossSkinModel::OutfitNameRole).toString());
        return list;
    };
    EXPECT_EQ(names(), (QStringList { "Mage", "Zulu", "apprentice" }));
    // The capital A also finds the small letter in "Mage" and "apprentice". "Zulu" has none and
    // disappears, while the order of the rest stays.
    proxy.setOutfitNameFilter("A");
    EXPECT_EQ(names(), (QStringList { "Mage", "apprentice" }));
    // A colour index the palette does not have is drawn white.
    EXPECT_EQ(proxy.data(proxy.index(0, 0), dravo::game::TBossSkinModel::HeadColorRole).value<QColor>(),
        QColor(Qt::white));
    proxy.resetFilter();
    EXPECT_EQ(proxy.rowCount(), 3);
}

// Outfit appearances: `layers` above 1 carries a colour mask, and a moving
// pattern `patternHeight` rows high has patternHeight - 1 add-ons.
std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> outfitLooks(
    std::initializer_list<std::tuple<std::uint16_t, std::uint32_t, std::uint32_t>> outfits)
{
    // The manager starts with an empty spritesheet mapping. The tests ask for layers and patterns,
    // which are set by hand below, and need no sprites.
    auto pManager = std::make_shared<dravo::appearances::TAppearancesManager>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    for (const auto &[id, layers, patternHeight] : outfits) {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OUTFIT;
        dravo::appearances::TFrameGroup group;
        group.m_Layers = layers;
        group.m_PatternHeight = patternHeight;
        // Idle and moving get the same group, so the answer does not depend on which of the two is
        // asked for layers or pattern height.
        type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_IDLE] = group;
        type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_MOVING] = group;
        pManager->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OUTFIT, id, type);
    }
    return std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(pManager, nullptr, 0);
}

// Holds a controller wired to a mocked session and collects what it publishes. A test usually
// builds a request, changes it if needed, passes it to open() and then acts on m_Controller.
class SelectOutfitDialogTest : public ::testing::Test {
protected:
    SelectOutfitDialogTest()
    {
        // Set before the controller is connected, so the storage is there whenever the controller
        // asks for it. Without this default the mock would return an empty pointer.
        ON_CALL(*m_pSession, getOutfitDialogStorage()).WillByDefault(::testing::Return(m_pStorage));
        m_Controller.connectToGameSession(m_pSession);
        QObject::connect(&m_Controller, &TSelectOutfitDialogController::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    }

    // A request for the character's own outfit: Citizen 130/140 as a gender
    // pair, a Hunter 150 of no pair, a store outfit and an owned mount.
    std::shared_ptr<TSelectOutfitDialogData> makeRequest(int mode = TSelectOutfitDialogData::SelectOutfit)
    {
        // The request carries the values for every mode at once, hireling and socket included. A
        // test can change the mode alone and see which of them reach the action.
        auto pRequest = std::make_shared<TSelectOutfitDialogData>();
        pRequest->dialogMode = mode;
        pRequest->outfitId = 130;
        // The order is head, torso, legs, detail. The head colour 200 is out of range on purpose,
        // while 133 sits on the edge and is still accepted.
        pRequest->outfitColors = { 200, 133, 5, 0 };
        pRequest->addOns = 3;
        pRequest->mountId = 400;
        pRequest->mountColors = { 1, 2, 3, 4 };
        // The first id of a pair is the male form and the second the female one, so 130 reads as
        // male and 140 as female.
        pRequest->genderPairs = { { 130, 140 } };
        // The third value is the store offer: 12 for the store outfit, 0 for the owned ones.
        pRequest->outfits = { { 130, "Citizen", 0, 0, OutfitTypeOwned },
            { 140, "Citizen", 0, 0, OutfitTypeOwned }, { 150, "Hunter", 0, 0, OutfitTypeOwned },
            { 160, "Noble", 12, 0, OutfitTypeStoreSold } };
        // One mount is owned and one is not, and the only summon is a store item. The preset tests
        // rely on this mix to tell owned presets from incomplete ones.
        pRequest->mounts = { { 400, "Horse", 0, OutfitTypeOwned }, { 401, "Bear", 13, OutfitTypeStoreSold } };
        pRequest->summons = { { 500, "Familiar", 0, OutfitTypeStoreSold } };
        pRequest->hirelingId = 7;
        pRequest->socketPosition = { 100, 200, 7 };
        pRequest->socketStackPosition = 2;
        pRequest->socketObjectTypeId = 35973;
        pRequest->lookDirection = 1;
        return pRequest;
    }

    void open(std::shared_ptr<TSelectOutfitDialogData> pRequest)
    {
        // The handler takes no argument and finds the request in the storage, so the request has
        // to be stored before the call.
        m_pStorage->m_pSelectOutfitDialogData = std::move(pRequest);
        m_Controller.onShowSelectOutfitDialog();
    }

    // Gives a preset whose values differ from those of the request, so a published action shows
    // which of the two it was filled from. The caller owns the preset and lends it to the
    // controller through get().
    std::unique_ptr<TOutfitPresetQmlType> preset(int outfitId, int mountId)
    {
        auto pPreset = std::make_unique<TOutfitPresetQmlType>();
        pPreset->setOutfitID(outfitId);
        pPreset->setMountID(mountId);
        pPreset->setSummonID(500);
        // Only the second add-on is set. That must come out as the mask 2 in a player action and
        // as false and true in a hireling action.
        pPreset->setOutfitSecondAddOn(true);
        pPreset->outfitColor()->setHeadColorIndex(10);
        pPreset->outfitColor()->setDetailColorIndex(132);
        pPreset->mountColor()->setLegsColorIndex(20);
        return pPreset;
    }

    std::shared_ptr<TOutfitDialogStorage> m_pStorage = std::make_shared<TOutfitDialogStorage>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    // Has to stay declared above m_Controller. Members are initialised in order of declaration,
    // and the controller's initialiser already uses this pointer.
    std::shared_ptr<TOutfitTestClipboard> m_pClipboard = std::make_shared<TOutfitTestClipboard>();
    // Citizen 130 has both add-ons and a colour mask, its female form 140
    // one add-on and no mask; Hunter 150 is unknown to the appearances.
    TSelectOutfitDialogController m_Controller {
        outfitLooks({ { 130, 2, 3 }, { 140, 1, 2 }, { 160, 2, 3 }, { 400, 2, 1 } }), nullptr, nullptr,
        nullptr, m_pClipboard
    };
    // Published actions in the order they were emitted. Opening another request does not clear the
    // list, so the sizes checked in a test add up.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

// The four presets cover the cases for the ownership flag: all parts owned, an unowned summon, an
// unowned outfit, and an object whose name is a number and not a string.
TEST_F(SelectOutfitDialogTest, ListsTakeGendersFromThePairsAndOwnershipMarksThePresets)
{
    m_pStorage->m_CustomiseCharacterPresets = { presetJson("Mounted citizen", 140, 400, 0),
        presetJson("With familiar", 150, 400, 500), presetJson("Store noble", 160, 0, 0),
        QJsonObject { { "name", 3 } } };
    open(makeRequest());

    const auto &outfits = m_Controller.outfits().sourceList().elements();
    ASSERT_EQ(outfits.size(), 4U);
    EXPECT_EQ(outfits[0].gender, OutfitGenderMale);
    EXPECT_EQ(outfits[0].otherGenderId, 140);
    EXPECT_EQ(outfits[1].gender, OutfitGenderFemale);
    EXPECT_EQ(outfits[1].otherGenderId, 130);
    EXPECT_EQ(outfits[2].gender, OutfitGenderUnknown);
    // An outfit without a pair names itself as its other gender, so switching the gender leaves
    // the outfit as it is.
    EXPECT_EQ(outfits[2].otherGenderId, 150);
    EXPECT_EQ(outfits[3].offerId, 12U);
    // Mounts have no gender, and their field stays 0 instead of pointing back at their own id.
    EXPECT_EQ(m_Controller.mounts().sourceList().elements()[0].otherGenderId, 0);
    EXPECT_EQ(m_Controller.summons().rowCount(), 1);

    const auto &presets = m_Controller.presets().elements();
    // The malformed object still takes up a row, which keeps the rows in step with the indexes of
    // the stored list.
    ASSERT_EQ(presets.size(), 4U);
    EXPECT_TRUE(presets[0].value("everythingOwned").toBool());
    // The mount is owned but the summon is not.
    EXPECT_FALSE(presets[1].value("everythingOwned").toBool());
    EXPECT_FALSE(presets[2].value("everythingOwned").toBool());
    // An object the preset type does not take stays, without the flag.
    EXPECT_FALSE(presets[3].contains("everythingOwned"));
}

TEST_F(SelectOutfitDialogTest, ColourMasksAndAddOnsFollowTheAppearances)
{
    auto pRequest = makeRequest();
    // Each outfit claims both add-ons, so any lower number in the result comes from the
    // appearances and not from the request.
    for (auto &outfit : pRequest->outfits)
        outfit.addOns = 3;
    open(pRequest);
    const auto &outfits = m_Controller.outfits().sourceList().elements();
    // Id, add-on mask and colour mask. Outfit 130 has pattern height 3, so two add-ons and mask 3;
    // 140 has height 2, so one add-on and mask 1; 150 has no appearance and loses both add-ons and
    // colours.
    const std::tuple<int, int, bool> expected[] = { { 130, 3, true }, { 140, 1, false }, { 150, 0, false },
        { 160, 3, true } };
    for (std::size_t row = 0; row < outfits.size(); ++row) {
        const auto &[id, addOns, colourised] = expected[row];
        EXPECT_EQ(outfits[row].outfitId, id);
        EXPECT_EQ(outfits[row].addOns, addOns) << id;
        EXPECT_EQ(outfits[row].canBeColorized, colourised) << id;
    }
    // Mounts follow the same rule: 400 has two layers, while 401 has no appearance and cannot be
    // coloured.
    EXPECT_TRUE(m_Controller.mounts().sourceList().elements()[0].canBeColorized);
    EXPECT_FALSE(m_Controller.mounts().sourceList().elements()[1].canBeColorized);
}

TEST_F(SelectOutfitDialogTest, WithoutGenderPairsEveryOutfitIsItsOwnOtherGender)
{
    auto pRequest = makeRequest();
    // With no pairs the gender cannot be told, even for 130 and 140, which are a pair in the usual
    // request.
    pRequest->genderPairs.clear();
    open(pRequest);
    for (const auto &entry : m_Controller.outfits().sourceList().elements()) {
        EXPECT_EQ(entry.otherGenderId, entry.outfitId);
        EXPECT_EQ(entry.gender, OutfitGenderUnknown);
    }
}

TEST_F(SelectOutfitDialogTest, TheRequestsSelectionIsNormalisedAndModesOutsideTheTableReadAsSelectOutfit)
{
    // Mode 9 matches none of the dialog's modes and must fall back to choosing an outfit.
    open(makeRequest(9));
    EXPECT_EQ(m_Controller.dialogMode(), TSelectOutfitDialogController::SelectOutfit);
    EXPECT_EQ(m_Controller.direction(), 1);
    // The controller hands out a new preset that the caller has to delete, which is why it goes
    // straight into a unique_ptr.
    std::unique_ptr<TOutfitPresetQmlType> pSelected(m_Controller.selectedOutfitPreset());
    EXPECT_EQ(pSelected->outfitID(), 130);
    // The colour 200 is out of range and falls back to 0. It is not cut to the highest index, and
    // the torso's 133 below passes unchanged.
    EXPECT_EQ(pSelected->outfitColor()->headColorIndex(), 0);
    EXPECT_EQ(pSelected->outfitColor()->torsoColorIndex(), 133);
    EXPECT_EQ(pSelected->outfitColor()->legsColorIndex(), 5);
    EXPECT_TRUE(pSelected->outfitFirstAddOn());
    EXPECT_TRUE(pSelected->outfitSecondAddOn());
    EXPECT_EQ(pSelected->mountID(), 400);
    EXPECT_EQ(pSelected->mountColor()->detailColorIndex(), 4);
    // The request itself keeps the colours as the server sent them.
    EXPECT_EQ(m_pStorage->m_pSelectOutfitDialogData->outfitColors.head, 200);
    EXPECT_EQ(m_Controller.hsvColors().size(), 133);
}

// The arguments after the preset are the direction, whether the socket is shown, and whether the
// character is mounted. Each mode takes the ones it needs and fills the rest from its own request.
TEST_F(SelectOutfitDialogTest, EachModePublishesItsOwnActionWithThePresetsValues)
{
    open(makeRequest(TSelectOutfitDialogData::SelectOutfit));
    // Random mount is not part of the preset or of the call below. The controller keeps it and
    // adds it when the action is published.
    m_Controller.setRandomMount(true);
    m_Controller.setCharacterConfiguration(preset(150, 400).get(), 2, false, true);
    ASSERT_EQ(m_Actions.size(), 1U);
    // A cast to a reference throws std::bad_cast when the action has another type, so the wrong
    // kind of action fails the test here.
    const auto &outfit =
        dynamic_cast<const dravo::input::TGameActionSetPlayerOutfit &>(*m_Actions[0]).getValue();
    EXPECT_EQ(outfit.outfitTypeID, 150);
    EXPECT_EQ(outfit.outfitColors.head, 10);
    // The preset calls this colour detail and the action calls it feet; both mean the fourth
    // colour.
    EXPECT_EQ(outfit.outfitColors.feet, 132);
    EXPECT_EQ(outfit.addons, 2);
    EXPECT_EQ(outfit.mountTypeID, 400);
    EXPECT_EQ(outfit.mountColors.legs, 20);
    EXPECT_TRUE(outfit.mounted);
    EXPECT_EQ(outfit.summonTypeID, 500);
    EXPECT_TRUE(outfit.randomMount);

    open(makeRequest(TSelectOutfitDialogData::HirelingSelectOutfit));
    m_Controller.setCharacterConfiguration(preset(150, 400).get(), 2, false, true);
    ASSERT_EQ(m_Actions.size(), 2U);
    const auto &hireling =
        dynamic_cast<const dravo::input::TGameActionSetHirelingOutfit &>(*m_Actions[1]).getValue();
    EXPECT_EQ(hireling.outfitTypeID, 150);
    EXPECT_FALSE(hireling.firstAddon);
    EXPECT_TRUE(hireling.secondAddon);
    // The preset knows nothing of hirelings, so the id has to come from the request that opened
    // the dialog.
    EXPECT_EQ(hireling.hirelingID, 7);

    open(makeRequest(TSelectOutfitDialogData::ConfigureShowOffSocket));
    m_Controller.setCharacterConfiguration(preset(150, 400).get(), 3, true, false);
    ASSERT_EQ(m_Actions.size(), 3U);
    const auto &socket =
        dynamic_cast<const dravo::input::TGameActionSetShowOffSocketConfiguration &>(*m_Actions[2])
            .getValue();
    EXPECT_EQ(socket.socketPosition, (dravo::worldmap::TWorldMapCoordinate { 100, 200, 7 }));
    EXPECT_EQ(socket.stackPosition, 2);
    EXPECT_EQ(socket.socketObjectTypeID, 35973);
    // Not shown mounted: no mount, but its colours all the same.
    EXPECT_EQ(socket.mountTypeID, 0);
    EXPECT_EQ(socket.mountColors.legs, 20);
    // The direction is the 3 passed to the call, not the 1 the request came with.
    EXPECT_EQ(socket.lookDirection, 3);
    EXPECT_TRUE(socket.showSocket);

    // These modes publish nothing on confirmation, so the total stays at the three actions from
    // above.
    for (int mode : { 1, 2, 4, 5 }) {
        open(makeRequest(mode));
        m_Controller.setCharacterConfiguration(preset(150, 400).get(), 2, false, true);
    }
    EXPECT_EQ(m_Actions.size(), 3U);
}

TEST_F(SelectOutfitDialogTest, StoreButtonOpensTheStoreAtTheOffer)
{
    open(makeRequest());
    // Offer 12 belongs to the store outfit of the request. The id alone points to the offer, and
    // category and offer type stay at -1.
    m_Controller.onClickedOpenStoreOffer(12);
    ASSERT_EQ(m_Actions.size(), 1U);
    const auto &store = dynamic_cast<const dravo::input::TGameActionOpenStore &>(*m_Actions[0]).getValue();
    EXPECT_EQ(store.openAction, 4);
    EXPECT_EQ(store.categoryType, -1);
    EXPECT_EQ(store.offerType, -1);
    EXPECT_EQ(store.offerID, 12U);
}

TEST_F(SelectOutfitDialogTest, PresetsAreSavedRenamedAndDeletedInTheModesList)
{
    QSignalSpy changed(m_pStorage.get(), &TOutfitDialogStorage::customizeCharacterPresetsChanged);
    open(makeRequest());
    // Index 0 does not exist in an empty list. Saving there must not append, because only -1 asks
    // for a new entry.
    m_Controller.outfitPresetsSaveIndex(presetJson("Preset", 130, 400, 0), 0);
    EXPECT_TRUE(m_pStorage->m_CustomiseCharacterPresets.empty());
    EXPECT_EQ(changed.count(), 1);

    m_Controller.outfitPresetsSaveIndex(presetJson("Preset", 130, 400, 0), -1);
    m_Controller.outfitPresetsSaveIndex(presetJson("Other", 150, 0, 0), -1);
    // An index that exists replaces its entry: "Other" makes way for "Replaced" and the size stays
    // 2.
    m_Controller.outfitPresetsSaveIndex(presetJson("Replaced", 140, 0, 0), 1);
    ASSERT_EQ(m_pStorage->m_CustomiseCharacterPresets.size(), 2U);
    EXPECT_EQ(m_pStorage->m_CustomiseCharacterPresets[1].value("name").toString(), "Replaced");
    EXPECT_EQ(m_Controller.presets().rowCount(), 2);

    // Renaming works in two steps. This call fills the dialog with the current name, and the
    // signal below brings only the new text, so the controller has to remember the index in
    // between.
    m_Controller.outfitPresetsRenameIndex(0);
    EXPECT_EQ(m_Controller.renameDialog().enteredText(), "Preset");
    emit m_Controller.renameDialog().textEntered("Weekend");
    EXPECT_EQ(m_pStorage->m_CustomiseCharacterPresets[0].value("name").toString(), "Weekend");

    // Earlier saves and the rename have already emitted signals, so the check compares with the
    // count reached here.
    const int signalsBefore = changed.count();
    m_Controller.outfitPresetsDeleteIndex(5);
    EXPECT_EQ(changed.count(), signalsBefore);
    m_Controller.outfitPresetsDeleteIndex(0);
    ASSERT_EQ(m_pStorage->m_CustomiseCharacterPresets.size(), 1U);
    EXPECT_EQ(m_Controller.presets().rowCount(), 1);

    // The socket mode keeps its own list; the trying modes keep none.
    open(makeRequest(TSelectOutfitDialogData::ConfigureShowOffSocket));
    m_Controller.outfitPresetsSaveIndex(presetJson("Socket", 130, 0, 0), -1);
    EXPECT_EQ(m_pStorage->m_ConfigureShowOffSocketPresets.size(), 1U);
    open(makeRequest(TSelectOutfitDialogData::TryOutfit));
    // Saving and deleting must both be ignored while trying outfits. The character list still
    // holds its one entry, and the dialog shows no presets.
    m_Controller.outfitPresetsSaveIndex(presetJson("Tried", 130, 0, 0), -1);
    m_Controller.outfitPresetsDeleteIndex(0);
    EXPECT_EQ(m_pStorage->m_CustomiseCharacterPresets.size(), 1U);
    EXPECT_EQ(m_Controller.presets().rowCount(), 0);
}

TEST_F(SelectOutfitDialogTest, ClipboardCarriesPresetsAndColoursAndRefusesDamagedData)
{
    open(makeRequest());
    auto pPreset = preset(150, 400);
    pPreset->setName("Shared");
    m_Controller.copyToClipboard(pPreset.get());
    // The result is a plain QObject owned by the caller. Its real class tells whether the text
    // held a whole preset or just colours, hence the qobject_cast.
    std::unique_ptr<QObject> pPasted(m_Controller.createFromClipboard());
    auto *pPastedPreset = qobject_cast<TOutfitPresetQmlType *>(pPasted.get());
    ASSERT_NE(pPastedPreset, nullptr);
    EXPECT_TRUE(pPastedPreset->isEqual(pPreset.get()));

    TOutfitColorQmlType colors;
    colors.setTorsoColorIndex(77);
    m_Controller.copyToClipboard(&colors);
    // This deletes the preset pasted before, so pPastedPreset must not be used from here on.
    pPasted.reset(m_Controller.createFromClipboard());
    auto *pPastedColors = qobject_cast<TOutfitColorQmlType *>(pPasted.get());
    ASSERT_NE(pPastedColors, nullptr);
    EXPECT_EQ(pPastedColors->torsoColorIndex(), 77);

    ::shared::TClipboardHelper encoder;
    QJsonObject badColour = presetJson("Bad colour", 130, 0, 0);
    // toObject() returns a copy. The changed outfit has to be inserted again, or the bad colour
    // would never reach the encoded text.
    QJsonObject outfit = badColour.value("outfit").toObject();
    outfit.insert("color", QJsonObject { { "head", 300 }, { "torso", 0 }, { "legs", 0 }, { "detail", 0 } });
    badColour.insert("outfit", outfit);
    QJsonObject badId = presetJson("Bad id", 130, 0, 0);
    // 70000 does not fit the 16 bits of an id; cut down without a check it would turn into 4464.
    badId.insert("summon", QJsonObject { { "id", 70000 } });
    // Each text fails at a different point: no text, no base64, JSON of neither kind, a colour or
    // id out of range, a name of 61 characters, a negative colour, and 5000 letters that decode to
    // zero bytes instead of JSON.
    const QString refused[] = { QString(), QStringLiteral("not base64 at all!"),
        encoder.convertJsonObjectToBase64String(QJsonObject { { "something", "else" } }),
        encoder.convertJsonObjectToBase64String(badColour), encoder.convertJsonObjectToBase64String(badId),
        encoder.convertJsonObjectToBase64String(presetJson(QString(61, 'x'), 130, 0, 0)),
        encoder.convertJsonObjectToBase64String(
            QJsonObject { { "head", -1 }, { "torso", 0 }, { "legs", 0 }, { "detail", 0 } }),
        QString(5000, 'A') };
    for (const QString &text : refused) {
        m_pClipboard->m_Text = text;
        // The message shows the first 40 characters, enough to tell the cases apart without
        // printing the 5000-letter one in full.
        EXPECT_EQ(m_Controller.createFromClipboard(), nullptr) << text.left(40).toStdString();
    }
}

} // namespace
