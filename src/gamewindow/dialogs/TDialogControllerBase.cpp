#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

namespace dravo::gamewindow {

TDialogControllerBase::TDialogControllerBase(QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    if (m_pDialogItem) {
        m_pDialogItem->setVisible(false);
        m_pDialogItem->setParentItem(nullptr);
        delete m_pDialogItem.data();
    }
}

void TDialogControllerBase::showDialog()
{
    if (!m_pDialogItem)
        return;
    m_pDialogItem->setVisible(true);
    m_pDialogItem->setZ(1);
    m_pDialogItem->forceActiveFocus();
}

void TDialogControllerBase::closeDialog()
{
    destroyDialog();
    emit dialogClosed();
}

void TDialogControllerBase::destroyDialog()
{
    if (!m_pDialogItem)
        return;
    m_pDialogItem->setVisible(false);
    m_pDialogItem->setParentItem(nullptr);
    m_pDialogItem->deleteLater();
    m_pDialogItem = nullptr;
}

void TDialogControllerBase::createDialogItem(const QUrl &url)
{
    if (m_pDialogItem || !m_pEngine || !m_pParentItem)
        return;
    QQmlComponent component(m_pEngine, url);
    QObject *pObject = component.beginCreate(m_pEngine->rootContext());
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    if (!pItem) {
        qWarning().noquote() << "Dialog" << url.toString() << "could not be made:" << component.errorString();
        delete pObject;
        return;
    }
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    pItem->setParentItem(m_pParentItem);
    component.completeCreate();
    m_pDialogItem = pItem;
}

} // namespace dravo::gamewindow
