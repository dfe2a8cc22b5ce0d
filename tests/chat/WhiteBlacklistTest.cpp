/*
 * Checks how a black list and a white list, with their switches, decide whether a speaker's talk,
 * yells and private messages are dropped, and how both lists outlive a restart. A filter question
 * looks at the switches and the lists, compares names without regard to letter case and emits
 * messageFiltered when it drops something. Permanent names are written to the shared
 * TClientOptions as the lists change; a second list on the same options reads them back through
 * loadFromClientOptions. A mocked session supplies VIPs, who can count as white-listed.
 */
#include "chat/storage/TWhiteBlacklist.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/vip/TVipStorage.h"
#include "support/TMockGameSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::chat::EChatmessageMode;
using dravo::chat::TWhiteBlacklist;
using dravo::chat::TWhiteBlacklistEntry;

TEST(WhiteBlacklistTest, ANameIsListedOnceWhateverItsLetterCase)
{
    TWhiteBlacklist list;
    list.addToBlacklist(QStringLiteral("Zed"), true);
    list.addToBlacklist(QStringLiteral("anna"), true);
    list.addToBlacklist(QStringLiteral("Bob"), true);
    // Adding a listed name again replaces the entry, so the last spelling and the last permanent
    // flag win: three entries remain of four calls, and Anna is now temporary.
    list.addToBlacklist(QStringLiteral("ANNA"), false);

    const auto entries = list.getBlacklist();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].name, QStringLiteral("ANNA"));
    EXPECT_FALSE(entries[0].permanent);
    EXPECT_EQ(entries[1].name, QStringLiteral("Bob"));
    EXPECT_EQ(entries[2].name, QStringLiteral("Zed"));
}

TEST(WhiteBlacklistTest, TheBlacklistTestIgnoresLetterCase)
{
    TWhiteBlacklist list;
    list.addToBlacklist(QStringLiteral("Anna"), true);
    const dravo::input::IPlayerNameBlacklist &lookup = list;

    EXPECT_TRUE(lookup.isBlacklisted(QStringLiteral("aNNa")));
    EXPECT_FALSE(lookup.isBlacklisted(QStringLiteral("Ann")));

    list.removeFromBlacklist(QStringLiteral("ANNA"));
    EXPECT_FALSE(lookup.isBlacklisted(QStringLiteral("Anna")));
}

TEST(WhiteBlacklistTest, RemovingAnUnlistedNameKeepsTheOthersInOrder)
{
    TWhiteBlacklist list;
    list.addToBlacklist(QStringLiteral("Bob"), true);
    list.addToBlacklist(QStringLiteral("Anna"), false);
    // Carl would sort after both entries, so a search for it ends past the last one. That place
    // must not be taken for a hit and erased.
    list.removeFromBlacklist(QStringLiteral("Carl"));
    const auto entries = list.getBlacklist();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Bob"));
}

// The speaker "Anna" under the list's switches: which of the three filters
// drops her talk.
struct TFilterRow {
    const char *name;
    bool blacklisted;
    bool whitelisted;
    bool blacklistActive;
    bool whitelistActive;
    bool ignoreYelling;
    bool ignorePrivateMessages;
    // Each answer belongs to one filter alone. In the row Blacklisted her talk is dropped while
    // the yell and private-message filters say no, because their switches are off; code that
    // handles a yell cannot rely on the yell filter to know the black list.
    bool dropsTalk;
    bool dropsYell;
    bool dropsPrivateMessage;
};

class WhiteBlacklistFilterTest : public testing::TestWithParam<TFilterRow> { };

TEST_P(WhiteBlacklistFilterTest, DropsBySwitchesListsAndWhitelist)
{
    const TFilterRow &row = GetParam();
    TWhiteBlacklist list;
    if (row.blacklisted)
        list.addToBlacklist(QStringLiteral("ANNA"), false);
    if (row.whitelisted)
        list.addToWhitelist(QStringLiteral("anna"), false);
    list.setBlacklistActive(row.blacklistActive);
    list.setWhitelistActive(row.whitelistActive);
    list.setIgnoreYelling(row.ignoreYelling);
    list.setIgnorePrivateMessages(row.ignorePrivateMessages);
    QSignalSpy filtered(&list, &TWhiteBlacklist::messageFiltered);

    const QString anna = QStringLiteral("Anna");
    EXPECT_EQ(list.isIgnoredByBlacklist(anna), row.dropsTalk);
    EXPECT_EQ(list.isIgnoredYell(anna), row.dropsYell);
    EXPECT_EQ(list.isIgnoredPrivateMessage(anna), row.dropsPrivateMessage);
    // Asking is not free of effects: the query itself emits the signal, so it should be asked once
    // per message. For YellingIgnored the sum is 0 + 1 + 0 = 1.
    EXPECT_EQ(filtered.count(), int(row.dropsTalk) + int(row.dropsYell) + int(row.dropsPrivateMessage))
        << "one signal per drop, none otherwise";
    EXPECT_EQ(list.isBlacklisted(anna), row.blacklisted) << "whatever the switches";
}

