// Every name of the module loads in QML the way its kind allows.
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include "qmlcomponents/registration/QmlTypeStandIns.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "shared/valuetypes/EVocation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::qmlcomponents::TSoundHelperService;

// Kept at namespace scope because the registrar is passed as a plain function without arguments
// and has no other place to count its runs.
int lateRegistrarRuns = 0;

// Registers one more name under the module's own URI and version. The type refuses creation with a
// known text, so a test can tell from the engine's error that the registration took effect.
void registerLateType()
{
    ++lateRegistrarRuns;
    qmlRegisterUncreatableType<dravo::qmlcomponents::TQmlObjectStandIn>(dravo::qmlcomponents::QmlModuleUri,
        dravo::qmlcomponents::QmlModuleMajorVersion, dravo::qmlcomponents::QmlModuleMinorVersion,
        "LateRegisteredType", QStringLiteral("registered late"));
}

// Registers the module before each test, so registerQmlTypes() runs repeatedly in one process and
// has to tolerate that. m_engine is constructed before the constructor body runs; the types only
// need to exist by the time load() compiles a snippet.
class QmlTypeRegistrationTest : public ::testing::Test {
protected:
    QmlTypeRegistrationTest() { dravo::qmlcomponents::registerQmlTypes(); }

    // The object a snippet makes, or null with the engine's error in `error`.
    std::unique_ptr<QObject> load(QQmlEngine &engine, const QString &body, QString &error)
    {
        QQmlComponent component(&engine);
        component.setData(
            ("import QtQuick 2.15\nimport com.veltrak.qmlcomponents 1.0\n" + body).toUtf8(), QUrl());
        std::unique_ptr<QObject> pObject(component.create());
        // The text is copied out because the component dies with this call. It is overwritten on
        // success too, so an error from an earlier load does not linger.
        error = component.errorString();
        return pObject;
    }

    QQmlEngine m_engine;
};

TEST_F(QmlTypeRegistrationTest, EveryCreatableTypeInstantiates)
{
    // These strings are pasted into QML and must match the registered names letter for letter; a
    // spelling changed only here makes that load fail.
    const char *creatable[] = { "TPlayerInventoryAndStatus", "PreyRenderInfo", "SkillsWidgetEntryData",
        "THistoryEntry", "TOffer", "TOfferVisualisation", "AppearanceInstanceRenderer",
        "SingleObjecAppearanceInstanceRenderer", "RenderDriver", "Outfit", "QmlSortFilterProxyModel",
        "QmlDynamicAbstractListModel", "Minimap", "DynamicallyLoadedImage", "Lenshelp",
        "DravoTargetSelection", "ManualTooltipArea", "TooltipArea", "Tooltip", "DravoTutorialMarker",
        "NumericalEffectOverlay", "SpeechBubbleOvelay", "WorldMap", "MinimapRenderer",
        "ObjectAppearanceInstance", "OutfitAppearanceInstance", "WorldMapCoordinate",
        "WorldMapSubfieldCoordinate", "WorldMapCameraViewport", "OutfitColor", "OutfitPreset" };
    for (const char *name : creatable) {
        QString error;
        // A var property takes visual items and plain objects alike, so one snippet serves the
        // whole list. If the inner type cannot be created, the whole component fails and the
        // result is null.
        const auto pObject =
            load(m_engine, QStringLiteral("Item { property var made: %1 {} }").arg(name), error);
        EXPECT_NE(pObject, nullptr) << name << ": " << error.toStdString();
    }
}

TEST_F(QmlTypeRegistrationTest, UncreatableTypesRefuseWithTheirReason)
{
    struct Refusal {
        const char *name;
        const char *reason;
    };
    const Refusal refusals[] = { { "AppearanceInstance", "can not instantiate AppearanceInstance in qml" },
        { "WorldMapCamera", "can not instantiate WorldMapCamera in qml" },
        { "DravoEnums", "can not instantiate DravoEnums in qml" },
        { "BattleListController", "Only exported for enum values" },
        { "SkillWheelPresetManagmentDialogController", "Only exported for enum values" },
        { "CreatureTrackerWidgetController", "Only exported for enum values" },
        { "TitlesModel", "Only exported for enum values" } };
    for (const auto &refusal : refusals) {
        QString error;
        const auto pObject = load(m_engine, QStringLiteral("%1 {}").arg(refusal.name), error);
        EXPECT_EQ(pObject, nullptr) << refusal.name;
        // The engine puts the position in the source around the reason, so the text is searched
        // for the reason instead of compared as a whole.
        EXPECT_TRUE(error.contains(QLatin1String(refusal.reason))) << error.toStdString();
    }
}

