/*
 * Checks the character selection by feeding a controller lists of characters and worlds, then
 * reading back its rows and the signals it emits. The fixture joins the controller to real client
 * options, which report changes through the event loop, so tests that alter the table's options
 * let pending events run before they read the rows. Tables of cases cover sorting, searching, the
 * account status and worlds that cannot be joined. Confirming a row ends either in a login request
 * or in a refusal with its reason, and both are watched with spies. The last test gets its lists
 * from a login test server instead of building them by hand.
 */
#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "authentication/login/TLoginCredentials.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "authentication/view/characterselection/TCharacterInformationModelData.h"
#include "authentication/view/characterselection/TCharacterSelectionController.h"
#include "config/clientoptions/EClientOption.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/premium/TPremiumMessage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "shared/clock/TClockService.h"
#include "shared/crypto/THashHelper.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <set>

namespace {

using dravo::authentication::TCharacterInformationModelData;
using dravo::authentication::TCharacterList;
using dravo::authentication::TCharacterListEntry;
using dravo::authentication::TCharacterLoginData;
using dravo::authentication::TCharacterSelectionController;
using dravo::authentication::TWorldList;
using dravo::authentication::TWorldListEntry;
using dravo::config::EClientOption;
using dravo::config::TClientOptions;

// The numbers are not the sort order: ascending by status puts NotCollected first, then Collected,
// then NotAvailable. The enum is unscoped so that its values convert to the integer field of the
// entry.
enum : std::int32_t { Collected = 0, NotCollected = 1, NotAvailable = 2 };

// A visible character with neutral defaults, so that a test names only what it is about. The world
// id must match a world in the list, or the character counts as living in an unknown world.
TCharacterListEntry character(const QString &name, std::int32_t worldId, std::int32_t level = 8,
    std::int32_t dailyReward = NotAvailable)
{
    TCharacterListEntry entry;
    entry.name = name;
    entry.worldId = worldId;
    entry.level = level;
    entry.vocation = QStringLiteral("Knight");
    entry.dailyRewardState = dailyReward;
    return entry;
}

// Gives the protected and the unprotected route the same address but different ports: 7172 leads
// to 7173 for the protected one. A test can thus see which port was copied where, and 65535 yields
// a protected port of 65536, which is out of range.
TWorldListEntry world(std::int32_t id, const QString &name,
    const QString &address = QStringLiteral("127.0.0.1"), std::int32_t port = 7172)
{
    TWorldListEntry entry;
    entry.id = id;
    entry.name = name;
    entry.externalAddressUnprotected = address;
    entry.externalAddressProtected = address;
    entry.externalPortUnprotected = port;
    entry.externalPortProtected = port + 1;
    return entry;
}

// Keys the worlds by id, which is how characters refer to them. Of two entries with the same id
// the later one wins.
TWorldList worlds(std::initializer_list<TWorldListEntry> entries)
{
    TWorldList list;
    for (const auto &entry : entries)
        list[entry.id] = entry;
    return list;
}

// Names in displayed order, so one comparison checks both which rows are visible and how they are
// sorted. The cast is unchecked and relies on every row being a TCharacterInformationModelData.
QStringList rowNames(const TCharacterSelectionController &controller)
{
    QStringList names;
    for (QObject *row : controller.characterList())
        names << static_cast<TCharacterInformationModelData *>(row)->characterName();
    return names;
}

class CharacterSelectionFixture : public ::testing::Test {
protected:
    // The fixed seed makes the random choice of premium features repeatable from run to run.
    CharacterSelectionFixture()
        : m_pOptions(std::make_shared<TClientOptions>())
        , m_controller(m_pOptions, nullptr, nullptr, std::make_shared<::shared::TRandomNumberGenerator>(7u))
    {
        // Hidden characters off and sorting by name ascending are set explicitly, so that the
        // expected rows do not hang on the defaults of the options.
        m_pOptions->setBoolOption(EClientOption::characterSelectionShowHidden, false);
        m_pOptions->setIntOption(EClientOption::characterSelectionSortColumn, 1);
        m_pOptions->setBoolOption(EClientOption::characterSelectionSortAscendingOrder, true);
        // The options announce group changes on the next pass of the event loop.
        QCoreApplication::processEvents();
    }