// An active white list beats all three filters (OnBothLists), and without it the black list
// applies again (OnBothListsWhitelistOff). The black list's switch is the master: with it off, the
// yell and private-message switches drop nothing either, though both are on in
// BlacklistOffMastersAll.
INSTANTIATE_TEST_SUITE_P(Switches, WhiteBlacklistFilterTest,
    testing::Values(TFilterRow { "Unlisted", false, false, true, true, false, false, false, false, false },
        TFilterRow { "Blacklisted", true, false, true, true, false, false, true, false, false },
        TFilterRow { "OnBothLists", true, true, true, true, true, true, false, false, false },
        TFilterRow { "OnBothListsWhitelistOff", true, true, true, false, false, false, true, false, false },
        TFilterRow { "BlacklistOffMastersAll", true, false, false, true, true, true, false, false, false },
        TFilterRow { "YellingIgnored", false, false, true, true, true, false, false, true, false },
        TFilterRow { "PrivateMessagesIgnored", false, false, true, true, false, true, false, false, true },
        TFilterRow { "WhitelistedYellsThrough", false, true, true, true, true, true, false, false, false }),
    [](const testing::TestParamInfo<TFilterRow> &info) { return info.param.name; });

TEST(WhiteBlacklistTest, OnlyCharactersServerStatementsAndHeaderlessBubblesAreNeverFiltered)
{
    TWhiteBlacklist list;
    // Runs over numbers that are no valid modes too, such as 41 and 255; for those the answer is
    // false, not an exception.
    for (int mode = 0; mode <= 255; ++mode) {
        const bool exempt = mode == 10 || mode == 11 || mode == 13 || mode == 14 || mode == 15 ||
            mode == 36 || mode == 37 || mode == 53;
        EXPECT_EQ(list.isModeNeverFiltered(static_cast<EChatmessageMode>(mode)), exempt) << mode;
    }
}

TEST(WhiteBlacklistTest, OnlyPermanentNamesAreSavedAndComeBackPermanent)
{
    const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    TWhiteBlacklist list(pOptions);
    list.addToBlacklist(QStringLiteral("Zed"), true);
    list.addToBlacklist(QStringLiteral("Once"), false);
    list.addToWhitelist(QStringLiteral("Friend"), true);
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString> { "Zed" });
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().whitelistedNames, std::vector<QString> { "Friend" });

    QSignalSpy changes(pOptions.get(), &dravo::config::TClientOptions::whiteBlacklistOptionsChanged);
    list.removeFromBlacklist(QStringLiteral("nobody"));
    list.removeFromBlacklist(QStringLiteral("once"));
    EXPECT_EQ(changes.count(), 0) << "an unlisted name saves nothing, a temporary one changes nothing saved";

    // The next start: an empty stored name is skipped.
    pOptions->setWhiteBlacklistOptions({ { "Zed", "", "amy" }, { "Friend" } });
    TWhiteBlacklist restarted(pOptions);
    restarted.loadFromClientOptions();
    const auto blacklist = restarted.getBlacklist();
    ASSERT_EQ(blacklist.size(), 2U);
    // The order ignores letter case: by character code Z comes before a, and Zed would be first,
    // as it was stored.
    EXPECT_EQ(blacklist[0].name, QStringLiteral("amy"));
    EXPECT_TRUE(blacklist[0].permanent && blacklist[1].permanent);
    ASSERT_EQ(restarted.getWhitelist().size(), 1U);

    // The white list comes first in this call. Both lists are replaced as a whole; x is temporary,
    // so the saved black list ends up empty, and the saved white list takes the sorted order A, b,
    // not the given one.
    restarted.setLists({ TWhiteBlacklistEntry { "b", true }, TWhiteBlacklistEntry { "A", true } },
        { TWhiteBlacklistEntry { "x", false } });
    EXPECT_EQ(restarted.getWhitelist()[0].name, QStringLiteral("A"));
    EXPECT_TRUE(pOptions->getWhiteBlacklistOptions().blacklistedNames.empty());
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().whitelistedNames, (std::vector<QString> { "A", "b" }));
}

// The switches the player sets in the dialog come back after a restart, each
// on its own, through the options file's content; a file written before they
// were kept gives a list's first switches.
struct SwitchRow {
    const char *name;
    void (TWhiteBlacklist::*set)(bool);
    bool (TWhiteBlacklist::*get)() const;
};

// gtest finds this by the type of its argument and prints the name of a failing row instead of its
// raw bytes.
void PrintTo(const SwitchRow &row, std::ostream *pStream)
{
    *pStream << row.name;
}

