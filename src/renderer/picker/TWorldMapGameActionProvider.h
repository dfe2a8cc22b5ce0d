#pragma once

#include "input/gameactions/IGameAction.h"

#include <QPoint>

#include <memory>

namespace dravo::appearances {
class TWorldMapAppearanceInstance;
}

namespace dravo::input {
class TGenericObjectGameActionProvider;
}

namespace dravo::worldmap {

class TWorldMapPicker;
class TWorldMapStorage;
struct TWorldMapPickResult;

// The actions the player can trigger at one position of the map window, in a
// fixed order, with the one a plain click performs (the smart click) among
// them. The control scheme's mouse mapping and the context menu choose from
// this list.
class TWorldMapGameActionProvider {
public:
    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
        std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericProvider);
    virtual ~TWorldMapGameActionProvider();

    // The position is in sub-field units of the map window's scene.
    virtual input::TGameActionList getGameActions(const QPoint &position) const;

    // The map entry an action refers to, for highlighting it; empty when the
    // action names none or the entry is gone.
    std::shared_ptr<appearances::TWorldMapAppearanceInstance> findGameActionTargetField(
        const std::shared_ptr<input::IGameAction> &pAction, const TWorldMapStorage &storage) const;

private:
    struct TGroups;

    std::uint32_t addPickedFieldGameActions(const TWorldMapPickResult &pick, const QPoint &position,
        input::TGameActionList &result, TGroups &groups) const;

    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericProvider;
};

// Removes every smart click, keeping the order of the rest.
void removeSmartClickActions(input::TGameActionList &actions);

} // namespace dravo::worldmap
