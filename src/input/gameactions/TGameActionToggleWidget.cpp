/*
 * Stores both numbers as given; AnySidebar (255) is kept like any other sidebar.
 */
#include "input/gameactions/TGameActionToggleWidget.h"

namespace dravo::input {

TGameActionToggleWidget::TGameActionToggleWidget(std::int32_t widgetType, std::uint8_t sidebar)
    : m_widgetType(widgetType)
    , m_sidebar(sidebar)
{
}

} // namespace dravo::input