    // Changing the order goes through the options, which announce it later. Without the pass of
    // the event loop the rows would still be read in the old order.
    void sortBy(uint column, Qt::SortOrder order)
    {
        m_controller.setSortOrder(column, order);
        QCoreApplication::processEvents();
    }

    // Declared before the controller because members are built in this order and the controller
    // receives the options in its constructor.
    std::shared_ptr<TClientOptions> m_pOptions;
    TCharacterSelectionController m_controller;
};

// ---- Row order ------------------------------------------------------------

struct SortCase {
    // Becomes the label of the case in the test output.
    const char *name;
    uint column;
    Qt::SortOrder order;
    // Names to pin before sorting; empty for cases about the column alone.
    QStringList pinned;
    // All five rows in displayed order, pinned ones included.
    QStringList expected;
};

// GoogleTest finds this by argument type and prints the name of the case instead of the raw bytes
// of the struct.
void PrintTo(const SortCase &row, std::ostream *out)
{
    *out << row.name;
}

// Joins the fixture with the parameter, so each case starts with a fresh controller and fresh
// options.
class CharacterSortTest : public CharacterSelectionFixture,
                          public ::testing::WithParamInterface<SortCase> { };

TEST_P(CharacterSortTest, OrdersRowsByColumnWithPinnedOnTop)
{
    const SortCase &row = GetParam();
    // The values are chosen to collide: two characters have level 9 and two have level 10, so ties
    // show, level 100 tells numbers from text, and the lower-case anna tells whether case matters.
    m_controller.setCharacterData({ character(QStringLiteral("Dora"), 1, 100, Collected),
                                      character(QStringLiteral("anna"), 1, 9, NotAvailable),
                                      character(QStringLiteral("Bert"), 1, 10, NotCollected),
                                      character(QStringLiteral("Carl"), 1, 9, Collected),
                                      character(QStringLiteral("Emil"), 1, 10, NotCollected) },
        worlds({ world(1, QStringLiteral("Aurora")) }));
    // Pinning goes before sorting, so the order that is checked has to take the pins into account.
    for (const QString &name : row.pinned)
        m_controller.onPinnedChanged(name, true);
    sortBy(row.column, row.order);

    EXPECT_EQ(rowNames(m_controller), row.expected);
}

// As numbers the levels run 9, 9, 10, 10, 100; as text 100 would come before 9. Descending by
// status reverses the groups but not the names within them, so Carl still precedes Dora. A pinned
// row leads in both directions and the others keep their order behind it: with Emil pinned, Bert
// alone remains in the last group.
INSTANTIATE_TEST_SUITE_P(Columns, CharacterSortTest,
    ::testing::Values(SortCase { "NameAscendingIgnoresCase", 1, Qt::AscendingOrder, {},
                          { "anna", "Bert", "Carl", "Dora", "Emil" } },
        SortCase { "NameDescending", 1, Qt::DescendingOrder, {}, { "Emil", "Dora", "Carl", "Bert", "anna" } },
        // Not collected, collected, not available; ties by name ascending either way.
        SortCase { "StatusAscending", 2, Qt::AscendingOrder, {}, { "Bert", "Emil", "Carl", "Dora", "anna" } },
        SortCase {
            "StatusDescending", 2, Qt::DescendingOrder, {}, { "anna", "Carl", "Dora", "Bert", "Emil" } },
        SortCase {
            "LevelsSortAsNumbers", 3, Qt::AscendingOrder, {}, { "anna", "Carl", "Bert", "Emil", "Dora" } },
        SortCase { "PinnedFirstAscending", 2, Qt::AscendingOrder, { "Dora" },
            { "Dora", "Bert", "Emil", "Carl", "anna" } },
        SortCase { "PinnedFirstDescending", 2, Qt::DescendingOrder, { "Emil" },
            { "Emil", "anna", "Carl", "Dora", "Bert" } }));

// ---- Table contents -------------------------------------------------------

TEST_F(CharacterSelectionFixture, HiddenCharactersAndTheLastSelectedRow)
{
    // Sorts before the others by name, so showing it later moves every other row down by one.
    TCharacterListEntry hidden = character(QStringLiteral("Alma"), 1);
    hidden.isHidden = true;
    m_controller.setCharacterData(
        { hidden, character(QStringLiteral("Boris"), 1), character(QStringLiteral("Cleo"), 1) },
        worlds({ world(1, QStringLiteral("Aurora")) }));
    QSignalSpy listChanged(&m_controller, &TCharacterSelectionController::characterListChanged);

    EXPECT_EQ(rowNames(m_controller), (QStringList { "Boris", "Cleo" }));
    m_controller.setLastSelectedCharacterName(QStringLiteral("Cleo"));
    // The index counts visible rows: with Alma hidden, Cleo is row 1 and not row 2.
    EXPECT_EQ(m_controller.lastSelectedIndex(), 1);
    // A new selection is announced through the list signal. Setting the same name again must not
    // repeat it.
    EXPECT_EQ(listChanged.count(), 1);
    m_controller.setLastSelectedCharacterName(QStringLiteral("Cleo"));
    EXPECT_EQ(listChanged.count(), 1);
    m_controller.setLastSelectedCharacterName(QStringLiteral("Alma"));
    // The name belongs to a character without a visible row, so the selection falls back to the
    // first row.
    EXPECT_EQ(m_controller.lastSelectedIndex(), 0);

    m_controller.setShowHiddenCharacters(true);
    // The switch is kept in the options, so the rows follow only after the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowNames(m_controller), (QStringList { "Alma", "Boris", "Cleo" }));
    EXPECT_TRUE(
        static_cast<TCharacterInformationModelData *>(m_controller.characterList().at(0))->isHidden());
}

TEST_F(CharacterSelectionFixture, UnknownWorldShowsAsUnknownAndExperimentalWorldsAreMarked)
{
    // A world whose preview state is set gets a marker behind its name. The marker appears as a
    // text id because no translation is loaded.
    TWorldListEntry preview = world(2, QStringLiteral("Nova"));
    preview.previewState = 1;
    // World 99 is not in the list, so the character keeps its row but has an empty world name and
    // the rules text for an unknown world.
    m_controller.setCharacterData(
        { character(QStringLiteral("Ada"), 2), character(QStringLiteral("Bo"), 99) }, worlds({ preview }));
    // Rows are taken by position, which holds because the fixture sorts by name ascending: Ada,
    // then Bo.
    const auto *ada = static_cast<TCharacterInformationModelData *>(m_controller.characterList().at(0));
    const auto *bo = static_cast<TCharacterInformationModelData *>(m_controller.characterList().at(1));

    EXPECT_EQ(ada->world(), QStringLiteral("Nova, characterselection_experimental_world"));
    EXPECT_EQ(bo->world(), QString());
    EXPECT_EQ(bo->worldRules(), QStringLiteral("dummy_unknown"));
}

TEST_F(CharacterSelectionFixture, EqualCharacterDataKeepsTheRows)
{
    const TCharacterList characters { character(QStringLiteral("Ada"), 1) };
    const TWorldList list = worlds({ world(1, QStringLiteral("Aurora")) });
    m_controller.setCharacterData(characters, list);
    // Attached after the first data, so that filling the table does not count.
    QSignalSpy listChanged(&m_controller, &TCharacterSelectionController::characterListChanged);

    // Equal data must leave the rows alone, because each list signal makes its listeners read the
    // rows again.
    m_controller.setCharacterData(characters, list);
    EXPECT_EQ(listChanged.count(), 0);

    // A single changed field, level 8 to 9, is enough to count as new data.
    TCharacterList levelled = characters;
    levelled[0].level = 9;
    m_controller.setCharacterData(levelled, list);
    EXPECT_EQ(listChanged.count(), 1);
}

TEST_F(CharacterSelectionFixture, PinningStoresTheNameDigest)
{
    m_controller.setCharacterData({ character(QStringLiteral("Ada"), 1), character(QStringLiteral("Bo"), 1) },
        worlds({ world(1, QStringLiteral("Aurora")) }));

    m_controller.onPinnedChanged(QStringLiteral("Bo"), true);
    // The options store the SHA-256 digest of the name, not the name itself, so a row is
    // recognised as pinned by comparing digests.
    const QByteArray digest = dravo::shared::THashHelper().calculateSha256(QByteArrayLiteral("Bo"));
    EXPECT_EQ(m_pOptions->getPinnedCharacters(), (std::set<QByteArray> { digest }));
    QCoreApplication::processEvents();
    // By name Ada would come first; the pin lifts Bo above her.
    EXPECT_EQ(rowNames(m_controller), (QStringList { "Bo", "Ada" }));

    // A name without a character in the list is ignored, so no digest is stored that matches no
    // row.
    m_controller.onPinnedChanged(QStringLiteral("Nobody"), true);
    EXPECT_EQ(m_pOptions->getPinnedCharacters().size(), 1u);
    m_controller.onPinnedChanged(QStringLiteral("Bo"), false);
    // Unpinning removes the digest altogether and leaves no entry behind.
    EXPECT_TRUE(m_pOptions->getPinnedCharacters().empty());
}

TEST_F(CharacterSelectionFixture, DailyRewardsResetAtServerSave)
{
    m_controller.setCharacterData({ character(QStringLiteral("Ada"), 1, 8, Collected),
                                      character(QStringLiteral("Bo"), 1, 8, NotAvailable) },
        worlds({ world(1, QStringLiteral("Aurora")) }));
    // Fetches the row anew at each call, so no pointer to a row is held while the controller
    // updates the table.
    const auto state = [this](int row) {
        return static_cast<TCharacterInformationModelData *>(m_controller.characterList().at(row))
            ->dailyRewardState();
    };
    // The check takes the time as an argument, so a whole day can pass without waiting.
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    // No server save lies between setting the data and now, so the collected reward stays
    // collected.
    m_controller.checkServerSaveAt(now);
    EXPECT_EQ(state(0), Collected);
    // A full day later a daily save has passed, whatever the time at which the test runs.
    m_controller.checkServerSaveAt(now + 24 * 3600);
    EXPECT_EQ(state(0), NotCollected);
    // The reset turns collected into not collected only. A character without a daily reward does
    // not gain one.
    EXPECT_EQ(state(1), NotAvailable);
}

// ---- Search ---------------------------------------------------------------

struct SearchCase {
    const char *name;
    QString text;
    // Position in the displayed table, or -1 if no row matches.
    int expectedRow;
};

void PrintTo(const SearchCase &row, std::ostream *out)
{
    *out << row.name;
}

class CharacterSearchTest : public CharacterSelectionFixture,
                            public ::testing::WithParamInterface<SearchCase> { };

TEST_P(CharacterSearchTest, FindsTheFirstRowContainingTheText)
{
    // Sorted by name the rows are Arno Kell, Bella and Kelly, which gives them the indices 0, 1
    // and 2.
    m_controller.setCharacterData(
        { character(QStringLiteral("Arno Kell"), 1), character(QStringLiteral("Bella"), 1),
            character(QStringLiteral("Kelly"), 1) },
        worlds({ world(1, QStringLiteral("Aurora")) }));
    EXPECT_EQ(m_controller.getCharacterIndexForSearchString(GetParam().text), GetParam().expectedRow);
}

// The text "el" occurs in all three names, and the first row wins. "o k" matches across the space
// in Arno Kell despite the capital K. An empty text is contained in every name and therefore gives
// row 0.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterSearchTest,
    ::testing::Values(SearchCase { "AnywhereInTheName", QStringLiteral("el"), 0 },
        SearchCase { "AnyLetterCase", QStringLiteral("BEL"), 1 },
        SearchCase { "WithSpace", QStringLiteral("o k"), 0 },
        SearchCase { "NoMatch", QStringLiteral("zz"), -1 },
        SearchCase { "EmptyMatchesFirstRow", QString(), 0 }));

