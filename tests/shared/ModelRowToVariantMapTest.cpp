/*
 * Checks how one model row becomes a map from role name to value. The small list model answers
 * with a text made of row and role, so a value read from the wrong place shows at once. It also
 * counts its data calls, which lets the tests tell an entry that is absent from one that was never
 * asked for.
 */
#include "shared/paginationproxymodel/ModelRowToVariantMap.h"

#include <QAbstractListModel>

#include <gtest/gtest.h>

namespace {

// Two rows; the role names are whatever the test gives, and role 3 has no data.
class TRoleModel : public QAbstractListModel {
public:
    explicit TRoleModel(QHash<int, QByteArray> roleNames)
        : m_roleNames(std::move(roleNames))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++m_dataCalls;
        if (role == 3)
            return {};
        return QStringLiteral("%1/%2").arg(index.row()).arg(role);
    }
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    // Mutable because the const data() raises it at each call, the ones without a value included.
    mutable int m_dataCalls = 0;

private:
    QHash<int, QByteArray> m_roleNames;
};

TEST(ModelRowToVariantMapTest, RowIsReadUnderItsRoleNames)
{
    TRoleModel model({ { 1, "name" }, { 2, "level" }, { 3, "missing" } });
    const QVariantMap row = shared::modelRowToVariantMap(&model, model.index(1));
    EXPECT_EQ(row.value(QStringLiteral("name")), QVariant(QStringLiteral("1/1")));
    EXPECT_EQ(row.value(QStringLiteral("level")), QVariant(QStringLiteral("1/2")));
    ASSERT_TRUE(row.contains(QStringLiteral("missing"))) << "a role without data is still listed";
    EXPECT_FALSE(row.value(QStringLiteral("missing")).isValid());
}

TEST(ModelRowToVariantMapTest, InvalidIndexAsksTheModelNothing)
{
    TRoleModel model({ { 1, "name" } });
    EXPECT_TRUE(shared::modelRowToVariantMap(&model, QModelIndex()).isEmpty());
    EXPECT_EQ(model.m_dataCalls, 0);
}

TEST(ModelRowToVariantMapTest, ModelWithoutRoleNamesGivesAnEmptyRow)
{
    TRoleModel model({});
    EXPECT_TRUE(shared::modelRowToVariantMap(&model, model.index(0)).isEmpty());
}

TEST(ModelRowToVariantMapTest, NamesEndAtAZeroByteAndEqualNamesShareOneEntry)
{
    // The length 11 is 4 letters, the zero byte and 6 letters; without it the array would already
    // end at the zero.
    TRoleModel model({ { 1, QByteArray("name\0hidden", 11) }, { 2, "name" } });
    const QVariantMap row = shared::modelRowToVariantMap(&model, model.index(0));
    EXPECT_EQ(row.keys(), QStringList { QStringLiteral("name") });
    // Both roles are read although one entry remains. Which value it holds is left open, as a
    // QHash has no fixed order.
    EXPECT_EQ(model.m_dataCalls, 2);
}

} // namespace
