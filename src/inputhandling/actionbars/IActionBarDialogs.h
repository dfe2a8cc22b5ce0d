#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyActionSetting.h"

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {

class IGameAction;
using TActionButtonID = std::uint32_t;

// One entry of a button's context menu; a separator stands before it when asked.
struct TActionBarMenuEntry {
    QString text;
    std::function<void()> onSelected;
    bool separatorBefore = false;
};

// The dialogs of one action bar and the client's context menu, which live in
// the game window above this module. The bar opens them through this
// interface; the window's side reports the player's choices back to the bar's
// request slots. A dialog shows one button at a time: opening it for another
// button closes it first.
class IActionBarDialogs {
public:
    virtual ~IActionBarDialogs() = default;

    // Opens with this content.
    virtual void showSpellDialog(
        TActionButtonID buttonId, std::uint16_t spell, const QString &parameters) = 0;
    virtual void showTextDialog(TActionButtonID buttonId, const QString &text, bool sendAutomatically) = 0;
    virtual void showPassiveAbilityDialog(TActionButtonID buttonId, std::uint8_t passiveAbility) = 0;
    // Opens with the first row of the list, or the empty text.
    virtual void showSpellDialogForActionButton(TActionButtonID buttonId) = 0;
    virtual void showTextDialogForActionButton(TActionButtonID buttonId) = 0;
    virtual void showPassiveAbilityDialogForActionButton(TActionButtonID buttonId) = 0;
    // An object button opens with its object; any other first has the player
    // pick one in the game window.
    virtual void showObjectDialog(TActionButtonID buttonId,
        const appearances::TObjectAppearanceInstanceTypeID &objectType, config::EHotkeyUseObjectType useType,
        bool smartMode) = 0;
    virtual void startObjectTargetSelection(TActionButtonID buttonId) = 0;
    // An object dragged in the game window and dropped onto the button: held
    // Alt assigns it at once, otherwise the object dialog shows it for a
    // choice of use. Nothing without an object being dragged.
    virtual void assignDroppedObject(TActionButtonID buttonId) = 0;
    virtual void setSmoothFiltering(bool smooth) = 0;
    // The object dialog follows the target selection it started.
    virtual void handleGameAction(const std::shared_ptr<IGameAction> &pGameAction) = 0;

    // Records a key sequence; the bar reads the sequence the binding had when
    // it stores the new one.
    virtual void showRecordKeyboardShortcutDialog(bool chatModeOn, bool onlySingleKey,
        const QKeySequence &currentKeySequence, const QString &actionDescription,
        const std::set<QKeySequence> &occupiedKeys) = 0;
    virtual QKeySequence previousRecordedKeySequence() const = 0;

    // The spell and passive-ability lists follow the session's player.
    virtual void connectToGameSession(const std::shared_ptr<game::IGameSession> &pGameSession) = 0;
    virtual void closeAllDialogs() = 0;

    // Fills the client's one context menu and shows it; nothing without a menu.
    virtual void showContextMenu(const std::vector<TActionBarMenuEntry> &entries) = 0;
};

} // namespace dravo::input
