/*
 * Fills an appearances manager with four named types, hands it to the QML helper service and
 * questions that service through QML expressions. An answer thus passes from the manager through
 * the helper and the engine's conversion to a QVariant before the test compares it.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceType.h"
#include "qmlcomponents/services/TAppearanceTypeHelperQmlService.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

#include <gtest/gtest.h>

namespace {

using dravo::appearances::TAppearanceType;

TAppearanceType typeOf(int category, std::uint16_t id, const char *name, const char *description = "")
{
    TAppearanceType type;
    type.m_ID = id;
    // Here 0 stands for objects and 1 for outfits. The manager is given category and id a second
    // time on insertion, so both places must agree.
    type.m_Category = static_cast<dravo::appearances::EAppearanceCategory>(category);
    type.m_Name = QString::fromUtf8(name);
    type.m_Description = QString::fromUtf8(description);
    return type;
}

TEST(AppearanceTypeHelperTest, AnswersObjectTypesByIdAndNameFromQml)
{
    auto pManager = std::make_shared<dravo::appearances::TAppearancesManager>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    pManager->insertAppearanceType(0, 3031, typeOf(0, 3031, "gold coin", "Money."));
    pManager->insertAppearanceType(0, 3035, typeOf(0, 3035, "Platinum Coin"));
    pManager->insertAppearanceType(0, 3036, typeOf(0, 3036, "platinum coin"));
    // An outfit of the same name is no object.
    pManager->insertAppearanceType(1, 128, typeOf(1, 128, "gold coin"));

    QQmlEngine engine;
    dravo::qmlcomponents::TAppearanceTypeHelperQmlService helper(pManager, &engine);
    // The context does not own the helper. Being declared after the engine, the helper is
    // destroyed before it.
    engine.rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), &helper);
    const auto evaluate = [&](const char *code) {
        QQmlExpression expression(engine.rootContext(), nullptr, QString::fromUtf8(code));
        return expression.evaluate();
    };
    EXPECT_EQ(
        evaluate("AppearanceTypeHelper.getObjectAppearanceTypeNameForID(3031)").toString(), "gold coin");
    EXPECT_EQ(
        evaluate("AppearanceTypeHelper.getObjectAppearanceTypeDescriptionForID(3031)").toString(), "Money.");
    EXPECT_EQ(evaluate("AppearanceTypeHelper.getObjectAppearanceTypeNameForID(128)").toString(), "");
    // 70000 is above 65535, the highest 16-bit id; cut down to 16 bits it would ask for 4464.
    EXPECT_EQ(evaluate("AppearanceTypeHelper.getObjectAppearanceTypeNameForID(70000)").toString(), "");
    EXPECT_EQ(evaluate("AppearanceTypeHelper.getObjectAppearanceTypeNameForID(-1)").toString(), "");
    // The outfit 128 bears the same name with a lower id, so 3031 shows that case is ignored and
    // that outfits are left out.
    EXPECT_EQ(evaluate("AppearanceTypeHelper.getObjectAppearanceTypeIDByName('GOLD COIN')").toInt(), 3031);
    // Of two names that match, the lower id wins.
    EXPECT_EQ(
        evaluate("AppearanceTypeHelper.getObjectAppearanceTypeIDByName('platinum coin')").toInt(), 3035);
    EXPECT_EQ(evaluate("AppearanceTypeHelper.getObjectAppearanceTypeIDByName('crystal coin')").toInt(), 0);
}

} // namespace
