#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "inputhandling/mouse/MouseContext.h"

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QQmlEngine;

namespace dravo::input {
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace dravo::input

namespace dravo::container {

// What an object slot does with the mouse, alike in the inventory panel, the
// container windows and the depot search: a click runs the default action of
// the mouse bindings or opens the slot's context menu, the cursor over a
// hovered slot shows what a left click would do, a press-and-move drags the
// slot's move and a drop makes a new move to the slot. The owner says where a
// slot's actions come from and where the resulting actions go; an owner
// without a session gives no actions, and then nothing happens. Nothing
// thrown while the actions are made leaves these operations: it is logged.
class TObjectSlotInteraction {
public:
    using TSlotActions = std::function<input::TGameActionList(int slot)>;
    using TPublish = std::function<void(std::shared_ptr<input::IGameAction>)>;

    struct TSlotKind {
        // The mouse-binding context of a click.
        input::EMouseContext mouseContext;
        // The cursor region of a hovered slot.
        int cursorRegion;
        // The context menu's entries by action type, with separators.
        const input::TGameActionTypes *pMenuLayout;
    };

    TObjectSlotInteraction(TSlotActions slotActions, TPublish publish);

    void setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    const std::shared_ptr<input::TMouseInputToGameActionMapper> &mouseMapper() const
    {
        return m_pMouseMapper;
    }

    // The action a click chose; a context menu is shown, not returned. The
    // filter, when given, may drop entries of the arranged menu.
    void click(int slot, int mouseButton, int keyboardModifiers, const TSlotKind &kind,
        const std::function<void(input::TGameActionList &)> &menuFilter = {}) const;
    void enter(int slot, const TSlotKind &kind);
    void exit(int slot, const TSlotKind &kind);
    void updateHoverCursor(const TSlotKind &kind) const;
    int hoveredSlot() const { return m_HoveredSlot; }
    void startDrag(QQmlEngine *pEngine, int slot, QObject *pSource) const;
    // Publishes the dragged object's move to the destination, with the
    // amount the drop modifiers ask for.
    void drop(QQmlEngine *pEngine, const input::TGameActionContextPointer &pDestination,
        bool moveAllByDefault) const;
    void selectTarget(int slot) const;

private:
    TSlotActions m_SlotActions;
    TPublish m_Publish;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    int m_HoveredSlot = -1;
};

} // namespace dravo::container