// ---- Account status -------------------------------------------------------

struct StatusCase {
    const char *name;
    // In the cases below 0 is an ordinary account, 1 a frozen and 2 a suspended one.
    int accountStatus;
    // In the cases below 0 is no premium, 1 premium with days left and 2 free premium, which shows
    // no days.
    int premiumState;
    // Decides the wording and colour of the remaining time: 14 days are plain, 13 are coloured,
    // and 1 uses the singular text.
    std::uint16_t days;
    QString text;
    // Expected without premium and again when time runs short: true at 13 days and at 1, false at
    // 14.
    bool getPremiumButton;
    // Independent of the account status: the frozen account with 40 days still counts as premium
    // although its text does not mention it.
    bool isPremium;
};

void PrintTo(const StatusCase &row, std::ostream *out)
{
    *out << row.name;
}

class AccountStatusTest : public CharacterSelectionFixture,
                          public ::testing::WithParamInterface<StatusCase> { };

TEST_P(AccountStatusTest, TextButtonAndPremiumFlag)
{
    const StatusCase &row = GetParam();
    // The text depends on both calls: a frozen or suspended account replaces the premium text,
    // while the flag and the button are checked separately.
    m_controller.setAccountStatus(row.accountStatus);
    m_controller.setPremiumStatus(row.premiumState, row.days);

    EXPECT_EQ(m_controller.accountPremiumStatus(), row.text);
    EXPECT_EQ(m_controller.showGetPremiumButton(), row.getPremiumButton);
    EXPECT_EQ(m_controller.isPremium(), row.isPremium);
}

