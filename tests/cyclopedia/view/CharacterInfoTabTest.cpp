/*
 * Exercises the character information tab of the cyclopedia and the QML-facing models behind it:
 * categories, paging, kept answers, titles, items, store purchases, combat values and
 * achievements. The fixture wires a mocked session to a real storage and real protocol handlers;
 * requests are caught at the handlers' send signals and kept as text in one list, while server
 * answers are played by calling the storage's setters directly. A typical test shows a page, feeds
 * an answer, then compares the tab's objects or the recorded requests, clearing the list first
 * where only the next step counts. Tests of single QML data classes and proxies build their
 * records by hand and need no session.
 */
#include "assets/staticdata/TStaticContentInformation.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "cyclopedia/view/characterinfo/CharacterInfoListModels.h"
#include "cyclopedia/view/characterinfo/CharacterInfoQmlData.h"
#include "cyclopedia/view/characterinfo/TAchievementInfoController.h"
#include "cyclopedia/view/characterinfo/TCharacterInfoDialogController.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TCombatPlayerStatisticsProvider.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/account/TAccountBadgesModel.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "support/TMockGameSession.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace dravo::cyclopedia;
using EDataType = ECharacterInfoDataType;
using Controller = TCharacterInfoDialogController;

// Every text id stands for itself.
class TIdTranslator : public QTranslator {
public:
    // Context, disambiguation and plural count are ignored, so an expectation can name the bare
    // text id, such as charinfo_error_no_data, and does not depend on any language file.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(sourceText);
    }
    // A QTranslator without a loaded file reports itself empty, and Qt refuses to install an empty
    // translator. Without this override the ids would never pass through translate.
    bool isEmpty() const override { return false; }
};

// Reads one property from each object through the meta-object system, as QML would. A property
// that does not exist yields an invalid QVariant and so an empty string, which means a misspelt
// name shows up as a failed comparison and not as a crash. The pointers must not be null.
std::vector<QString> namesOf(const QList<QObject *> &objects, const char *pProperty = "name")
{
    std::vector<QString> names;
    for (const QObject *pObject : objects)
        names.push_back(pObject->property(pProperty).toString());
    return names;
}

// Collects one role from column 0 of the top-level rows, in the order the model presents them.
// Given a proxy it therefore shows the effect of both filter and sorting.
std::vector<QString> rowsOf(const QAbstractItemModel &model, int role)
{
    std::vector<QString> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.index(row, 0).data(role).toString());
    return rows;
}

// The tab with the real storage and cyclopedia handler behind a mocked
// session; every character information request it sends is kept as
// "type", or "type entries page" for a paged one.
class CharacterInfoTabTest : public testing::Test {
protected:
    // Runs once per suite, before its first test, and again for a suite whose fixture derives from
    // this one. The catalogue holds two names that differ only in case, alpha and Alpha, both of
    // grade 2, so that the ordering rules for names and grades can be told apart.
    static void SetUpTestSuite()
    {
        TStaticContentInformation information;
        information.m_Achievements = { { 1, 1, QStringLiteral("First Steps"), QStringLiteral("walk") },
            { 2, 2, QStringLiteral("alpha"), QStringLiteral("a") },
            { 3, 2, QStringLiteral("Alpha"), QStringLiteral("b") },
            { 4, 3, QStringLiteral("Zealot"), QStringLiteral("z") } };
        installStaticDataTables(std::move(information));
    }

    // The order matters: the session's getters get their answers first, then the recorders are
    // attached, and only then is the tab connected. By default a mocked getter returns an empty
    // shared pointer, so a tab connected earlier would find neither storage nor handlers.
    CharacterInfoTabTest()
    {
        QCoreApplication::installTranslator(&m_translator);
        // Called for every test of the fixture, so the registration has to bear being repeated
        // within one process.
        registerCyclopediaViewQmlTypes();
        using testing::Return;
        ON_CALL(*pSession, getCharacterInfoStorage()).WillByDefault(Return(pStorage));
        ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getFriendsProtocolMessageHandler()).WillByDefault(Return(pFriends));
        // The handler is both sender and context object, so the connection ends with the handler.
        // The lambda writes to the fixture's list through this, which is why a test can read the
        // result right after the call that caused it.
        QObject::connect(pHandler.get(), &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo,
            pHandler.get(), [this](const auto &message) {
                std::string text = std::to_string(message.type());
                // The presence of value_3 alone decides whether a request counts as paged. Type 3
                // with 23 entries and page 2 is kept as "3 23 2", while an unpaged type 10 stays
                // "10".
                if (message.has_value_3())
                    text += " " + std::to_string(message.value_3()) + " " + std::to_string(message.value_4());
                sent.push_back(text);
            });
        // Title choices leave through the friends handler, not the cyclopedia one. They go into
        // the same list with a prefix, so "title 14 3" means action 14 with value_7 set to 3, and
        // cannot be mistaken for a page request.
        QObject::connect(pFriends.get(),
            &dravo::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction, pFriends.get(),
            [this](const auto &message) {
                sent.push_back(
                    "title " + std::to_string(message.action()) + " " + std::to_string(message.value_7()));
            });
        tab.connectToGameSession(pSession);
    }

    // The application keeps only a pointer to the translator, which is a member here, so it is
    // taken out before the member is destroyed.
    ~CharacterInfoTabTest() override { QCoreApplication::removeTranslator(&m_translator); }

    // Plays the server's answer for one page of deaths. The entries are numbered from 0, so a
    // count of 3 gives "died 0" to "died 2", with times one second apart. The count is independent
    // of the page numbers, which are handed on as given.
    void setDeaths(int count, std::uint64_t page, std::uint64_t pages)
    {
        std::vector<TCharacterInfoDeathData> deaths;
        for (int i = 0; i < count; ++i)
            deaths.push_back({ 1700000000 + i, QStringLiteral("died %1").arg(i) });
        pStorage->setRecentDeaths(std::move(deaths), page, pages);
    }

    TIdTranslator m_translator;
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    // Declared ahead of the handler because members are initialised in declaration order and the
    // handler's initialiser takes this pointer. Session, handler and tests thus share one storage.
    std::shared_ptr<TCharacterInfoStorage> pStorage = std::make_shared<TCharacterInfoStorage>();
    std::shared_ptr<TCyclopediaProtocolMessageHandler> pHandler =
        std::make_shared<TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pStorage, nullptr,
            nullptr);
    std::shared_ptr<dravo::friends::TFriendsProtocolMessageHandler> pFriends =
        std::make_shared<dravo::friends::TFriendsProtocolMessageHandler>(nullptr);
    Controller tab { nullptr, nullptr, nullptr };
    std::vector<std::string> sent;
};

