#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// Shows or hides a sidebar widget of a type.
class TGameActionToggleWidget : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ToggleWidget;
    // Lets the sidebars choose where the widget goes.
    static constexpr std::uint8_t AnySidebar = 255;

    TGameActionToggleWidget(std::int32_t widgetType, std::uint8_t sidebar);

    EGameActionType getActionType() const override { return ActionType; }
    std::int32_t getWidgetType() const { return m_widgetType; }
    std::uint8_t getSidebar() const { return m_sidebar; }

private:
    std::int32_t m_widgetType;
    std::uint8_t m_sidebar;
};

} // namespace dravo::input