// Without translations qtTrId returns the ids, so the texts show which ids and markup were used.
INSTANTIATE_TEST_SUITE_P(States, AccountStatusTest,
    ::testing::Values(
        StatusCase { "Free", 0, 0, 0, QStringLiteral("characterselection_status_free"), true, false },
        StatusCase {
            "FreePremium", 0, 2, 0, QStringLiteral("characterselection_status_free_premium"), false, true },
        StatusCase { "FrozenWhateverPremium", 1, 1, 40, QStringLiteral("characterselection_status_frozen"),
            false, true },
        StatusCase {
            "Suspended", 2, 0, 0, QStringLiteral("characterselection_status_suspended"), true, false },
        StatusCase { "FourteenDaysUncoloured", 0, 1, 14,
            QStringLiteral(
                "characterselection_status_premium (characterselection_status_premiumtime_plural)"),
            false, true },
        StatusCase { "ThirteenDaysColoured", 0, 1, 13,
            QStringLiteral("characterselection_status_premium (<font color=#f86060>"
                           "characterselection_status_premiumtime_plural</font>)"),
            true, true },
        StatusCase { "OneDaySingular", 0, 1, 1,
            QStringLiteral("characterselection_status_premium (<font color=#f86060>"
                           "characterselection_status_premiumtime</font>)"),
            true, true }));

