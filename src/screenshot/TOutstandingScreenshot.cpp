/*
 * Adds an id to the grab result's ready signal, so that the receiver can tell which of several
 * grabs has finished.
 */
#include "screenshot/TOutstandingScreenshot.h"

#include <QQuickItemGrabResult>

#include <utility>

namespace dravo::screenshot {

TOutstandingScreenshot::TOutstandingScreenshot(
    std::uint32_t id, QSharedPointer<QQuickItemGrabResult> pGrabResult, EScreenshotReason reason)
    : m_Id(id)
    , m_pGrabResult(std::move(pGrabResult))
    , m_Reason(reason)
{
    // The grab result must not be null, as its signal is connected here.
    connect(m_pGrabResult.data(), &QQuickItemGrabResult::ready, this, [this] { emit ready(m_Id); });
}

} // namespace dravo::screenshot
