#include "chat/storage/TWhiteBlacklist.h"

#include <gtest/gtest.h>

namespace {

using dravo::chat::TWhiteBlacklist;

TEST(WhiteBlacklistTest, ANameIsListedOnceWhateverItsLetterCase)
{
    TWhiteBlacklist list;
    list.addToBlacklist(QStringLiteral("Zed"), true);
    list.addToBlacklist(QStringLiteral("anna"), true);
    list.addToBlacklist(QStringLiteral("Bob"), true);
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
    list.removeFromBlacklist(QStringLiteral("Carl"));
    const auto entries = list.getBlacklist();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Bob"));
}

} // namespace
