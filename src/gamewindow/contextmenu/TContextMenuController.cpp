/*
 * Runs the context menu from filling its entries to closing it. A builder clears the old entries,
 * adds new ones and calls requestShow, which creates the QML items on first use and starts a
 * zero-length timer. When that fires, the menu is placed at the cursor, the event filter is told
 * that a menu is open, and the mouse shield that holds the menu becomes visible. A triggered entry
 * first closes the menu and then runs its own handler, which publishes a game action or works on a
 * text input.
 */
#include "gamewindow/contextmenu/TContextMenuController.h"

#include "gamewindow/contextmenu/ContextMenuEntryTexts.h"
#include "gamewindow/contextmenu/ContextMenuPlacement.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/frame/IEventFilterModes.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/frame/TextInputSelection.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace dravo::gamewindow {

namespace {

// A QPointer turns null by itself when the controller is destroyed, so instance() cannot hand out
// a dangling pointer. Constructing another controller replaces the value.
QPointer<TContextMenuController> g_pContextMenuController;

const QUrl ContextMenuShieldUrl(QStringLiteral("qrc:/qmlcomponents/DravoMouseShield.qml"));
const QUrl ContextMenuTemplateUrl(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml"));

// The modifier's type: the first of its bound types that the menu offers.
std::optional<input::EGameActionType> firstOfferedType(
    const input::TGameActionTypes &boundTypes, const input::TGameActionList &gameActions)
{
    // The order of the bound types decides, not the order of the menu. With Look and Use bound in
    // that order and a menu offering Use before Look, the result is Look.
    for (const input::EGameActionType type : boundTypes) {
        const bool offered = std::any_of(gameActions.cbegin(), gameActions.cend(),
            [type](const auto &pAction) { return pAction && pAction->getActionType() == type; });
        if (offered)
            return type;
    }
    return std::nullopt;
}

} // namespace

TContextMenuController::TContextMenuController(
    QQmlEngine *pEngine, QQuickItem *pPlacementItem, std::shared_ptr<IEventFilterModes> pEventFilterModes)
    : m_pEngine(pEngine)
    , m_pPlacementItem(pPlacementItem)
    , m_pEventFilterModes(std::move(pEventFilterModes))
{
    // Makes the controller reachable from QML by name. The context does not take ownership of it.
    if (m_pEngine)
        m_pEngine->rootContext()->setContextProperty(QStringLiteral("dravoContextMenuController"), this);
    // Single shot with interval 0 means one run once control is back in the event loop. Starting
    // the timer again while it is pending restarts it, so several requests in one turn lead to one
    // show.
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(0);
    connect(&m_ShowTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
    g_pContextMenuController = this;
}

// The size connections are cut first, so that a late resize of the menu item cannot start a
// placement during teardown. The QML items go through deleteLater, while the entries, which have
// no parent, are deleted here directly.
TContextMenuController::~TContextMenuController()
{
    disconnect(m_WidthConnection);
    disconnect(m_HeightConnection);
    if (m_pMenuItem)
        m_pMenuItem->deleteLater();
    if (m_pMouseShieldItem)
        m_pMouseShieldItem->deleteLater();
    m_ShowTimer.stop();
    qDeleteAll(m_Entries);
}

TContextMenuController *TContextMenuController::instance()
{
    return g_pContextMenuController;
}

void TContextMenuController::createItems()
{
    // Set before the attempt, so a failed creation is logged once and not repeated at each
    // request. m_pMenuItem then stays null, which is what requestShow tests.
    m_ItemsMade = true;
    try {
        m_pMouseShieldItem = createQuickItem(ContextMenuShieldUrl, m_pEngine, m_pPlacementItem, this);
        m_pMouseShieldItem->setVisible(false);
        // One step above its former z, so the shield is drawn over siblings of its original level
        // and receives their clicks.
        m_pMouseShieldItem->setZ(m_pMouseShieldItem->z() + 1);
        QQuickItem *pPlaceholder = findChildItemNamed(m_pMouseShieldItem, QStringLiteral("placeholder"));
        m_pMenuItem = createQuickItem(ContextMenuTemplateUrl, m_pEngine, pPlaceholder, this);
    } catch (const std::exception &error) {
        qWarning().noquote() << "The context menu cannot be shown:" << error.what();
        return;
    }
    m_pMenuItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    // The template's size follows its entries, and the flip at the window edges depends on that
    // size, so each change of width or height has to place the menu again.
    m_HeightConnection = connect(
        m_pMenuItem.data(), &QQuickItem::heightChanged, this, &TContextMenuController::onCalculatePosition);
    m_WidthConnection = connect(
        m_pMenuItem.data(), &QQuickItem::widthChanged, this, &TContextMenuController::onCalculatePosition);
    // The signal is declared in QML and unknown to the QQuickItem class, so it can be connected
    // only by its name.
    connect(m_pMouseShieldItem.data(), SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
}

QList<QObject *> TContextMenuController::entries() const
{
    QList<QObject *> result;
    result.reserve(static_cast<int>(m_Entries.size()));
    for (TContextMenuEntryItem *pEntry : m_Entries)
        result.append(pEntry);
    return result;
}

void TContextMenuController::clearEntries()
{
    // An entry's own handler may rebuild the menu while its signal runs, so
    // the old entries go on the next turn of the event loop.
    for (TContextMenuEntryItem *pEntry : m_Entries)
        pEntry->deleteLater();
    // Emptied before the signal, so that QML reading entries in response no longer gets the
    // objects that are about to be deleted.
    m_Entries.clear();
    emit entriesChanged();
}

// Closing is connected here, before the caller can connect anything. Qt runs slots in the order of
// connection, so the menu is already closed when the entry's own handler starts. QML hears of the
// new entry only through requestShow.
TContextMenuEntryItem *TContextMenuController::addEntry(const QString &text, const QString &shortcutString)
{
    auto *pEntry = new TContextMenuEntryItem(text, shortcutString, false);
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    m_Entries.push_back(pEntry);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    m_Entries.push_back(new TContextMenuEntryItem(QString(), QString(), true));
}

// While the menu is disabled nothing is created or shown, though the entries stay in the list. The
// change signal goes out before the timer starts, so the template can take in the new rows before
// the menu is placed.
void TContextMenuController::requestShow()
{
    if (m_Enabled && !m_ItemsMade)
        createItems();
    if (!m_Enabled || !m_pMenuItem)
        return;
    emit entriesChanged();
    m_ShowTimer.start();
}

// The returned function shares ownership of the mapper and asks it anew at each call, so a changed
// mapping shows in the next menu. The mapper must not be null.
TContextMenuController::TModifierActionTypes TContextMenuController::leftClickActionTypes(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper)
{
    return [pMapper = std::move(pMapper)](input::EMouseContext contextKind, Qt::KeyboardModifier modifier) {
        return pMapper->findMouseActionTypeList(contextKind, Qt::LeftButton, modifier);
    };
}

void TContextMenuController::showContextMenuForGameActions(const input::TGameActionList &gameActions,
    input::EMouseContext contextKind, const TModifierActionTypes &modifierActionTypes)
{
    const auto typesFor = [&](Qt::KeyboardModifier modifier) {
        return modifierActionTypes ? modifierActionTypes(contextKind, modifier) : input::TGameActionTypes {};
    };
    setEntriesFromGameActions(
        gameActions, typesFor(Qt::ShiftModifier), typesFor(Qt::ControlModifier), typesFor(Qt::AltModifier));
}

// Null actions are skipped. A modifier with no offered type is an empty optional, which equals no
// type, so it labels nothing.
void TContextMenuController::setEntriesFromGameActions(const input::TGameActionList &gameActions,
    const input::TGameActionTypes &shiftTypes, const input::TGameActionTypes &ctrlTypes,
    const input::TGameActionTypes &altTypes)
{
    clearEntries();
    const auto shiftType = firstOfferedType(shiftTypes, gameActions);
    const auto ctrlType = firstOfferedType(ctrlTypes, gameActions);
    const auto altType = firstOfferedType(altTypes, gameActions);
    for (const std::shared_ptr<input::IGameAction> &pAction : gameActions) {
        if (!pAction)
            continue;
        const auto type = pAction->getActionType();
        if (type == input::EGameActionType::ContextMenuSeparator) {
            addSeparator();
            continue;
        }
        QString shortcut;
        if (type == input::EGameActionType::BuyHirelingNameOrSexChange)
            shortcut = qtTrId("context_store_dialog");
        // Later checks overwrite earlier ones: a type bound to both Shift and Alt shows the Alt
        // text, and a modifier replaces the store hint.
        if (type == shiftType)
            shortcut = qtTrId("context_keymodifier_shift");
        if (type == ctrlType)
            shortcut = qtTrId("context_keymodifier_ctrl");
        if (type == altType)
            shortcut = qtTrId("context_keymodifier_alt");
        TContextMenuEntryItem *pEntry = addEntry(contextMenuEntryText(*pAction), shortcut);
        // The lambda holds a shared pointer, which keeps the action alive until the entry is
        // deleted, even if the caller drops its list.
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
            [this, pAction]() { emit publishGameAction(pAction); });
    }
    requestShow();
}

void TContextMenuController::showContextMenuForTextInputQmlItem(QObject *pTextInput)
{
    clearEntries();
    if (pTextInput)
        addTextInputEntries(pTextInput);
    // Offered even without an input; choosing it then just closes the menu.
    addEntry(qtTrId("select_all_text"));
    if (pTextInput) {
        QPointer<QObject> pInput(pTextInput);
        connect(m_Entries.back(), &TContextMenuEntryItem::triggered, this, [pInput]() {
            if (pInput)
                QMetaObject::invokeMethod(pInput, "selectAll");
        });
    }
    requestShow();
}

void TContextMenuController::addTextInputEntries(QObject *pTextInput)
{
    // The entries act on the input only while it still exists.
    QPointer<QObject> pInput(pTextInput);
    // What the input allows is decided as the menu is built, not when an entry is clicked.
    const bool canCopy = canCopySelection(pTextInput);
    const bool canPaste = pTextInput->property("canPaste").toBool();
    const auto publishCopy = [this](const QString &text) {
        emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(
            input::EGameActionType::CopyTextToClipboard, text));
    };

    if (canCutSelection(pTextInput)) {
        connect(
            addEntry(qtTrId("cut_text")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy]() {
                if (!pInput)
                    return;
                // Read before the removal, which would leave no selected text to publish.
                const QString text = pInput->property("selectedText").toString();
                removeSelection(pInput);
                publishCopy(text);
            });
    }
    if (canCopy) {
        connect(addEntry(qtTrId("copy")), &TContextMenuEntryItem::triggered, this, [pInput, publishCopy]() {
            if (pInput)
                publishCopy(pInput->property("selectedText").toString());
        });
    }
    if (canPaste) {
        connect(addEntry(qtTrId("paste_text")), &TContextMenuEntryItem::triggered, this, [pInput]() {
            if (!pInput)
                return;
            QMetaObject::invokeMethod(pInput, "paste");
            QMetaObject::invokeMethod(pInput, "deselect");
        });
    }
    if (canCopy || canPaste)
        addSeparator();
    if (canDeleteSelection(pTextInput)) {
        connect(addEntry(qtTrId("delete_text")), &TContextMenuEntryItem::triggered, this, [pInput]() {
            if (pInput)
                removeSelection(pInput);
        });
        addSeparator();
    }
}

// Can be called when nothing is open: it hides the shield, clears the filter's state and emits the
// signal again. The entries are kept until the next clearEntries.
void TContextMenuController::onRequestClose()
{
    if (m_pMouseShieldItem)
        m_pMouseShieldItem->setVisible(false);
    if (m_pEventFilterModes)
        m_pEventFilterModes->setContextMenuOpen(false, nullptr);
    emit contextMenuClosed();
}

void TContextMenuController::onAsyncShow()
{
    // Placed while the shield is still hidden, so the menu does not flash at its previous
    // position.
    if (m_pMenuItem && m_pPlacementItem)
        onCalculatePosition();
    if (m_pEventFilterModes) {
        // The callback looks the controller up instead of capturing it, so it does nothing if it
        // runs after the controller is gone.
        m_pEventFilterModes->setContextMenuOpen(true, []() {
            if (TContextMenuController *pMenu = TContextMenuController::instance())
                pMenu->onRequestClose();
        });
    }
    if (m_pMouseShieldItem)
        m_pMouseShieldItem->setVisible(true);
}

void TContextMenuController::onCalculatePosition()
{
    if (!m_pMenuItem || !m_pPlacementItem || !m_pMenuItem->window())
        return;
    // Cursor and placement rectangle are both brought into window coordinates, so that
    // placeContextMenu can compare them.
    const QPoint cursor = m_pMenuItem->window()->mapFromGlobal(QCursor::pos());
    const QRectF placement = m_pPlacementItem->mapRectToScene(m_pPlacementItem->boundingRect());
    const QPoint position = placeContextMenu(cursor, placement, m_pMenuItem->size());
    if (m_pMenuItem->position() != QPointF(position))
        m_pMenuItem->setPosition(position);
}

// Other actions, and a null pointer, fail the cast and are ignored. Disabling affects later
// requests; a menu that is already open stays open.
void TContextMenuController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (const auto pSwitch =
            std::dynamic_pointer_cast<input::TGameActionChangeContextMenuEnabled>(pGameAction))
        m_Enabled = pSwitch->getValue();
}

} // namespace dravo::gamewindow
