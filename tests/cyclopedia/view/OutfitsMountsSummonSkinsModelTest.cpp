/*
 * Checks how stored outfits, mounts and summon skins reach QML. A source model lays the three
 * record lists end to end as rows, and the sort-filter proxy that holds it narrows them to one
 * kind and one source. Records go in through the proxy's model(), filters and colour indices
 * through the proxy itself, whose resolved colours follow the kind being shown. The last test
 * builds a small QML object to see that both enumerations can be read by name.
 */
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "cyclopedia/view/characterinfo/TOutfitsMountsSummonSkinsModel.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

using namespace dravo;
using namespace dravo::cyclopedia;
using TProxy = TOutfitMountSummonSkinsListDataModelSortFilterProxy;

namespace {

// Gives rows 0-2 as outfits, 3-4 as mounts and 5 as the skin. The last number of each record is
// its source: 0 standard, 1 quest, 2 store, while 7 matches none of them. In outfits the number
// before it is a bit mask of add-ons, so 3 means both and 1 the first alone.
cyclopedia::TOutfitsMountsSummonSkinsStorage characterRecords()
{
    cyclopedia::TOutfitsMountsSummonSkinsStorage storage;
    storage.outfits = { { 128, QStringLiteral("Citizen"), 0, 3, 0 },
        { 136, QStringLiteral("Hunter"), 0, 1, 1 }, { 140, QStringLiteral("Noble"), 77, 0, 2 } };
    storage.mounts = { { 21, QStringLiteral("Rat"), 0, 1 }, { 22, QStringLiteral("Horse"), 88, 2 } };
    storage.summonSkins = { { 300, QStringLiteral("Skull"), 0, 7 } };
    storage.outfitColours = { 10, 20, 30, 40 };
    // The order is head, torso, legs, detail; 133 and 200 are picked for the two special results
    // in the colour test.
    storage.mountColours = { 1, 133, 200, 0 };
    return storage;
}

// Walks the proxy's rows, not the source model's, so the result reflects both its filter and its
// order.
QStringList shownNames(const TProxy &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.index(row, 0).data(TOutfitsMountsSummonSkinsModel::NameRole).toString();
    return names;
}

} // namespace

TEST(OutfitsMountsSummonSkinsTest, RowsKeepTheStoragesOrderAndTellTheirKindSourceAndAddOns)
{
    TProxy proxy;
    proxy.model().setRecords(characterRecords());
    const auto &model = proxy.model();
    ASSERT_EQ(model.rowCount(), 6);
    // Reads the source model directly, so no filter hides a row and row numbers follow the
    // storage.
    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    EXPECT_EQ(at(0, TOutfitsMountsSummonSkinsModel::OutfitIDRole).toInt(), 128);
    EXPECT_TRUE(at(0, TOutfitsMountsSummonSkinsModel::HasFirstAddonRole).toBool());
    EXPECT_TRUE(at(0, TOutfitsMountsSummonSkinsModel::HasSecondAddonRole).toBool());
    EXPECT_FALSE(at(1, TOutfitsMountsSummonSkinsModel::HasSecondAddonRole).toBool());
    EXPECT_EQ(at(2, TOutfitsMountsSummonSkinsModel::OfferIDRole).toUInt(), 77U);
    EXPECT_EQ(
        at(2, TOutfitsMountsSummonSkinsModel::SourceRole).toInt(), TOutfitsMountsSummonSkinsModel::Store);
    EXPECT_EQ(at(3, TOutfitsMountsSummonSkinsModel::OutfitIDRole).toInt(), 21);
    EXPECT_TRUE(at(3, TOutfitsMountsSummonSkinsModel::IsMountRole).toBool());
    EXPECT_FALSE(at(3, TOutfitsMountsSummonSkinsModel::IsOutfitRole).toBool());
    EXPECT_FALSE(at(3, TOutfitsMountsSummonSkinsModel::HasFirstAddonRole).toBool());
    EXPECT_TRUE(at(5, TOutfitsMountsSummonSkinsModel::IsSummonSkinRole).toBool());
    EXPECT_FALSE(at(5, TOutfitsMountsSummonSkinsModel::IsMountRole).toBool());
    // An unknown source shows as standard.
    EXPECT_EQ(
        at(5, TOutfitsMountsSummonSkinsModel::SourceRole).toInt(), TOutfitsMountsSummonSkinsModel::Standard);
    // Relies on no role sitting directly behind IsSummonSkinRole; adding one there that returns
    // data breaks this check.
    EXPECT_FALSE(at(0, TOutfitsMountsSummonSkinsModel::IsSummonSkinRole + 1).isValid());
    EXPECT_EQ(model.roleNames().value(TOutfitsMountsSummonSkinsModel::OfferIDRole), QByteArray("offerID"));
}