TEST_F(QmlTypeRegistrationTest, EnumerationsAndSingletonsAreReachable)
{
    QString error;
    const auto pObject = load(m_engine,
        QStringLiteral(
            "QtObject {\n"
            "  property int corner: DravoEnums.BottomLeft\n"
            "  property int vocation: Vocation.Druid\n"
            "  property int liquid: ObjectAppearanceInstance.MANAFLUID\n"
            "  property int look: OutfitAppearanceInstance.WEST\n"
            "  property int sound: SoundHelper.BUTTON_PRESS\n"
            "  property string number: TextHelper.formatNumberWithThousandSeparators(1234567)\n"
            "  property color health: ColorHelper.createColorForHealthPercent(0.95)\n"
            "  property int x: DravoObjects.worldMapCoordinate(4, 5).x\n"
            "  property int marker: TutorialHelper.nextUniqueTutorialMarkerID() >= 0\n"
            "  property bool software: GlobalConstants.isSoftwareRenderer\n"
            "  property bool clipboard: ClipboardHelper !== null\n"
            "  property bool models: AbstractItemModelHelper.createDynamicAbstractListModel(['a']) !== null\n"
            "}\n"),
        error);
    // A non-null object proves little here: a binding that fails at run time leaves its property
    // at the default, and the object still loads. The values read below carry the check.
    ASSERT_NE(pObject, nullptr) << error.toStdString();
    EXPECT_EQ(pObject->property("corner").toInt(), 2);
    // The QML enumeration is held against the C++ conversion instead of a copied number, so the
    // two sides cannot drift apart unnoticed.
    EXPECT_EQ(pObject->property("vocation").toInt(), ::shared::vocationByte(::shared::EVocation::Druid));
    EXPECT_EQ(pObject->property("liquid").toInt(), 10);
    EXPECT_EQ(pObject->property("look").toInt(), 3);
    EXPECT_EQ(pObject->property("sound").toInt(), 2774);
    EXPECT_EQ(pObject->property("number").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pObject->property("health").value<QColor>(), QColor(0, 192, 0));
    EXPECT_EQ(pObject->property("x").toInt(), 4);
    // The expected value is asked of Qt, so the test holds whichever scene graph backend it runs
    // on.
    EXPECT_EQ(pObject->property("software").toBool(),
        QQuickWindow::sceneGraphBackend() == QLatin1String("software"));
    EXPECT_TRUE(pObject->property("clipboard").toBool());
    EXPECT_TRUE(pObject->property("models").toBool());
}

TEST_F(QmlTypeRegistrationTest, SoundHelperIsTheProcessWideServiceAndOutlivesTheEngine)
{
    // A QPointer owns nothing and turns null when its object is destroyed, which is how the last
    // check can tell whether the engine deleted the service.
    QPointer<TSoundHelperService> pService = TSoundHelperService::instance().get();
    {
        // The inner scope ends the engine's life before the last check. The loaded objects are
        // declared after the engine and so go first.
        QQmlEngine engine;
        QString error;
        const auto pFirst =
            load(engine, QStringLiteral("QtObject { property var helper: SoundHelper }"), error);
        // A second component in the same engine has to receive the very same object, not another
        // instance.
        const auto pSecond = load(engine, QStringLiteral("Item { property var helper: SoundHelper }"), error);
        ASSERT_NE(pFirst, nullptr) << error.toStdString();
        ASSERT_NE(pSecond, nullptr);
        EXPECT_EQ(pFirst->property("helper").value<QObject *>(), pService.data());
        EXPECT_EQ(pSecond->property("helper").value<QObject *>(), pService.data());
    }
    EXPECT_FALSE(pService.isNull());
}

TEST_F(QmlTypeRegistrationTest, ARegistrarAddedAfterTheFirstRegistrationRunsOnceAtTheNextOne)
{
    // The fixture has already registered the module, so this registrar comes late. It is added
    // twice to show that a duplicate does not lead to a second run.
    dravo::qmlcomponents::addQmlTypeRegistrar(&registerLateType);
    dravo::qmlcomponents::addQmlTypeRegistrar(&registerLateType);
    // Adding a registrar only notes it; it runs at the next registerQmlTypes().
    EXPECT_EQ(lateRegistrarRuns, 0);
    dravo::qmlcomponents::registerQmlTypes();
    dravo::qmlcomponents::registerQmlTypes();
    // Two additions and two registrations still make one run: the first call runs the registrar
    // and the second finds nothing left to do.
    EXPECT_EQ(lateRegistrarRuns, 1);

    QString error;
    EXPECT_EQ(load(m_engine, QStringLiteral("LateRegisteredType {}"), error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("registered late"))) << error.toStdString();
    // The module's own names stay usable after the repeated registration.
    const auto pObject = load(m_engine,
        QStringLiteral("Item { property int corner: DravoEnums.TopRight; property var made: Tooltip {} }"),
        error);
    ASSERT_NE(pObject, nullptr) << error.toStdString();
    EXPECT_EQ(pObject->property("corner").toInt(), 1);
}

} // namespace
