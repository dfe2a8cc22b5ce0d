#include "shared/clipboardhelper/TDravoClipboardHelper.h"

#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

namespace dravo::shared {

TDravoClipboardHelper::TDravoClipboardHelper(
    std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper, std::shared_ptr<TDravoUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TDravoClipboardHelper::~TDravoClipboardHelper() = default;

void TDravoClipboardHelper::copyTextToClipboard(const QString &text)
{
    m_pClipboardHelper->setTextInClipboard(m_pUrlTools->sanitizeUrlsInText(text));
}

void TDravoClipboardHelper::copyTextToClipboardUnchanged(const QString &text)
{
    m_pClipboardHelper->setTextInClipboard(text);
}

} // namespace dravo::shared
