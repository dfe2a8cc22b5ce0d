/*
 * Checks the two list models behind the account views, badges and characters, through the roles
 * that QML uses. A row of a parameter table ties a role number to its name and value, and the same
 * fixture data is read once by number and once by name. The models are reached through the data
 * objects that own them, so those objects must outlive the reads. Further tests cover empty lists,
 * rows and roles out of range, and colour indexes past the end of the palette.
 */
#include "appearances/outfit/OutfitColorPalette.h"
#include "friends/view/accountsearch/TAccountCharacterListData.h"
#include "friends/view/accountsearch/TAccountCharactersModel.h"
#include "gamewindow/account/TAccountBadgesModel.h"
#include "gamewindow/account/TAccountInfoQmlData.h"

#include <QColor>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::friends::TAccountBadge;
using dravo::friends::TAccountCharacterListData;
using dravo::friends::TAccountCharacterListEntry;
using dravo::friends::TAccountCharactersModel;
using dravo::gamewindow::TAccountBadgesModel;
using dravo::gamewindow::TAccountInfoQmlData;

// Number, name and value are kept together because QML binds by name while C++ asks by number; a
// shift in either shows up as a failing row.
struct RoleRow {
    int role;
    const char *name;
    QVariant value;
};

// The value of the named role in row 0, found through the role names as QML
// finds it.
QVariant roleValue(const QAbstractItemModel &model, const QByteArray &name)
{
    // This searches the role table backwards, from name to number. An unknown name gives -1 and
    // then an invalid QVariant, which doesn't equal a real expected value.
    const int role = model.roleNames().key(name, -1);
    return role < 0 ? QVariant() : model.data(model.index(0, 0), role);
}

class BadgeRoleTest : public ::testing::TestWithParam<RoleRow> { };

TEST_P(BadgeRoleTest, NamesAndValues)
{
    // The object has to stay alive for the whole test because the badge model is destroyed with
    // it.
    TAccountInfoQmlData info(
        true, true, false, QStringLiteral("Guardian"), { TAccountBadge { 7, QStringLiteral("Veteran") } });
    // The cast gives null if the returned object is no item model, so it is asserted before the
    // first use.
    const auto *model = qobject_cast<QAbstractItemModel *>(info.accountBadges());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->roleNames().value(GetParam().role), QByteArray(GetParam().name));
    EXPECT_EQ(roleValue(*model, GetParam().name), GetParam().value);
}

// The roles start at 257, one above Qt::UserRole. The icon number is the badge id less one: badge
// 7 asks for image 6.
INSTANTIATE_TEST_SUITE_P(Roles, BadgeRoleTest,
    ::testing::Values(RoleRow { 257, "badgeID", QVariant(7u) },
        RoleRow { 258, "badgeName", QVariant(QStringLiteral("Veteran")) },
        RoleRow { 259, "badgeIcon", QVariant(QStringLiteral("image://friendbadge-icons/6")) }));

TEST(AccountInfoQmlDataTest, TheFirstBadgeShowsImageZeroAndNoBadgesGiveNoRows)
{
    // Id 1 is the lower end of that rule and gives image 0. The three flags are set to true,
    // false, true so that a swap of the middle one with a neighbour is noticed.
    TAccountInfoQmlData first(
        true, false, true, QStringLiteral("Warden"), { TAccountBadge { 1, QStringLiteral("First") } });
    EXPECT_EQ(roleValue(*qobject_cast<QAbstractItemModel *>(first.accountBadges()), "badgeIcon").toString(),
        "image://friendbadge-icons/0");
    EXPECT_TRUE(first.canShowAccountInfos());
    EXPECT_FALSE(first.isOnline());
    EXPECT_TRUE(first.isPremium());
    EXPECT_EQ(first.loyaltyTitle(), "Warden");

    TAccountInfoQmlData none(false, false, false, QString(), {});
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(none.accountBadges())->rowCount(), 0);
}

TEST(AccountInfoQmlDataTest, TheBadgeModelGoesWithItsOwner)
{
    // Two default badges are enough here, since only the row count and the lifetime matter.
    auto pInfo =
        std::make_unique<TAccountInfoQmlData>(true, true, true, QString(), std::vector<TAccountBadge>(2));
    // A QPointer becomes null by itself when its object is destroyed, so it can be asked after the
    // owner is gone.
    QPointer<QObject> pModel = pInfo->accountBadges();
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(pModel.data())->rowCount(), 2);
    pInfo.reset();
    EXPECT_TRUE(pModel.isNull());
}