// Three calls give two signals: 20 days is new, 20 again is not, and 19 is.
TEST_F(CharacterSelectionFixture, PremiumStatusSignalsOnlyOnChange)
{
    QSignalSpy changed(&m_controller, &TCharacterSelectionController::accountPremiumStatusChanged);
    m_controller.setPremiumStatus(1, 20);
    m_controller.setPremiumStatus(1, 20);
    m_controller.setPremiumStatus(1, 19);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CharacterSelectionFixture, AdvertisesThreeDistinctFeaturesFirstAPreferredOne)
{
    // The first advertised feature must be one of these. The other two are checked only for being
    // different.
    const std::set<QString> preferred { "premium_feature_areas", "premium_feature_travel_by_boat",
        "premium_feature_spells", "premium_feature_outfits", "premium_feature_xp_boost",
        "premium_feature_offlinetraining", "premium_refined_quick_loot", "premium_stash" };
    // The choice is random, so one round could pass by luck. Each showing is expected to offer a
    // valid choice.
    for (int round = 0; round < 20; ++round) {
        m_controller.showCharacterSelection();
        const QList<QObject *> features = m_controller.premiumFeaturesModel();
        ASSERT_EQ(features.size(), 3);
        // A set of pointers drops repeats, so a size of 3 means that no feature was offered twice.
        std::set<QObject *> distinct(features.begin(), features.end());
        EXPECT_EQ(distinct.size(), 3u);
        // The message holds the text id, which can be compared because no translation is loaded.
        EXPECT_EQ(preferred.count(features.at(0)->property("message").toString()), 1u);
    }
    m_controller.closeCharacterSelection();
}

