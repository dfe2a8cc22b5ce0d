/*
 * Declares the set of dialogs that belongs to one action bar, together with the factory that
 * builds such a set for a bar. The dialogs are direct members, so they are created and destroyed
 * with this object; opening and closing affects only what they show. Callers work through the
 * interface and name a button by its id, and the answers arrive later at the bar's slots, not as
 * return values.
 */
#pragma once

#include "inputhandling/actionbars/IActionBarDialogs.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/view/actionbars/TAssignObjectActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignPassiveAbilityActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignSpellActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignTextActionDialogController.h"
#include "inputhandling/view/actionbars/TRecordKeyboardShortcutDialogController.h"

namespace dravo::input {

class TActionBarController;

// The dialogs of one action bar, each made once and living as long as the
// bar; their requests go to the bar, which stores the bindings.
class TActionBarDialogs : public IActionBarDialogs {
public:
    TActionBarDialogs(TActionBarController &bar, QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<TEventFilterManager> pEventFilterManager,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);
    ~TActionBarDialogs() override;

    void showSpellDialog(TActionButtonID buttonId, std::uint16_t spell, const QString &parameters) override;
    void showTextDialog(TActionButtonID buttonId, const QString &text, bool sendAutomatically) override;
    void showPassiveAbilityDialog(TActionButtonID buttonId, std::uint8_t passiveAbility) override;
    void showSpellDialogForActionButton(TActionButtonID buttonId) override;
    void showTextDialogForActionButton(TActionButtonID buttonId) override;
    void showPassiveAbilityDialogForActionButton(TActionButtonID buttonId) override;
    void showObjectDialog(TActionButtonID buttonId,
        const appearances::TObjectAppearanceInstanceTypeID &objectType, config::EHotkeyUseObjectType useType,
        bool smartMode) override;
    // Returns at once; the picked object arrives later through handleGameAction.
    void startObjectTargetSelection(TActionButtonID buttonId) override;
    // The caller names only the button. The dropped object and the modifier keys are read from the
    // engine's drag-and-drop controller.
    void assignDroppedObject(TActionButtonID buttonId) override;
    void setSmoothFiltering(bool smooth) override;
    // The results of a target selection have to be fed in here. Without the action that ends the
    // selection, an object dialog hidden for a pick would not come back.
    void handleGameAction(const std::shared_ptr<IGameAction> &pGameAction) override;
    void showRecordKeyboardShortcutDialog(bool chatModeOn, bool onlySingleKey,
        const QKeySequence &currentKeySequence, const QString &actionDescription,
        const std::set<QKeySequence> &occupiedKeys) override;
    QKeySequence previousRecordedKeySequence() const override;
    // A null pointer is allowed and takes the session's data away from the dialogs.
    void connectToGameSession(const std::shared_ptr<game::IGameSession> &pGameSession) override;
    void closeAllDialogs() override;
    void showContextMenu(const std::vector<TActionBarMenuEntry> &entries) override;

    // These accessors give out the members themselves. Ownership stays here, so the references are
    // valid only as long as this object.
    TAssignSpellActionDialogController &spellDialog() { return m_spellDialog; }
    TAssignTextActionDialogController &textDialog() { return m_textDialog; }
    TAssignPassiveAbilityActionDialogController &passiveAbilityDialog() { return m_passiveAbilityDialog; }
    TAssignObjectActionDialogController &objectDialog() { return m_objectDialog; }
    TRecordKeyboardShortcutDialogController &recordDialog() { return m_recordDialog; }

private:
    // Not owned, and used after construction to look up the drag-and-drop controller.
    QQmlEngine *m_pEngine;
    // Besides its own work, this dialog is the context object for the context menu's callbacks, so
    // its lifetime limits theirs.
    TAssignSpellActionDialogController m_spellDialog;
    TAssignTextActionDialogController m_textDialog;
    TAssignPassiveAbilityActionDialogController m_passiveAbilityDialog;
    TAssignObjectActionDialogController m_objectDialog;
    TRecordKeyboardShortcutDialogController m_recordDialog;
};

// What the game window registers with each action-bar manager: every bar it
// shows gets its own dialogs under the game window's dialog item.
TActionBarManager::TDialogsFactory makeActionBarDialogsFactory(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);

} // namespace dravo::input
