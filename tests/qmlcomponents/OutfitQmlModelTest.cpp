/*
 * Checks the outfit model from C++ and from QML. One test drives a model through its setters while
 * signal spies count its own announcement and that of the colour object inside it. The other
 * registers the module, builds the same type from a QML snippet and reads back what the snippet
 * set.
 */
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/valuetypes/TOutfitQmlModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace dravo::qmlcomponents;

TEST(OutfitQmlModelTest, EachChangeIsAnnouncedOnceAndEqualValuesChangeNothing)
{
    TOutfitQmlModel outfit;
    EXPECT_EQ(outfit.outfitID(), 0U);
    EXPECT_FALSE(outfit.firstAddOn() || outfit.secondAddOn() || outfit.isObjectOutfit());
    QSignalSpy outfitSpy(&outfit, &TOutfitQmlModel::outfitChanged);
    QSignalSpy colorSpy(outfit.colors(), &TOutfitColorQmlType::colorChanged);

    outfit.setOutfitID(128);
    outfit.setOutfitID(128);
    outfit.setFirstAddOn(true);
    outfit.setSecondAddOn(true);
    outfit.setIsObjectOutfit(true);
    outfit.setIsObjectOutfit(true);
    // Six calls but four changes: the second 128 and the second true for the object flag equal the
    // stored values and stay silent.
    EXPECT_EQ(outfitSpy.count(), 4);

    TOutfitColorQmlType chosen;
    chosen.setHeadColorIndex(21);
    chosen.setDetailColorIndex(133);
    // The embedded value announces itself before the outfit does.
    std::vector<QString> order;
    QObject::connect(outfit.colors(), &TOutfitColorQmlType::colorChanged,
        [&] { order.push_back(QStringLiteral("colors")); });
    QObject::connect(
        &outfit, &TOutfitQmlModel::outfitChanged, [&] { order.push_back(QStringLiteral("outfit")); });
    outfit.setColors(&chosen);
    EXPECT_EQ(order, (std::vector<QString> { "colors", "outfit" }));
    EXPECT_EQ(outfit.colors()->headColorIndex(), 21);
    EXPECT_EQ(outfit.colors()->detailColorIndex(), 133);
    // The indices are copied into the model's own colour object, so the spy and the connection
    // made on outfit.colors() above stay attached to the right object.
    EXPECT_NE(outfit.colors(), &chosen);

    // The same values, null and the model's own object each leave both counts alone: one colour
    // signal, and four plus one for the outfit.
    outfit.setColors(&chosen);
    outfit.setColors(nullptr);
    outfit.setColors(outfit.colors());
    EXPECT_EQ(colorSpy.count(), 1);
    EXPECT_EQ(outfitSpy.count(), 5);
}

TEST(OutfitQmlModelTest, QmlCreatesAnOutfitWithItsColours)
{
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport com.veltrak.qmlcomponents 1.0\n"
                      "Outfit {\n"
                      "    outfitID: 136; secondAddOn: true\n"
                      "    property OutfitColor chosen: OutfitColor { torsoColorIndex: 40 }\n"
                      "    colors: chosen\n"
                      "}\n",
        QUrl());
    // create() hands the object to the caller; declared after the engine, it is destroyed before
    // it.
    std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
    auto *pOutfit = qobject_cast<TOutfitQmlModel *>(pObject.get());
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->outfitID(), 136U);
    EXPECT_TRUE(pOutfit->secondAddOn());
    EXPECT_EQ(pOutfit->colors()->torsoColorIndex(), 40);
}

} // namespace