// ---- Published game actions -----------------------------------------------

TEST_F(CharacterSelectionFixture, WebsiteButtonsPublishTheirActions)
{
    // One spy for all three buttons; the order of the calls below fixes the index of each action.
    QSignalSpy published(&m_controller, &TCharacterSelectionController::publishGameAction);
    m_controller.onGetPremiumClicked();
    m_controller.manageAccountPressed();
    m_controller.onMorePremiumFeaturesClicked();

    ASSERT_EQ(published.count(), 3);
    const auto action = [&](int i) {
        return published.at(i).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    };
    // The cast checks the class, since this action also carries a value that is compared below.
    // The other two are told apart by their type alone.
    const auto getPremium = std::dynamic_pointer_cast<dravo::input::TGameActionOpenGetPremiumUrl>(action(0));
    ASSERT_TRUE(getPremium);
    EXPECT_EQ(getPremium->getActionType(), dravo::input::EGameActionType::OpenGetPremiumPage);
    EXPECT_EQ(getPremium->getValue(), 0);
    EXPECT_EQ(action(1)->getActionType(), dravo::input::EGameActionType::OpenAccountManagementPage);
    EXPECT_EQ(action(2)->getActionType(), dravo::input::EGameActionType::OpenPremiumFeaturesPage);
}

// ---- Confirmation ---------------------------------------------------------

TEST_F(CharacterSelectionFixture, ConfirmingRequestsTheLoginOfTheFirstSelectedRow)
{
    // Flags that differ from a plain entry, so the request shows whether they were carried over.
    TCharacterListEntry ada = character(QStringLiteral("Ada"), 1);
    ada.tutorial = true;
    ada.isMale = true;
    m_controller.setCharacterData({ ada, character(QStringLiteral("Bo"), 1) },
        worlds({ world(1, QStringLiteral("Aurora"), QStringLiteral("127.0.0.1"), 7172) }));
    QSignalSpy requested(&m_controller, &TCharacterSelectionController::requestCharacterLogin);

    // Two rows are confirmed but one login is requested, that of row 0. Both stay in the pending
    // list.
    m_controller.onCharacterSelectionConfirmed({ 0, 1 });
    ASSERT_EQ(requested.count(), 1);
    const auto data = requested.at(0).at(0).value<TCharacterLoginData>();
    EXPECT_EQ(data.characterName, QStringLiteral("Ada"));
    EXPECT_EQ(data.externalAddressUnprotected, QStringLiteral("127.0.0.1"));
    // The two ports differ by one in the helper, so a swap of the protected and the unprotected
    // port would show here.
    EXPECT_EQ(data.externalPortUnprotected, 7172);
    EXPECT_EQ(data.externalPortProtected, 7173);
    EXPECT_EQ(data.worldName, QStringLiteral("Aurora"));
    EXPECT_TRUE(data.tutorial);
    EXPECT_TRUE(data.isMale);
    EXPECT_EQ(m_controller.pendingCharacterLogins().size(), 2u);

    // Changes the stored login and not only the table, so a later login of the same character no
    // longer carries the flag.
    m_controller.clearTutorialFlag(QStringLiteral("Ada"));
    EXPECT_FALSE(m_controller.pendingCharacterLogins().front().tutorial);

    // Picks a pending login by its exact name, even though it is not the first.
    m_controller.loginCharacterByName(QStringLiteral("Bo"));
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(1).at(0).value<TCharacterLoginData>().characterName, QStringLiteral("Bo"));
    // The comparison heeds case, so "bo" finds nobody and the first pending login, Ada, is
    // requested instead.
    m_controller.loginCharacterByName(QStringLiteral("bo"));
    EXPECT_EQ(requested.at(2).at(0).value<TCharacterLoginData>().characterName, QStringLiteral("Ada"));
}

