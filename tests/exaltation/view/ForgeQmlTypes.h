#pragma once

#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "exaltation/view/ExaltationViewQmlTypeRegistration.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/view/StoreViewQmlTypeRegistration.h"

// The QML types the forge's dialogs are made of: the dialog frame, the
// balance views, the object slots and the forge's own files.
inline void registerForgeQmlTypes()
{
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::exaltation::registerExaltationViewQmlTypes);
    dravo::qmlcomponents::registerQmlTypes();
}
