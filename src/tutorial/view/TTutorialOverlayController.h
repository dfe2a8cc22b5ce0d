#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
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

// Owns one QML item of the tutorial overlay: when the owner goes, the item is
// taken off the window at once and deleted through the event loop.
class TTutorialOverlayQuickItemOwner : public QObject {
    Q_OBJECT

public:
    explicit TTutorialOverlayQuickItemOwner(QQuickItem *pItem);
    ~TTutorialOverlayQuickItemOwner() override;

    QQuickItem *item() const { return m_pItem; }

private:
    QPointer<QQuickItem> m_pItem;
};

// The frame and hint text over the elements of one marker id.
class TTutorialOverlayItemController : public TTutorialOverlayQuickItemOwner {
    Q_OBJECT

public:
    using TTutorialOverlayQuickItemOwner::TTutorialOverlayQuickItemOwner;
};

// One rectangle that swallows the mouse.
class TTutorialOverlayMouseFilterController : public TTutorialOverlayQuickItemOwner {
    Q_OBJECT

public:
    using TTutorialOverlayQuickItemOwner::TTutorialOverlayQuickItemOwner;
};

// The mouse animation from one marked element to another. It remembers the
// overlay items it runs between without keeping them alive.
class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayQuickItemOwner {
    Q_OBJECT

public:
    using TTutorialOverlayQuickItemOwner::TTutorialOverlayQuickItemOwner;

    void setEnds(const std::shared_ptr<TTutorialOverlayItemController> &pSource,
        const std::shared_ptr<TTutorialOverlayItemController> &pDestination, int animationType);
    std::shared_ptr<TTutorialOverlayItemController> source() const { return m_pSource.lock(); }
    std::shared_ptr<TTutorialOverlayItemController> destination() const { return m_pDestination.lock(); }
    int animationType() const { return m_AnimationType; }

private:
    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    int m_AnimationType = 0;
};

// While tutorial mode is on, covers the window so that only the elements the
// tutorial has marked can be used: every marker item gets an overlay item
// with its hint text and blinking frame, the rest of the window lies under
// input-swallowing mouse filters, and a mouse animation can run from one
// marker to another. Its items are made under the window's "tutorialOverlay"
// item, the parent item it is given.
class TTutorialOverlayController : public gamewindow::TDialogControllerBase {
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

    // The root item's area is what the overlay blocks. The event-filter modes
    // are told when tutorial mode goes on and off, so the keyboard and the
    // wheel are taken away from the game meanwhile.
    TTutorialOverlayController(QQmlEngine *pEngine, QQuickItem *pOverlayLayer, QQuickItem *pRootItem,
        std::shared_ptr<gamewindow::IEventFilterModes> pEventFilterModes);
    ~TTutorialOverlayController() override;

    bool isTutorialModeEnabled() const { return m_TutorialMode; }
    // Null when no marker item carries the id.
    QQuickItem *overlayItem(int markerID) const;
    std::size_t overlayItemCount() const { return m_OverlayItems.size(); }
    // The areas the mouse filters cover, in the layer's coordinates.
    std::vector<QRect> mouseFilterRects() const;
    QQuickItem *mouseTrailItem() const { return m_pMouseTrail ? m_pMouseTrail->item() : nullptr; }
    const TTutorialOverlayMouseTrailAnimationController *mouseTrail() const { return m_pMouseTrail.get(); }

    // Takes `cut` out of every rectangle; what is left of one is up to four
    // pieces in the order left, right, top, bottom.
    static void cutOut(std::vector<QRect> &rects, const QRect &cut);

    // Makes the mouse-trail item; tutorial mode does it when it goes on.
    void createDialog() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Once per frame: the overlay follows its marker items.
    void updateOverlayItems();
    // The pointer over a blocked area shows the tutorial's refusing cursor.
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    template<typename TController>
    std::shared_ptr<TController> createItem(const char *url);
    void setTutorialMode(bool enabled);
    void updateMouseFilters(const std::vector<QRect> &freeRects);
    void updateMouseTrail(const std::shared_ptr<TTutorialOverlayItemController> &pSource,
        const std::shared_ptr<TTutorialOverlayItemController> &pDestination);

    QPointer<QQuickItem> m_pRootItem;
    std::shared_ptr<gamewindow::IEventFilterModes> m_pEventFilterModes;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_OverlayItems;
    std::map<int, THint> m_Hints;
    int m_TrailSourceMarker = 0;
    int m_TrailDestinationMarker = 0;
    int m_TrailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_MouseFilters;
    bool m_TutorialMode = false;
};

} // namespace dravo::tutorial