TEST(OutfitsMountsSummonSkinsTest, TheProxyShowsOneKindOfOneSourceAndRefusesSourcesAKindNeverHas)
{
    TProxy proxy;
    proxy.model().setRecords(characterRecords());
    QSignalSpy typeSpy(&proxy, &TProxy::typeFilterChanged);
    QSignalSpy sourceSpy(&proxy, &TProxy::sourceFilterChanged);
    // Before any filter is set the proxy shows outfits of every source: 0, 1 and 2 all pass.
    EXPECT_EQ(shownNames(proxy), QStringList({ "Citizen", "Hunter", "Noble" }));

    proxy.setSourceFilter(TProxy::Quest);
    EXPECT_EQ(shownNames(proxy), QStringList({ "Hunter" }));
    // Setting the value already in force must stay silent, so the count remains 1.
    proxy.setSourceFilter(TProxy::Quest);
    EXPECT_EQ(sourceSpy.count(), 1);

    // Switching the kind keeps the source filter: Quest still applies, which leaves Rat (source 1)
    // and drops Horse (source 2).
    proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(typeSpy.count(), 1);
    EXPECT_EQ(shownNames(proxy), QStringList({ "Rat" }));
    // Mounts refuse Standard: the old value stays and no signal goes out.
    proxy.setSourceFilter(TProxy::Standard);
    EXPECT_EQ(proxy.sourceFilter(), TProxy::Quest);
    EXPECT_EQ(sourceSpy.count(), 1);

    // Quest survives this switch as well, and the skin's source 7 does not match it, so the list
    // is empty until All is set.
    proxy.setTypeFilter(TProxy::SummonSkins);
    EXPECT_TRUE(shownNames(proxy).isEmpty());
    proxy.setSourceFilter(TProxy::Store);
    EXPECT_EQ(proxy.sourceFilter(), TProxy::Quest);
    proxy.setSourceFilter(TProxy::All);
    EXPECT_EQ(shownNames(proxy), QStringList({ "Skull" }));
    EXPECT_EQ(sourceSpy.count(), 2);
}

TEST(OutfitsMountsSummonSkinsTest, TheColoursAreTheOutfitsTheMountsOrBlack)
{
    TProxy proxy;
    QSignalSpy headSpy(&proxy, &TProxy::headColorIndexChanged);
    QSignalSpy detailSpy(&proxy, &TProxy::detailColorIndexChanged);
    const auto records = characterRecords();
    // Both colour sets go in with one call and the proxy picks between them by kind; it still
    // shows outfits here, hence 10 and 40.
    proxy.setColorIndices(records.outfitColours, records.mountColours);
    EXPECT_EQ(headSpy.count(), 1);
    EXPECT_EQ(detailSpy.count(), 1);
    EXPECT_EQ(proxy.headColor(), qmlcomponents::outfitColorIndexToQColor(10));
    EXPECT_EQ(proxy.detailColor(), qmlcomponents::outfitColorIndexToQColor(40));

    // No new indices are passed: changing the kind is enough to swap to the mount set.
    proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(proxy.headColor(), qmlcomponents::outfitColorIndexToQColor(1));
    EXPECT_EQ(proxy.torsoColor(), QColor(Qt::black)); // 133
    EXPECT_EQ(proxy.legsColor(), QColor(Qt::white)); // beyond the palette

    proxy.setTypeFilter(TProxy::SummonSkins);
    for (const QColor &color :
        { proxy.headColor(), proxy.torsoColor(), proxy.legsColor(), proxy.detailColor() })
        EXPECT_EQ(color, QColor(Qt::black));
}

TEST(OutfitsMountsSummonSkinsTest, QmlNamesTheListsEnumerations)
{
    // The registrar is added first so that registerQmlTypes can include the types the snippet
    // below names.
    qmlcomponents::addQmlTypeRegistrar(&registerCyclopediaViewQmlTypes);
    qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport com.veltrak.qmlcomponents 1.0\n"
                      "QtObject {\n"
                      "    property int mounts: OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts\n"
                      "    property int store: OutfitsMountsSummonSkinsModel.Store\n"
                      "}\n",
        QUrl());
    // create() returns null when the snippet fails to compile. The object has no parent, so the
    // unique_ptr owns it and, being declared last, destroys it before the engine.
    std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
    // Both expected values differ from 0, the default of an int property, so a name that failed to
    // resolve would not pass unnoticed.
    EXPECT_EQ(pObject->property("mounts").toInt(), 1);
    EXPECT_EQ(pObject->property("store").toInt(), 2);
}
