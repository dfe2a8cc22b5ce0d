/*
 * Bundles the dialogs of one action bar behind a single interface. Calls from the bar are passed
 * to the dialog concerned, and the choices made there return to the bar through the connections
 * set up in the constructor, so no binding is kept here. The object dialog takes part in target
 * selection as well, which is why game actions are handed to it. Session data is passed on to the
 * dialogs that show spells, passive abilities and objects. The context menu is not owned: it is a
 * shared instance that is refilled for each showing.
 */
#include "inputhandling/view/actionbars/TActionBarDialogs.h"

#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "inputhandling/actionbars/TActionBarController.h"

#include <QQmlEngine>

namespace dravo::input {

// The bar is needed only while this runs: its id is copied into the dialogs and its slots are
// connected, but no reference to it is stored. The engine is kept for finding the drag-and-drop
// controller later.
TActionBarDialogs::TActionBarDialogs(TActionBarController &bar, QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
    : m_pEngine(pEngine)
    , m_spellDialog(
          pEngine, pDialogParentItem, static_cast<std::uint8_t>(bar.getActionBarId()), pSpellInfoStorage)
    , m_textDialog(pEngine, pDialogParentItem, static_cast<std::uint8_t>(bar.getActionBarId()))
    , m_passiveAbilityDialog(pEngine, pDialogParentItem, static_cast<std::uint8_t>(bar.getActionBarId()),
          pPassiveAbilityInfoStorage)
    , m_objectDialog(pEngine, pDialogParentItem, static_cast<std::uint8_t>(bar.getActionBarId()))
    , m_recordDialog(std::move(pEventFilterManager), pEngine, pDialogParentItem)
{
    QObject::connect(&m_objectDialog, &TAssignObjectActionDialogController::requestAssignObject, &bar,
        &TActionBarController::onRequestAssignObject);
    // The object dialog also publishes game actions of its own, to start a target selection and to
    // report an object that cannot be assigned; these go out by way of the bar.
    QObject::connect(&m_objectDialog, &TAssignObjectActionDialogController::publishGameAction, &bar,
        &TActionBarController::publishGameAction);
    QObject::connect(&m_spellDialog, &TAssignSpellActionDialogController::requestAssignSpell, &bar,
        &TActionBarController::onRequestAssignSpell);
    QObject::connect(&m_textDialog, &TAssignTextActionDialogController::requestAssignText, &bar,
        &TActionBarController::onRequestAssignText);
    QObject::connect(&m_passiveAbilityDialog,
        &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility, &bar,
        &TActionBarController::onRequestAssignPassiveAbility);
    // The recording dialog is not told which button it records for, so matching the chosen key
    // sequence to a button is left to the bar.
    QObject::connect(&m_recordDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, &bar,
        &TActionBarController::onAssignSelectedKeySequenceToActionButton);
}

TActionBarDialogs::~TActionBarDialogs() = default;

void TActionBarDialogs::showSpellDialog(
    TActionButtonID buttonId, std::uint16_t spell, const QString &parameters)
{
    m_spellDialog.setActionButton(buttonId, spell, parameters);
}

void TActionBarDialogs::showTextDialog(TActionButtonID buttonId, const QString &text, bool sendAutomatically)
{
    m_textDialog.setActionButton(buttonId, text, sendAutomatically);
}

void TActionBarDialogs::showPassiveAbilityDialog(TActionButtonID buttonId, std::uint8_t passiveAbility)
{
    m_passiveAbilityDialog.setActionButton(buttonId, passiveAbility);
}

void TActionBarDialogs::showSpellDialogForActionButton(TActionButtonID buttonId)
{
    m_spellDialog.showForActionButton(buttonId);
}

void TActionBarDialogs::showTextDialogForActionButton(TActionButtonID buttonId)
{
    m_textDialog.showForActionButton(buttonId);
}

void TActionBarDialogs::showPassiveAbilityDialogForActionButton(TActionButtonID buttonId)
{
    m_passiveAbilityDialog.showForActionButton(buttonId);
}

void TActionBarDialogs::showObjectDialog(TActionButtonID buttonId,
    const appearances::TObjectAppearanceInstanceTypeID &objectType, config::EHotkeyUseObjectType useType,
    bool smartMode)
{
    // The final false means that the dialog opens with these values and waits for the player to
    // confirm, instead of assigning them at once.
    m_objectDialog.setActionButton(buttonId, objectType, useType, smartMode, false);
}

// No dialog appears at this point: the object dialog hides itself if it is open and asks for a
// target selection. It opens for the button once a suitable object has been picked.
void TActionBarDialogs::startObjectTargetSelection(TActionButtonID buttonId)
{
    m_objectDialog.showForActionButton(buttonId);
}

void TActionBarDialogs::assignDroppedObject(TActionButtonID buttonId)
{
    auto *pDragAndDrop = gamewindow::TDragAndDropController::fromEngine(m_pEngine);
    if (pDragAndDrop == nullptr)
        return;
    // Only a dragged object can be assigned. A drag source of another kind, or a moved object
    // without an appearance type context, ends the drop without any notice to the player.
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(pDragAndDrop->takeDragSource());
    if (!pMove)
        return;
    const auto pObject = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pMove->getObject());
    if (!pObject)
        return;
    // Alt held at the drop skips the dialog: the object is requested for the button straight away
    // with the default use type. Without Alt the dialog opens with the same values for
    // confirmation.
    m_objectDialog.setObjectFromGameActionContext(
        buttonId, pObject, pDragAndDrop->dropModifiers().testFlag(Qt::AltModifier));
}

void TActionBarDialogs::setSmoothFiltering(bool smooth)
{
    m_objectDialog.setClientSettingSmoothFiltering(smooth);
}

void TActionBarDialogs::handleGameAction(const std::shared_ptr<IGameAction> &pGameAction)
{
    m_objectDialog.handleGameAction(pGameAction);
}

void TActionBarDialogs::showRecordKeyboardShortcutDialog(bool chatModeOn, bool onlySingleKey,
    const QKeySequence &currentKeySequence, const QString &actionDescription,
    const std::set<QKeySequence> &occupiedKeys)
{
    m_recordDialog.showDialog(chatModeOn, onlySingleKey, currentKeySequence, actionDescription, occupiedKeys);
}

QKeySequence TActionBarDialogs::previousRecordedKeySequence() const
{
    return m_recordDialog.getPreviousKeySequence();
}

// Called with null when there is no session. The spell list receives the null itself, while the
// other two dialogs lose their player data and factory.
void TActionBarDialogs::connectToGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    m_spellDialog.spellList().connectToGameSession(pGameSession);
    m_passiveAbilityDialog.passiveAbilityList().setPlayerData(
        pGameSession ? pGameSession->getPlayerData() : nullptr);
    // Without a factory the object dialog ignores picked and dropped objects and has no preview to
    // show.
    m_objectDialog.setAppearanceInstanceFactory(
        pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr);
}

