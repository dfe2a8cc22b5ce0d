#pragma once

#include "renderer/creaturehud/TCreatureHUDRenderInfo.h"

#include <QObject>
#include <QPointF>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace dravo::worldmap {

class TCreatureHUDQmlRenderInfo;

// The head-up display of one creature: its QML item, made asynchronously, the
// data it binds to, and its place over the creature on screen.
class TCreatureHUDController : public QObject {
    Q_OBJECT

public:
    TCreatureHUDController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlayLayer);
    ~TCreatureHUDController() override;

    // The frame's record, its screen anchor and one field's size on screen.
    void setRenderInfo(const TCreatureHUDRenderInfo &info, const QPointF &screenPosition, double fieldSize);
    // Takes the item once it is made, then brings it up to date; until then
    // it only keeps what it is to show.
    void update();

    QQuickItem *item() const { return m_pItem; }
    // The name's text item, null until the item is made.
    QQuickItem *nameItem() const { return m_pName; }
    // How far the name rises above its place, clear of a neighbour's.
    void setNameLift(double lift);
    const TCreatureHUDQmlRenderInfo &qmlRenderInfo() const { return *m_pQmlRenderInfo; }

private:
    bool adoptIncubatedItem();

    std::unique_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem *m_pOverlayLayer;
    std::unique_ptr<TCreatureHUDQmlRenderInfo> m_pQmlRenderInfo;
    TCreatureHUDRenderInfo m_Info;
    QPointF m_ScreenPosition;
    double m_FieldSize = 32.0;
    QQuickItem *m_pItem = nullptr;
    QQuickItem *m_pName = nullptr;
    double m_NameLift = 0.0;
    bool m_OnTop = false;
};

} // namespace dravo::worldmap
