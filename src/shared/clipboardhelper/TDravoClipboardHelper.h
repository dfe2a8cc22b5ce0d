#pragma once

#include <QString>

#include <memory>

namespace shared {
class TClipboardHelper;
}

namespace dravo::shared {

class TDravoUrlTools;

// Copies game text to the clipboard with its addresses defused.
class TDravoClipboardHelper {
public:
    TDravoClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
        std::shared_ptr<TDravoUrlTools> pUrlTools);
    virtual ~TDravoClipboardHelper();

    virtual void copyTextToClipboard(const QString &text);
    virtual void copyTextToClipboardUnchanged(const QString &text);

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TDravoUrlTools> m_pUrlTools;
};

} // namespace dravo::shared