// Starts from a freshly connected tab and walks through the categories, comparing the first
// request each one causes.
TEST_F(CharacterInfoTabTest, TheTabOpensOnTheInspectionAndEachCategoryAsksForItsKindOnce)
{
    tab.showDialogTab();
    // Opening sends the unpaged request 0 first and then the inspection as kind 9, with 23 entries
    // and page 1.
    EXPECT_EQ(sent, (std::vector<std::string> { "0", "9 23 1" }));
    EXPECT_EQ(tab.dialogCategory(), Controller::InspectCharacter);
    EXPECT_TRUE(tab.dataIsLoading());

    // Each category asks for its kind; the menus ask for their first entry's.
    const std::vector<std::pair<Controller::EDialogCategory, std::string>> cases {
        { Controller::StatsMainMenu, "1 23 1" }, { Controller::BattleMainMenu, "3 23 1" },
        { Controller::CombatStats, "2 23 1" }, { Controller::Kills, "4 23 1" },
        { Controller::Achievements, "5 23 1" }, { Controller::Items, "6 23 1" },
        { Controller::OutfitsMountsSummonSkins, "7 23 1" }, { Controller::StorePurchases, "8 23 1" },
        { Controller::Titles, "11 23 1" }
    };
    // Only the first request is compared, since a category may send more than one: the statistics
    // menu leads to the general page, which adds the unpaged request 10.
    for (const auto &[category, request] : cases) {
        sent.clear();
        tab.setDialogCategory(category);
        ASSERT_FALSE(sent.empty()) << category;
        EXPECT_EQ(sent.front(), request) << category;
    }
    // A menu is not a page of its own: choosing it leaves the category at its first entry, here
    // the deaths.
    tab.setDialogCategory(Controller::BattleMainMenu);
    EXPECT_EQ(tab.dialogCategory(), Controller::Deaths);
    // The general statistics bring the account's badges with them.
    sent.clear();
    tab.setDialogCategory(Controller::GeneralStats);
    EXPECT_EQ(sent, (std::vector<std::string> { "1 23 1", "10" }));

    sent.clear();
    tab.setDialogCategory(Controller::GeneralStats);
    EXPECT_TRUE(sent.empty()) << "the page shown is not asked for again";
}

// Answers may arrive for a page that is not open. They wait in the storage, and choosing the
// category later uses them, except that a paged kind is usable only if the kept page is the first.
TEST_F(CharacterInfoTabTest, KeptDataIsShownWithoutAskingButDeathsOnlyFromTheirFirstPage)
{
    tab.showDialogTab();
    pStorage->setTitles({ 0, { { 1, QStringLiteral("Hero"), QString(), true, true } } });
    // Two deaths stored as page 2 of 3, so the storage does hold deaths but not the page that the
    // category opens on.
    setDeaths(2, 2, 3);
    sent.clear();

    tab.setDialogCategory(Controller::Titles);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(tab.dataIsLoading());
    ASSERT_NE(tab.titlesInfo(), nullptr);

    tab.setDialogCategory(Controller::Deaths);
    EXPECT_EQ(sent, (std::vector<std::string> { "3 23 1" })) << "page 2 is kept, page 1 is asked for";
    EXPECT_TRUE(tab.dataIsLoading()) << "the kept page was dropped";
}

// The same refused record behaves differently depending on when it is read. Chosen from the kept
// data, the exception stays inside the tab; delivered while the page is open, it passes out of the
// storage's setter.
TEST_F(CharacterInfoTabTest, KeptCombatStatisticsOfAnUnknownElementLeaveThePageEmptyWhenChosen)
{
    auto pMessage = std::make_shared<dravo::protobuf::protocol::CharacterInfoCombatStatistics>();
    pMessage->set_attack_damage_type(40);
    // The titles page is opened first so that the first setCombatStatistics call does not build
    // the combat page and therefore does not throw.
    tab.showDialogTab(EDataType::Titles);
    pStorage->setCombatStatistics({ pMessage });
    EXPECT_NO_THROW(tab.setDialogCategory(Controller::CombatStats));
    EXPECT_EQ(tab.combatStats(), nullptr);
    EXPECT_EQ(tab.characterStatsSecondBlock().size(), 0) << "the page stops where the element is refused";
    // From the server the refusal goes to the session, which reports it.
    EXPECT_THROW(pStorage->setCombatStatistics({ pMessage }), std::runtime_error);
}

// Paging moves relative to the page and page count of the last answer, not of the last request.
// That is why page 2 is delivered with setDeaths before the next turn is tried.
TEST_F(CharacterInfoTabTest, PagesTurnOnlyWithinTheDeathsAndKillsTheServerHas)
{
    tab.showDialogTab(EDataType::RecentDeaths);
    setDeaths(3, 1, 2);
    EXPECT_EQ(namesOf(tab.characterDeaths(), "description"),
        (std::vector<QString> { "died 0", "died 1", "died 2" }));
    EXPECT_EQ(tab.currentPage(), 1);
    EXPECT_EQ(tab.numberOfPages(), 2);

    sent.clear();
    tab.previousPaginatedPage();
    EXPECT_TRUE(sent.empty()) << "no page before the first";
    // From page 1 of 2 the step leads to page 2, hence "3 23 2".
    tab.nextPaginatedPage();
    EXPECT_EQ(sent, (std::vector<std::string> { "3 23 2" }));

    // Page 2 of 2 has arrived: a step forward would be page 3 and sends nothing, a step back asks
    // for page 1.
    setDeaths(1, 2, 2);
    sent.clear();
    tab.nextPaginatedPage();
    EXPECT_TRUE(sent.empty()) << "no page after the last";
    tab.previousPaginatedPage();
    EXPECT_EQ(sent, (std::vector<std::string> { "3 23 1" }));

    tab.setDialogCategory(Controller::Items);
    pStorage->setItemSummary({});
    sent.clear();
    tab.nextPaginatedPage();
    tab.previousPaginatedPage();
    EXPECT_TRUE(sent.empty()) << "the item summary has one page";
}

