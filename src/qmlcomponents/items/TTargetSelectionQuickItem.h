#pragma once

#include <QQuickItem>

namespace dravo::qmlcomponents {

// Marks an area where the player can pick a target while a target selection
// runs ("DravoTargetSelection"). The selection filter finds the item under
// the selecting click by its class name and reports the click through
// targetSelected, in the item's own coordinates; the item draws nothing.
class TTargetSelectionQuickItem : public QQuickItem {
    Q_OBJECT

public:
    explicit TTargetSelectionQuickItem(QQuickItem *pParent = nullptr);

signals:
    void targetSelected(int MouseX, int MouseY);
};

} // namespace dravo::qmlcomponents
