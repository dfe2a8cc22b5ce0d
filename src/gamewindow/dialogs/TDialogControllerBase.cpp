#include "gamewindow/dialogs/TDialogControllerBase.h"

#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <exception>

namespace dravo::gamewindow {

TDialogControllerBase::TDialogControllerBase(QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    if (m_pMouseShield)
        m_pMouseShield->setVisible(false);
    if (m_pDialogItem)
        m_pDialogItem->setVisible(false);
    // A stack must never hold a deleted dialog, with items or without.
    TDialogStackController *pStack = TDialogStackController::instance();
    if (pStack && pStack->contains(this)) {
        pStack->remove(this);
        pStack->updateDialogVisibility();
    }
    detachItems();
}

void TDialogControllerBase::showDialog()
{
    TDialogStackController *pStack = m_Modal ? TDialogStackController::instance() : nullptr;
    if (TContextMenuController *pMenu = TContextMenuController::instance(); pMenu && m_Modal)
        pMenu->onRequestClose();
    if (pStack) {
        pStack->push(this);
        pStack->updateDialogVisibility();
    } else {
        if (m_pMouseShield)
            m_pMouseShield->setVisible(true);
        if (m_pDialogItem) {
            onBecameTopmostDialog();
            m_pDialogItem->setVisible(true);
            if (m_Modal)
                giveTheDialogTheKeyboard();
        }
    }
    qmlcomponents::TSoundHelperService::instance()->playSound(
        qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
}

void TDialogControllerBase::hideDialog()
{
    if (m_pMouseShield) {
        m_pMouseShield->setVisible(false);
        if (m_pDialogItem)
            m_pDialogItem->setVisible(false);
    }
    if (TDialogStackController *pStack = TDialogStackController::instance()) {
        pStack->remove(this);
        pStack->updateDialogVisibility();
    }
}

void TDialogControllerBase::closeDialog()
{
    destroyDialog();
    emit dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool visible)
{
    if (!m_pMouseShield || visible == m_MouseShieldVisible)
        return;
    m_pMouseShield->setProperty("mouseShieldVisible", visible);
    m_MouseShieldVisible = visible;
}

bool TDialogControllerBase::isOnDialogStack() const
{
    const TDialogStackController *pStack = TDialogStackController::instance();
    return pStack && pStack->contains(this);
}

void TDialogControllerBase::destroyDialog()
{
    if (m_pMouseShield) {
        hideDialog();
        detachItems();
        return;
    }
    // A dialog whose items could not be made (or a headless one) was still
    // stacked when shown; it must not stay there and keep the focus.
    TDialogStackController *pStack = TDialogStackController::instance();
    if (pStack && pStack->contains(this)) {
        pStack->remove(this);
        pStack->updateDialogVisibility();
    }
}

QQuickItem *TDialogControllerBase::getPlaceholderItem() const
{
    return findChildItemNamed(m_pMouseShield, QStringLiteral("placeholder"));
}

void TDialogControllerBase::applyStackVisibility(bool shown, bool topmost, int place)
{
    if (!m_pMouseShield)
        return;
    // Shields stand in the order they were made; a dialog whose items were
    // made again after a message's would otherwise hide the message.
    m_pMouseShield->setZ(place);
    m_pMouseShield->setVisible(shown);
    if (!m_pDialogItem)
        return;
    if (topmost)
        onBecameTopmostDialog();
    m_pDialogItem->setVisible(shown);
    if (topmost)
        giveTheDialogTheKeyboard();
}

void TDialogControllerBase::giveTheDialogTheKeyboard()
{
    // The control a dialog names for its first keys, its text field say,
    // takes them; the frame around it would let typed letters go nowhere.
    auto *pFirst = m_pDialogItem->property("initialFocusItem").value<QQuickItem *>();
    (pFirst ? pFirst : m_pDialogItem.data())->forceActiveFocus();
}

void TDialogControllerBase::ensureMouseShield()
{
    if (!m_pMouseShield)
        createMouseShield();
}

void TDialogControllerBase::createMouseShield()
{
    m_pMouseShield = createQuickItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/DravoMouseShield.qml")), m_pEngine, m_pParentItem, this);
    m_pMouseShield->setProperty("passesInputThrough", !m_Modal);
    m_MouseShieldVisible = false;
}

void TDialogControllerBase::createDialogItem(const QUrl &url)
{
    if (m_pDialogItem || !m_pEngine || !m_pParentItem)
        return;
    try {
        ensureMouseShield();
        // Made with the focus it is to take: a dialog beside the game takes
        // none, not even from the chat input the player types in.
        m_pDialogItem = createQuickItem(url, m_pEngine, getPlaceholderItem(), this,
            m_Modal ? QVariantMap() : QVariantMap { { QStringLiteral("modal"), false } });
    } catch (const std::exception &error) {
        qWarning().noquote() << "Dialog" << url.toString() << "could not be made:" << error.what();
        return;
    }
    m_pDialogItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
}

void TDialogControllerBase::detachItems()
{
    for (QPointer<QQuickItem> *pItem : { &m_pDialogItem, &m_pMouseShield }) {
        if (!*pItem)
            continue;
        (*pItem)->setParentItem(nullptr);
        (*pItem)->setParent(nullptr);
        (*pItem)->deleteLater();
        *pItem = nullptr;
    }
    m_MouseShieldVisible = false;
}

} // namespace dravo::gamewindow