// A context is the pair of kind and page. Restoring it goes through the ordinary category change
// first, so the first page is asked for before the remembered one.
TEST_F(CharacterInfoTabTest, TheBacklogReturnsToTheKindAndPageAndRefusesAnotherTabsView)
{
    tab.showDialogTab(EDataType::RecentPvpKills);
    // One kill stored as page 3 of 4; kind 4 and page 3 are what the captured context must hold.
    pStorage->setRecentPvpKills({ { 1700000000, QStringLiteral("a rat"), 7 } }, 3, 4);
    const TCyclopediaDialogContext context = tab.captureContext();
    EXPECT_EQ(std::get<TCharacterInfoCyclopediaContext>(context), (TCharacterInfoCyclopediaContext { 4, 3 }));
    ASSERT_EQ(tab.characterKills().size(), 1);
    // Code 7 has no text of its own and falls back to the unknown text, while the raw code stays
    // readable through a second property.
    EXPECT_EQ(
        tab.characterKills().front()->property("unjustified").toString(), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(tab.characterKills().front()->property("unjustifiedCode").toInt(), 7);

    // Leaves the kills page so that restoring has to change the category as well as the page.
    tab.setDialogCategory(Controller::Items);
    sent.clear();
    tab.restoreContext(context);
    // Opening the kills asks for page 1, and the restored page 3 follows as a request of its own.
    EXPECT_EQ(sent, (std::vector<std::string> { "4 23 1", "4 23 3" }));
    EXPECT_EQ(tab.dialogCategory(), Controller::Kills);

    // The context is a variant over several views; holding the houses alternative it is refused
    // with an exception and not silently ignored.
    EXPECT_THROW(tab.restoreContext(THousesInfoCyclopediaContext {}), std::invalid_argument);
}

// Objects already on show must keep their identity when an unrelated answer arrives, because QML
// may be bound to them. The test compares pointers, not contents.
TEST_F(CharacterInfoTabTest, AnswersOfAnotherKindOnlyDropThatKindsObjects)
{
    tab.showDialogTab(EDataType::Titles);
    pStorage->setTitles({ 1, { { 1, QStringLiteral("Hero"), QString(), true, true } } });
    QObject *pTitles = tab.titlesInfo();
    ASSERT_NE(pTitles, nullptr);

    pStorage->setRecentDeaths({ { 1, QStringLiteral("x") } }, 1, 1);
    EXPECT_EQ(tab.titlesInfo(), pTitles);
    EXPECT_TRUE(tab.characterDeaths().isEmpty()) << "the deaths wait in the storage";

    // The spy starts after the titles and deaths were delivered, so the single count expected
    // below belongs to the base information alone.
    QSignalSpy models(&tab, &Controller::dataModelChanged);
    pStorage->setBaseInformation({ QStringLiteral("Ana"), QString(), QStringLiteral("Knight"), 12, 128, 1, 2,
        3, 4, true, false, true });
    // The character box is filled although the titles page is open: base information is taken up
    // independently of the category.
    ASSERT_NE(tab.characterBaseInfo(), nullptr);
    EXPECT_EQ(tab.characterBaseInfo()->property("name").toString(), QStringLiteral("Ana"));
    EXPECT_EQ(tab.characterBaseInfo()->property("level").toInt(), 12);
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(tab.titlesInfo(), pTitles);

    // Hiding drops the objects and stops listening. The titles set afterwards reach the storage
    // but make no new object.
    tab.hideDialogTab();
    EXPECT_EQ(tab.characterBaseInfo(), nullptr);
    EXPECT_EQ(tab.titlesInfo(), nullptr);
    pStorage->setTitles({});
    EXPECT_EQ(tab.titlesInfo(), nullptr) << "a hidden tab does not listen";
}

// A default protobuf message is enough to fill the page, so the number of entries depends on the
// layout and not on which values the server sent.
TEST_F(CharacterInfoTabTest, TheGeneralPageListsTwelveEntriesAndTheSkills)
{
    tab.showDialogTab(EDataType::GeneralStats);
    TCharacterInfoGeneralStatistics statistics;
    statistics.pMessage = std::make_shared<dravo::protobuf::protocol::CharacterInfoGeneralStatistics>();
    pStorage->setGeneralStatistics(std::move(statistics));
    EXPECT_EQ(tab.characterStatsFirstBlock().size(), 12);
    EXPECT_EQ(tab.characterStatsSecondBlock().size(), 8);
    // The entry at index 3 is the one that carries the boost button, so inserting an entry before
    // it shifts this position.
    EXPECT_EQ(tab.characterStatsFirstBlock().at(3)->property("separatorType").toInt(),
        int(dravo::game::TSkillsWidgetEntryData::XP_BOOST_BUTTON));
    // The account comes in a separate answer, so the general statistics alone leave it null.
    EXPECT_EQ(tab.accountInfos(), nullptr);

    pStorage->setAccountInfos({ true, true, false, QStringLiteral("Sage"),
        { { 1, QStringLiteral("Pioneer"), QString(), true, true } } });
    ASSERT_NE(tab.accountInfos(), nullptr);
    // The badges are exposed to QML as a plain QObject pointer and have to be cast back before
    // rows and roles can be read. The badge with id 1 is expected to show image 0.
    auto *pBadges =
        qobject_cast<QAbstractItemModel *>(tab.accountInfos()->property("accountBadges").value<QObject *>());
    ASSERT_NE(pBadges, nullptr);
    EXPECT_EQ(rowsOf(*pBadges, dravo::gamewindow::TAccountBadgesModel::BadgeIconRole),
        (std::vector<QString> { "image://friendbadge-icons/0" }));
    EXPECT_EQ(tab.characterStatsFirstBlock().size(), 12) << "the page is built anew, not added to";
}

// Both errors open the same dialog, but they differ in when the signal goes out: missing data is
// signalled at once, a refused inspection only after the dialog has been confirmed.
TEST_F(CharacterInfoTabTest, AnInspectionRefusalIsReportedOnlyOnceThePlayerConfirmedIt)
{
    tab.showDialogTab();
    QSignalSpy noData(&tab, &Controller::errorLoadingCharacter);
    QSignalSpy noInspect(&tab, &Controller::noPermissionsToInspectCharacter);

    // The storage's signal is emitted directly, which stands in for the server's error answer. The
    // message is compared as a text id thanks to the fixture's translator.
    emit pStorage->errorReceived(EDataType::Inspection, ECharacterInfoErrorType::NoPermissionForInspect);
    EXPECT_EQ(tab.errorDialog().message(), QStringLiteral("charinfo_error_no_permission_for_inspect"));
    EXPECT_EQ(noInspect.count(), 0);
    tab.errorDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(noInspect.count(), 1);

    emit pStorage->errorReceived(EDataType::Inspection, ECharacterInfoErrorType::NoData);
    EXPECT_EQ(tab.errorDialog().message(), QStringLiteral("charinfo_error_no_data"));
    // Counted before the return key is pressed, and still 1 after two errors, so the earlier
    // refusal did not raise this signal.
    EXPECT_EQ(noData.count(), 1);
    tab.errorDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(noInspect.count(), 1) << "only the inspection refusal reports after the button";
}

// Removing the title is sent as title id 0 and needs no open page.
TEST_F(CharacterInfoTabTest, TheTitleChoiceSendsTheTitleOrNone)
{
    tab.resetCharacterTitle();
    EXPECT_EQ(sent, (std::vector<std::string> { "title 14 0" }));
    // A null session disconnects the tab. The calls below must then do nothing harmful: no request
    // leaves, the page number stays 1, and an opened page keeps waiting for data.
    tab.connectToGameSession(nullptr);
    sent.clear();
    tab.resetCharacterTitle();
    tab.nextPaginatedPage();
    tab.showDialogTab();
    EXPECT_TRUE(sent.empty()) << "nothing leaves without a session";
    EXPECT_TRUE(tab.dataIsLoading());
    EXPECT_EQ(tab.currentPage(), 1);
}

// The three flags after the id say whether an outfit, a mount or a summon was picked. The dialog
// data is put together from the collection of the open page, so without that page, or with no flag
// set, nothing opens.
TEST_F(CharacterInfoTabTest, AChosenOutfitOpensTheOutfitDialogWithTheCharactersCollection)
{
    auto pOutfitStorage = std::make_shared<dravo::game::TOutfitDialogStorage>();
    // The handler and the session are given the same outfit storage, so the data prepared for the
    // dialog can be read back here once the signal has been counted.
    auto pPlayerHandler = std::make_shared<dravo::game::TPlayerProtocolMessageHandler>(
        nullptr, nullptr, nullptr, pOutfitStorage, nullptr, false);
    ON_CALL(*pSession, getOutfitDialogStorage()).WillByDefault(testing::Return(pOutfitStorage));
    ON_CALL(*pSession, getPlayerProtocolMessageHandler()).WillByDefault(testing::Return(pPlayerHandler));
    QSignalSpy opened(
        pPlayerHandler.get(), &dravo::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);

    tab.openOutfitDialog(131, true, false, false);
    EXPECT_EQ(opened.count(), 0) << "no outfits page yet";

    tab.showDialogTab(EDataType::OutfitsAndMounts);
    // Two outfits with different add-ons and a single mount make it visible which entry was taken:
    // outfit 131 must bring add-ons 3, and the unpicked mount must come out as 7.
    TOutfitsMountsSummonSkinsStorage outfits;
    outfits.outfits = { { 128, QStringLiteral("Citizen"), 0, 1, 0 },
        { 131, QStringLiteral("Knight"), 0, 3, 2 } };
    outfits.outfitColours = { 1, 2, 3, 4 };
    outfits.mounts = { { 7, QStringLiteral("Pony"), 0, 1 } };
    outfits.mountColours = { 5, 6, 7, 8 };
    pStorage->setOutfitsMountsSummonSkins(outfits);
    tab.openOutfitDialog(131, false, false, false);
    EXPECT_EQ(opened.count(), 0) << "nothing chosen";

    tab.openOutfitDialog(131, true, false, false);
    ASSERT_EQ(opened.count(), 1);
    const auto pData = pOutfitStorage->m_pSelectOutfitDialogData;
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->outfitId, 131);
    EXPECT_EQ(pData->addOns, 3);
    EXPECT_FALSE(pData->isMounted);
    EXPECT_EQ(pData->mountId, 7) << "the first mount stands for the ones not chosen";
    EXPECT_EQ(pData->dialogMode, dravo::game::TSelectOutfitDialogData::CharacterInfoShowSelection);
    // The four colours are passed on by position, so the last of 5, 6, 7, 8 ends up as the detail
    // colour.
    EXPECT_EQ(pData->mountColors.detail, 8);
    EXPECT_EQ(pData->outfits.size(), 2U);

    // The reverse case: a mount is picked, so the first outfit of the list, 128, fills the gap and
    // the mounted flag is set. The data is read from the storage again because the call prepared
    // it afresh.
    tab.openOutfitDialog(7, false, true, false);
    EXPECT_EQ(pOutfitStorage->m_pSelectOutfitDialogData->outfitId, 128);
    EXPECT_TRUE(pOutfitStorage->m_pSelectOutfitDialogData->isMounted);
}

