/*
 * Creates QML items in two phases, so that parents and properties are in place before completion,
 * and finds items by name in the visual tree.
 */
#include "gamewindow/frame/QuickItemFactory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <stdexcept>

namespace dravo::gamewindow {

QQuickItem *createQuickItem(const QUrl &url, QQmlEngine *pEngine, QQuickItem *pParentItem,
    QObject *pParentObject, const QVariantMap &initialProperties)
{
    if (!pEngine)
        throw std::runtime_error("no QML engine to make " + url.toString().toStdString());
    QQmlComponent component(pEngine, url, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        QString errors;
        for (const QQmlError &error : component.errors())
            errors += error.toString() + QLatin1Char('\n');
        qCritical().noquote() << QStringLiteral("Component creation error for ") + url.toString() +
                QLatin1Char('\n') + errors;
        throw std::runtime_error(component.errorString().toStdString());
    }
    QObject *pObject = component.beginCreate(pEngine->rootContext());
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    // Null both when creation failed and when the root is no QQuickItem; deleting a null object is
    // harmless.
    if (!pItem) {
        delete pObject;
        throw std::runtime_error(url.toString().toStdString() + " is not an item");
    }
    // With no parent object the caller has to delete the returned item.
    pItem->setParent(pParentObject);
    if (pParentItem)
        pItem->setParentItem(pParentItem);
    // Set between beginCreate and completeCreate, so the item's bindings and Component.onCompleted
    // handlers already see these values.
    for (auto property = initialProperties.cbegin(); property != initialProperties.cend(); ++property)
        pItem->setProperty(property.key().toUtf8().constData(), property.value());
    component.completeCreate();
    if (component.isError()) {
        pItem->deleteLater();
        throw std::runtime_error(component.errorString().toStdString());
    }
    return pItem;
}

QQuickItem *findChildItemNamed(QQuickItem *pRoot, const QString &objectName)
{
    if (!pRoot)
        return nullptr;
    // The root's own name is not compared, and a match deep under an earlier child wins over a
    // later direct child.
    for (QQuickItem *pChild : pRoot->childItems()) {
        if (pChild->objectName() == objectName)
            return pChild;
        if (QQuickItem *pFound = findChildItemNamed(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

} // namespace dravo::gamewindow