TAccountCharacterListEntry knight()
{
    TAccountCharacterListEntry entry;
    entry.isMainCharacter = true;
    // This id lies above 2147483647, the largest signed 32-bit number, so a signed conversion on
    // the way to the role would show as a wrong value.
    entry.characterId = 4000000000u;
    entry.name = QStringLiteral("Knight Zed");
    entry.title = QStringLiteral("Slayer");
    entry.world = QStringLiteral("Aurora");
    entry.vocation = QStringLiteral("Elite Knight");
    // The largest value of an unsigned 16-bit number; it must come out positive.
    entry.level = 65535;
    entry.outfitId = 131;
    // The four colours sit at the edges of the palette: 0 is the first index, 133 the last, 134
    // the first one past it and 255 the largest byte.
    entry.headColor = 0;
    entry.torsoColor = 133;
    entry.legsColor = 134;
    entry.detailColor = 255;
    entry.addon1 = true;
    entry.addon2 = false;
    entry.isOnline = true;
    return entry;
}

class CharacterRoleTest : public ::testing::TestWithParam<RoleRow> { };

TEST_P(CharacterRoleTest, NamesAndValues)
{
    TAccountCharacterListData data({ knight() });
    const auto *model = qobject_cast<QAbstractItemModel *>(data.accountCharactersModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->roleNames().value(GetParam().role), QByteArray(GetParam().name));
    EXPECT_EQ(roleValue(*model, GetParam().name), GetParam().value);
}

// The colour roles give a QColor, not the stored index. Index 0 is white in the palette itself,
// while 134 and 255 are white because they lie past its end.
INSTANTIATE_TEST_SUITE_P(Roles, CharacterRoleTest,
    ::testing::Values(RoleRow { 257, "characterID", QVariant(4000000000u) },
        RoleRow { 258, "characterName", QVariant(QStringLiteral("Knight Zed")) },
        RoleRow { 259, "isMainCharacter", QVariant(true) },
        RoleRow { 260, "characterTitle", QVariant(QStringLiteral("Slayer")) },
        RoleRow { 261, "world", QVariant(QStringLiteral("Aurora")) },
        RoleRow { 262, "vocation", QVariant(QStringLiteral("Elite Knight")) },
        RoleRow { 263, "level", QVariant(65535) }, RoleRow { 264, "outfitID", QVariant(131) },
        RoleRow { 265, "headColor", QVariant(QColor(Qt::white)) },
        // The last colour of the palette, then the ones past it.
        RoleRow { 266, "torsoColor", QVariant(dravo::appearances::outfitColorFromIndex(133)) },
        RoleRow { 267, "legsColor", QVariant(QColor(Qt::white)) },
        RoleRow { 268, "detailColor", QVariant(QColor(Qt::white)) },
        RoleRow { 269, "addon1", QVariant(true) }, RoleRow { 270, "addon2", QVariant(false) },
        RoleRow { 271, "isOnline", QVariant(true) }));

TEST(AccountCharactersModelTest, ARowOutsideTheListOrAnUnknownRoleIsInvalid)
{
    TAccountCharactersModel model;
    model.setElements({ knight() });
    // The valid read comes first, so that the invalid results below are due to the row or the role
    // and not to an empty model.
    EXPECT_TRUE(model.data(model.index(0, 0), 257).isValid());
    EXPECT_FALSE(model.data(model.index(1, 0), 257).isValid());
    EXPECT_FALSE(model.data(model.index(-1, 0), 257).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    // 272 is one past the last role, 271.
    EXPECT_FALSE(model.data(model.index(0, 0), 272).isValid());

    // No badges were set, so even row 0 is outside the list.
    TAccountBadgesModel badges;
    EXPECT_FALSE(badges.data(badges.index(0, 0), 257).isValid());
}

TEST(AccountCharactersModelTest, ThePaletteColourIsNotWhite)
{
    // Guards the white rows above: index 133 must differ from white for the
    // table to show the cut-off.
    EXPECT_NE(dravo::appearances::outfitColorFromIndex(133), QColor(Qt::white));
}

} // namespace