// A filled page has 11 objects, ten slots and the character, whatever number of items came in. An
// empty answer is the exception and leaves the list empty.
TEST_F(CharacterInfoTabTest, TheInspectionFillsTheTenSlotsAndTheCharacter)
{
    tab.showDialogTab(EDataType::Inspection);
    pStorage->setInspection({});
    EXPECT_TRUE(tab.inspectPlayerList().isEmpty()) << "an empty answer shows nothing";

    TCharacterInfoInspectedObject ring;
    ring.name = QStringLiteral("ring");
    // Slot 12 lies outside the shown range. The item still counts as a non-empty answer, so the
    // page is built, but no entry takes its name.
    ring.slot = 12;
    pStorage->setInspection({ ring });
    ASSERT_EQ(tab.inspectPlayerList().size(), 11);
    for (const QObject *pSlot : tab.inspectPlayerList())
        EXPECT_TRUE(pSlot->property("objectName").toString().isEmpty()) << "slots 11 to 13 are not shown";

    // Slot 1 is the first entry of the list. The second answer must leave 11 objects, not 22,
    // which shows that the earlier ones were replaced.
    TCharacterInfoInspectedObject helmet;
    helmet.name = QStringLiteral("helmet");
    helmet.slot = 1;
    pStorage->setInspection({ helmet, ring });
    ASSERT_EQ(tab.inspectPlayerList().size(), 11) << "the page is built anew";
    EXPECT_EQ(tab.inspectPlayerList().front()->property("objectName").toString(), QStringLiteral("helmet"));
}

