#pragma once

#include <QQuickItem>

namespace dravo::qmlcomponents {

// Keeps the window producing frames: polished once per frame by the game
// client, it asks for the next one. It draws nothing.
class TRenderDriver : public QQuickItem {
    Q_OBJECT

public:
    explicit TRenderDriver(QQuickItem *pParent = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;
    void updatePolish() override;
};

} // namespace dravo::qmlcomponents
