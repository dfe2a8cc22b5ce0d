/*
 * Makes the native types known to QML under one module name and version. registerQmlTypes is the
 * entry: it runs the module's own registrations once per process, then the registrars that
 * addQmlTypeRegistrar has queued. Both share one process-wide list with a count of the registrars
 * already run, so later calls pick up only what is new. The small templates fix module and
 * version, leaving type and QML name to the caller. Singletons are registered as provider
 * functions, so their objects are made only when an engine first needs them.
 */
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include "game/skills/TSkillsWidgetEntryData.h"
#include "qmlcomponents/QmlComponentsRegistration.h"
#include "qmlcomponents/items/TTargetSelectionQuickItem.h"
#include "qmlcomponents/models/TAbstractItemModelHelper.h"
#include "qmlcomponents/models/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/models/TQmlSortFilterProxyModel.h"
#include "qmlcomponents/registration/QmlTypeStandIns.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"
#include "qmlcomponents/services/TClipboardHelperQmlService.h"
#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "qmlcomponents/services/TDravoObjectCreatorQmlService.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "qmlcomponents/services/TTutorialHelperQmlService.h"
#include "qmlcomponents/tooltip/TSharedToolTipFormat.h"
#include "qmlcomponents/tooltip/TTooltipQuickItem.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitQmlModel.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCuboidQmlType.h"
#include "shared/style/StyleColours.h"
#include "shared/valuetypes/EVocation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QtQml>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

// Q_INIT_RESOURCE has to be used outside of any namespace.
static void registerQmlComponentResources()
{
    // The explicit call matters when the resources sit in a static library, where the linker may
    // drop their initializer and the files would not be found.
    Q_INIT_RESOURCE(qmlcomponents_qml);
}

namespace dravo::qmlcomponents {
namespace {

// The engine reports this text as the error when a QML file tries to create such a type.
const QString EnumValuesOnly = QStringLiteral("Only exported for enum values");

// Creatable names whose features are not built yet.
constexpr const char *ObjectStandInNames[] = { "TPlayerInventoryAndStatus", "PreyRenderInfo", "THistoryEntry",
    "TOffer", "TOfferVisualisation" };
// Controllers QML reads enumerations of, not built yet.
constexpr const char *ControllerStandInNames[] = { "ButtonBar", "OutfitDialogController",
    "CyclopediaDialogController", "MonsterDialogController", "CharacterInfoDialogController",
    "AchievementController", "BattleListController", "SocialDialogController", "FriendsInvitesController",
    "FriendsBadgesController", "FriendsFriendListController", "NewsDialogController", "HotkeyOptions",
    "StatusBarController", "MarketCoinTransactionDetailsDialogController", "QmlChildTransaction",
    "TitlesModel", "PreyDialogController", "ExaltationForgeDialogController", "SkillWheelDialogController",
    "SkillWheelPresetManagmentDialogController", "CreatureTrackerWidgetController" };

// The registrars in the order they were added; the first ranRegistrars of
// them have run.
struct TUpperModuleRegistrars {
    // Entries are only appended, never removed or reordered, so the count below stays a valid
    // position in the list.
    std::vector<TQmlTypeRegistrar> added;
    std::size_t ranRegistrars = 0;
};

TUpperModuleRegistrars &upperModuleRegistrars()
{
    // Built at first use, so that a registrar added during static initialisation of another source
    // file finds the list ready.
    static TUpperModuleRegistrars registrars;
    return registrars;
}

template<typename T>
void registerCreatable(const char *name)
{
    // The engine creates the objects itself, so T needs a default constructor.
    qmlRegisterType<T>(QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, name);
}

// QML can still use the name for enumerations, attached properties and property types; only
// creating an object fails, with `reason` as the message.
template<typename T>
void registerUncreatable(const char *name, const QString &reason)
{
    qmlRegisterUncreatableType<T>(QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, name, reason);
}

// The engine calls the provider at the first use of the name, once per engine, and owns the
// returned object unless its ownership was set to C++. A provider that returns a new object
// therefore needs no clean-up here.
template<typename T>
void registerSingleton(const char *name, QObject *(*provider)(QQmlEngine *, QJSEngine *))
{
    qmlRegisterSingletonType<T>(QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, name, provider);
}

void registerServices()
{
    registerSingleton<TTextHelperQmlService>(
        "TextHelper", [](QQmlEngine *, QJSEngine *) -> QObject * { return new TTextHelperQmlService; });
    registerSingleton<TSoundHelperService>("SoundHelper", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // The process keeps the service; the engine must never delete it.
        QObject *pService = TSoundHelperService::instance().get();
        QQmlEngine::setObjectOwnership(pService, QQmlEngine::CppOwnership);
        return pService;
    });
    registerSingleton<TDravoObjectCreatorQmlService>("DravoObjects",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new TDravoObjectCreatorQmlService; });
    registerSingleton<TAbstractItemModelHelper>("AbstractItemModelHelper",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new TAbstractItemModelHelper; });
    registerSingleton<TColorHelperQmlService>(
        "ColorHelper", [](QQmlEngine *, QJSEngine *) -> QObject * { return new TColorHelperQmlService; });
    registerSingleton<TTutorialHelperQmlService>("TutorialHelper",
        [](QQmlEngine *pEngine, QJSEngine *) -> QObject * { return new TTutorialHelperQmlService(pEngine); });
    // Registered as a plain QObject because the values are not members of a class: the property
    // map offers each inserted key as a property of that name.
    registerSingleton<QObject>("GlobalConstants", [](QQmlEngine *, QJSEngine *) -> QObject * {
        auto *pConstants = new QQmlPropertyMap;
        // The back-end is chosen before the engine exists and never changes.
        pConstants->insert(QStringLiteral("isSoftwareRenderer"),
            QQuickWindow::sceneGraphBackend() == QLatin1String("software"));
        return pConstants;
    });
    // The colours C++ writes into texts as well, for DravoStyle to bind its
    // roles of the same names to.
    registerSingleton<QObject>("StyleColours", [](QQmlEngine *, QJSEngine *) -> QObject * {
        auto *pColours = new QQmlPropertyMap;
        // The table's names become the property names, so renaming a colour there breaks the QML
        // bindings that read it.
        for (const shared::style::TStyleColour &colour : shared::style::QmlStyleColours)
            pColours->insert(QString::fromLatin1(colour.pName), QColor(colour.rgb));
        return pColours;
    });
    registerSingleton<TClipboardHelperQmlService>(
        "ClipboardHelper", [](QQmlEngine *, QJSEngine *) -> QObject * {
            auto *pService = new TClipboardHelperQmlService;
            // This connection is looked up by name at run time: if onDataChanged is renamed, the
            // code still compiles and Qt only prints a warning. It ends by itself when the engine
            // deletes the service.
            QObject::connect(
                QGuiApplication::clipboard(), SIGNAL(dataChanged()), pService, SLOT(onDataChanged()));
            return pService;
        });
}