// The menu has one entry whose meaning depends on the title clicked: the current one, id 2, offers
// a reset and sends 0, and any other offers to set it and sends its own id.
TEST_F(CharacterInfoTabTest, TheTitleMenuResetsTheCurrentTitleAndChoosesAnyOther)
{
    // The tab is not handed this controller, yet the entries appear in it, so it has to exist
    // before the first call that shows the menu.
    dravo::gamewindow::TContextMenuController menu(nullptr, nullptr, nullptr);
    tab.showDialogTab(EDataType::Titles);
    pStorage->setTitles({ 2,
        { { 2, QStringLiteral("Friend"), QString(), false, true },
            { 3, QStringLiteral("Bane"), QString(), true, true } } });
    for (const auto &[titleId, entry, sentChoice] : std::vector<std::tuple<uint, QString, std::string>> {
             { 2, "charinfo_character_title_context_rest_title", "title 14 0" },
             { 3, "charinfo_character_title_context_set_title", "title 14 3" } }) {
        sent.clear();
        tab.showContextMenuForCharacterTitleID(titleId);
        // Still a single entry in the second round: showing the menu again replaces its entries.
        ASSERT_EQ(menu.entryItems().size(), 1U) << titleId;
        EXPECT_EQ(menu.entryItems().front()->text(), entry);
        emit menu.entryItems().front()->triggered();
        EXPECT_EQ(sent, std::vector<std::string> { sentChoice });
    }
}

// Covers how the current title id is resolved against the list, then the sorting and filtering of
// the titles model. It runs without the fixture and so installs its own translator.
TEST(CharacterInfoTitlesTest, TheCurrentTitleIsFoundInTheListOrReadsAsNone)
{
    TIdTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The entry with id 0 is deliberate: 0 as the current id means no title, and a list entry with
    // that id must not be picked up by the lookup.
    const std::vector<TCharacterTitle> titles { { 0, QStringLiteral("Zero"), QString(), true, true },
        { 2, QStringLiteral("wanderer"), QString(), false, false },
        { 3, QStringLiteral("Baron"), QString(), true, true } };
    struct TCase {
        std::shared_ptr<const TCharacterTitlesInfoStorage> pRecord;
        QString title;
        bool hasTitle;
        bool active;
        uint id;
    };
    const auto record = [&titles](std::uint8_t current) {
        return std::make_shared<const TCharacterTitlesInfoStorage>(
            TCharacterTitlesInfoStorage { current, titles });
    };
    // Id 2 is found, and being locked it reads as not active. Id 5 is missing from the list: it
    // still counts as having a title, but name and id fall back to none and 0. Id 0 and a null
    // record both read as no title at all.
    const std::vector<TCase> cases { { record(2), "wanderer", true, false, 2 },
        { record(5), "charinfo_character_title_no_title", true, true, 0 },
        { record(0), "charinfo_character_title_no_title", false, true, 0 },
        { nullptr, "charinfo_character_title_no_title", false, true, 0 } };
    for (const TCase &each : cases) {
        TCharacterTitlesInfoQmlData info(each.pRecord);
        EXPECT_EQ(info.currentTitle(), each.title);
        EXPECT_EQ(info.hasCurrentTitle(), each.hasTitle);
        EXPECT_EQ(info.isCurrentTitleActive(), each.active);
        EXPECT_EQ(info.currentTitleId(), each.id);
    }

    TCharacterTitlesInfoQmlData info(record(2));
    TTitlesSortProxyModel &proxy = info.titles();
    // The order ignores case. By character code Zero would come before wanderer, since upper case
    // letters sort first.
    EXPECT_EQ(rowsOf(proxy, TTitlesModel::NameRole), (std::vector<QString> { "Baron", "wanderer", "Zero" }));
    EXPECT_FALSE(proxy.index(0, 0).data(Qt::UserRole + 1).isValid());
    // Row 1 is wanderer, which is locked; it may still be chosen because it is not permanent.
    EXPECT_TRUE(proxy.index(1, 0).data(TTitlesModel::CanBeChosenRole).toBool()) << "temporary, though locked";
    proxy.setTitleFilter(TTitlesSortProxyModel::ShowLockedTitles);
    EXPECT_EQ(rowsOf(proxy, TTitlesModel::NameRole), (std::vector<QString> { "wanderer" }));
    proxy.setTitleFilter(TTitlesSortProxyModel::ShowPermanentTitles);
    // Both filters apply together: Baron and Zero are permanent, and the name filter, which
    // ignores case, leaves Baron.
    proxy.setNameFilter(QStringLiteral("bAR"));
    EXPECT_EQ(rowsOf(proxy, TTitlesModel::NameRole), (std::vector<QString> { "Baron" }));
    QCoreApplication::removeTranslator(&translator);
}

