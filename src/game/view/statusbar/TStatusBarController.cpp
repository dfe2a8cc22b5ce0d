#include "game/view/statusbar/TStatusBarController.h"

#include "config/clientoptions/TClientOptions.h"

#include <utility>

namespace dravo::game {

TStatusBarController::TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

void TStatusBarController::setDialogAnchor(QQuickItem *pAnchor)
{
    if (m_pDialogAnchor == pAnchor)
        return;
    m_pDialogAnchor = pAnchor;
    emit dialogAnchorChanged();
}

} // namespace dravo::game