// Serves both as the source of the test's parameters and, inside the test, as the list of switches
// to compare, so a switch added here is covered in both ways.
const std::vector<SwitchRow> kSwitches {
    { "blacklistActive", &TWhiteBlacklist::setBlacklistActive, &TWhiteBlacklist::isBlacklistActive },
    { "whitelistActive", &TWhiteBlacklist::setWhitelistActive, &TWhiteBlacklist::isWhitelistActive },
    { "ignoreYelling", &TWhiteBlacklist::setIgnoreYelling, &TWhiteBlacklist::isIgnoreYelling },
    { "ignorePrivateMessages", &TWhiteBlacklist::setIgnorePrivateMessages,
        &TWhiteBlacklist::isIgnorePrivateMessages },
    { "allowVips", &TWhiteBlacklist::setAllowVips, &TWhiteBlacklist::isAllowVips },
};

class WhiteBlacklistSwitchTest : public ::testing::TestWithParam<SwitchRow> { };

TEST_P(WhiteBlacklistSwitchTest, ASwitchSetInTheDialogSurvivesARestart)
{
    const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    TWhiteBlacklist list(pOptions);
    const TWhiteBlacklist fresh(nullptr);
    const SwitchRow &row = GetParam();
    // Read from a list without options, so the test holds whatever the first setting of a switch
    // is.
    const bool initial = (fresh.*row.get)();
    // As the dialog's OK does: the switches first, then the lists, which saves.
    (list.*row.set)(!initial);
    list.setLists({}, { TWhiteBlacklistEntry { "Edric Thorne", true } });

    const auto pRestarted = std::make_shared<dravo::config::TClientOptions>();
    pRestarted->applyJsonDocument(pOptions->toJsonDocument());
    TWhiteBlacklist restarted(pRestarted);
    restarted.loadFromClientOptions();
    ASSERT_EQ(restarted.getBlacklist().size(), 1U);
    // The others are checked as well, so a switch saved under or read from another's key is
    // caught.
    for (const SwitchRow &other : kSwitches) {
        const bool expected = std::string(other.name) == row.name ? !initial : (fresh.*other.get)();
        EXPECT_EQ((restarted.*other.get)(), expected) << other.name;
    }

    // An older file's section names only the lists.
    const auto pOlder = std::make_shared<dravo::config::TClientOptions>();
    QJsonObject document = pOptions->toJsonDocument().object();
    // insert replaces the whole section under that key, so the switches saved in it are gone from
    // the document.
    document.insert(QStringLiteral("whiteBlacklistOptions"),
        QJsonObject {
            { QStringLiteral("blacklistedNames"), QJsonArray { QStringLiteral("Edric Thorne") } } });
    pOlder->applyJsonDocument(QJsonDocument(document));
    TWhiteBlacklist older(pOlder);
    older.loadFromClientOptions();
    EXPECT_EQ((older.*row.get)(), initial);
}

INSTANTIATE_TEST_SUITE_P(Switches, WhiteBlacklistSwitchTest, ::testing::ValuesIn(kSwitches),
    [](const auto &info) { return std::string(info.param.name); });

// With VIPs allowed, the session's VIP list counts as a white list, also
// against the private-message filter; the switch of the white list governs both.
TEST(WhiteBlacklistTest, AllowedVipsOfTheCurrentSessionAreHeard)
{
    const auto pVips = std::make_shared<dravo::creatures::TVipStorage>();
    dravo::creatures::TVipData vip;
    vip.characterID = 7;
    vip.name = QStringLiteral("Ann Vale");
    pVips->setVipData(vip);
    auto pSession = std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getVipStorage()).WillByDefault(testing::Return(pVips));
    TWhiteBlacklist list;
    list.setIgnorePrivateMessages(true);
    const QString ann = QStringLiteral("ANN VALE");

    EXPECT_TRUE(list.isIgnoredPrivateMessage(ann)) << "without a session nobody is a VIP";
    list.setGameSession(pSession);
    EXPECT_TRUE(list.isVip(ann));
    EXPECT_TRUE(list.isIgnoredPrivateMessage(ann)) << "until VIPs are allowed";
    list.setAllowVips(true);
    EXPECT_FALSE(list.isIgnoredPrivateMessage(ann));
    EXPECT_TRUE(list.isIgnoredPrivateMessage(QStringLiteral("Bob")));
    // The name is still a VIP's and VIPs are still allowed; only the white list's switch has
    // changed, and it alone brings the drop back.
    list.setWhitelistActive(false);
    EXPECT_TRUE(list.isIgnoredPrivateMessage(ann));

    // The list holds the session weakly: a session that is gone has no VIPs.
    list.setWhitelistActive(true);
    // pVips still lives in the test and still holds the name, so the answer below can only change
    // because the session is gone. A strong reference in the list would keep it true.
    pSession.reset();
    EXPECT_FALSE(list.isVip(ann));
}

} // namespace
