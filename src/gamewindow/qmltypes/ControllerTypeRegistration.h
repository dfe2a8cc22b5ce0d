#pragma once

#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QtQml>

namespace dravo::gamewindow {

// Controllers are made by the client and handed to their items; QML names
// their types only for enum values.
template<typename T>
void registerControllerType(const char *name)
{
    qmlRegisterUncreatableType<T>(qmlcomponents::QmlModuleUri, qmlcomponents::QmlModuleMajorVersion,
        qmlcomponents::QmlModuleMinorVersion, name, QStringLiteral("Only exported for enum values"));
}

} // namespace dravo::gamewindow
