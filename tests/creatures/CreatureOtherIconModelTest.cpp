/*
 * Pins down when the icon model reports a change to its views and how its role names reach an
 * entry's fields. Each list case loads one list, then offers a second and checks whether any row
 * or data signal followed. A separate test looks roles up by name and reads the first entry
 * through them.
 */
#include "creatures/hud/TCreatureOtherIconModel.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreatureOtherIconModel;
using dravo::creatures::TQmlCreatureOtherIconEntry;
using TIcons = std::vector<TQmlCreatureOtherIconEntry>;

const TIcons Shown { { "image://creaturestateflags-othercreatureicons/5", 3, true },
    { "image://creaturestateflags-otherplayericons/2", 0, false } };

// Edits a copy, so Shown stays the common baseline and a case differs from it in just what its
// callback alters.
TIcons changed(const std::function<void(TIcons &)> &change)
{
    TIcons icons = Shown;
    change(icons);
    return icons;
}

struct IconListCase {
    const char *name;
    TIcons shown;
    TIcons offered;
    bool differs;
};

class CreatureOtherIconModelTest : public testing::TestWithParam<IconListCase> { };

// Every frame offers the icons anew; only a real difference reaches QML.
TEST_P(CreatureOtherIconModelTest, ComparesImageValueAndShowValueInOrder)
{
    TCreatureOtherIconModel model;
    model.setElements(GetParam().shown);
    // The spies attach after the first list is loaded, so its own insertions are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setElements(GetParam().offered);
    // Adding the three counts leaves open how the model reports a difference, by changed, inserted
    // or removed rows, and fixes just whether it does.
    EXPECT_EQ(changed.count() + inserted.count() + removed.count() > 0, GetParam().differs);
}

INSTANTIATE_TEST_SUITE_P(Lists, CreatureOtherIconModelTest,
    testing::Values(IconListCase { "BothEmpty", {}, {}, false },
        IconListCase { "Equal", Shown, Shown, false }, IconListCase { "EmptyOffered", Shown, {}, true },
        IconListCase { "IconAdded", {}, Shown, true },
        IconListCase { "OtherImage", Shown, changed([](TIcons &i) { i[1].image = "x"; }), true },
        IconListCase { "OtherValue", Shown, changed([](TIcons &i) { i[0].value = 4; }), true },
        IconListCase { "OtherShowValue", Shown, changed([](TIcons &i) { i[1].showValue = true; }), true },
        IconListCase { "Swapped", Shown, changed([](TIcons &i) { std::swap(i[0], i[1]); }), true }),
    [](const testing::TestParamInfo<IconListCase> &info) { return info.param.name; });

TEST(CreatureOtherIconModelRolesTest, ShowsTheEntryFieldsUnderTheirRoleNames)
{
    TCreatureOtherIconModel model;
    model.setElements(Shown);
    const QHash<int, QByteArray> roles = model.roleNames();
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, roles.key("image")).toString(), Shown[0].image);
    EXPECT_EQ(model.data(first, roles.key("value")).toInt(), 3);
    EXPECT_TRUE(model.data(first, roles.key("showValue")).toBool());
}

} // namespace
