#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QQuickItem;

namespace dravo::gamewindow {
class IEventFilterModes;
}

namespace dravo::tutorial {

// Owns one QML item of the tutorial overlay; the item goes with it.
class TTutorialOverlayItemController : public QObject {
    Q_OBJECT

public:
    explicit TTutorialOverlayItemController(QQuickItem *pItem);
    ~TTutorialOverlayItemController() override;

    QQuickItem *item() const { return m_pItem; }

private:
    QPointer<QQuickItem> m_pItem;
};

// While tutorial mode is on, covers the window so that only the elements the
// tutorial has marked can be used: every marker item gets an overlay item
// with its hint text and blinking frame, the rest of the window lies under
// input-swallowing mouse filters, and a mouse animation can run from one
// marker to another.
class TTutorialOverlayController : public QObject {
    Q_OBJECT

public:
    static const char *const OverlayItemUrl;
    static const char *const MouseFilterUrl;
    static const char *const MouseTrailUrl;

    struct THint {
        QString text;
        QString textAnchor;
        bool border = false;
    };

    // The root item's area is what the overlay blocks; the layer is the
    // window's "tutorialOverlay" item, parent of every overlay item.
    TTutorialOverlayController(QQuickItem *pRootItem, QQuickItem *pOverlayLayer);
    ~TTutorialOverlayController() override;

    // Told when tutorial mode goes on and off, so the keyboard and the wheel
    // are taken away from the game meanwhile.
    void setEventFilterModes(std::shared_ptr<gamewindow::IEventFilterModes> pEventFilterModes);

    bool isTutorialModeEnabled() const { return m_TutorialMode; }
    // Null when no marker item carries the id.
    QQuickItem *overlayItem(int markerID) const;
    std::size_t overlayItemCount() const { return m_OverlayItems.size(); }
    // The areas the mouse filters cover, in the layer's coordinates.
    std::vector<QRect> mouseFilterRects() const;
    QQuickItem *mouseTrailItem() const { return m_pMouseTrail ? m_pMouseTrail->item() : nullptr; }

    // Takes `cut` out of every rectangle; what is left of one is up to four
    // pieces in the order left, right, top, bottom.
    static void cutOut(std::vector<QRect> &rects, const QRect &cut);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Once per frame: the overlay follows its marker items.
    void updateOverlayItems();
    // The pointer over a blocked area shows the tutorial's refusing cursor.
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    std::shared_ptr<TTutorialOverlayItemController> createItem(const char *url);
    void setTutorialMode(bool enabled);
    void updateMouseFilters(const std::vector<QRect> &freeRects);
    void updateMouseTrail(QQuickItem *pSource, QQuickItem *pDestination);

    std::shared_ptr<gamewindow::IEventFilterModes> m_pEventFilterModes;
    QPointer<QQuickItem> m_pRootItem;
    QPointer<QQuickItem> m_pOverlayLayer;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_OverlayItems;
    std::map<int, THint> m_Hints;
    int m_TrailSourceMarker = 0;
    int m_TrailDestinationMarker = 0;
    int m_TrailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayItemController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayItemController>> m_MouseFilters;
    bool m_TutorialMode = false;
};

} // namespace dravo::tutorial