TEST_F(CharacterSelectionFixture, ConfirmingNothingUsableRequestsNothing)
{
    m_controller.setCharacterData(
        { character(QStringLiteral("Ada"), 1) }, worlds({ world(1, QStringLiteral("Aurora")) }));
    QSignalSpy requested(&m_controller, &TCharacterSelectionController::requestCharacterLogin);
    QSignalSpy refused(&m_controller, &TCharacterSelectionController::characterLoginRefused);

    m_controller.onCharacterSelectionConfirmed({});
    // The table has the single row 0, so -1, 1 and 5 all lie outside it and are skipped.
    m_controller.onCharacterSelectionConfirmed({ -1, 1, 5 });
    // Counts cannot be negative, so a sum of 0 means neither a request nor a refusal. Selecting
    // nothing is not an error to report.
    EXPECT_EQ(requested.count() + refused.count(), 0);
    EXPECT_TRUE(m_controller.pendingCharacterLogins().empty());
}

struct RefusedWorldCase {
    const char *name;
    // The only listed world has the id 1; any other value makes the world unknown.
    std::int32_t characterWorld;
    QString address;
    // The unprotected port. The helper derives the protected one by adding 1, so one value can
    // make either of them invalid.
    std::int32_t port;
    // The exact text given to the player, with the name of the world where it is known.
    QString message;
};

void PrintTo(const RefusedWorldCase &row, std::ostream *out)
{
    *out << row.name;
}

class RefusedWorldTest : public CharacterSelectionFixture,
                         public ::testing::WithParamInterface<RefusedWorldCase> { };

TEST_P(RefusedWorldTest, WorldThatCannotBeReachedIsRefusedWithItsReason)
{
    // Character and world are set up from the case, so each case breaks one thing and leaves the
    // rest usable.
    const RefusedWorldCase &row = GetParam();
    m_controller.setCharacterData({ character(QStringLiteral("Ada"), row.characterWorld) },
        worlds({ world(1, QStringLiteral("Aurora"), row.address, row.port) }));
    QSignalSpy requested(&m_controller, &TCharacterSelectionController::requestCharacterLogin);
    QSignalSpy refused(&m_controller, &TCharacterSelectionController::characterLoginRefused);

    m_controller.onCharacterSelectionConfirmed({ 0 });
    EXPECT_EQ(requested.count(), 0);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), row.message);
    // A refused character must not stay pending, or a later login by name could still pick it.
    EXPECT_TRUE(m_controller.pendingCharacterLogins().empty());
}

// Port 0 fails on the unprotected side although its protected partner would be 1. Port 65535 is
// valid itself, but its protected partner 65536 does not fit into 16 bits.
INSTANTIATE_TEST_SUITE_P(Worlds, RefusedWorldTest,
    ::testing::Values(RefusedWorldCase { "UnknownWorld", 7, QStringLiteral("127.0.0.1"), 7172,
                          QStringLiteral("The login service did not list the world of this character.") },
        RefusedWorldCase { "EmptyAddress", 1, QString(), 7172,
            QStringLiteral("The login service sent no address for the world Aurora.") },
        RefusedWorldCase { "PortZero", 1, QStringLiteral("127.0.0.1"), 0,
            QStringLiteral("The login service sent an invalid port for the world Aurora.") },
        RefusedWorldCase { "PortTooLarge", 1, QStringLiteral("127.0.0.1"), 65535,
            QStringLiteral("The login service sent an invalid port for the world Aurora.") }));

// ---- Without client options ---------------------------------------------------

