/*
 * Drives one tab's highlight: setHighlight announces each real change, and the timer's end turns a
 * flash into a lasting mark.
 */
#include "chat/view/tabs/TChatChannelTabRenderInfo.h"

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    m_FlashTimer.setInterval(FlashMilliseconds);
    m_FlashTimer.setSingleShot(true);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

void TChatChannelTabRenderInfo::setHighlight(EChatChannelTabHighlight highlight)
{
    if (highlight == m_Highlight)
        return;
    m_Highlight = highlight;
    // Any change ends the countdown, so set FLASH_NEW_ENTRY first and call restartFlashTimer
    // afterwards.
    m_FlashTimer.stop();
    emit tabHighlightChanged(m_pIdentifier);
}

void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    // The current tab keeps its look.
    if (m_Highlight != EChatChannelTabHighlight::CURRENT)
        setHighlight(EChatChannelTabHighlight::NEW_ENTRY);
}

} // namespace dravo::chat
