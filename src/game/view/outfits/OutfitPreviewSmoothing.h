#pragma once

class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {

// Tells an outfit dialog's view whether its previews are drawn smoothed: only
// with the client's antialiasing mode. Without a view or options nothing changes.
void applyOutfitPreviewSmoothing(QQuickItem *pDialogItem, const config::TClientOptions *pClientOptions);

} // namespace dravo::game