// Each item lies in exactly one place at first, so every place switch has a visible effect on the
// rows.
TEST(CharacterInfoItemSummaryTest, ItemsShowWhereTheyLieAndByNameThenTier)
{
    const auto item = [](const char *pName, std::uint8_t tier, bool hasTier, std::uint32_t inventory,
                          std::uint32_t depot, std::uint32_t stash) {
        TItemInformation information;
        information.m_Name = QString::fromLatin1(pName);
        information.m_HasTier = hasTier;
        information.m_Tier = tier;
        information.m_InventoryAmount = inventory;
        information.m_DepotAmount = depot;
        information.m_StashAmount = stash;
        return information;
    };
    TItemSummaryModelSortFilterProxy proxy(nullptr);
    proxy.model().setElements({ item("sword", 1, true, 1, 0, 0), item("Sword", 0, false, 1, 0, 0),
        item("Axe", 0, false, 0, 2, 0), item("Shield", 0, false, 0, 0, 4000000000U) });
    // A Qt sort proxy keeps the order of its source until sort is called with a column, so without
    // this call the name and tier order would not apply.
    proxy.sort(0);
    const auto shown = [&proxy] { return rowsOf(proxy, TItemSummaryModel::NameRole); };
    // Both swords have the same name apart from case, so the tier decides: 0 before 1.
    EXPECT_EQ(shown(), (std::vector<QString> { "Sword", "sword" })) << "only the inventory at first";
    QSignalSpy filters(&proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
    proxy.setShowDepot(true);
    // The repeated call with the same value must not signal again, which the count of 1 below
    // checks.
    proxy.setShowDepot(true);
    EXPECT_EQ(filters.count(), 1);
    // The Axe appears with its depot amount of 2. The Shield stays away because it lies only in
    // the stash, which is not switched on.
    EXPECT_EQ(shown(), (std::vector<QString> { "Axe", "Sword", "sword" }));
    proxy.updateNameFilter(QStringLiteral("wOr"));
    EXPECT_EQ(shown(), (std::vector<QString> { "Sword", "sword" }));
    // The name filter is cleared before the places are switched off, so the empty result can only
    // come from the places.
    proxy.updateNameFilter(QString());
    proxy.setShowInventory(false);
    proxy.setShowDepot(false);
    EXPECT_TRUE(shown().empty()) << "no place ticked, no item";

    proxy.model().setElements({ item("Shield", 0, false, 4000000000U, 1, 4000000000U) });
    // Read from the source model because the proxy has no place switched on and would hide the
    // row. 4000000000 + 1 + 4000000000 is 8000000001; a 32-bit sum would wrap to 3705032705.
    EXPECT_EQ(proxy.model().index(0, 0).data(TItemSummaryModel::TotalAmountRole).toLongLong(), 8000000001LL)
        << "amounts add up beyond 32 bits";
}

// The model asks the options at the time of reading, so one model is kept while the style changes
// around it.
TEST(CharacterInfoItemSummaryTest, TheLootHighlightFollowsTheColouringOption)
{
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    TItemSummaryModel model(pOptions);
    TItemInformation highlighted;
    highlighted.m_LootValueClass = 3;
    model.setElements({ highlighted, TItemInformation() });
    const auto images = [&model](int row) {
        const QModelIndex index = model.index(row, 0);
        return std::make_pair(index.data(TItemSummaryModel::LootValueSourceUnderRole).toString(),
            index.data(TItemSummaryModel::LootValueSourceOverRole).toString());
    };
    // Style 0 draws nothing, style 1 uses the image under the item and style 2 the one over it.
    // Loot class 3 takes image 2, one less than the class.
    const std::vector<std::tuple<int, QString, QString>> cases { { 0, "", "" },
        { 1, "image://containerslot-glowingborders/2", "" },
        { 2, "", "image://containerslot-coloredges/2" } };
    for (const auto &[style, under, over] : cases) {
        pOptions->setColorizeLootStyle(style);
        EXPECT_EQ(images(0), std::make_pair(under, over)) << style;
        EXPECT_EQ(images(1), std::make_pair(QString(), QString())) << "no highlight level, no image";
    }
}

// Goes through property names and role names instead of the C++ getters, so a renamed property or
// role breaks the test just as it would break the QML page.
TEST_F(CharacterInfoTabTest, TheStorePageReadsThePurchasesAsQmlDoesAndANewSummaryReleasesTheOldOneLater)
{
    tab.showDialogTab(EDataType::StoreSummary);
    TStorePurchasesStorage purchases;
    // 3661 seconds are one hour, one minute and one second and read as 01:01; 59 seconds are less
    // than a minute and read as 00:00.
    purchases.remainingStoreExperienceBoost = 3661;
    purchases.remainingDailyRewardExperienceBoost = 59;
    // These counts lie above 127 on purpose. Read as a signed 8-bit number, 200 would turn into
    // -56 and 255 into -1.
    purchases.preySlots = 200;
    purchases.preyWildcards = 255;
    purchases.collectionTokens = 130;
    purchases.hirelings = 129;
    purchases.charmExpansion = true;
    purchases.hirelingJobs = QStringList({ QStringLiteral("Cook"), QStringLiteral("Banker") });
    purchases.hirelingOutfits = { { QStringLiteral("Trader"), 1 } };
    purchases.storeBlessings = { { QStringLiteral("Spark of the Phoenix"), 2 } };
    purchases.houseItems = { { 3001, QStringLiteral("Bed"), 3 } };
    pStorage->setStorePurchases(purchases);
    // A QPointer turns null by itself once its object is destroyed, which lets the test watch the
    // old summary without keeping it alive.
    QPointer<QObject> pStore = tab.storePurchases();
    ASSERT_NE(pStore, nullptr);

    EXPECT_EQ(pStore->property("remainingStoreXpBoost").toString(), QStringLiteral("01:01"));
    EXPECT_EQ(pStore->property("remainingDailyRewardXpBoost").toString(), QStringLiteral("00:00"));
    const std::vector<std::pair<const char *, int>> counts { { "preySlots", 200 }, { "preyWildcards", 255 },
        { "collectionTokens", 130 }, { "hirelings", 129 } };
    for (const auto &[name, count] : counts)
        EXPECT_EQ(pStore->property(name).toInt(), count) << name << " reads unsigned";
    EXPECT_TRUE(pStore->property("hasCharmExpansion").toBool());
    EXPECT_EQ(pStore->property("hirelingJobs").toStringList(),
        QStringList({ QStringLiteral("Cook"), QStringLiteral("Banker") }));
    // Turns a model into one line of text per row. Roles are looked up by name and those a model
    // does not have are left out, so a blessing reads "name count" and a house item "id name
    // count". A property that holds no model gives an empty list.
    const auto rows = [&pStore](const char *name) {
        const auto *pModel = qobject_cast<QAbstractItemModel *>(pStore->property(name).value<QObject *>());
        QStringList texts;
        if (!pModel)
            return texts;
        const QHash<int, QByteArray> roles = pModel->roleNames();
        for (int row = 0; row < pModel->rowCount(); ++row) {
            QStringList fields;
            for (const QByteArray &role :
                { QByteArray("appearanceTypeID"), QByteArray("name"), QByteArray("count") })
                if (const int key = roles.key(role, -1); key != -1)
                    fields << pModel->index(row, 0).data(key).toString();
            texts << fields.join(QLatin1Char(' '));
        }
        return texts;
    };
    EXPECT_EQ(rows("storeBlessings"), QStringList({ QStringLiteral("Spark of the Phoenix 2") }));
    EXPECT_EQ(rows("hirelingOutfits"), QStringList({ QStringLiteral("Trader 1") }));
    EXPECT_EQ(rows("houseItems"), QStringList({ QStringLiteral("3001 Bed 3") }));

    // The second answer replaces the summary while the first object is still referenced, as a QML
    // binding would do.
    pStorage->setStorePurchases({});
    ASSERT_NE(tab.storePurchases(), nullptr);
    EXPECT_NE(tab.storePurchases(), pStore.data());
    EXPECT_TRUE(tab.storePurchases()->property("hirelingJobs").toStringList().isEmpty())
        << "no jobs give the list QML shows as none";
    EXPECT_FALSE(pStore.isNull()) << "QML may still read the old summary in this turn";
    // No event loop runs in the test, so deferred deletions stay queued until they are sent
    // explicitly. The check before this line needs the object alive, the one after it needs it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pStore.isNull());
}

// QML reads the character's box, the account and the titles through the
// tab's properties: an answer that replaces one must not delete the old
// object in the same turn, while bindings and views may still hold it.
TEST_F(CharacterInfoTabTest, ANewCharacterBoxAccountOrTitlesReleasesTheOldObjectOnlyLater)
{
    // One way of replacing an object: the page to open, the answer that creates or replaces it,
    // and a getter. The getter is a function because the pointer has to be read anew after every
    // answer.
    struct TReplacement {
        const char *name;
        EDataType page;
        std::function<void()> answer;
        std::function<QObject *()> shown;
    };
    const std::vector<TReplacement> replacements {
        { "character box", EDataType::GeneralStats, [this] { pStorage->setBaseInformation({}); },
            [this] { return tab.characterBaseInfo(); } },
        { "account", EDataType::GeneralStats, [this] { pStorage->setAccountInfos({}); },
            [this] { return tab.accountInfos(); } },
        { "titles", EDataType::Titles, [this] { pStorage->setTitles({}); },
            [this] { return tab.titlesInfo(); } },
    };
    for (const TReplacement &replacement : replacements) {
        SCOPED_TRACE(replacement.name);
        tab.showDialogTab(replacement.page);
        // The first answer creates the object, the second replaces it. Sending the same empty
        // record twice must still give a new object.
        replacement.answer();
        QPointer<QObject> pFirst = replacement.shown();
        ASSERT_NE(pFirst, nullptr);
        replacement.answer();
        EXPECT_NE(replacement.shown(), pFirst.data());
        EXPECT_FALSE(pFirst.isNull()) << "QML may still read the old object in this turn";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pFirst.isNull());
    }
}