TEST(CharacterSelectionWithoutOptions, UsesDefaultsAndDropsWrites)
{
    // Null options are allowed: reads give fixed defaults and writes have no effect. The random
    // generator is left to its default as well.
    TCharacterSelectionController controller(nullptr, nullptr, nullptr);
    TCharacterListEntry hidden = character(QStringLiteral("Alma"), 1);
    hidden.isHidden = true;
    controller.setCharacterData(
        { character(QStringLiteral("Bo"), 1), hidden, character(QStringLiteral("Ada"), 1) },
        worlds({ world(1, QStringLiteral("Aurora")) }));

    // None of these three writes has anywhere to go, so the values checked below are the defaults
    // and not what was set.
    controller.setShowHiddenCharacters(true);
    controller.setSortOrder(3, Qt::AscendingOrder);
    controller.onPinnedChanged(QStringLiteral("Bo"), true);
    EXPECT_EQ(controller.sortColumn(), 1u);
    EXPECT_EQ(controller.sortOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(controller.showOutfits());
    EXPECT_FALSE(controller.clientSettingSmoothFiltering());
    // Alma stays hidden, and Bo precedes Ada because the default order is by name descending.
    EXPECT_EQ(rowNames(controller), (QStringList { "Bo", "Ada" }));
}

// ---- Fed by the login service ---------------------------------------------

TEST_F(CharacterSelectionFixture, LoginReplyFromTheServiceBecomesTheTable)
{
    using logintest::TLoginServiceTestServer;
    TLoginServiceTestServer service(false);
    TLoginServiceTestServer::TAccount account;
    // The second world gets port 0 on purpose, so that a login to it can be refused at the end.
    account.worlds = { TLoginServiceTestServer::world(
                           1, QStringLiteral("Aurora"), QStringLiteral("127.0.0.1"), 7172),
        TLoginServiceTestServer::world(2, QStringLiteral("Borealis"), QStringLiteral("127.0.0.1"), 0) };
    // Sent in reverse alphabetical order, so the sorted rows cannot come from the order of the
    // reply.
    account.characters = { TLoginServiceTestServer::character(
                               QStringLiteral("Knight One"), 1, 42, QStringLiteral("Elite Knight")),
        TLoginServiceTestServer::character(QStringLiteral("Druid Two"), 2, 17, QStringLiteral("Druid")) };
    account.session = TLoginServiceTestServer::session(QStringLiteral("session-key"), false);
    service.setAccount(account);
    // The uploader below asks the server for its address, so the server has to be running first.
    ASSERT_TRUE(service.start());

    dravo::authentication::TLoginRequestUploader uploader(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), service.url(),
        std::make_shared<dravo::authentication::TAuthenticationJsonDocumentHelper>(),
        std::make_shared<::shared::TClockService>(0), m_pOptions);
    // Passing the controller as context ends the connection when either object goes away. It is
    // made before the spy, so the table is already filled when the spy records the signal.
    QObject::connect(&uploader, &dravo::authentication::TLoginRequestUploader::loginSuccessful, &m_controller,
        [this](const TCharacterList &characters, const TWorldList &worldList) {
            m_controller.setCharacterData(characters, worldList);
        });
    QSignalSpy succeeded(&uploader, &dravo::authentication::TLoginRequestUploader::loginSuccessful);
    dravo::authentication::TLoginCredentials credentials;
    credentials.m_EMailAddress = QStringLiteral("player@example.org");
    credentials.setPassword(QStringLiteral("correct horse"));
    uploader.uploadLoginRequest(credentials);
    // Runs the event loop until the reply arrives, for at most ten seconds. The test stops here if
    // the login fails, since there would be no rows to check.
    ASSERT_TRUE(succeeded.wait(10000));

    EXPECT_EQ(rowNames(m_controller), (QStringList { "Druid Two", "Knight One" }));
    QSignalSpy requested(&m_controller, &TCharacterSelectionController::requestCharacterLogin);
    QSignalSpy refused(&m_controller, &TCharacterSelectionController::characterLoginRefused);
    // Row 1 is Knight One in world 1, which has a usable port, so a login is requested.
    m_controller.onCharacterSelectionConfirmed({ 1 });
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).value<TCharacterLoginData>().worldName, QStringLiteral("Aurora"));
    // Row 0 is Druid Two in world 2. Port 0 came through the reply unchanged, so the controller
    // refuses the login.
    m_controller.onCharacterSelectionConfirmed({ 0 });
    EXPECT_EQ(refused.count(), 1);
}

} // namespace
