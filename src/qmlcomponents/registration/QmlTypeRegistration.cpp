#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include "game/skills/TSkillsWidgetEntryData.h"
#include "qmlcomponents/QmlComponentsRegistration.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"

#include <QtQml>

#include <algorithm>
#include <vector>

namespace dravo::qmlcomponents {
namespace {

std::vector<TQmlTypeRegistrar> &upperModuleRegistrars()
{
    static std::vector<TQmlTypeRegistrar> registrars;
    return registrars;
}

} // namespace

void addQmlTypeRegistrar(TQmlTypeRegistrar registrar)
{
    auto &registrars = upperModuleRegistrars();
    if (std::find(registrars.begin(), registrars.end(), registrar) == registrars.end())
        registrars.push_back(registrar);
}

void registerQmlTypes()
{
    registerSceneGraphItemTypes();
    qmlRegisterUncreatableType<TDravoEnumsQmlType>(QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion,
        "DravoEnums", QStringLiteral("can not instantiate DravoEnums in qml"));
    qmlRegisterType<game::TSkillsWidgetEntryData>(
        QmlModuleUri, QmlModuleMajorVersion, QmlModuleMinorVersion, "SkillsWidgetEntryData");
    for (const auto registrar : upperModuleRegistrars())
        registrar();
}

} // namespace dravo::qmlcomponents