// Hours are not limited to two digits and do not wrap after a day: 360000 seconds read as 100:00.
// Minutes are padded, so 3900 seconds give 01:05, and leftover seconds are dropped.
TEST(CharacterInfoStoreTest, BoostTimesReadAsHoursAndMinutes)
{
    for (const auto &[seconds, text] : std::vector<std::pair<std::uint32_t, QString>> {
             { 3661, "01:01" }, { 3900, "01:05" }, { 0, "00:00" }, { 59, "00:00" }, { 360000, "100:00" } }) {
        TStorePurchasesStorage purchases;
        purchases.remainingStoreExperienceBoost = seconds;
        purchases.storeBlessings = { { QStringLiteral("Spark"), 2 } };
        TStorePurchasesQmlData data(std::make_shared<const TStorePurchasesStorage>(purchases));
        EXPECT_EQ(data.remainingStoreXpBoost(), text);
        EXPECT_EQ(qobject_cast<QAbstractItemModel *>(data.storeBlessings())->rowCount(), 1);
    }
    // A null record is allowed and reads as zero amounts.
    TStorePurchasesQmlData empty(nullptr);
    EXPECT_EQ(empty.preySlots(), 0);
}

// Checks the number formats and the blessing colour, then that an element outside the known range
// makes the constructor throw, whether it comes as attack type or as a reduction.
TEST(CharacterInfoCombatTest, TheCombatValuesAreWrittenOutAndAnUnknownElementRejectsThePage)
{
    namespace pp = dravo::protobuf::protocol;
    // Builds a provider around one message. Attack value 1234567 is fixed; the other values vary
    // by case. The record keeps the message through a shared pointer, so it outlives this
    // function.
    const auto statistics = [](int attackType, std::vector<std::pair<int, int>> reductions, int current,
                                int maximum, double mitigation) {
        auto pMessage = std::make_shared<pp::CharacterInfoCombatStatistics>();
        pMessage->set_attack_value(1234567);
        pMessage->set_attack_damage_type(attackType);
        pMessage->set_current_blessings(current);
        pMessage->set_max_blessings(maximum);
        pMessage->set_mitigation_percent(mitigation);
        for (const auto &[type, percent] : reductions) {
            pp::EquipmentDamageReduction *pReduction = pMessage->add_damage_reductions();
            pReduction->set_damage_type(type);
            pReduction->set_reduction_percent(percent);
        }
        TCharacterInfoCombatStatistics combat;
        combat.pMessage = pMessage;
        return std::make_shared<dravo::game::TCombatPlayerStatisticsProvider>(
            std::make_shared<const TCharacterInfoCombatStatistics>(combat));
    };
    // Reductions are given in hundredths of a percent: 1250 becomes +12.5%, -325 becomes -3.25%,
    // 1000 becomes +10%, and 0 gets no sign. Trailing zeros are dropped here, unlike in the
    // mitigation, where 12.5 is written 12.50%.
    TCombatStatsQmlData combat(
        statistics(0, { { 1, 1250 }, { 2, 0 }, { 3, -325 }, { 4, 1000 } }, 3, 7, 12.5));
    EXPECT_EQ(combat.attackValueString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(combat.mitigationPercentString(), QStringLiteral("12.50%"));
    EXPECT_EQ(combat.blessingButtonColor(), QStringLiteral("gold"));
    std::vector<QString> reductions;
    for (const QObject *pReduction : combat.damageReductions())
        reductions.push_back(pReduction->property("reductionPercentString").toString());
    // Sorted as text because the order of the reductions is not what is being checked. Plus comes
    // before minus and minus before the digits, which gives the order expected below.
    std::sort(reductions.begin(), reductions.end());
    EXPECT_EQ(reductions, (std::vector<QString> { "+10%", "+12.5%", "-3.25%", "0%" }));

    // Grey is for none, green for the full number, gold for anything between. With 0 of 0 the full
    // case wins, so completeness has to be tested before emptiness.
    for (const auto &[current, maximum, color] :
        std::vector<std::tuple<int, int, QString>> { { 0, 7, "grey" }, { 7, 7, "green" }, { 0, 0, "green" } })
        EXPECT_EQ(TCombatStatsQmlData(statistics(0, {}, current, maximum, 0)).blessingButtonColor(), color);
    EXPECT_EQ(
        TCombatStatsQmlData(statistics(0, {}, 0, 0, 0)).mitigationPercentString(), QStringLiteral("0%"));

    EXPECT_THROW(TCombatStatsQmlData(statistics(12, {}, 0, 0, 0)), std::runtime_error);
    EXPECT_THROW(TCombatStatsQmlData(statistics(0, { { 40, 100 } }, 0, 0, 0)), std::runtime_error);
}

// The character's achievements against the catalogue of the suite above.
class CharacterInfoAchievementsTest : public CharacterInfoTabTest {
protected:
    // The base fixture is complete by now, so the session already answers with the storage. The
    // character has alpha, which is in the catalogue, and the secret Hidden, whose id 9 is not;
    // both are of grade 2.
    CharacterInfoAchievementsTest()
    {
        achievements.connectToGameSession(pSession);
        auto &storage = *pStorage->getAchievementStorage();
        storage.entries = { { 2, 1700000000, false, QStringLiteral("alpha"), QStringLiteral("a"), 2 },
            { 9, 1800000000, true, QStringLiteral("Hidden"), QStringLiteral("h"), 2 } };
        storage.totalSecretAchievements = 3;
    }

    std::vector<QString> listed() const { return namesOf(achievements.achievementList()); }

    TAchievementInfoController achievements;
};

// The steps build on each other: filter and order set in one step stay in force for the next.
TEST_F(CharacterInfoAchievementsTest, TheFilterAndOrderChooseTheListAndTheCountsFollowTheCharacter)
{
    achievements.updateAchievements();
    // Only unlocked achievements are listed at first, by name without regard to case; by character
    // code Hidden would come before alpha.
    EXPECT_EQ(listed(), (std::vector<QString> { "alpha", "Hidden" }));
    // The regular total counts the four catalogue entries, while the secret total of 3 comes from
    // the character's record.
    EXPECT_EQ(achievements.totalRegularAchievements(), 4);
    EXPECT_EQ(achievements.unlockedSecretAchievements(), 1);
    EXPECT_EQ(achievements.unlockedRegularAchievements(), 1);
    EXPECT_EQ(achievements.unlockedGrade2Achievements(), 2) << "a secret one of grade 2 counts in both";
    EXPECT_EQ(achievements.totalSecretAchievements(), 3);

    achievements.setFilterCriterion(TAchievementInfoController::Locked);
    // The locked ones are the catalogue without alpha. Alpha with a capital is a different
    // achievement, since the ids decide and not the names.
    EXPECT_EQ(listed(), (std::vector<QString> { "Alpha", "First Steps", "Zealot" }));
    EXPECT_TRUE(achievements.achievementList().front()->property("unlockDateString").toString().isEmpty());

    achievements.setFilterCriterion(TAchievementInfoController::All);
    achievements.setSortingCriterion(TAchievementInfoController::UnlockDate);
    const std::vector<QString> byDate = listed();
    // Four catalogue entries plus the secret one make 5; alpha, known from both sources, is
    // merged.
    ASSERT_EQ(byDate.size(), 5U) << "an unlocked achievement is listed once";
    // The latest unlock comes first: 1800000000 before 1700000000.
    EXPECT_EQ(byDate.at(0), QStringLiteral("Hidden"));
    EXPECT_EQ(byDate.at(1), QStringLiteral("alpha"));

    achievements.setSortingCriterion(TAchievementInfoController::Grade);
    // The highest grade leads. Within grade 2 the order Alpha, Hidden, alpha agrees with plain
    // character codes, so it differs from the case-blind order by name.
    EXPECT_EQ(listed(), (std::vector<QString> { "Zealot", "Alpha", "Hidden", "alpha", "First Steps" }));

    QSignalSpy lists(&achievements, &TAchievementInfoController::achievementListChanged);
    achievements.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(lists.count(), 0) << "the same order again changes nothing";

    // Without a session even the catalogue entries are not listed, although the filter still shows
    // everything. The disconnect and the update together signal one change of the list.
    achievements.connectToGameSession(nullptr);
    achievements.updateAchievements();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(lists.count(), 1);
}

} // namespace