void TActionBarDialogs::closeAllDialogs()
{
    m_spellDialog.closeDialog();
    m_textDialog.closeDialog();
    m_passiveAbilityDialog.closeDialog();
    m_objectDialog.closeDialog();
    m_recordDialog.closeDialog();
}

void TActionBarDialogs::showContextMenu(const std::vector<TActionBarMenuEntry> &entries)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (pMenu == nullptr)
        return;
    // The menu is shared, so entries left by its previous user have to go before new ones are
    // added.
    pMenu->clearEntries();
    for (const TActionBarMenuEntry &entry : entries) {
        if (entry.separatorBefore)
            pMenu->addSeparator();
        // The spell dialog has no part in the choice and serves only as the context object of the
        // connection. Qt cuts the connection when that dialog is destroyed together with this
        // object, so a late click does not call into a bar that is gone. The callback is copied
        // into the connection, so the entries need not outlive this call.
        gamewindow::TContextMenuEntryItem *pItem = pMenu->addEntry(entry.text, QString());
        // The menu can outlive the bar that filled it.
        QObject::connect(
            pItem, &gamewindow::TContextMenuEntryItem::triggered, &m_spellDialog, entry.onSelected);
    }
    pMenu->requestShow();
}

TActionBarManager::TDialogsFactory makeActionBarDialogsFactory(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
{
    // Everything is captured by copy, so the function can be called for any number of bars and
    // keeps the storages alive. The engine and the parent item are plain pointers and have to
    // outlive both the function and the dialogs it makes.
    return [=](TActionBarController &bar) -> std::unique_ptr<IActionBarDialogs> {
        return std::make_unique<TActionBarDialogs>(bar, pEngine, pDialogParentItem, pEventFilterManager,
            pSpellInfoStorage, pPassiveAbilityInfoStorage);
    };
}

} // namespace dravo::input