void registerValueTypes()
{
    registerCreatable<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance");
    registerCreatable<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance");
    registerCreatable<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
    registerCreatable<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
    registerCreatable<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport");
    registerCreatable<TOutfitColorQmlType>("OutfitColor");
    registerCreatable<TOutfitPresetQmlType>("OutfitPreset");
    registerCreatable<TOutfitQmlModel>("Outfit");
    registerUncreatable<TAppearanceInstanceInfoQmlType>(
        "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    registerUncreatable<TWorldMapCameraQmlType>(
        "WorldMapCamera", QStringLiteral("can not instantiate WorldMapCamera in qml"));
    registerUncreatable<TDravoEnumsQmlType>(
        "DravoEnums", QStringLiteral("can not instantiate DravoEnums in qml"));
    // The vocations live in a namespace, not a class, so there is no T for registerUncreatable and
    // the meta-object is passed directly. The leading :: starts the lookup at the global
    // namespace, so that a `shared` nested in dravo cannot be picked instead.
    qmlRegisterUncreatableMetaObject(::shared::vocations::staticMetaObject, QmlModuleUri,
        QmlModuleMajorVersion, QmlModuleMinorVersion, "Vocation",
        QStringLiteral("Vocation holds the vocations' numbers only"));
    // Gives the pointer type to the meta-type system, so that it can travel in a QVariant, but no
    // name that QML could create.
    qRegisterMetaType<TWorldMapCuboidQmlType *>();
}

void registerStandIns()
{
    // One C++ class serves all the names, each call making a separate QML type. When a real type
    // takes over a name, the name must leave its list, or two registrations would share it.
    for (const char *name : ObjectStandInNames)
        registerCreatable<TQmlObjectStandIn>(name);
    for (const char *name : ControllerStandInNames)
        registerUncreatable<TQmlObjectStandIn>(name, EnumValuesOnly);
}

// Nothing in here checks whether a name is already taken, so this must be reached only through the
// once flag in registerQmlTypes.
void registerModuleTypes()
{
    registerQmlComponentResources();
    registerStandIns();
    registerSceneGraphItemTypes();
    registerServices();
    registerValueTypes();
    registerCreatable<TQmlSortFilterProxyModel>("QmlSortFilterProxyModel");
    registerCreatable<TQmlDynamicAbstractListModel>("QmlDynamicAbstractListModel");
    registerCreatable<TTutorialMarkerQuickItem>("DravoTutorialMarker");
    registerCreatable<TTargetSelectionQuickItem>("DravoTargetSelection");
    registerCreatable<TManualTooltipAreaQuickItem>("ManualTooltipArea");
    registerCreatable<TTooltipAreaQuickItem>("TooltipArea");
    registerCreatable<TTooltipQuickItem>("Tooltip");
    registerUncreatable<TSharedToolTip>(
        "SharedToolTip", QStringLiteral("SharedToolTip only says how the shared tooltip reads a text"));
    registerCreatable<game::TSkillsWidgetEntryData>("SkillsWidgetEntryData");
}

} // namespace

void addQmlTypeRegistrar(TQmlTypeRegistrar registrar)
{
    // The list still holds registrars that have run, so adding one of those again is ignored too
    // and does not make it run a second time.
    auto &added = upperModuleRegistrars().added;
    if (std::find(added.begin(), added.end(), registrar) == added.end())
        added.push_back(registrar);
}

void registerQmlTypes()
{
    // Registering a type again makes a second registration under the same
    // name, so the module's own types are registered once per process.
    static std::once_flag moduleTypesRegistered;
    // A second thread arriving here waits until the first has finished, so the module's types are
    // complete before any added registrar runs.
    std::call_once(moduleTypesRegistered, registerModuleTypes);
    auto &registrars = upperModuleRegistrars();
    // Position and size are read afresh each round, because a registrar may add another while it
    // runs, which can move the list's storage. The count goes up before the call, so a nested
    // registerQmlTypes does not start the same registrar again. With two added and none run,
    // positions 0 and 1 run and the count becomes 2; a third added later runs alone at the next
    // call.
    while (registrars.ranRegistrars < registrars.added.size())
        registrars.added[registrars.ranRegistrars++]();
}

} // namespace dravo::qmlcomponents
